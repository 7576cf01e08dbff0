/*
 * Checks the entry moments of the quick-record and checklist widgets, and which page and templates
 * the quick-record ones show. Each test publishes a snapshot, and the quick-record timeline also
 * reads pending actions from the inbox folder, so both have to be in place before the call. A
 * moment is wanted where the drawing changes: an undo window closes, a countdown runs out, a to-do
 * ends or a day turns over. Entries share one snapshot unless a countdown's end changes it.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/inbox/Inbox.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "platform/widgetkit/TimelineContext.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/UtcDate.h"
#include "widgets/ChecklistWidgetProvider.h"
#include "widgets/QuickRecordProviders.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::WidgetFamily;
using test_support::IntentWorld;
using test_support::utcDate;

const Calendar kUtc{"UTC", "en_US"};
constexpr const char* kNow = "2026-12-21T10:00:00Z";

// Turns entry dates into offsets from kNow, so that rows can give moments as plain seconds. The
// expected offsets are whole or half seconds, which a double holds exactly, so they can be
// compared with ==.
template <class Entries>
std::vector<double> secondsFromNow(const Entries& entries) {
  std::vector<double> out;
  for (const auto& entry : entries) out.push_back(entry.date - utcDate(kNow));
  return out;
}

// A negative offset puts the action in the past: -3 is three seconds before kNow.
OrvelWidgetQuickAction action(OrvelWidgetQuickAction::Kind kind, double secondsFromNow) {
  OrvelWidgetQuickAction out;
  out.kind = kind;
  out.date = utcDate(kNow) + secondsFromNow;
  // Already in the snapshot, so loading lays nothing over it.
  out.isApplied = true;
  return out;
}

// One case for the quick-record timeline. The moments are seconds after kNow in ascending order,
// and the first is 0 because there is an entry for now in any case.
struct QuickLogRow {
  const char* name;
  std::vector<OrvelWidgetQuickAction> actions;
  std::optional<OrvelWidgetSnapshot::RunningTimer> timer;
  std::vector<double> moments;
};

TEST(QuickRecordTimeline, EntryMoments) {
  using Kind = OrvelWidgetQuickAction::Kind;
  const Uuid record = Uuid::random();
  // Started 120 seconds ago with 300 to run, so 180 are left, which is the second moment expected
  // below.
  const OrvelWidgetSnapshot::RunningTimer countdown{.templateID = Uuid::random(),
                                                    .recordID = record,
                                                    .startedAt = utcDate(kNow) - 120,
                                                    .countdownSeconds = 300};
  OrvelWidgetSnapshot::RunningTimer openEnded = countdown;
  openEnded.countdownSeconds = std::nullopt;
  // A start or record can be undone for five seconds. At -3 the window closes at 2; at -6 it
  // closed a second ago and adds nothing. A start at -1 closes at 4 and the two records at -0.5
  // both close at 4.5, which gives one entry, not two.
  const QuickLogRow rows[] = {
      {"nothing pending: now only", {}, std::nullopt, {0}},
      {"a record 3 seconds ago closes its undo window in 2",
       {action(Kind::record, -3)},
       std::nullopt,
       {0, 2}},
      {"stops, cancels and old records add nothing",
       {action(Kind::stop, -1), action(Kind::cancel, -1), action(Kind::record, -6)},
       std::nullopt,
       {0}},
      {"starts half a second apart give two, equal dates one",
       {action(Kind::start, -1), action(Kind::record, -0.5), action(Kind::record, -0.5)},
       std::nullopt,
       {0, 4, 4.5}},
      {"a running countdown adds its end", {}, countdown, {0, 180}},
      {"an open-ended timer adds nothing", {}, openEnded, {0}},
  };
  for (const QuickLogRow& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(utcDate(kNow), kUtc);
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    // The actions go in through the inbox, not through the snapshot. The folder is made first, so
    // that they have a place to be written to, and a row without actions meets an empty inbox.
    std::filesystem::create_directories(*quickActionInboxURL(world.store.group));
    for (const auto& pending : row.actions) {
      ASSERT_TRUE(writeQuickAction(world.store.group, pending));
    }
    snapshot.runningTimer = row.timer;
    if (row.timer) {
      // The record the timer belongs to, tied to it by recordID and with the same start. The entry
      // at the countdown's end writes the duration into it, so it has to be published together
      // with the timer.
      snapshot.records.push_back(
          {.id = record, .kind = "timer", .occurredAt = utcDate(kNow) - 120});
    }
    world.store.publish(snapshot);

    const auto timeline =
        quickRecordTimeline(std::nullopt, std::nullopt, WidgetHeatCellShape::circle, true,
                            WidgetAppearance{}, world.services());
    EXPECT_EQ(secondsFromNow(timeline.entries()), row.moments);
    const auto& entries = timeline.entries();
    EXPECT_EQ(entries.front().weekCellShape, WidgetHeatCellShape::circle);
    // A countdown needs two different snapshots, one from before its end and one from after. The
    // open-ended timer takes the other branch: it has no end to apply.
    if (row.timer && row.timer->countdownSeconds) {
      // The earlier entry still shows the timer running; the one at its end has stopped it.
      EXPECT_TRUE(entries.front().snapshot->runningTimer);
      EXPECT_FALSE(entries.back().snapshot->runningTimer);
      EXPECT_EQ(entries.back().snapshot->records.front().durationSeconds, 300);
    } else {
      // Compares addresses: where nothing changes between the moments, the entries have to share
      // one snapshot.
      for (const auto& entry : entries)
        EXPECT_EQ(entry.snapshot.get(), entries.front().snapshot.get());
    }
  }
}

TEST(QuickRecordProviders, PagesAndTemplates) {
  IntentWorld world(utcDate(kNow), kUtc);
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  const Uuid page = Uuid::random();
  const Uuid legacy = Uuid::random();
  // Names no pages, just a default template, so that default is what the widgets below can fall
  // back on.
  snapshot.legacyWeekSelection =
      OrvelWidgetSnapshot::LegacyWeekSelection{.pages = {}, .defaultTemplateIDs = {legacy}};
  world.store.publish(snapshot);
  const auto services = world.services();

  // The small widget without its own page uses `page`.
  QuickRecordWidgetIntent quick;
  // Sets the general page alone and leaves the small widget's own one unset, which is what makes
  // the fallback happen.
  quick.page = WidgetPageEntity{.id = page, .title = "Home"};
  const auto small = QuickRecordWidgetProvider{}.timeline(
      quick, TimelineContext::of(WidgetFamily::systemSmall), services);
  EXPECT_EQ(small.entries().front().pageID, page);
  EXPECT_EQ(small.entries().front().weekTemplateIDs, std::vector<Uuid>{legacy});

  // An empty choice of records is a choice: the legacy selection is not consulted.
  QuickRecordWeekWidgetIntent week;
  week.page = quick.page;
  // Present but empty, which is not the same as nullopt: the empty list wins over the legacy
  // default. The chosen entry then has no page either, although week.page is set.
  week.records = std::vector<WidgetRecordEntity>{};
  const auto chosen = QuickRecordWeekWidgetProvider{}.snapshot(
      week, TimelineContext::of(WidgetFamily::systemMedium), services);
  EXPECT_TRUE(chosen.weekTemplateIDs.empty());
  EXPECT_EQ(chosen.pageID, std::nullopt);
  // With no choice at all, the legacy template and the configured page both come back.
  week.records = std::nullopt;
  const auto fallback = QuickRecordWeekWidgetProvider{}.timeline(
      week, TimelineContext::of(WidgetFamily::systemMedium), services);
  EXPECT_EQ(fallback.entries().front().weekTemplateIDs, std::vector<Uuid>{legacy});
  EXPECT_EQ(fallback.entries().front().pageID, page);
}

// One case for the checklist timeline. The dates are full UTC texts, as some fall on the following
// day.
struct ChecklistRow {
  const char* name;
  const char* now;
  std::optional<std::int64_t> dayStartHour;
  std::vector<OrvelWidgetSnapshot::ChecklistItem> items;
  std::vector<const char*> moments;
};

TEST(ChecklistWidgetProvider, EntryMoments) {
  // Builds a to-do with a start and an end. It is marked as not all-day, so that its end is a time
  // within the day.
  const auto timed = [](const char* start, const char* end) {
    OrvelWidgetSnapshot::ChecklistItem item;
    item.id = Uuid::random();
    item.title = "to-do";
    item.scheduledAt = utcDate(start);
    item.scheduledEndAt = utcDate(end);
    item.isAllDay = false;
    return item;
  };
  // The last moment is the end of the current ledger day. At 10:00 with day start 3 that is 03:00
  // tomorrow, and the midnight on the way is a moment too. At 01:30 the ledger day that began
  // yesterday ends at 03:00 today, before the next midnight, so midnight is left out. Of the two
  // to-dos, the end at 12:00 counts, while 01:00 lies past the midnight that closes the day.
  const ChecklistRow rows[] = {
      {"no to-dos and no day start: now and midnight",
       "2026-12-21T10:00:00Z",
       std::nullopt,
       {},
       {"2026-12-21T10:00:00Z", "2026-12-22T00:00:00Z"}},
      {"day start 3 at 10:00",
       "2026-12-21T10:00:00Z",
       3,
       {},
       {"2026-12-21T10:00:00Z", "2026-12-22T00:00:00Z", "2026-12-22T03:00:00Z"}},
      {"day start 3 at 01:30",
       "2026-12-21T01:30:00Z",
       3,
       {},
       {"2026-12-21T01:30:00Z", "2026-12-21T03:00:00Z"}},
      {"a to-do's end inside the day is a moment; one after the ledger end is not",
       "2026-12-21T10:00:00Z",
       std::nullopt,
       {timed("2026-12-21T09:00:00Z", "2026-12-21T12:00:00Z"),
        timed("2026-12-21T09:00:00Z", "2026-12-22T01:00:00Z")},
       {"2026-12-21T10:00:00Z", "2026-12-21T12:00:00Z", "2026-12-22T00:00:00Z"}},
  };
  for (const ChecklistRow& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(utcDate(row.now), kUtc);
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    snapshot.ledgerDayStartHour = row.dayStartHour;
    snapshot.checklist = row.items;
    world.store.publish(snapshot);
    const auto timeline = ChecklistWidgetProvider{}.timeline(
        {}, TimelineContext::of(WidgetFamily::systemMedium), world.services());
    std::vector<Date> expected;
    for (const char* moment : row.moments) expected.push_back(utcDate(moment));
    std::vector<Date> actual;
    for (const auto& entry : timeline.entries()) actual.push_back(entry.date);
    EXPECT_EQ(actual, expected);
  }
}

}  // namespace
}  // namespace orvel
