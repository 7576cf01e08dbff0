/*
 * Draws one cell by its shape: a plus is handed to CrossMark, while the two filled shapes take a
 * fixed frame and lay the value text over it. An overlay takes no part in sizing, so a long text
 * cannot widen the cell.
 */
#include "views/quicklog/HeatCellMark.h"

#include "platform/foundation/Fatal.h"
#include "platform/ui/Shape.h"
#include "views/quicklog/CrossMark.h"

namespace orvel {

using namespace platform::ui;

View HeatCellMark::valueText() const {
  // Without a value the overlay is empty, so both filled shapes can add it without a check.
  if (!value) return EmptyView();
  return Text(*value)
      .font(Font::system(valueSize, FontWeight::Semibold).withMonospacedDigits())
      .foregroundStyle(valueColor)
      .lineLimit(1)
      .minimumScaleFactor(kValueMinimumScale)
      .padding(Edges::Horizontal, 1)
      .accessibilityHidden();
}

View HeatCellMark::body() const {
  switch (shape) {
    case WidgetHeatCellShape::plus:
      return CrossMark{.color = fill, .size = size}.body();
    case WidgetHeatCellShape::circle:
      return Fill(Circle(), fill).frame(size, size).overlay(valueText());
    case WidgetHeatCellShape::roundedSquare: {
      // A size of 20 gives a corner radius of 5.6.
      const double corner = kCornerFraction * size;
      return Fill(RoundedRectangle(Size{corner, corner}, RoundedCornerStyle::Continuous), fill)
          .frame(size, size)
          .overlay(valueText());
    }
  }
  platform::foundation::fatal("HeatCellMark: unknown cell shape");
}

}  // namespace orvel
