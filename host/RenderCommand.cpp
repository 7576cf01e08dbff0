#include <cmath>

#include "host/Commands.h"
#include "host/ProcessMemory.h"
#include "host/TapTargetsJson.h"
#include "host/WidgetEntries.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/IcuData.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PngEncoder.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/RenderingMode.h"
#include "platform/ui/TapTarget.h"

namespace orvel::host {

using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;

namespace {

OrError<DrawingEnvironment> drawingOf(const RenderRequest& request) {
  DrawingEnvironment out;
  if (request.scheme == "light") {
    out.scheme = ColorScheme::light;
  } else if (request.scheme == "dark") {
    out.scheme = ColorScheme::dark;
  } else {
    return WidgetRequestError{"no colour scheme " + quotedValue(request.scheme) +
                              " (light or dark)"};
  }
  if (request.mode == "full") {
    out.mode = WidgetRenderingMode::fullColor;
  } else if (request.mode == "accented") {
    out.mode = WidgetRenderingMode::accented;
  } else if (request.mode == "vibrant") {
    out.mode = WidgetRenderingMode::vibrant;
  } else {
    return WidgetRequestError{"no rendering mode " + quotedValue(request.mode) +
                              " (full, accented or vibrant)"};
  }
  return out;
}

// The tinted glass a desktop host shows behind a widget in the accented and vibrant modes.
platform::ui::DrawOp hostBackdrop(ColorScheme scheme, platform::ui::Size size) {
  const auto color = scheme == ColorScheme::dark ? platform::ui::Color::rgb(0x2C2C30)
                                                 : platform::ui::Color::rgb(0x5F626C);
  return platform::ui::DrawOp{
      .op = platform::ui::FillShapeOp{.shape = platform::ui::RoundedRectangle(22),
                                      .rect = {.origin = {}, .size = size},
                                      .style = color}};
}

// The picture drawn and written to `path`; the font files' pages are given back between the
// drawing and the encoding, so that they are not resident beside the compression's memory.
platform::foundation::Status drawnAndWritten(const platform::ui::Renderer& renderer,
                                             const platform::ui::DrawList& drawList,
                                             platform::ui::Layers layers,
                                             const platform::ui::TextService& text,
                                             const std::filesystem::path& path) {
  const std::string png = [&] {
    const platform::ui::CairoSurface image = renderer.image(drawList, layers);
    text.releaseFontPages();
    return platform::ui::encodePng(image.get());
  }();
  if (png.empty()) return platform::foundation::FileError::writeUnknown();
  return platform::foundation::writeFileAtomically(path, png);
}

// Why the picture cannot be written at `out`: what stands there (or at the end of the links
// there) when it is no regular file, else the error, naming its path only when that is another.
std::string pictureWriteFault(const std::filesystem::path& out,
                              const platform::foundation::FileError& error) {
  const std::string kind = platform::foundation::fileKindText(error.path());
  if (!kind.empty() && kind != "a regular file" && kind != "a symbolic link") {
    const std::string where =
        error.path() == out
            ? "it is "
            : "its link leads to " + platform::foundation::shownText(error.path().string()) + ", ";
    return where + kind + ", not a regular file";
  }
  return (error.path() == out ? error.at({}) : error).descriptionWithReason();
}

}  // namespace

int renderCommand(const RenderRequest& request, const CommandContext& context) {
  const auto drawing = drawingOf(request);
  if (!drawing) return cannotAnswer(drawing.error(), context);
  if (!std::isfinite(request.scale) || request.scale <= 0 || request.scale > 8) {
    return cannotAnswer({"the scale must be a number above 0 and at most 8"}, context);
  }
  if (request.out.empty()) return cannotAnswer({"no output file (--out)"}, context);
  if (context.prepareTextService) context.prepareTextService();

  // The draw list is all the drawing needs: the laid-out tree, and the entry and snapshot its
  // views hold, go before the canvas is made.
  platform::ui::DrawList drawList;
  platform::ui::Size size;
  {
    const auto laidOut = laidOutEntry(request.widget, *drawing, context);
    if (!laidOut) return cannotAnswer(laidOut.error(), context);
    drawList = platform::ui::renderedForMode(platform::ui::paint(laidOut->root), drawing->mode);
    size = laidOut->size;
  }
  orvel::host::releaseFreedMemory();
  // Nor is anything formatted from here on: the pages of ICU's data the timeline and the layout
  // read need not stay resident beside the canvas.
  platform::foundation::releaseIcuDataPages();
  // A tinting host recolours the content and draws a backdrop of its own in place of the
  // widget's container background.
  auto layers = platform::ui::layersForRenderingMode(drawing->mode);
  if (drawing->mode != WidgetRenderingMode::fullColor) {
    drawList.background = {hostBackdrop(drawing->scheme, size)};
    layers = platform::ui::Layers::BackgroundAndContent;
  }
  // The picture replaces a regular file at the path (or the one a link there leads to), never a
  // folder, FIFO or device.
  const auto target = platform::foundation::regularFileTarget(request.out);
  const platform::ui::Renderer renderer(*context.textService(), size, request.scale);
  const auto written =
      target ? drawnAndWritten(renderer, drawList, layers, *context.textService(), *target)
             : platform::foundation::Status(target.error());
  if (!written) {
    context.err << "orvel-widgets: cannot write "
                << platform::foundation::shownText(request.out.string()) << ": "
                << pictureWriteFault(request.out, written.error()) << "\n";
    return kExitIntentFailed;
  }
  writeJson(context.out, {{"file", request.out.string()},
                          {"width", renderer.pixelSize().width},
                          {"height", renderer.pixelSize().height}});
  return kExitDone;
}

int targetsCommand(const WidgetRequest& request, const CommandContext& context) {
  if (context.prepareTextService) context.prepareTextService();
  const auto laidOut = laidOutEntry(request, DrawingEnvironment{}, context);
  if (!laidOut) return cannotAnswer(laidOut.error(), context);
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  for (const auto& target : platform::ui::tapTargets(laidOut->root)) {
    targets.push_back(tapTargetJson(target));
  }
  writeJson(context.out, {{"kind", request.kind}, {"targets", std::move(targets)}});
  return kExitDone;
}

}  // namespace orvel::host
