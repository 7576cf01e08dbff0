/*
 * Checks that a view read during layout gets back the very measurer layout was given, and that
 * asking an environment without one ends the process.
 */
#include <gtest/gtest.h>

#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "views/planning/LayoutMeasurer.h"

namespace orvel {
namespace {

using namespace platform::ui;

TEST(LayoutMeasurerTest, AReaderFindsTheMeasurerOfItsLayout) {
  const FixedMetricsMeasurer measurer;
  const TextMeasurer* found = nullptr;
  const View view = EnvironmentReader([&found](const EnvironmentValues& env) {
    found = &layoutMeasurer(env);
    return EmptyView();
  });
  (void)layout(view, Size{100, 100}, EnvironmentValues{}, measurer);
  // Comparing addresses proves it is the same object; found stays null if the closure never ran.
  EXPECT_EQ(found, &measurer);
}

TEST(LayoutMeasurerDeathTest, AnEnvironmentWithoutAMeasurerStops) {
  EXPECT_DEATH((void)layoutMeasurer(EnvironmentValues{}), "a view read outside a layout");
}

}  // namespace
}  // namespace orvel
