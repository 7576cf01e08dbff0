#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuickLogTestSupport.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/SamplePictures.h"
#include "tests/support/SnapshotFixtures.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickRecordWeekView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetFamily;
using platform::widgetkit::WidgetRenderingMode;

// Draws the example's four week templates in each cell shape, light, dark and accented, into
// week-renders/ beside the test program for a person to look at: at the demo moment (a Monday,
// with the focus timer running and the rest of the week ahead) and on the evening of the Sunday
// before (a whole week of values, the timer and the pending taps left out). No title or value
// text may be cut.
TEST(QuickRecordWeekRenderTest, DrawsEveryShapeInLightDarkAndAccented) {
  const auto example = test_support::exampleSnapshotOf(ORVEL_SOURCE_DIR);
  auto lastWeek = std::make_shared<OrvelWidgetSnapshot>(*example);
  lastWeek->runningTimer.reset();
  lastWeek->quickActions.reset();
  struct Moment {
    const char* name;
    const char* date;
    std::shared_ptr<const OrvelWidgetSnapshot> snapshot;
  } moments[] = {{"demo", "2026-12-21T01:30:00Z", example},
                 {"sunday", "2026-12-20T13:00:00Z", lastWeek}};
  struct Shape {
    const char* name;
    WidgetHeatCellShape shape;
    bool showsValues;
  } shapes[] = {{"plus", WidgetHeatCellShape::plus, false},
                {"circle", WidgetHeatCellShape::circle, true},
                {"square", WidgetHeatCellShape::roundedSquare, true}};
  struct Look {
    const char* name;
    ColorScheme scheme;
    WidgetRenderingMode mode;
  } looks[] = {{"light", ColorScheme::light, WidgetRenderingMode::fullColor},
               {"dark", ColorScheme::dark, WidgetRenderingMode::fullColor},
               {"accented", ColorScheme::dark, WidgetRenderingMode::accented}};
  const Size size{364, 170};
  const auto& text = test_support::pinnedTextService();
  for (const Moment& moment : moments) {
    for (const Shape& shape : shapes) {
      for (const Look& look : looks) {
        const std::string name = std::string(moment.name) + "-" + shape.name + "-" + look.name;
        SCOPED_TRACE(name);
        const OrvelWidgetEntry entry{
            .date = test_support::utcDate(moment.date),
            .snapshot = moment.snapshot,
            .weekTemplateIDs = example->legacyWeekSelection->defaultTemplateIDs,
            .weekCellShape = shape.shape,
            .weekShowsValues = shape.showsValues};
        const EnvironmentValues env =
            EnvironmentValues()
                .setting<CalendarKey>(platform::foundation::Calendar("Asia/Shanghai", "en_US"))
                .setting<WidgetFamilyKey>(WidgetFamily::systemMedium)
                .setting<ColorSchemeKey>(look.scheme)
                .setting<WidgetRenderingModeKey>(look.mode);
        const LayoutNode root = layout(quickRecordWeekView(entry), size, env, text);
        EXPECT_EQ(test_support::cutTexts(root), std::vector<std::string>{});
        test_support::writeSamplePicture(paint(root), size, "week-renders", name);
      }
    }
  }
}

}  // namespace
}  // namespace orvel
