#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/foundation/Expected.h"
#include "platform/widgetkit/WidgetFamily.h"

namespace platform::widgetkit {

// A widget's display size in points.
struct DisplaySize {
  double width = 0;
  double height = 0;

  bool operator==(const DisplaySize&) const = default;
};

// Why a display size was refused.
enum class WidgetSizeError {
  notFinite,    // a side is NaN or infinite
  notPositive,  // a side is zero or negative: nothing could be drawn
  tooLarge,     // a side is above WidgetSizes::kMaximumSide
};

// "width is not a finite number", ...: for the host to report.
[[nodiscard]] std::string describe(WidgetSizeError error);

// The display size of each family. Starts at the standard sizes (small 170 x 170, medium
// 364 x 170, large 364 x 382); a host that plays another screen replaces them and passes the
// value on to whatever needs the size of a family.
class WidgetSizes {
 public:
  // The longest side accepted, in points; anything longer is surely a mistake and would make
  // rendering allocate without bound.
  static constexpr double kMaximumSide = 4096;

  static constexpr DisplaySize kStandardSmall{170, 170};
  static constexpr DisplaySize kStandardMedium{364, 170};
  static constexpr DisplaySize kStandardLarge{364, 382};

  [[nodiscard]] DisplaySize size(WidgetFamily family) const;

  // Replaces the size of `family`. A size with a side that is not finite, not positive or
  // longer than kMaximumSide is refused and the sizes stay as they were.
  [[nodiscard]] foundation::Expected<void, WidgetSizeError> setSize(WidgetFamily family,
                                                                    DisplaySize size);
  // The same sizes with `family` replaced, or why `size` was refused.
  [[nodiscard]] foundation::Expected<WidgetSizes, WidgetSizeError> withSize(WidgetFamily family,
                                                                            DisplaySize size) const;

  // Whether `size` would be accepted: nothing, or why not.
  [[nodiscard]] static std::optional<WidgetSizeError> check(DisplaySize size);

  bool operator==(const WidgetSizes&) const = default;

 private:
  std::array<DisplaySize, 3> sizes_{kStandardSmall, kStandardMedium, kStandardLarge};
};

}  // namespace platform::widgetkit
