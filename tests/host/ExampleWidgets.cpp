/*
 * Draws entries of a copied example container and gathers their text, so that tests can search it
 * or check its glyphs. The constructor fixes the moment and fills the container. Each call of
 * drawn then builds new services, lays the entry out, paints it, recolours it for the rendering
 * mode and collects the lines from the finished list.
 */
#include "ExampleWidgets.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/foundation/Iso8601.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RenderingMode.h"
#include "tests/support/PinnedTextService.h"

namespace orvel::host::test_support {

namespace {

// A layer's content and mask are walked at the point where the layer stands, which keeps nested
// text in drawing order.
void collectLines(const std::vector<platform::ui::DrawOp>& ops,
                  std::vector<platform::ui::TextLineOp>& into) {
  for (const platform::ui::DrawOp& op : ops) {
    if (const auto* line = std::get_if<platform::ui::TextLineOp>(&op.op)) into.push_back(*line);
    if (const auto* layer = std::get_if<platform::ui::LayerOp>(&op.op)) {
      collectLines(layer->content, into);
      collectLines(layer->mask, into);
    }
  }
}

}  // namespace

ExampleWidgets::ExampleWidgets(const char* locale)
    : world_(*platform::foundation::parseIso8601("2026-12-21T09:30:00+08:00"),
             platform::foundation::Calendar("Asia/Shanghai", locale)) {
  // Without overwrite_existing the copy would throw on a file that the world has already put in
  // its container.
  std::filesystem::copy(
      std::filesystem::path(ORVEL_SOURCE_DIR) / "examples/app-group", world_.container(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::optional<ExampleWidgets::Drawn> ExampleWidgets::drawn(const WidgetRequest& request,
                                                           const DrawingEnvironment& look) {
  // Held in a member, so the services outlive the context built from them; the next call replaces
  // them.
  services_.emplace(world_.services());
  const CommandContext context{
      .services = *services_,
      .reloads = world_.center,
      .waitForDelayedWork = [] {},
      .textService = [] { return &orvel::test_support::pinnedTextService(); },
      .sizes = {},
      .out = out_,
      .err = err_};
  auto laidOut = laidOutEntry(request, look, context);
  if (!laidOut) {
    ADD_FAILURE() << request.kind << " " << request.family << ": " << laidOut.error().message;
    return std::nullopt;
  }
  Drawn out{.root = std::move(laidOut->root),
            .size = laidOut->size,
            .list = {},
            .layers = platform::ui::layersForRenderingMode(look.mode),
            .lines = {}};
  // Painted from out.root, because the node in laidOut was moved from above.
  out.list = platform::ui::renderedForMode(platform::ui::paint(out.root), look.mode);
  // Background before content, as the header promises the lines in drawing order.
  collectLines(out.list.background, out.lines);
  collectLines(out.list.content, out.lines);
  return out;
}

bool drawsText(const std::vector<platform::ui::TextLineOp>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const platform::ui::TextLineOp& line) {
    return line.text.find(part) != std::string::npos;
  });
}

void expectEveryCharacterDrawn(const std::vector<platform::ui::TextLineOp>& lines) {
  const auto& text = orvel::test_support::pinnedTextService();
  for (const platform::ui::TextLineOp& line : lines) {
    EXPECT_EQ(text.glyphCount(line.text, line.font).missing, 0) << "\"" << line.text << "\"";
  }
}

}  // namespace orvel::host::test_support
