/*
 * Turns stored template IDs into copies of the templates and picks the record page they come from.
 * Pages are found by a linear search and templates through a hash index that is rebuilt for each
 * lookup call and borrows from the snapshot. The page choice made by `resolvedRecordPage` feeds
 * the template list, the rebuilt old week selection and the page to open for a template. Nothing
 * is kept between calls and the snapshot is only read.
 */
#include "ledger/RecordPages.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/AllPagesID.h"

namespace orvel {

using platform::foundation::Uuid;
using QuickTemplate = OrvelWidgetSnapshot::QuickTemplate;
using RecordPage = OrvelWidgetSnapshot::RecordPage;

namespace {

// The templates by `id`; of two with one `id` the first stays.
class TemplateIndex {
 public:
  explicit TemplateIndex(const std::vector<QuickTemplate>& templates) {
    byID_.reserve(templates.size());
    // `emplace` leaves an existing entry alone, which is what makes the first template win. The
    // stored pointers lead into `templates`, so that vector must outlive the index and must not be
    // resized meanwhile.
    for (const auto& t : templates) byID_.emplace(t.id, &t);
  }

  // The templates of `ids` in order, IDs without a template skipped, at most `limit`.
  [[nodiscard]] std::vector<QuickTemplate> templates(const std::vector<Uuid>& ids,
                                                     std::size_t limit) const {
    std::vector<QuickTemplate> out;
    for (const auto& id : ids) {
      // The limit is compared with what was found, not with the IDs read: for A, X, B with X
      // unknown and a limit of 2, the result is A and B. A limit of 0 gives an empty list.
      if (out.size() >= limit) break;
      if (const auto found = byID_.find(id); found != byID_.end()) out.push_back(*found->second);
    }
    return out;
  }

 private:
  std::unordered_map<Uuid, const QuickTemplate*> byID_;
};

const RecordPage* findPage(const std::vector<RecordPage>& pages, const Uuid& id) {
  // The result points into `pages`, or is null when no page has the ID.
  const auto found =
      std::find_if(pages.begin(), pages.end(), [&](const RecordPage& p) { return p.id == id; });
  return found == pages.end() ? nullptr : &*found;
}

// The IDs in order, each once.
std::vector<Uuid> withoutRepeats(const std::vector<Uuid>& ids) {
  std::vector<Uuid> out;
  std::unordered_set<Uuid> seen;
  for (const auto& id : ids) {
    if (seen.insert(id).second) out.push_back(id);
  }
  return out;
}

std::vector<Uuid> idsOf(const std::vector<QuickTemplate>& templates) {
  std::vector<Uuid> out;
  out.reserve(templates.size());
  for (const auto& t : templates) out.push_back(t.id);
  return out;
}

}  // namespace

std::optional<Uuid> resolvedRecordPage(const OrvelWidgetSnapshot& snapshot,
                                       const std::optional<Uuid>& page) {
  if (!snapshot.recordPages) return std::nullopt;
  const auto& pages = *snapshot.recordPages;
  if (page && findPage(pages, *page)) return page;
  if (snapshot.defaultRecordPageID && findPage(pages, *snapshot.defaultRecordPageID)) {
    return snapshot.defaultRecordPageID;
  }
  if (pages.empty()) return std::nullopt;
  return pages.front().id;
}

std::vector<QuickTemplate> recordPageTemplates(const OrvelWidgetSnapshot& snapshot,
                                               const std::optional<Uuid>& page, std::size_t limit) {
  if (!snapshot.recordPages) {
    // Taking the smaller count keeps the end iterator inside the list. It must come before the
    // cast, which would turn `kNoTemplateLimit` into -1.
    const auto count = std::min(limit, snapshot.templates.size());
    return {snapshot.templates.begin(),
            snapshot.templates.begin() + static_cast<std::ptrdiff_t>(count)};
  }
  const auto& pages = *snapshot.recordPages;
  const TemplateIndex index(snapshot.templates);
  // Tested before the page is resolved, because `resolvedRecordPage` would swap this identifier
  // for the default or first page.
  if (page == allPagesID()) {
    std::vector<Uuid> all;
    for (const auto& p : pages) all.insert(all.end(), p.templateIDs.begin(), p.templateIDs.end());
    return index.templates(withoutRepeats(all), limit);
  }
  const auto resolved = resolvedRecordPage(snapshot, page);
  if (!resolved) return {};
  // `findPage` cannot give null here, since the resolved ID was found in this same list.
  return index.templates(findPage(pages, *resolved)->templateIDs, limit);
}

std::vector<QuickTemplate> weekTemplates(const OrvelWidgetSnapshot& snapshot,
                                         const std::vector<Uuid>& ids) {
  constexpr std::size_t kWeekRows = 4;
  // Repeats go before the limit applies, so A, A, B, C, D gives A, B, C, D and not A, A, B, C.
  return TemplateIndex(snapshot.templates).templates(withoutRepeats(ids), kWeekRows);
}

std::optional<OrvelWidgetSnapshot::LegacyWeekSelection> effectiveLegacyWeekSelection(
    const OrvelWidgetSnapshot& snapshot) {
  if (snapshot.legacyWeekSelection) return snapshot.legacyWeekSelection;
  // Only the presence of a version counts here, not its value, and a stored selection has already
  // won over it.
  if (snapshot.weekSelectionVersion) return std::nullopt;
  constexpr std::size_t kLegacyLimit = 4;
  OrvelWidgetSnapshot::LegacyWeekSelection built;
  if (snapshot.recordPages) {
    for (const auto& p : *snapshot.recordPages) {
      built.pages.push_back(RecordPage{
          .id = p.id, .templateIDs = idsOf(recordPageTemplates(snapshot, p.id, kLegacyLimit))});
    }
  }
  built.defaultTemplateIDs = idsOf(recordPageTemplates(snapshot, std::nullopt, kLegacyLimit));
  return built;
}

std::optional<Uuid> recordPageIDOfTemplate(const OrvelWidgetSnapshot& snapshot,
                                           const Uuid& templateID) {
  if (snapshot.recordPages) {
    const RecordPage* first = nullptr;
    for (const auto& p : *snapshot.recordPages) {
      const auto& ids = p.templateIDs;
      if (std::find(ids.begin(), ids.end(), templateID) == ids.end()) continue;
      // The default page wins even when it stands later in the list, so an earlier match is only
      // remembered in `first` until the loop ends.
      if (p.id == snapshot.defaultRecordPageID) return p.id;
      if (!first) first = &p;
    }
    if (first) return first->id;
  }
  return resolvedRecordPage(snapshot, std::nullopt);
}

}  // namespace orvel
