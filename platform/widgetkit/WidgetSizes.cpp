/*
 * Keeps one display size per widget family and refuses sizes that could not be drawn. Reads and
 * writes both find a family's slot through indexOf, whose numbers must match the order of the
 * sizes_ initializer. Both ways of changing a size go through check, so a refused size never
 * reaches the array.
 */
#include "platform/widgetkit/WidgetSizes.h"

#include <cmath>
#include <cstddef>

namespace platform::widgetkit {
namespace {

std::size_t indexOf(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::systemSmall:
      return 0;
    case WidgetFamily::systemMedium:
      return 1;
    case WidgetFamily::systemLarge:
      return 2;
  }
  // Reached only by a value outside the enumerators, which then shares the medium slot instead of
  // indexing past the array.
  return 1;
}

std::optional<WidgetSizeError> checkSide(double side) {
  // Must come first: NaN compares false with everything, so it would pass both range tests below.
  if (!std::isfinite(side)) return WidgetSizeError::notFinite;
  if (side <= 0) return WidgetSizeError::notPositive;
  if (side > WidgetSizes::kMaximumSide) return WidgetSizeError::tooLarge;
  return std::nullopt;
}

}  // namespace

std::string describe(WidgetSizeError error) {
  switch (error) {
    case WidgetSizeError::notFinite:
      return "a side of the size is not a finite number";
    case WidgetSizeError::notPositive:
      return "a side of the size is not greater than 0";
    case WidgetSizeError::tooLarge:
      return "a side of the size is longer than 4096 points";
  }
  return "the size is refused";
}

DisplaySize WidgetSizes::size(WidgetFamily family) const { return sizes_[indexOf(family)]; }

std::optional<WidgetSizeError> WidgetSizes::check(DisplaySize size) {
  // The width is judged first, so NaN x 0 reports notFinite.
  if (auto error = checkSide(size.width)) return error;
  return checkSide(size.height);
}

foundation::Expected<void, WidgetSizeError> WidgetSizes::setSize(WidgetFamily family,
                                                                 DisplaySize size) {
  if (auto error = check(size)) return *error;
  sizes_[indexOf(family)] = size;
  return foundation::Expected<void, WidgetSizeError>::success();
}

foundation::Expected<WidgetSizes, WidgetSizeError> WidgetSizes::withSize(WidgetFamily family,
                                                                         DisplaySize size) const {
  // Changing a copy leaves this object as it was, whether or not the size is accepted.
  WidgetSizes copy = *this;
  if (auto status = copy.setSize(family, size); !status) return status.error();
  return copy;
}

}  // namespace platform::widgetkit
