/*
 * Builds the single entry of a sticker calendar timeline and decides when it expires.
 * `makeStickerCalendarEntry` works in dependent steps: the snapshot yields the template, the
 * template its stored month choice, the choice the month, the month its days, and the days the
 * thumbnails to read. `snapshot` returns that entry as it is, while `timeline` also derives a
 * reload date from it. The placeholder skips the month choice, the days and the image files.
 */
#include "widgets/StickerCalendarProvider.h"

#include <algorithm>
#include <unordered_set>

#include "model/StickerCalendar.h"
#include "model/store/SnapshotStore.h"
#include "platform/ui/Thumbnail.h"
#include "widgets/ProviderSupport.h"
#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::widgetkit::Timeline;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::TimelineReloadPolicy;

namespace {

constexpr const char* kStickerFolder = "Library/Caches/StickerCalendar-v1";

// Only a missing `recordID` leads to the default template. A given ID either matches a template in
// the snapshot or yields none, so a widget set to one record doesn't switch to another.
std::optional<OrvelWidgetSnapshot::QuickTemplate> templateOf(const OrvelWidgetSnapshot& snapshot,
                                                             const std::optional<Uuid>& recordID) {
  if (!recordID) return defaultStickerTemplate(snapshot.templates);
  const auto found = std::find_if(snapshot.templates.begin(), snapshot.templates.end(),
                                  [&](const auto& t) { return t.id == *recordID; });
  // A deleted record is not replaced by the default.
  if (found == snapshot.templates.end()) return std::nullopt;
  return *found;
}

// The thumbnails of the stickers the days draw, each distinct sticker read once. The file name
// is made from the parsed UUID alone, so no text of the snapshot reaches the path.
std::unordered_map<Uuid, std::shared_ptr<const platform::ui::Bitmap>> stickerImages(
    const std::vector<OrvelStickerCalendarSummary::Day>& days, const Services& services) {
  std::unordered_map<Uuid, std::shared_ptr<const platform::ui::Bitmap>> out;
  const auto container = services.appGroup.containerURL();
  // Without a container there is no folder to read, so the entry simply has no pictures.
  if (!container) return out;
  const std::filesystem::path folder = *container / kStickerFolder;
  std::unordered_set<Uuid> seen;
  for (const auto& day : days) {
    for (const Uuid& sticker : drawnStickers(day)) {
      // The ID is marked before the file is read, so a sticker that can't be loaded is also tried
      // just once, however many days draw it. Checking `out` instead would retry such failures,
      // because they are not stored there.
      if (!seen.insert(sticker).second) continue;
      auto thumbnail = platform::ui::thumbnailFromPngFile(folder / (sticker.uuidString() + ".png"),
                                                          kStickerThumbnailPixels);
      if (thumbnail) {
        out.emplace(sticker, std::make_shared<const platform::ui::Bitmap>(*std::move(thumbnail)));
      }
    }
  }
  return out;
}

std::optional<Uuid> recordOf(const StickerCalendarWidgetIntent& intent) {
  if (!intent.record) return std::nullopt;
  return intent.record->id;
}

}  // namespace

StickerCalendarEntry makeStickerCalendarEntry(const std::optional<Uuid>& recordID,
                                              const WidgetAppearance& appearance,
                                              const Services& services) {
  StickerCalendarEntry entry;
  entry.snapshot = loadSharedSnapshot(services);
  entry.quickTemplate = templateOf(*entry.snapshot, recordID);
  // Set before the steps below, which judge the choice's freshness and find the current month by
  // this same moment; the reload date later starts from it as well.
  entry.date = services.clock.now();
  entry.appearance = appearance;
  // Month choices are looked up by template, so without a template there is none and the month
  // follows from the date alone.
  const auto choice = entry.quickTemplate
                          ? freshStickerMonthChoice(services.appGroup.sharedDefaults(),
                                                    entry.quickTemplate->id, entry.date)
                          : std::nullopt;
  entry.displayedMonth = displayedStickerMonth(choice, entry.date, services.calendar);
  // Counted from the moment of choosing, not from now: a choice made at second 1000 expires at
  // 1600 even when the entry is built at 1300.
  if (choice) {
    entry.selectionExpiry = choice->selectedAt + OrvelStickerCalendarSelection::kFreshSeconds;
  }
  if (entry.quickTemplate && entry.snapshot->stickerCalendar) {
    entry.days = stickerDays(*entry.snapshot->stickerCalendar, entry.quickTemplate->id,
                             entry.displayedMonth, services.calendar);
  }
  // Needs `days` to be filled already, since only stickers drawn on those days are read.
  entry.images = stickerImages(entry.days, services);
  return entry;
}

Date stickerCalendarReloadDate(const StickerCalendarEntry& entry,
                               const platform::foundation::Calendar& calendar) {
  const Date refresh = nextRefreshDate(entry.date, calendar);
  // For an entry built at 1300 with its choice expiring at 1600, a refresh due at 3100 is brought
  // forward to 1600, whereas one due at 1500 stays. Without this the chosen month could remain on
  // display after its time.
  if (entry.selectionExpiry && *entry.selectionExpiry < refresh) return *entry.selectionExpiry;
  return refresh;
}

StickerCalendarEntry StickerCalendarProvider::placeholder(const TimelineContext&,
                                                          const Services& services) const {
  StickerCalendarEntry entry;
  entry.date = services.clock.now();
  entry.snapshot = loadSharedSnapshot(services);
  entry.quickTemplate = defaultStickerTemplate(entry.snapshot->templates);
  entry.displayedMonth = entry.date;
  return entry;
}

StickerCalendarEntry StickerCalendarProvider::snapshot(const Intent& intent, const TimelineContext&,
                                                       const Services& services) const {
  return makeStickerCalendarEntry(recordOf(intent), WidgetAppearance::fromConfiguration(intent),
                                  services);
}

Timeline<StickerCalendarEntry> StickerCalendarProvider::timeline(const Intent& intent,
                                                                 const TimelineContext& context,
                                                                 const Services& services) const {
  StickerCalendarEntry entry = snapshot(intent, context, services);
  // Taken before the entry is moved into the timeline, because it reads the entry's date and
  // expiry.
  const Date reload = stickerCalendarReloadDate(entry, services.calendar);
  return Timeline<StickerCalendarEntry>({std::move(entry)}, TimelineReloadPolicy::after(reload));
}

}  // namespace orvel
