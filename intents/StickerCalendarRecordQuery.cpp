/*
 * Answers the widget's template picker from snapshots loaded anew on each call. Suggestions and
 * identifier lookups both start from `allRecordEntities`, text search is handed to
 * `WidgetRecordQuery`, and the default is chosen from the snapshot's templates directly.
 */
#include "intents/StickerCalendarRecordQuery.h"

#include <unordered_map>

#include "model/StickerCalendar.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::foundation::Uuid;

std::vector<WidgetRecordEntity> StickerCalendarRecordQuery::suggestedEntities(
    const Services& services) const {
  return allRecordEntities(services);
}

std::vector<WidgetRecordEntity> StickerCalendarRecordQuery::entitiesFor(
    const std::vector<Uuid>& ids, const Services& services) const {
  const std::vector<WidgetRecordEntity> candidates = allRecordEntities(services);
  // Indexed once; the first template with an `id` stands for it.
  std::unordered_map<Uuid, const WidgetRecordEntity*> index;
  // The index points into `candidates`, which must stay alive and unchanged until the lookups end.
  // `try_emplace` leaves an existing entry alone, which is what makes the first duplicate win.
  for (const WidgetRecordEntity& entity : candidates) index.try_emplace(entity.id, &entity);
  std::vector<WidgetRecordEntity> out;
  out.reserve(ids.size());
  // Looping over the request, not the index, keeps its order and repeats: for A, X, A with X
  // unknown, the result is A, a placeholder for X, then A again.
  for (const Uuid& id : ids) {
    if (const auto found = index.find(id); found != index.end()) {
      out.push_back(*found->second);
    } else {
      // Translator comment: "Deleted widget record".
      out.push_back({.id = id,
                     .title = platform::foundation::localized("Record unavailable"),
                     .inputMode = "note"});
    }
  }
  return out;
}

std::vector<WidgetRecordEntity> StickerCalendarRecordQuery::entitiesMatching(
    std::string_view text, const Services& services) const {
  return WidgetRecordQuery{}.entitiesMatching(text, services);
}

std::optional<WidgetRecordEntity> StickerCalendarRecordQuery::defaultResult(
    const Services& services) const {
  const auto snapshot = loadSnapshot(services);
  const auto found = defaultStickerTemplate(snapshot.templates);
  if (!found) return std::nullopt;
  return WidgetRecordEntity{.id = found->id, .title = found->title, .inputMode = found->inputMode};
}

}  // namespace orvel
