/*
 * Draws the agenda widget nine times, once for each pairing of three families with three looks,
 * and writes each drawing as a PNG named after its pair. One entry serves all nine; family, colour
 * scheme and rendering mode reach the view through the environment, while the size goes separately
 * to the layout and the renderer. No pixels are compared, so a picture that merely looks wrong
 * still passes.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Renderer.h"
#include "tests/support/UtcDate.h"
#include "views/planning/AgendaWidgetView.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetFamily;
using platform::widgetkit::WidgetRenderingMode;

// Draws the example container's agenda in every family, scheme and the accented mode, as the
// demo does, into agenda-renders/ beside the test program, for a person to look at; checks that
// each picture came out.
TEST(AgendaWidgetRenderTest, DrawsEveryFamilyInLightDarkAndAccented) {
  // 01:30 UTC is 09:30 in the Asia/Shanghai calendar set below, so the day is 21 December in both
  // zones.
  const OrvelWidgetEntry entry{.date = test_support::utcDate("2026-12-21T01:30:00Z"),
                               .snapshot = test_support::exampleSnapshot()};
  struct Row {
    const char* name;
    WidgetFamily family;
    Size size;
  } families[] = {{"small", WidgetFamily::systemSmall, {170, 170}},
                  {"medium", WidgetFamily::systemMedium, {364, 170}},
                  {"large", WidgetFamily::systemLarge, {364, 382}}};
  struct Look {
    const char* name;
    ColorScheme scheme;
    WidgetRenderingMode mode;
  } looks[] = {{"light", ColorScheme::light, WidgetRenderingMode::fullColor},
               {"dark", ColorScheme::dark, WidgetRenderingMode::fullColor},
               {"accented", ColorScheme::dark, WidgetRenderingMode::accented}};
  const std::filesystem::path folder = std::filesystem::current_path() / "agenda-renders";
  // An existing folder is no error here, so the test can run again in the same directory.
  std::filesystem::create_directories(folder);
  for (const Row& row : families) {
    for (const Look& look : looks) {
      const std::string name = std::string(row.name) + "-" + look.name;
      SCOPED_TRACE(name);
      const EnvironmentValues env =
          EnvironmentValues()
              .setting<CalendarKey>(platform::foundation::Calendar("Asia/Shanghai", "en_US"))
              .setting<WidgetFamilyKey>(row.family)
              .setting<ColorSchemeKey>(look.scheme)
              .setting<WidgetRenderingModeKey>(look.mode);
      const auto& text = test_support::pinnedTextService();
      // The text service that measures the layout is also the one the renderer draws with, so the
      // glyphs match the widths they were placed by.
      const DrawList list = paint(layout(agendaWidgetView(entry), row.size, env, text));
      const Renderer renderer(text, row.size, 2);
      EXPECT_FALSE(renderer.png(list, Layers::BackgroundAndContent).empty());
      EXPECT_TRUE(renderer.writePng(list, Layers::BackgroundAndContent, folder / (name + ".png")));
    }
  }
}

}  // namespace
}  // namespace orvel
