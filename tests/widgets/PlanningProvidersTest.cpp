/*
 * Runs the agenda and timeline widget providers against an IntentWorld whose clock is set to a
 * given moment, and checks when their entries fall, when the next refresh is due and what the
 * entries carry. A timeline test first publishes a snapshot to the world's store, may leave a
 * tap-reload marker or a picked day in the store's shared group, and only then asks for the
 * timeline, because the provider works from that stored state. Building the agenda timeline also
 * uses up the marker, while its snapshot and placeholder leave it alone.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/TimelineDaySelection.h"
#include "intents/WidgetKinds.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "platform/widgetkit/TimelineContext.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/UtcDate.h"
#include "widgets/AgendaWidgetProvider.h"
#include "widgets/RefreshDate.h"
#include "widgets/TimelineWidgetProvider.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::WidgetFamily;
using test_support::IntentWorld;
using test_support::utcDate;

// The start is a moment that can need a new entry, and a duration adds a second one at the end:
// 11:00 with 30 minutes gives 11:00 and 11:30. Without minutes only the start counts.
OrvelWidgetSnapshot::AgendaItem item(std::string_view start, std::optional<std::int64_t> minutes) {
  OrvelWidgetSnapshot::AgendaItem out;
  out.id = Uuid::random();
  out.title = "item";
  out.scheduledAt = utcDate(start);
  out.durationMinutes = minutes;
  return out;
}

// Reduces the entries to their dates so that a whole timeline is compared at once, which checks
// count and order as well as values.
template <class Entry>
std::vector<Date> datesOf(const std::vector<Entry>& entries) {
  std::vector<Date> out;
  for (const Entry& entry : entries) out.push_back(entry.date);
  return out;
}

std::vector<Date> utcDates(std::initializer_list<std::string_view> texts) {
  std::vector<Date> out;
  for (auto text : texts) out.push_back(utcDate(text));
  return out;
}

// With this calendar local midnight is 00:00Z, so the midnight entry, the refresh and the end of a
// pick need no zone conversion.
const Calendar kUtc{"UTC", "en_US"};

TEST(AgendaWidgetProvider, TimelineFiresTheDueTapReloadFirstAndSharesOneSnapshot) {
  IntentWorld world(utcDate("2026-12-21T10:00:00Z"), kUtc);
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  // The later item comes first, yet the entries must come out in time order. The 08:00 item lies
  // before now and has no duration, so it adds no moment.
  snapshot.agenda = {item("2026-12-21T11:00:00Z", 30), item("2026-12-21T08:00:00Z", std::nullopt)};
  world.store.publish(snapshot);
  // Marked 10 seconds before the world's now, and before the timeline is built, since building it
  // is what reloads the marked kind and removes the marker.
  EXPECT_TRUE(OrvelWidgetTapReload::markTapReloadPending({std::string(kChecklistWidgetKind)},
                                                         utcDate("2026-12-21T09:59:50Z"),
                                                         world.store.group.sharedDefaults()));

  AgendaWidgetIntent intent;
  intent.showCompleted = true;
  intent.page = WidgetPageEntity{.id = Uuid::random(), .title = "Work"};
  intent.backgroundStyle = WidgetBackgroundStyle::transparent;
  const auto timeline = AgendaWidgetProvider{}.timeline(
      intent, TimelineContext::of(WidgetFamily::systemMedium), world.services());

  EXPECT_EQ(world.center.reloadedKinds(), std::vector<std::string>{"orvel.checklist"});
  EXPECT_FALSE(OrvelWidgetTapReload::loadPending(*world.store.group.sharedDefaults()));
  // Neither item names pages, so both are on the configured page.
  EXPECT_EQ(datesOf(timeline.entries()),
            utcDates({"2026-12-21T10:00:00Z", "2026-12-21T11:00:00Z", "2026-12-21T11:30:00Z",
                      "2026-12-22T00:00:00Z"}));
  // Half an hour from now comes before midnight, so it is the refresh. The entries still run on to
  // midnight: the agenda does not cut them off at the refresh.
  EXPECT_EQ(timeline.policy().date(), utcDate("2026-12-21T10:30:00Z"));
  for (const auto& entry : timeline.entries()) {
    // Compares pointers, so equal snapshots held in separate copies would fail.
    EXPECT_EQ(entry.snapshot.get(), timeline.entries().front().snapshot.get());
    EXPECT_EQ(entry.pageID, intent.page->id);
    EXPECT_TRUE(entry.showCompleted);
    EXPECT_TRUE(entry.appearance.isTransparent);
    EXPECT_EQ(entry.timelineHours, 8);
  }
}

// If either of these calls cleared the marker, the pending reload would be lost before a timeline
// was built.
TEST(AgendaWidgetProvider, SnapshotAndPlaceholderLeaveTheTapReloadMarker) {
  IntentWorld world(utcDate("2026-12-21T10:00:00Z"), kUtc);
  EXPECT_TRUE(OrvelWidgetTapReload::markTapReloadPending(
      {"orvel.agenda"}, utcDate("2026-12-21T09:00:00Z"), world.store.group.sharedDefaults()));
  const auto context = TimelineContext::of(WidgetFamily::systemSmall);
  const auto snapshot = AgendaWidgetProvider{}.snapshot({}, context, world.services());
  const auto placeholder = AgendaWidgetProvider{}.placeholder(context, world.services());

  EXPECT_EQ(snapshot.date, world.clock.now());
  EXPECT_EQ(placeholder.date, world.clock.now());
  // The placeholder gets no intent, so it has no page or appearance to pass on and both stay at
  // their defaults.
  EXPECT_EQ(placeholder.pageID, std::nullopt);
  EXPECT_EQ(placeholder.appearance, WidgetAppearance{});
  EXPECT_TRUE(world.center.reloadedKinds().empty());
  EXPECT_TRUE(OrvelWidgetTapReload::loadPending(*world.store.group.sharedDefaults()));
}

struct TimelineRow {
  const char* name;
  WidgetFamily family;
  const char* now;
  std::vector<OrvelWidgetSnapshot::AgendaItem> items;
  // When the page's day was picked; none for no pick.
  std::optional<const char*> selectedAt;
  std::vector<Date> moments;
  // How many of the first entries carry the picked day.
  std::size_t entriesWithDay;
  // Hour at which the ledger day begins. Left out, the day turns at midnight, which cuts short a
  // pick made just before it.
  std::optional<std::int64_t> dayStartHour = std::nullopt;
};

TEST(TimelineWidgetProvider, EntryMoments) {
  std::vector<OrvelWidgetSnapshot::AgendaItem> busy;
  // The minute is one digit after "10:0", so the loop cannot go past 9 without breaking the date
  // text. Now, these nine, and the ten-minute steps at 10:10 and 10:20 make the 12 moments of the
  // first row.
  for (int minute = 1; minute <= 9; ++minute) {
    busy.push_back(item("2026-12-21T10:0" + std::to_string(minute) + ":00Z", std::nullopt));
  }
  // A pick lasts 10 minutes and its end is exclusive. Made at 09:56 it ends at 10:06, so the
  // entries at 10:00 and 10:05 carry the day and the one at 10:06 does not. Made at 09:50 it ends
  // exactly now and counts as over. Made at 23:54, with the day starting at 3, it ends at 00:04,
  // after the midnight refresh where the large widget's entries stop.
  const TimelineRow rows[] = {
      {"large keeps the 8 earliest of 12 moments before the refresh", WidgetFamily::systemLarge,
       "2026-12-21T10:00:00Z", busy, std::nullopt,
       utcDates({"2026-12-21T10:00:00Z", "2026-12-21T10:01:00Z", "2026-12-21T10:02:00Z",
                 "2026-12-21T10:03:00Z", "2026-12-21T10:04:00Z", "2026-12-21T10:05:00Z",
                 "2026-12-21T10:06:00Z", "2026-12-21T10:07:00Z"}),
       0},
      {"medium adds the end of a pick made 4 minutes ago",
       WidgetFamily::systemMedium,
       "2026-12-21T10:00:00Z",
       {},
       "2026-12-21T09:56:00Z",
       utcDates({"2026-12-21T10:00:00Z", "2026-12-21T10:05:00Z", "2026-12-21T10:06:00Z",
                 "2026-12-21T10:10:00Z", "2026-12-21T10:15:00Z", "2026-12-21T10:20:00Z",
                 "2026-12-21T10:25:00Z", "2026-12-21T10:30:00Z", "2026-12-21T11:00:00Z",
                 "2026-12-21T11:30:00Z", "2026-12-21T12:00:00Z", "2026-12-21T12:30:00Z",
                 "2026-12-21T13:00:00Z", "2026-12-21T13:30:00Z", "2026-12-21T14:00:00Z",
                 "2026-12-21T14:30:00Z", "2026-12-21T15:00:00Z", "2026-12-21T15:30:00Z"}),
       2},
      {"a pick that has ended is ignored",
       WidgetFamily::systemLarge,
       "2026-12-21T10:00:00Z",
       {},
       "2026-12-21T09:50:00Z",
       utcDates({"2026-12-21T10:00:00Z", "2026-12-21T10:10:00Z", "2026-12-21T10:20:00Z"}),
       0},
      {"large: a pick ending after the refresh (midnight) adds no moment but still shows",
       WidgetFamily::systemLarge,
       "2026-12-21T23:55:00Z",
       {},
       "2026-12-21T23:54:00Z",
       utcDates({"2026-12-21T23:55:00Z"}),
       1,
       3},
  };
  for (const TimelineRow& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(utcDate(row.now), kUtc);
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    snapshot.agenda = row.items;
    snapshot.ledgerDayStartHour = row.dayStartHour;
    world.store.publish(snapshot);
    // Three days after the rows' now, so the picked day cannot be confused with today.
    const Date day = utcDate("2026-12-24T00:00:00Z");
    if (row.selectedAt) {
      // The intent below names no page, and "all" is the key under which the provider then finds
      // the pick. A failed save ends the whole test, as the row's expectations would mean nothing.
      ASSERT_TRUE(TimelineDaySelection::saveTimelineSelection(day, "all", utcDate(*row.selectedAt),
                                                              world.store.group));
    }
    TimelineWidgetIntent intent;
    intent.span = WidgetTimelineSpan::twelve;
    intent.largeContent = WidgetTimelineLargeContent::list;
    const auto timeline = TimelineWidgetProvider{}.timeline(intent, TimelineContext::of(row.family),
                                                            world.services());

    EXPECT_EQ(datesOf(timeline.entries()), row.moments);
    for (std::size_t i = 0; i < timeline.entries().size(); ++i) {
      const auto& entry = timeline.entries()[i];
      // Entries are in time order and a pick has a single end, so the entries that carry it are
      // always the first ones.
      EXPECT_EQ(entry.timelineSelectedDay,
                i < row.entriesWithDay ? std::optional(day) : std::nullopt)
          << "entry " << i;
      EXPECT_EQ(entry.timelineHours, 12);
      EXPECT_TRUE(entry.timelineShowsList);
    }
    // This is 10:30 for the rows at 10:00, and midnight for the row at 23:55, where midnight is
    // only five minutes away.
    EXPECT_EQ(timeline.policy().date(), nextRefreshDate(utcDate(row.now), kUtc));

    // The snapshot entry never carries the pick.
    const auto preview = TimelineWidgetProvider{}.snapshot(intent, TimelineContext::of(row.family),
                                                           world.services());
    EXPECT_EQ(preview.timelineSelectedDay, std::nullopt);
  }
}

TEST(TimelineWidgetProvider, APickEndsAtTheEndOfItsLedgerDay) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  const TimelineDaySelection::Value late{.day = utcDate("2026-12-24T00:00:00Z"),
                                         .selectedAt = utcDate("2026-12-21T23:57:00Z")};
  // Ten minutes after 23:57 would be 00:07, but the ledger day ends at midnight, so the pick is
  // cut to 00:00.
  EXPECT_EQ(TimelineWidgetProvider::selectionEnd(late, snapshot, kUtc),
            utcDate("2026-12-22T00:00:00Z"));
  // Now the ledger day runs on until 03:00, so the pick keeps its full ten minutes and crosses
  // into the next calendar date.
  snapshot.ledgerDayStartHour = 3;
  EXPECT_EQ(TimelineWidgetProvider::selectionEnd(late, snapshot, kUtc),
            utcDate("2026-12-22T00:07:00Z"));
}

}  // namespace
}  // namespace orvel
