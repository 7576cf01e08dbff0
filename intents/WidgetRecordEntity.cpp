/*
 * Turns the snapshot's quick-log templates into choices, and lets them be listed, resolved by
 * identifier or searched by title. These paths start from the same freshly built list and differ
 * only in what they keep and in which order.
 */
#include "intents/WidgetRecordEntity.h"

#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedSearch.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::appintents::DisplayRepresentation;
using platform::foundation::localized;

namespace {

// The key of the input label (translator comment: "Record input type").
std::string_view inputModeLabel(std::string_view inputMode) {
  // Returns a localization key, not display text; `displayRepresentation` does the translating.
  // The views refer to string literals, so they stay valid after the return.
  if (inputMode == "timer") return "Timing";
  if (inputMode == "number") return "Number";
  if (inputMode == "rating") return "Rating";
  if (inputMode == "note") return "Text";
  // Catches "oneTap" as well as unknown modes and other spellings: "Timer" with a capital ends up
  // here.
  return "One tap";
}

}  // namespace

std::string WidgetRecordEntity::typeDisplayRepresentation() {
  return localized("Record now entries");
}

DisplayRepresentation WidgetRecordEntity::displayRepresentation() const {
  return {.title = title, .subtitle = localized(inputModeLabel(inputMode))};
}

std::vector<WidgetRecordEntity> recordEntities(const OrvelWidgetSnapshot& snapshot) {
  std::vector<WidgetRecordEntity> out;
  out.reserve(snapshot.templates.size());
  for (const auto& quickTemplate : snapshot.templates) {
    out.push_back({.id = quickTemplate.id,
                   .title = quickTemplate.title,
                   .inputMode = quickTemplate.inputMode});
  }
  return out;
}

std::vector<WidgetRecordEntity> allRecordEntities(const Services& services) {
  return recordEntities(loadSnapshot(services));
}

std::vector<WidgetRecordEntity> WidgetRecordQuery::suggestedEntities(
    const Services& services) const {
  return allRecordEntities(services);
}

std::vector<WidgetRecordEntity> WidgetRecordQuery::entitiesFor(
    const std::vector<platform::foundation::Uuid>& ids, const Services& services) const {
  // The order of `ids` decides the result here, not the order of the templates.
  return entitiesInRequestOrder(allRecordEntities(services), ids);
}

std::vector<WidgetRecordEntity> WidgetRecordQuery::entitiesMatching(
    std::string_view text, const Services& services) const {
  std::vector<WidgetRecordEntity> entities = allRecordEntities(services);
  // Empty text means no filter, so the search is skipped.
  if (text.empty()) return entities;
  const std::string& locale = services.calendar.localeId();
  // The test is negated because `erase_if` removes what it matches. The remaining entities keep
  // their template order.
  std::erase_if(entities, [&](const WidgetRecordEntity& entity) {
    return !platform::foundation::localizedStandardContains(entity.title, text, locale);
  });
  return entities;
}

}  // namespace orvel
