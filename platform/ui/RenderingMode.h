#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/DrawOp.h"
#include "platform/ui/Renderer.h"
#include "platform/widgetkit/WidgetRenderingMode.h"

namespace platform::ui {

// The colours a tinting host draws with.
struct RenderingTint {
  // The accented mode's accent: what content marked widgetAccentable takes.
  Color accent = Color::rgb(0x3A85F6);
  // The accented mode's colour for all other content.
  Color primary = Color::white();
};

// The colour that `color` of content (accentable or not) takes in `mode`:
//   fullColor: itself;
//   accented:  the tint's accent for accentable content, else its primary colour, keeping the
//              colour's own opacity;
//   vibrant:   white whose opacity is the colour's opacity times its luminance (Rec. 709
//              weights), so light content shows and dark content fades into the desktop.
[[nodiscard]] Color renderingModeColor(Color color, bool accentable,
                                       widgetkit::WidgetRenderingMode mode,
                                       const RenderingTint& tint = {});

// The draw list as a host in `mode` draws it. Full colour changes nothing. The accented and
// vibrant modes recolour every text, shape, gradient stop and shadow as renderingModeColor
// says, a text's colour glyphs (emoji) drawn through their alpha in its colour; pictures are
// drawn through their alpha in the accented colour unless they are marked to keep their colours
// (widgetAccentedRenderingMode FullColor), and as white of their luminance in the vibrant mode;
// masks, and what a DestinationOut blend erases with, keep their alpha, so a cut-out stays cut.
// In both tinting modes the host removes the widget's container background: the result has none,
// and the host draws its own backdrop behind the content. Taken by value: a full-colour list
// passes through without a copy when the caller hands it over.
[[nodiscard]] DrawList renderedForMode(DrawList list, widgetkit::WidgetRenderingMode mode,
                                       const RenderingTint& tint = {});

// The layers a host in `mode` asks the renderer for: the container background only in full colour.
[[nodiscard]] Layers layersForRenderingMode(widgetkit::WidgetRenderingMode mode);

}  // namespace platform::ui
