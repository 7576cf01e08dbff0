/*
 * Layers a mark over a disc, painted or cut out by rendering mode.
 */
#include "views/quicklog/DiscMark.h"

namespace orvel {

using namespace platform::ui;
using platform::widgetkit::WidgetRenderingMode;

View markOnDisc(const View& mark, const View& disc, WidgetRenderingMode mode) {
  if (mode == WidgetRenderingMode::fullColor) return mark.background(disc);
  // The compositing group comes last, so the cut-out erases only the disc and not what lies below
  // it.
  return mark.blendMode(BlendMode::DestinationOut).background(disc).compositingGroup();
}

}  // namespace orvel
