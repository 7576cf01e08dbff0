/*
 * Offers the snapshot's pages as choices, led by one entry for all pages, and resolves stored
 * identifiers against that same list. Each query loads the snapshot anew. The entities built here
 * carry no counts, so their subtitle stays empty.
 */
#include "intents/WidgetPageEntity.h"

#include "model/AllPagesID.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::appintents::DisplayRepresentation;
using platform::foundation::localized;
using platform::foundation::localizedFormat;

std::string WidgetPageEntity::typeDisplayRepresentation() { return localized("Page"); }

DisplayRepresentation WidgetPageEntity::displayRepresentation() const {
  DisplayRepresentation out{.title = title, .subtitle = {}};
  // The limit must be strictly lower: with a limit of 8, a count of 8 gives no subtitle and a
  // count of 9 does.
  if (recordCount && recordLimit && *recordLimit < *recordCount) {
    out.subtitle = localizedFormat("Only the first %lld records are shown", {*recordLimit});
  }
  return out;
}

std::vector<WidgetPageEntity> pageEntities(const OrvelWidgetSnapshot& snapshot) {
  // The key "All" stands for all pages here.
  std::vector<WidgetPageEntity> out{
      WidgetPageEntity{.id = allPagesID(), .title = localized("All")}};
  if (snapshot.pages) {
    for (const auto& page : *snapshot.pages) out.push_back({.id = page.id, .title = page.title});
  }
  return out;
}

std::vector<WidgetPageEntity> allPageEntities(const Services& services) {
  return pageEntities(loadSnapshot(services));
}

std::vector<WidgetPageEntity> WidgetPageQuery::suggestedEntities(const Services& services) const {
  return allPageEntities(services);
}

std::vector<WidgetPageEntity> WidgetPageQuery::entitiesFor(
    const std::vector<platform::foundation::Uuid>& ids, const Services& services) const {
  // The result follows the order of the candidates, not that of `ids`.
  return entitiesInCandidateOrder(allPageEntities(services), ids);
}

}  // namespace orvel
