#include <cmath>
#include <functional>
#include <optional>
#include <system_error>

#include "host/Commands.h"
#include "host/ProcessMemory.h"
#include "host/TapTargetsJson.h"
#include "host/WidgetEntries.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/IcuData.h"
#include "platform/foundation/WorkerThread.h"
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

// What the drawing needs of a laid-out entry: its draw list as the rendering mode shows it, its
// size, and the layers drawn. A tinting host recolours the content and draws a backdrop of its
// own in place of the widget's container background.
struct PaintedEntry {
  platform::ui::DrawList drawList;
  platform::ui::Size size;
  platform::ui::Layers layers = platform::ui::Layers::BackgroundAndContent;
};

PaintedEntry paintedEntry(const LaidOutEntry& laidOut, const DrawingEnvironment& drawing) {
  PaintedEntry out{
      .drawList = platform::ui::renderedForMode(platform::ui::paint(laidOut.root), drawing.mode),
      .size = laidOut.size,
      .layers = platform::ui::layersForRenderingMode(drawing.mode)};
  if (drawing.mode != WidgetRenderingMode::fullColor) {
    out.drawList.background = {hostBackdrop(drawing.scheme, laidOut.size)};
    out.layers = platform::ui::Layers::BackgroundAndContent;
  }
  return out;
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

int cannotWrite(const RenderRequest& request, const platform::foundation::FileError& error,
                const CommandContext& context) {
  context.err << "orvel-widgets: cannot write "
              << platform::foundation::shownText(request.out.string()) << ": "
              << pictureWriteFault(request.out, error) << "\n";
  return kExitIntentFailed;
}

// Runs `work` on a thread of its own, beside the caller's next phase; here, at once, when no
// thread can be started. The thread is joined when the value goes.
std::optional<platform::foundation::WorkerThread> besideNextPhase(std::function<void()> work) {
  try {
    return platform::foundation::WorkerThread(work);
  } catch (const std::system_error&) {
    work();
    return std::nullopt;
  }
}

}  // namespace

// The render's phases, in order. Each lets go of what the next does not need, or gives its pages
// back, so that a phase's memory is not resident beside the next one's.
int renderCommand(const RenderRequest& request, const CommandContext& context) {
  const auto drawing = drawingOf(request);
  if (!drawing) return cannotAnswer(drawing.error(), context);
  if (!std::isfinite(request.scale) || request.scale <= 0 || request.scale > 8) {
    return cannotAnswer({"the scale must be a number above 0 and at most 8"}, context);
  }
  if (request.out.empty()) return cannotAnswer({"no output file (--out)"}, context);

  // Lay out, keeping only the draw list.
  PaintedEntry painted;
  std::optional<platform::foundation::WorkerThread> icuReleased;
  {
    const auto laidOut = laidOutEntry(request.widget, *drawing, context);
    if (!laidOut) return cannotAnswer(laidOut.error(), context);
    // Give back ICU's pages while the draw list is made and the tree let go: nothing is formatted
    // from here on.
    icuReleased = besideNextPhase([] { platform::foundation::releaseIcuDataPages(); });
    painted = paintedEntry(*laidOut, *drawing);
  }  // Let the tree go, and with it the entry and the snapshot its views hold.
  // Trim: the freed blocks' pages go back to the system before the canvas is made.
  releaseFreedMemory();
  // ICU's pages are gone before the canvas is made, since a canvas drawn whole is resident whole
  // from its first pixel.
  if (icuReleased) icuReleased->join();
  // The picture replaces a regular file at the path (or the one a link there leads to), never a
  // folder, FIFO or device; a path that cannot take it is refused before the drawing.
  const auto target = platform::foundation::regularFileTarget(request.out);
  if (!target) return cannotWrite(request, target.error(), context);
  // Draw.
  const platform::ui::TextService& text = *context.textService();
  platform::ui::CairoSurface image;
  platform::ui::Renderer::PixelSize pixels;
  {
    const platform::ui::Renderer renderer(text, painted.size, request.scale);
    image = renderer.image(painted.drawList, painted.layers);
    pixels = renderer.pixelSize();
  }  // The renderer refers to the text service, which may go while the picture is encoded.
  // Let the text service go while the picture is encoded, when the command may take it: no text
  // is set or drawn from here on, and the encoding does not touch it. The fonts' pages stay: the
  // process's peak is behind it, and giving them back only cost the encoding's threads time.
  std::shared_ptr<const platform::ui::TextService> taken =
      context.takeTextService ? context.takeTextService() : nullptr;
  const auto textServiceReleased =
      taken ? besideNextPhase([taken = std::move(taken)]() mutable { taken.reset(); })
            : std::nullopt;
  // Encode, and let the canvas go.
  const std::string png = platform::ui::encodePng(image.get());
  image.reset();
  // Write. The picture can be drawn again, so the run does not wait for the disk to have it.
  const auto written =
      png.empty() ? platform::foundation::Status(platform::foundation::FileError::writeUnknown())
                  : platform::foundation::writeFileAtomically(
                        *target, png, platform::foundation::WriteDurability::cached);
  if (!written) return cannotWrite(request, written.error(), context);
  writeJson(context.out,
            {{"file", request.out.string()}, {"width", pixels.width}, {"height", pixels.height}});
  return kExitDone;
}

int targetsCommand(const WidgetRequest& request, const CommandContext& context) {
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
