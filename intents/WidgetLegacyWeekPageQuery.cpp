/*
 * Resolves stored page identifiers into page entities against a freshly loaded snapshot, while
 * suggesting nothing. An identifier without a matching page still gives an entity with its own
 * `id` and a fallback title, so the result has as many entries as the request.
 */
#include "intents/WidgetLegacyWeekPageQuery.h"

#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::foundation::Uuid;

WidgetPageEntity legacyPageEntity(const Uuid& id,
                                  const std::vector<OrvelWidgetSnapshot::Page>& pages) {
  for (const auto& page : pages) {
    if (page.id == id) return {.id = id, .title = page.title};
  }
  // "Page" stands for a legacy widget page that the snapshot no longer has.
  return {.id = id, .title = platform::foundation::localized("Page")};
}

std::vector<WidgetPageEntity> WidgetLegacyWeekPageQuery::suggestedEntities(const Services&) const {
  return {};
}

std::vector<WidgetPageEntity> WidgetLegacyWeekPageQuery::entitiesFor(
    const std::vector<Uuid>& ids, const Services& services) const {
  const OrvelWidgetSnapshot snapshot = loadSnapshot(services);
  // A missing page list counts as empty, and each identifier then gets the fallback title.
  const auto pages = snapshot.pages.value_or(std::vector<OrvelWidgetSnapshot::Page>{});
  std::vector<WidgetPageEntity> out;
  out.reserve(ids.size());
  for (const Uuid& id : ids) out.push_back(legacyPageEntity(id, pages));
  return out;
}

}  // namespace orvel
