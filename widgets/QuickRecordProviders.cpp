/*
 * Turns the shared snapshot and a widget's configuration into entries for two widgets. Both
 * `timeline` methods reduce their intent to a page, an optional template list and display
 * settings, then hand over to `quickRecordTimeline`, which picks the moments worth redrawing and
 * builds an entry for each. The `snapshot` methods build a single entry for the present
 * themselves, and the placeholders get no configuration at all. An explicit template list wins
 * where there is one; otherwise the legacy week selection decides.
 */
#include "widgets/QuickRecordProviders.h"

#include "ledger/AscendingUnique.h"
#include "ledger/RecordPages.h"
#include "model/store/Overlay.h"
#include "widgets/ProviderSupport.h"
#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::widgetkit::Timeline;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::TimelineReloadPolicy;

namespace {

std::optional<Uuid> pageOf(const std::optional<WidgetPageEntity>& page) {
  return page ? std::optional(page->id) : std::nullopt;
}

// A missing selection and an empty one stay distinct: the first gives none, so callers fall back
// to the legacy templates, while a list of zero records gives an empty vector that they keep as it
// is.
std::optional<std::vector<Uuid>> chosenTemplates(
    const std::optional<std::vector<WidgetRecordEntity>>& records) {
  if (!records) return std::nullopt;
  std::vector<Uuid> out;
  out.reserve(records->size());
  for (const WidgetRecordEntity& record : *records) out.push_back(record.id);
  return out;
}

}  // namespace

std::vector<Uuid> legacyTemplateIDs(const OrvelWidgetSnapshot& snapshot,
                                    const std::optional<Uuid>& page) {
  const auto selection = effectiveLegacyWeekSelection(snapshot);
  return selection ? selection->templateIDsForPage(page) : std::vector<Uuid>{};
}

Timeline<OrvelWidgetEntry> quickRecordTimeline(const std::optional<Uuid>& page,
                                               const std::optional<std::vector<Uuid>>& templateIDs,
                                               WidgetHeatCellShape cellShape, bool showsValues,
                                               const WidgetAppearance& appearance,
                                               const Services& services) {
  // One clock reading serves the first entry, the filters below and the reload date, so they agree
  // on what is still ahead.
  const Date now = services.clock.now();
  const auto snapshot = loadSharedSnapshot(services);
  const std::vector<Uuid> templates =
      templateIDs ? *templateIDs : legacyTemplateIDs(*snapshot, page);

  std::vector<Date> moments{now};
  // `value_or` returns a vector by value here, and the range-for keeps that temporary alive for
  // the whole loop.
  for (const OrvelWidgetQuickAction& action :
       snapshot->quickActions.value_or(std::vector<OrvelWidgetQuickAction>{})) {
    if (action.kind != OrvelWidgetQuickAction::Kind::record &&
        action.kind != OrvelWidgetQuickAction::Kind::start) {
      continue;
    }
    const Date undoEnd = action.date + kQuickActionUndoSeconds;
    // An action at second 100 has its window end at 105: at 103 that adds a moment, while from 105
    // on it adds none, since the entry at `now` already shows the window as over.
    if (undoEnd > now) moments.push_back(undoEnd);
  }
  const std::optional<Date> countdownEnd =
      snapshot->runningTimer ? snapshot->runningTimer->countdownEnd() : std::nullopt;
  if (countdownEnd && *countdownEnd > now) moments.push_back(*countdownEnd);
  // Undo ends arrive in the order of the actions and the countdown's end comes last, so up to here
  // the list may be unordered and may name a moment twice.
  moments = ascendingUnique(std::move(moments));

  // The one changed copy, shared by every entry from the countdown's end on.
  std::shared_ptr<const OrvelWidgetSnapshot> stopped;
  // An engaged `countdownEnd` implies a running timer, so the dereference is valid. Whether the
  // end is still ahead doesn't matter here: a countdown that ran out before `now` gets a stopped
  // copy too.
  if (countdownEnd && snapshot->runningTimer->recordID) {
    auto copy = std::make_shared<OrvelWidgetSnapshot>(*snapshot);
    stopRunningTimer(*copy, *snapshot->runningTimer->recordID, *countdownEnd);
    stopped = std::move(copy);
  }

  return Timeline<OrvelWidgetEntry>(
      entriesAt(moments,
                [&](Date moment) {
                  OrvelWidgetEntry entry;
                  entry.date = moment;
                  // `stopped` is set only when `countdownEnd` is, which guards the dereference.
                  // With the end at 200, the entry at 150 draws the loaded snapshot and the one at
                  // 200 the copy; an end before `now` gives every entry the copy.
                  entry.snapshot = stopped && *countdownEnd <= moment ? stopped : snapshot;
                  entry.pageID = page;
                  entry.weekTemplateIDs = templates;
                  entry.weekCellShape = cellShape;
                  entry.weekShowsValues = showsValues;
                  entry.appearance = appearance;
                  return entry;
                }),
      TimelineReloadPolicy::after(nextRefreshDate(now, services.calendar)));
}

OrvelWidgetEntry QuickRecordWidgetProvider::placeholder(const TimelineContext&,
                                                        const Services& services) const {
  return placeholderEntry(services);
}

OrvelWidgetEntry QuickRecordWidgetProvider::snapshot(const Intent& intent,
                                                     const TimelineContext& context,
                                                     const Services& services) const {
  auto snapshot = loadSharedSnapshot(services);
  OrvelWidgetEntry entry;
  entry.pageID = intent.pageID(context.family);
  entry.date = services.clock.now();
  // Must come before the move below, which leaves the local pointer null.
  entry.weekTemplateIDs = legacyTemplateIDs(*snapshot, entry.pageID);
  entry.snapshot = std::move(snapshot);
  entry.appearance = WidgetAppearance::fromConfiguration(intent);
  return entry;
}

Timeline<OrvelWidgetEntry> QuickRecordWidgetProvider::timeline(const Intent& intent,
                                                               const TimelineContext& context,
                                                               const Services& services) const {
  return quickRecordTimeline(intent.pageID(context.family), std::nullopt, WidgetHeatCellShape::plus,
                             false, WidgetAppearance::fromConfiguration(intent), services);
}

OrvelWidgetEntry QuickRecordWeekWidgetProvider::placeholder(const TimelineContext&,
                                                            const Services& services) const {
  return placeholderEntry(services);
}

OrvelWidgetEntry QuickRecordWeekWidgetProvider::snapshot(const Intent& intent,
                                                         const TimelineContext&,
                                                         const Services& services) const {
  auto snapshot = loadSharedSnapshot(services);
  OrvelWidgetEntry entry;
  entry.date = services.clock.now();
  // Chosen records replace the legacy templates as a whole; the two lists are never merged.
  entry.weekTemplateIDs =
      chosenTemplates(intent.records).value_or(legacyTemplateIDs(*snapshot, pageOf(intent.page)));
  entry.snapshot = std::move(snapshot);
  entry.weekCellShape = intent.cellShape;
  entry.weekShowsValues = intent.showValues;
  entry.appearance = WidgetAppearance::fromConfiguration(intent);
  return entry;
}

Timeline<OrvelWidgetEntry> QuickRecordWeekWidgetProvider::timeline(const Intent& intent,
                                                                   const TimelineContext&,
                                                                   const Services& services) const {
  return quickRecordTimeline(pageOf(intent.page), chosenTemplates(intent.records), intent.cellShape,
                             intent.showValues, WidgetAppearance::fromConfiguration(intent),
                             services);
}

}  // namespace orvel
