/*
 * Strokes two crossing bars whose coordinates and line width all scale with `size`, then frames
 * them to that square.
 */
#include "views/quicklog/CrossMark.h"

#include "platform/ui/Shape.h"
#include "platform/ui/StrokeStyle.h"

namespace orvel {

using namespace platform::ui;

Path CrossMark::path(double size) {
  const double s = size;
  Path bars;
  // At size 12 this bar runs from y = 1 to y = 11, and each round cap adds half the line width,
  // 1.1.
  bars.move({s / 2, s / 12}).addLine({s / 2, 11 * s / 12});
  bars.move({s / 12, s / 2}).addLine({11 * s / 12, s / 2});
  return bars;
}

View CrossMark::body() const {
  return Stroke(PathShape(path(size)),
                StrokeStyle{.lineWidth = 2.2 * size / 12, .lineCap = LineCap::Round}, color)
      .frame(size, size);
}

}  // namespace orvel
