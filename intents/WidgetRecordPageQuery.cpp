/*
 * Offers the page choices with a template count and a display limit attached, the two values from
 * which `WidgetPageEntity` decides on its subtitle. The limit comes from the query's `capacity`;
 * the counts are taken from a snapshot loaded for each request.
 */
#include "intents/WidgetRecordPageQuery.h"

#include "ledger/RecordPages.h"
#include "model/AllPagesID.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::foundation::Uuid;

namespace {

std::int64_t templateCount(const OrvelWidgetSnapshot& snapshot, const Uuid& page) {
  // Counted without a limit on purpose: a count cut off at `capacity` could never exceed it, and
  // the subtitle about hidden records would not appear.
  return static_cast<std::int64_t>(recordPageTemplates(snapshot, page, kNoTemplateLimit).size());
}

}  // namespace

std::vector<WidgetPageEntity> recordPageEntities(const OrvelWidgetSnapshot& snapshot,
                                                 std::int64_t capacity) {
  // The key "All" stands for all pages here.
  std::vector<WidgetPageEntity> out{{.id = allPagesID(),
                                     .title = platform::foundation::localized("All"),
                                     .recordCount = templateCount(snapshot, allPagesID()),
                                     .recordLimit = capacity}};
  if (snapshot.pages) {
    for (const auto& page : *snapshot.pages) {
      // `capacity` is the same for each page, so only the counts decide which pages get the
      // subtitle.
      out.push_back({.id = page.id,
                     .title = page.title,
                     .recordCount = templateCount(snapshot, page.id),
                     .recordLimit = capacity});
    }
  }
  return out;
}

std::vector<WidgetPageEntity> recordPageEntities(std::int64_t capacity, const Services& services) {
  return recordPageEntities(loadSnapshot(services), capacity);
}

std::vector<WidgetPageEntity> WidgetRecordPageQuery::suggestedEntities(
    const Services& services) const {
  return recordPageEntities(capacity, services);
}

std::vector<WidgetPageEntity> WidgetRecordPageQuery::entitiesFor(const std::vector<Uuid>& ids,
                                                                 const Services& services) const {
  // Matching runs over the counted list, so a resolved page carries its counts just like a
  // suggested one.
  return entitiesInRequestOrder(recordPageEntities(capacity, services), ids);
}

}  // namespace orvel
