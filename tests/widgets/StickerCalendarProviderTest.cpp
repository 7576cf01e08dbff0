/*
 * Checks the sticker calendar widget: which template and month it shows, which days and thumbnails
 * come with them, and when it reloads. The fixture publishes a snapshot with templates and a
 * summary of days, and tests add sticker files and stored month choices before they ask for an
 * entry. The entry filters the summary by template and month and loads images for the stickers
 * that will be drawn. A stored choice replaces the current month for ten minutes, and its expiry
 * can bring the reload forward. The clock, the store and the snapshot are shared by the steps of a
 * test, so their order matters.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/StickerCalendar.h"
#include "platform/widgetkit/TimelineContext.h"
#include "platform/widgetkit/TimelineProvider.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/PngTestImages.h"
#include "tests/support/UtcDate.h"
#include "widgets/OrvelWidgetEntryFields.h"
#include "widgets/RefreshDate.h"
#include "widgets/StickerCalendarProvider.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::ui::test_support::encodePng;
using platform::ui::test_support::PngPicture;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::WidgetFamily;
using test_support::IntentWorld;
using test_support::quickTemplate;
using test_support::testUuid;
using test_support::utcDate;
using Choice = OrvelStickerCalendarSelection::Value;
using Day = OrvelStickerCalendarSummary::Day;

// Stops the build, not just a test, if the provider's methods no longer fit the interface when it
// is given const Services&.
static_assert(platform::widgetkit::TimelineProvider<StickerCalendarProvider, const Services&>);

const Calendar kShanghai{"Asia/Shanghai", "en_US"};
// Monday 21 December 2026, 10:00 in Shanghai.
constexpr const char* kNow = "2026-12-21T02:00:00Z";
// Midnight on 1 December in Shanghai, eight hours ahead of UTC, hence 16:00 on the last day of the
// month before.
constexpr const char* kDecember = "2026-11-30T16:00:00Z";
constexpr const char* kNovember = "2026-10-31T16:00:00Z";
const Uuid kDiary = testUuid(1);
const Uuid kNotes = testUuid(2);

// Makes a template for notes either way. Apart from n, the built-in and the custom one differ just
// in kind and isBuiltIn, so the default note has to be told apart by these.
OrvelWidgetSnapshot::QuickTemplate noteTemplate(int n, bool builtIn) {
  auto t = quickTemplate(n, "note");
  t.kind = builtIn ? "note" : "custom";
  t.isBuiltIn = builtIn;
  return t;
}

// The count is passed separately because it can be larger than the list: 20 December below has 12
// stickers but names four.
Day day(const Uuid& templateID, const char* date, std::int64_t stickerCount,
        std::vector<Uuid> stickers) {
  return Day{.templateID = templateID,
             .date = utcDate(date),
             .recordCount = 1,
             .stickerCount = stickerCount,
             .stickerIDs = std::move(stickers)};
}

// A container with a diary (the built-in note) and a second note template, and a summary of
// November and December days.
class StickerCalendarProviderTest : public ::testing::Test {
 protected:
  // The built-in note comes last, behind a custom one, so taking the first note template as the
  // default would give kNotes and fail. The days mix two months and two templates, so that both
  // filters have something to drop: the diary has one day in November and two in December.
  void SetUp() override {
    snapshot.templates = {quickTemplate(3), noteTemplate(2, false), noteTemplate(1, true)};
    snapshot.stickerCalendar = OrvelStickerCalendarSummary{
        .month = utcDate(kDecember),
        .days = {day(kDiary, "2026-11-20T04:00:00Z", 1, {testUuid(0x51)}),
                 day(kDiary, "2026-12-03T04:00:00Z", 2, {testUuid(0x51), testUuid(0x52)}),
                 day(kNotes, "2026-12-04T04:00:00Z", 1, {testUuid(0x53)}),
                 day(kDiary, "2026-12-20T04:00:00Z", 12,
                     {testUuid(0x52), testUuid(0x54), testUuid(0x55), testUuid(0x56)})}};
    world.store.publish(snapshot);
  }

  // The name has to be the sticker's identifier in the cache folder, because that is how an entry
  // finds the picture.
  void writeSticker(int n, const PngPicture& picture) const {
    world.store.writeFile("Library/Caches/StickerCalendar-v1/" + testUuid(n).uuidString() + ".png",
                          encodePng(picture));
  }
  // The assertion leaves just this helper when it fails; the calling test is marked as failed but
  // runs on.
  void storeChoice(const Uuid& templateID, const char* month, Date selectedAt) const {
    ASSERT_TRUE(storeStickerMonthChoice(world.store.defaults(), templateID,
                                        Choice{.month = utcDate(month), .selectedAt = selectedAt}));
  }
  // Moves the shared clock, which stays there for later steps. Leaving out the record means the
  // diary; passing nullopt means that no template is configured.
  StickerCalendarEntry entryAt(Date now, std::optional<Uuid> record = kDiary) {
    world.clock.setNow(now);
    return makeStickerCalendarEntry(record, WidgetAppearance{}, world.services());
  }

  // Kept as a member so that a test can change it. The change reaches the provider once the
  // snapshot is published again.
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  IntentWorld world{utcDate(kNow), kShanghai};
};

TEST_F(StickerCalendarProviderTest, AMonthChoiceCountsForTenMinutesFromItsMoment) {
  const Date chosenAt = utcDate(kNow);
  storeChoice(kDiary, kNovember, chosenAt);
  struct Row {
    const char* name;
    double secondsAfter;
    // Has to be set from kNovember or kDecember themselves, since the expected number of days is
    // chosen by comparing the pointers, not the texts.
    const char* month;
    std::optional<double> expiryAfterChoice;
  };
  // A choice counts while its age is at least 0 and below 600 seconds. At 599 it still holds, at
  // exactly 600 it is over, and at -1, stored with a later time than the clock shows, it is
  // ignored. An ignored choice leaves no expiry either.
  const Row rows[] = {
      {"at once", 0, kNovember, 600},
      {"after 599 s", 599, kNovember, 600},
      {"after 600 s", 600, kDecember, std::nullopt},
      {"dated in the future", -1, kDecember, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto entry = entryAt(chosenAt + row.secondsAfter);
    EXPECT_EQ(entry.date, chosenAt + row.secondsAfter);
    EXPECT_EQ(entry.displayedMonth, utcDate(row.month));
    EXPECT_EQ(entry.selectionExpiry, row.expiryAfterChoice
                                         ? std::optional(chosenAt + *row.expiryAfterChoice)
                                         : std::nullopt);
    // Only the diary's days of the displayed month.
    ASSERT_EQ(entry.days.size(), row.month == kNovember ? 1u : 2u);
    for (const Day& d : entry.days) EXPECT_EQ(d.templateID, kDiary);
  }
  // Another template's choice does not count for the diary.
  storeChoice(kDiary, kDecember, chosenAt - 3600);
  // The diary's own choice is now an hour old and out of force, so November could reach it just by
  // mistake, from this fresh choice for the other template.
  storeChoice(kNotes, kNovember, chosenAt);
  EXPECT_EQ(entryAt(chosenAt).displayedMonth, utcDate(kDecember));
  EXPECT_EQ(entryAt(chosenAt, kNotes).displayedMonth, utcDate(kNovember));
}

TEST_F(StickerCalendarProviderTest, AStoredFutureMonthShowsTheCurrentOne) {
  // Noon on 1 February in Shanghai, two months after the current one.
  storeChoice(kDiary, "2027-02-01T04:00:00Z", utcDate(kNow));
  const auto entry = entryAt(utcDate(kNow));
  EXPECT_EQ(entry.displayedMonth, utcDate(kDecember));
  // The choice is still fresh, so it still brings the widget back in ten minutes.
  EXPECT_EQ(entry.selectionExpiry, utcDate(kNow) + 600);
}

TEST_F(StickerCalendarProviderTest, TheTemplateIsTheConfiguredOneElseTheDefaultNote) {
  // Fresh, but stored for the identifier that no template has. The last row shows that it has no
  // effect: without a template the month stays December and there is no expiry.
  storeChoice(testUuid(9), kNovember, utcDate(kNow));
  struct Row {
    const char* name;
    std::optional<Uuid> record;
    std::optional<Uuid> shown;
  };
  const Row rows[] = {
      {"configured", kNotes, kNotes},
      {"none configured: the built-in note", std::nullopt, kDiary},
      {"deleted: no template, even with a note template about", testUuid(9), std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto entry = entryAt(utcDate(kNow), row.record);
    EXPECT_EQ(entry.quickTemplate ? std::optional(entry.quickTemplate->id) : std::nullopt,
              row.shown);
    // The checks below are for the row without a template, which has to give an empty calendar of
    // the current month.
    if (row.shown) continue;
    EXPECT_TRUE(entry.days.empty());
    EXPECT_TRUE(entry.images.empty());
    EXPECT_EQ(entry.displayedMonth, utcDate(kDecember));
    EXPECT_EQ(entry.selectionExpiry, std::nullopt);
  }
  // Without a summary: the template and the month, but no days.
  snapshot.stickerCalendar.reset();
  // Needed for the removal to reach the store; until then the provider would still read the
  // summary from SetUp.
  world.store.publish(snapshot);
  const auto bare = entryAt(utcDate(kNow));
  EXPECT_EQ(bare.quickTemplate->id, kDiary);
  EXPECT_EQ(bare.displayedMonth, utcDate(kDecember));
  EXPECT_TRUE(bare.days.empty());
}

TEST_F(StickerCalendarProviderTest, ThumbnailsOfTheDrawnStickersOnly) {
  // 0x51 is a wide picture that must shrink; 0x52 (on two days) turns upright by its EXIF
  // orientation; 0x53 belongs to the other template; 0x55 has no file; 0x56 is a day's fourth
  // sticker, which is never drawn; 0x57 is not a picture.
  writeSticker(0x51, PngPicture{.width = 400, .height = 100});
  writeSticker(0x52, PngPicture{.width = 40,
                                .height = 20,
                                .exif = platform::ui::test_support::exifWithOrientation(6)});
  writeSticker(0x53, PngPicture{});
  writeSticker(0x54, PngPicture{.width = 50, .height = 50});
  writeSticker(0x56, PngPicture{});
  // The file is where the loader looks but cannot be decoded. Such a sticker has to be left out of
  // the images without spoiling the others.
  world.store.writeFile("Library/Caches/StickerCalendar-v1/" + testUuid(0x57).uuidString() + ".png",
                        "not a picture");
  // Gives 0x57 a day on which it would be drawn. Without this day the bad file would not be asked
  // for and the test would prove nothing about it.
  snapshot.stickerCalendar->days.push_back(
      day(kDiary, "2026-12-21T04:00:00Z", 1, {testUuid(0x57)}));
  world.store.publish(snapshot);

  const auto entry = entryAt(utcDate(kNow));
  std::vector<std::string> loaded;
  for (const auto& [id, bitmap] : entry.images) loaded.push_back(id.uuidString());
  // The order in which the map is walked is not part of what is tested.
  std::sort(loaded.begin(), loaded.end());
  EXPECT_EQ(loaded,
            (std::vector<std::string>{testUuid(0x51).uuidString(), testUuid(0x52).uuidString(),
                                      testUuid(0x54).uuidString()}));
  // The longer side is brought down to 96 and the other follows in proportion: 100 * 96 / 400 =
  // 24.
  const auto& wide = *entry.images.at(testUuid(0x51));
  EXPECT_EQ(std::pair(wide.width, wide.height), std::pair(std::int64_t{96}, std::int64_t{24}));
  // Orientation 6 is a quarter turn, so 40 by 20 comes out as 20 by 40. Both this and the 50-pixel
  // square are below 96 and are not enlarged.
  const auto& turned = *entry.images.at(testUuid(0x52));
  EXPECT_EQ(std::pair(turned.width, turned.height), std::pair(std::int64_t{20}, std::int64_t{40}));
  EXPECT_EQ(entry.images.at(testUuid(0x54))->width, 50);
  // The day of four keeps all four identifiers; only three are drawn.
  EXPECT_EQ(entry.days[1].stickerIDs.size(), 4u);
  // Index 1 is 20 December: with November and the other template's day filtered out, the 3rd, the
  // 20th and the added 21st are left.
  EXPECT_EQ(drawnStickers(entry.days[1]).size(), 3u);

  // Without a container nothing is read (and there is no snapshot either).
  world.clock.setNow(utcDate(kNow));
  EXPECT_TRUE(makeStickerCalendarEntry(kDiary, WidgetAppearance{},
                                       world.services(test_support::missingContainer()))
                  .images.empty());
}

TEST_F(StickerCalendarProviderTest, TheTimelineIsOneEntryReloadedAtTheEarlierOfExpiryAndRefresh) {
  const StickerCalendarProvider provider;
  const auto context = TimelineContext::of(WidgetFamily::systemLarge);
  StickerCalendarWidgetIntent intent;
  intent.record = WidgetRecordEntity{.id = kDiary, .title = "Diary", .inputMode = "note"};
  intent.backgroundStyle = WidgetBackgroundStyle::transparent;
  intent.textColor = WidgetTextColor::dark;

  // Chosen at 10:00, asked at 10:05: back to the current month at 10:10.
  storeChoice(kDiary, kNovember, utcDate(kNow));
  world.clock.setNow(utcDate(kNow) + 300);
  const auto timeline = provider.timeline(intent, context, world.services());
  ASSERT_EQ(timeline.entries().size(), 1u);
  // The half-hour refresh from 10:05 would be 10:35, so the expiry comes first.
  EXPECT_EQ(timeline.policy().date(), utcDate(kNow) + 600);
  const auto& entry = timeline.entries().front();
  EXPECT_EQ(entry.displayedMonth, utcDate(kNovember));
  EXPECT_TRUE(entry.appearance.isTransparent);
  EXPECT_EQ(entry.appearance.textColor, WidgetTextColor::dark);

  // With no choice, or one that runs out after the refresh date, the refresh date.
  world.clock.setNow(utcDate(kNow) + 900);
  // At 10:15 the same stored choice has been over for five minutes, so it must not pull the reload
  // into the past.
  EXPECT_EQ(provider.timeline(intent, context, world.services()).policy().date(),
            nextRefreshDate(utcDate(kNow) + 900, kShanghai));
  // Built by hand, since the reload date depends here on just the entry's date and expiry. The
  // expiry is 00:05 in Shanghai.
  StickerCalendarEntry late{.date = utcDate("2026-12-21T15:50:00Z"),
                            .selectionExpiry = utcDate("2026-12-21T16:05:00Z")};
  // 23:50 in Shanghai: midnight comes first.
  EXPECT_EQ(stickerCalendarReloadDate(late, kShanghai), utcDate("2026-12-21T16:00:00Z"));
}

TEST_F(StickerCalendarProviderTest, PlaceholderShowsTheMomentItselfAsTheMonth) {
  // A choice that would count for a normal entry at this moment; the placeholder has to ignore it.
  storeChoice(kDiary, kNovember, utcDate(kNow));
  const auto placeholder = StickerCalendarProvider{}.placeholder(
      TimelineContext::of(WidgetFamily::systemLarge), world.services());
  EXPECT_EQ(placeholder.date, utcDate(kNow));
  // The plain current time, not the start of the month as in a normal entry. No record is passed
  // in, so the template is the default note.
  EXPECT_EQ(placeholder.displayedMonth, utcDate(kNow));
  EXPECT_EQ(placeholder.quickTemplate->id, kDiary);
  EXPECT_EQ(placeholder.selectionExpiry, std::nullopt);
  EXPECT_TRUE(placeholder.days.empty());
  EXPECT_EQ(placeholder.appearance, WidgetAppearance{});
}

TEST_F(StickerCalendarProviderTest, FieldsForTheHost) {
  // Twice as wide as high, so it shrinks to 96 by 48. No other sticker gets a file, which leaves
  // one member in the images.
  writeSticker(0x51, PngPicture{.width = 200, .height = 100});
  const auto fields = entryFields(entryAt(utcDate(kNow)));
  EXPECT_EQ(fields["template"]["id"], kDiary.uuidString());
  // Written in UTC with milliseconds, so the start of December in Shanghai reads as 30 November.
  EXPECT_EQ(fields["displayedMonth"], "2026-11-30T16:00:00.000Z");
  EXPECT_EQ(fields["selectionExpiry"], nullptr);
  ASSERT_EQ(fields["days"].size(), 2u);
  // The full count of the day, not the four identifiers listed for it.
  EXPECT_EQ(fields["days"][1]["stickerCount"], 12);
  // The host gets each thumbnail's size under its identifier. Comparing the dumped text also
  // catches an additional key or another order of width and height.
  EXPECT_EQ(fields["images"].dump(),
            R"({")" + testUuid(0x51).uuidString() + R"(":{"width":96,"height":48}})");
}

}  // namespace
}  // namespace orvel
