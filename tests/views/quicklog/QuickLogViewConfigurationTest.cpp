/*
 * Checks how a quick-log view is built from its entry and the environment, and which clock it
 * reads. ProbeView prints the four fields it was built with as one line of text.
 * quickLogViewContent builds it for the layout, and shownText then fetches that line back out of
 * the layout tree. The clock test needs no layout and calls quickLogClock directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickLogViewConfiguration.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetFamily;
using platform::widgetkit::WidgetRenderingMode;

// A view of the quick-log shape that shows what it was built with.
struct ProbeView {
  OrvelWidgetEntry entry;
  ColorScheme scheme;
  WidgetRenderingMode renderingMode;
  WidgetFamily family;

  [[nodiscard]] View body() const {
    return Text(std::to_string(entry.date.timeIntervalSinceReferenceDate()) + " " +
                std::to_string(static_cast<int>(scheme)) + " " +
                std::to_string(static_cast<int>(renderingMode)) + " " +
                std::to_string(static_cast<int>(family)));
  }
};

// Searches depth first and returns the first line of the first text that is not empty. A child
// that yields an empty string does not end the search among its siblings.
std::string shownText(const LayoutNode& node) {
  if (node.text && !node.text->lines.empty()) return node.text->lines.front().text;
  for (const LayoutNode& child : node.children) {
    if (std::string text = shownText(child); !text.empty()) return text;
  }
  return {};
}

TEST(QuickLogViewConfigurationTest, TheViewGetsTheEntryAndTheHostsEnvironment) {
  static const FixedMetricsMeasurer measurer;
  const OrvelWidgetEntry entry{.date = platform::foundation::Date(1000)};
  const EnvironmentValues env = EnvironmentValues()
                                    .setting<ColorSchemeKey>(ColorScheme::dark)
                                    .setting<WidgetRenderingModeKey>(WidgetRenderingMode::accented)
                                    .setting<WidgetFamilyKey>(WidgetFamily::systemMedium);
  const LayoutNode root = layout(quickLogViewContent<ProbeView>(entry), {400, 100}, env, measurer);
  // Both sides format the seconds through std::to_string, so they compare as the same
  // "1000.000000".
  const std::string expected = std::to_string(1000.0) + " " +
                               std::to_string(static_cast<int>(ColorScheme::dark)) + " " +
                               std::to_string(static_cast<int>(WidgetRenderingMode::accented)) +
                               " " + std::to_string(static_cast<int>(WidgetFamily::systemMedium));
  EXPECT_EQ(shownText(root), expected);
}

TEST(QuickLogViewConfigurationTest, WithoutAHostClockTheClockStandsAtTheEntryDate) {
  const platform::foundation::Date entryDate = orvel::test_support::utcDate("2026-03-05T10:00:00Z");
  EXPECT_EQ(quickLogClock(EnvironmentValues(), entryDate)->now(), entryDate);
  // The host's clock stands 30 seconds after the entry, so the result tells which of the two was
  // used.
  auto host = std::make_shared<const platform::foundation::ManualClock>(entryDate + 30);
  EXPECT_EQ(quickLogClock(EnvironmentValues().setting<ClockKey>(host), entryDate)->now(),
            entryDate + 30);
}

}  // namespace
}  // namespace orvel
