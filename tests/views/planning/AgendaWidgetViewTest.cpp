/*
 * Checks the agenda widget through what its layout yields: the texts, the links and the toggles.
 * Each layout test builds an entry, lays it out under a UTC calendar with fixed text metrics, and
 * then searches the joined texts or the tap targets. The date column's width is tested directly as
 * a plain function. Fixed metrics keep truncation, and with it the expected strings, independent
 * of installed fonts.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "model/AllPagesID.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/UtcDate.h"
#include "views/planning/AgendaWidgetView.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::WidgetFamily;
using Item = OrvelWidgetSnapshot::AgendaItem;

const platform::foundation::Calendar kUtc("UTC", "en_US");

// The family reaches the view only through the environment and the size only through the layout,
// so the caller has to pass a pair that belongs together, such as medium with 364 by 170.
LayoutNode laidOut(const OrvelWidgetEntry& entry, WidgetFamily family, Size size) {
  static const FixedMetricsMeasurer measurer;
  const EnvironmentValues env =
      EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(family);
  return layout(agendaWidgetView(entry), size, env, measurer);
}

// Keeps the order of the tap targets and leaves out other kinds, so a test can compare the whole
// list and notice an extra link.
std::vector<std::string> linkUrls(const LayoutNode& root) {
  std::vector<std::string> urls;
  for (const TapTarget& target : tapTargets(root)) {
    if (target.kind == TapTarget::Kind::Link) urls.push_back(target.url);
  }
  return urls;
}

bool hasUrl(const std::vector<std::string>& urls, const std::string& url) {
  return std::find(urls.begin(), urls.end(), url) != urls.end();
}

// The width is 0.3 of the content width, held between the two limits: 332 gives 99.6, 100 would
// give 30 and is raised to 96, 2000 would give 600 and is cut to 120. At 400 the share is exactly
// the upper limit.
TEST(AgendaWidgetViewTest, TheDateColumnStaysBetween96And120Points) {
  struct Row {
    double contentWidth;
    double expected;
  } rows[] = {{100, 96}, {332, 99.6}, {400, 120}, {2000, 120}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.contentWidth);
    EXPECT_DOUBLE_EQ(agendaDateColumnWidth(row.contentWidth), row.expected);
  }
}

TEST(AgendaWidgetViewTest, OnlyTheLargeFamilyHasThePlusButtonWithTheEntrysPage) {
  const auto page = test_support::uuidOfDigit('9');
  const std::string newTask = "orvel://new-task?page=" + page.uuidString();
  struct Row {
    const char* name;
    WidgetFamily family;
    Size size;
    bool hasPlus;
  } rows[] = {{"small", WidgetFamily::systemSmall, {170, 170}, false},
              {"medium", WidgetFamily::systemMedium, {364, 170}, false},
              {"large", WidgetFamily::systemLarge, {364, 382}, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto urls = linkUrls(laidOut(OrvelWidgetEntry{.pageID = page}, row.family, row.size));
    // The comparison runs both ways: the link has to be there in the large family and absent in
    // the other two.
    EXPECT_EQ(hasUrl(urls, newTask), row.hasPlus);
    EXPECT_TRUE(hasUrl(urls, "orvel://ledger"));
  }
  // The all-pages identifier adds no page to the link.
  const auto allPages = linkUrls(
      laidOut(OrvelWidgetEntry{.pageID = allPagesID()}, WidgetFamily::systemLarge, {364, 382}));
  // URLs are compared whole, so a link with a page query would not satisfy this.
  EXPECT_TRUE(hasUrl(allPages, "orvel://new-task"));
}

TEST(AgendaWidgetViewTest, AnEmptyDayShowsZeroCountsAndTheEmptyDayText) {
  const LayoutNode root =
      laidOut(OrvelWidgetEntry{.date = test_support::utcDate("2026-03-05T10:00:00Z")},
              WidgetFamily::systemSmall, {170, 170});
  const std::string texts = test_support::textsOf(root);
  // The joined texts put a bar between neighbours, so the two counts and the dot are three
  // separate texts in this order.
  EXPECT_NE(texts.find("Overdue 0|\u00B7|Completed 0"), std::string::npos) << texts;
  EXPECT_NE(texts.find("No events today"), std::string::npos) << texts;
  // Comparing the full list also proves that an empty small widget has no task link and no plus
  // link.
  EXPECT_EQ(linkUrls(root), std::vector<std::string>{"orvel://ledger"});
}

TEST(AgendaWidgetViewTest, ListsTheDayAtTheEntrysDateWithAToggleForEachShownRow) {
  OrvelWidgetSnapshot snapshot;
  const auto at = [](const char* text) { return test_support::utcDate(text); };
  snapshot.agenda = {
      Item{.id = test_support::uuidOfDigit('1'),
           .title = "Overdue",
           .scheduledAt = at("2026-03-05T08:00:00Z")},
      Item{.id = test_support::uuidOfDigit('2'),
           .title = "Later",
           .scheduledAt = at("2026-03-05T15:00:00Z")},
      Item{.id = test_support::uuidOfDigit('3'),
           .title = "Done",
           .scheduledAt = at("2026-03-05T07:00:00Z"),
           .isDone = true},
      Item{.id = test_support::uuidOfDigit('4'),
           .title = "Tomorrow",
           .scheduledAt = at("2026-03-06T09:00:00Z")},
  };
  // At 10:00 the 08:00 item is past and open, the 15:00 item is still ahead, the 07:00 item is
  // done and the last one belongs to the next day.
  const OrvelWidgetEntry entry{.date = at("2026-03-05T10:00:00Z"),
                               .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
  const LayoutNode root = laidOut(entry, WidgetFamily::systemMedium, {364, 170});
  const std::string texts = test_support::textsOf(root);
  // The narrow date column cuts the counts line with the fixed metrics.
  EXPECT_NE(texts.find("Overdue 1|\u00B7|Completed"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("Tomorrow"), std::string::npos);
  std::vector<std::string> toggled;
  for (const TapTarget& target : tapTargets(root)) {
    if (target.kind != TapTarget::Kind::Toggle) continue;
    toggled.push_back(*target.intent->as<ToggleWidgetTaskIntent>()->taskID);
  }
  // Only the item still ahead carries a toggle; the overdue one is counted and has a link, checked
  // next, but no toggle.
  EXPECT_EQ(toggled, std::vector<std::string>{test_support::uuidOfDigit('2').uuidString()});
  EXPECT_TRUE(
      hasUrl(linkUrls(root), "orvel://task?id=" + test_support::uuidOfDigit('1').uuidString()));
}

}  // namespace
}  // namespace orvel
