/*
 * Checks the table of widget sizes: its standard values, overriding one family, and refusing
 * unusable sizes. Overrides are read back through the timeline context, the path by which a size
 * reaches a provider. Setting in place and making a changed copy are held to the same limits and
 * the same errors.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/widgetkit/TimelineContext.h"
#include "platform/widgetkit/WidgetSizes.h"

namespace platform::widgetkit {
namespace {

using foundation::enumFromRawValue;

TEST(WidgetSizes, StandardSizesAndCommandLineNames) {
  const WidgetSizes sizes;
  EXPECT_EQ(sizes.size(WidgetFamily::systemSmall), (DisplaySize{170, 170}));
  EXPECT_EQ(sizes.size(WidgetFamily::systemMedium), (DisplaySize{364, 170}));
  EXPECT_EQ(sizes.size(WidgetFamily::systemLarge), (DisplaySize{364, 382}));

  // The raw value is the short name, so the enumerator's own spelling "systemLarge" finds nothing.
  EXPECT_EQ(enumFromRawValue<WidgetFamily>(std::string_view("large")), WidgetFamily::systemLarge);
  EXPECT_EQ(enumFromRawValue<WidgetFamily>(std::string_view("systemLarge")), std::nullopt);
  EXPECT_EQ(foundation::rawValue(WidgetFamily::systemSmall), "small");
}

TEST(WidgetSizes, OverrideReachesTheContextOfThatFamilyOnly) {
  WidgetSizes sizes;
  ASSERT_TRUE(sizes.setSize(WidgetFamily::systemSmall, {158, 158}));
  EXPECT_EQ(TimelineContext::of(WidgetFamily::systemSmall, sizes).displaySize,
            (DisplaySize{158, 158}));
  // The medium family was not set, so it must still have its standard size.
  EXPECT_EQ(TimelineContext::of(WidgetFamily::systemMedium, sizes).displaySize,
            WidgetSizes::kStandardMedium);
}

TEST(WidgetSizes, RefusedSizesLeaveTheValueAlone) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    DisplaySize size;
    WidgetSizeError error;
  };
  // One bad side is enough, whichever it is. 1e300 is finite and positive, so it has to get past
  // the first two checks and fail on the maximum; zero counts as not positive.
  const Row rows[] = {
      {"NaN width", {kNaN, 100}, WidgetSizeError::notFinite},
      {"infinite height", {100, kInf}, WidgetSizeError::notFinite},
      {"negative width", {-1, 100}, WidgetSizeError::notPositive},
      {"zero height", {100, 0}, WidgetSizeError::notPositive},
      {"huge width", {WidgetSizes::kMaximumSide + 1, 100}, WidgetSizeError::tooLarge},
      {"huge height", {100, 1e300}, WidgetSizeError::tooLarge},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh table for each row, so the comparison with a default one below proves that the
    // refused call changed nothing.
    WidgetSizes sizes;
    const auto status = sizes.setSize(WidgetFamily::systemLarge, row.size);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), row.error);
    EXPECT_EQ(sizes, WidgetSizes());
    const auto copy = WidgetSizes().withSize(WidgetFamily::systemLarge, row.size);
    ASSERT_FALSE(copy);
    EXPECT_EQ(copy.error(), row.error);
  }
  // The longest side accepted is exactly the maximum.
  EXPECT_TRUE(WidgetSizes().withSize(WidgetFamily::systemLarge,
                                     {WidgetSizes::kMaximumSide, WidgetSizes::kMaximumSide}));
}

}  // namespace
}  // namespace platform::widgetkit
