/*
 * Checks which to-dos a widget shows for a stored selection and a configured page, how a time
 * range narrows them, and when a single to-do needs a refresh. A selection is text of two pieces,
 * a page id and either a plan id or "all", and it is resolved against the page before any items
 * are collected. The first test runs the three lookup functions on the same input, so they have to
 * agree with each other. Dates are fixed, and the current moment is an argument.
 */
#include <gtest/gtest.h>

#include "ledger/Checklists.h"
#include "model/AllPagesID.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::testUuid;
using test_support::utcDate;
using ChecklistItem = OrvelWidgetSnapshot::ChecklistItem;
using Titles = std::vector<std::string>;

// The id depends on the number alone, so two calls with the same number make duplicates even if
// their titles differ.
ChecklistItem todo(int n, std::string title = {}) {
  ChecklistItem item;
  item.id = testUuid(n);
  item.title = title.empty() ? "To-do " + std::to_string(n) : std::move(title);
  return item;
}

// Comparing titles rather than ids reveals which copy of a repeated to-do was kept.
Titles titlesOf(const std::vector<ChecklistItem>& items) {
  Titles out;
  for (const auto& item : items) out.push_back(item.title);
  return out;
}

// Pages A and B hold checklists A/10 (to-dos 1, 2), A/11 (to-dos 2 again, 3) and B/12 (4);
// page C has none. The snapshot's own checklist holds to-do 9.
const Uuid kA = testUuid(0xA1);
const Uuid kB = testUuid(0xB1);
const Uuid kC = testUuid(0xC1);

// To-do 2 appears in both checklists of page A, with its own title in A11. A merged list must show
// the title from A10, the first one met, while A11 on its own shows the other.
OrvelWidgetSnapshot checklistSnapshot() {
  OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
  s.checklists = std::vector<OrvelWidgetSnapshot::Checklist>{
      {.pageID = kA, .planID = testUuid(10), .title = "A10", .items = {todo(1), todo(2)}},
      {.pageID = kA,
       .planID = testUuid(11),
       .title = "A11",
       .items = {todo(2, "To-do 2 of A11"), todo(3)}},
      {.pageID = kB, .planID = testUuid(12), .title = "B12", .items = {todo(4)}}};
  s.checklist = {todo(9)};
  return s;
}

// A selection of "all" gives a page whose checklists are merged, and then no single checklist is
// selected. Otherwise one checklist is selected and supplies the items. The snapshot's own
// checklist is used when neither a selection nor a page is given; a selection that names nothing
// yields an empty list instead.
TEST(Checklists, SelectionAndPageChooseTheToDos) {
  const std::string a = kA.uuidString();
  const std::string a11 = a + "|" + testUuid(11).uuidString();
  std::string lowerA11 = a11;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (auto& c : lowerA11) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string all = "|all";
  struct Row {
    const char* name;
    std::optional<std::string> selection;
    std::optional<Uuid> page;
    // The page whose checklists are merged, or empty if the input does not ask for a merge.
    std::optional<Uuid> allPage;
    std::optional<std::string> selected;  // the selected checklist's title
    Titles items;
  };
  // The configured page outranks the one in the selection: A|all with page B gives B's to-do 4.
  // Empty pieces are dropped before counting, so "||A||all|" still has two, but a third real piece
  // or "ALL" in capitals makes the selection invalid. An identity from a page other than the
  // configured one gives way to that page's first checklist, or to nothing if it has none, as with
  // page C.
  const Row rows[] = {
      {"PAGE|all with another page configured: that page",
       a + all,
       kB,
       kB,
       std::nullopt,
       {"To-do 4"}},
      {"PAGE|all alone: the selection's page",
       a + all,
       std::nullopt,
       kA,
       std::nullopt,
       {"To-do 1", "To-do 2", "To-do 3"}},
      {"the all-pages identifier|all: every checklist, each id once",
       allPagesID().uuidString() + all,
       std::nullopt,
       allPagesID(),
       std::nullopt,
       {"To-do 1", "To-do 2", "To-do 3", "To-do 4"}},
      {"doubled separators are dropped",
       "||" + a + "||all|",
       std::nullopt,
       kA,
       std::nullopt,
       {"To-do 1", "To-do 2", "To-do 3"}},
      {"no UUID|all with a page: the page's first checklist",
       "nonsense|all",
       kB,
       std::nullopt,
       "B12",
       {"To-do 4"}},
      {"no UUID|all alone: nothing", "nonsense|all", std::nullopt, std::nullopt, std::nullopt, {}},
      {"ALL in capitals", a + "|ALL", std::nullopt, std::nullopt, std::nullopt, {}},
      {"three pieces", a + "|all|more", std::nullopt, std::nullopt, std::nullopt, {}},
      {"no selection, all pages",
       std::nullopt,
       allPagesID(),
       allPagesID(),
       std::nullopt,
       {"To-do 1", "To-do 2", "To-do 3", "To-do 4"}},
      {"no selection, no page: the snapshot's checklist",
       std::nullopt,
       std::nullopt,
       std::nullopt,
       std::nullopt,
       {"To-do 9"}},
      {"no selection, a page: its first checklist",
       std::nullopt,
       kA,
       std::nullopt,
       "A10",
       {"To-do 1", "To-do 2"}},
      {"no selection, a page without checklists", std::nullopt, kC, std::nullopt, std::nullopt, {}},
      {"an identity alone", a11, std::nullopt, std::nullopt, "A11", {"To-do 2 of A11", "To-do 3"}},
      {"an identity with all pages configured",
       a11,
       allPagesID(),
       std::nullopt,
       "A11",
       {"To-do 2 of A11", "To-do 3"}},
      {"an identity of its own page", a11, kA, std::nullopt, "A11", {"To-do 2 of A11", "To-do 3"}},
      {"an identity of another page: that page's first", a11, kB, std::nullopt, "B12", {"To-do 4"}},
      {"an identity of another page without checklists", a11, kC, std::nullopt, std::nullopt, {}},
      {"a lower-case identity names nothing",
       lowerA11,
       std::nullopt,
       std::nullopt,
       std::nullopt,
       {}},
  };
  const OrvelWidgetSnapshot s = checklistSnapshot();
  const Calendar calendar("UTC", "en_US");
  const Date now = utcDate("2026-03-05T12:00:00Z");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(allChecklistsPageID(row.selection, row.page), row.allPage);
    const auto selected = selectedChecklist(s, row.selection, row.page);
    // The selected checklist may be absent, so its title is read just when there is one.
    EXPECT_EQ(selected ? std::optional(selected->title) : std::nullopt, row.selected);
    // The range "all" keeps undated to-dos, which is what the fixture holds, so this result
    // depends on the selection alone.
    EXPECT_EQ(titlesOf(checklistItems(s, row.selection, row.page, WidgetChecklistTimeRange::all,
                                      now, calendar)),
              row.items);
  }
}

// New York, ledger days from 04:00; now is 02:00 on 6 March, in the ledger day of 5 March.
TEST(Checklists, TimeRanges) {
  // Leaving the all-day flag empty is not the same as false: such a to-do is treated as all-day.
  auto dated = [](int n, const char* at, std::optional<bool> allDay, bool done = false) {
    ChecklistItem item = todo(n);
    item.scheduledAt = utcDate(at);
    item.isAllDay = allDay;
    item.isDone = done;
    return item;
  };
  auto spanning = [](ChecklistItem item, const char* end) {
    item.scheduledEndAt = utcDate(end);
    return item;
  };
  OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
  // The shifted day start applies to timed to-dos: 01:00 on 6 March minus four hours is 21:00 on
  // the 5th. All-day ones keep their calendar date. Shifted as well, to-do 3 at midnight of 5
  // March would fall back to the 4th and vanish from today, and to-do 4 would wrongly appear.
  s.ledgerDayStartHour = 4;
  s.checklist = {
      dated(1, "2026-03-06T06:00:00Z", false),         // 01:00 on 6 March: 5 March's ledger day
      dated(2, "2026-03-06T10:00:00Z", false),         // 05:00 on 6 March
      dated(3, "2026-03-05T05:00:00Z", std::nullopt),  // 5 March, all-day by default
      dated(4, "2026-03-06T05:00:00Z", std::nullopt),  // 6 March, all-day by default
      todo(5),                                         // undated
      dated(6, "2026-01-01T17:00:00Z", false, true),   // done, long ago
      spanning(dated(7, "2026-03-03T05:00:00Z", true), "2026-03-07T05:00:00Z"),  // 3 to 7 March
  };
  struct Row {
    const char* name;
    WidgetChecklistTimeRange range;
    Titles expected;
  };
  // Today takes in to-do 7 because its span from 3 to 7 March covers the 5th, although it starts
  // earlier. Planned means having a date, past or completed included, so just undated to-do 5 is
  // left out. The original order is kept.
  const Row rows[] = {
      {"all",
       WidgetChecklistTimeRange::all,
       {"To-do 1", "To-do 2", "To-do 3", "To-do 4", "To-do 5", "To-do 6", "To-do 7"}},
      {"today", WidgetChecklistTimeRange::today, {"To-do 1", "To-do 3", "To-do 7"}},
      {"planned",
       WidgetChecklistTimeRange::planned,
       {"To-do 1", "To-do 2", "To-do 3", "To-do 4", "To-do 6", "To-do 7"}},
  };
  const Calendar calendar("America/New_York", "en_US");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(titlesOf(checklistItems(s, std::nullopt, std::nullopt, row.range,
                                      utcDate("2026-03-06T07:00:00Z"), calendar)),
              row.expected);
  }
}

// An open timed to-do needs a refresh at its end, or at its start if it has no end. A to-do or
// step ticked in the widget needs one three seconds after the tick, when it stops lingering. With
// completed to-dos shown, ticked entries stay in place and add no date.
TEST(Checklists, ReloadDates) {
  const Date start = utcDate("2026-03-05T09:00:00Z");
  const Date end = utcDate("2026-03-05T10:00:00Z");
  const Date ticked = utcDate("2026-03-05T08:00:00Z");
  const Date stepTicked = utcDate("2026-03-05T08:30:00Z");
  auto item = [&](std::optional<bool> allDay, bool done, std::optional<Date> until) {
    ChecklistItem t = todo(1);
    t.scheduledAt = start;
    t.scheduledEndAt = until;
    t.isAllDay = allDay;
    t.isDone = done;
    return t;
  };
  // The three steps cover the cases: open, ticked in the widget at 08:30, and done without a tick
  // time. Just the middle one can yield a date.
  auto tickedInWidget = [&](ChecklistItem t) {
    t.isDone = true;
    t.widgetCompletedAt = ticked;
    OrvelWidgetSnapshot::ChecklistStep open;
    OrvelWidgetSnapshot::ChecklistStep done;
    done.isDone = true;
    done.widgetCompletedAt = stepTicked;
    OrvelWidgetSnapshot::ChecklistStep doneInApp;
    doneInApp.isDone = true;
    t.steps = std::vector{open, done, doneInApp};
    return t;
  };
  ChecklistItem openWithTickedStep = item(false, false, end);
  // Takes over the steps alone, so the to-do itself stays open and keeps its own end at 10:00.
  openWithTickedStep.steps = tickedInWidget(todo(2)).steps;
  struct Row {
    const char* name;
    ChecklistItem item;
    bool showsCompleted;
    std::vector<Date> expected;
  };
  // The to-do's own date comes first and the steps follow, without sorting by time: the last row
  // expects 10:00 before 08:30:03. A completed to-do no longer reports its end, so the ticked rows
  // without completed ones shown hold 08:00:03 and 08:30:03.
  const Row rows[] = {
      {"an open timed to-do: its end", item(false, false, end), false, {end}},
      {"an open timed to-do without an end: its start",
       item(false, false, std::nullopt),
       false,
       {start}},
      {"an open all-day to-do", item(true, false, end), false, {}},
      {"all-day by default", item(std::nullopt, false, end), false, {}},
      {"ticked in the widget, with a ticked step",
       tickedInWidget(item(false, false, end)),
       false,
       {ticked + 3.0, stepTicked + 3.0}},
      {"the same with completed to-dos shown", tickedInWidget(item(false, false, end)), true, {}},
      {"open with a ticked step, completed shown: only the end", openWithTickedStep, true, {end}},
      {"open with a ticked step", openWithTickedStep, false, {end, stepTicked + 3.0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(checklistItemReloadDates(row.item, row.showsCompleted), row.expected);
  }
}

}  // namespace
}  // namespace orvel
