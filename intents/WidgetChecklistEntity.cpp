/*
 * Builds the checklist choices from a snapshot and narrows them to a chosen page. Suggestions take
 * both steps, while resolving stored identifiers matches against the full list. Two forms of `id`
 * share that list, single checklists and all-checklists selections, and the code tells them apart
 * by parsing the `id`, not by a separate flag.
 */
#include "intents/WidgetChecklistEntity.h"

#include <map>
#include <set>
#include <string_view>

#include "model/AllPagesID.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/LocalizedString.h"

namespace orvel {

using platform::appintents::DisplayRepresentation;
using platform::foundation::localized;
using platform::foundation::Uuid;

namespace {

// The last non-empty piece of `id` split at "|" (the plan of a checklist identity); empty when
// there is none.
std::string_view lastPiece(std::string_view id) {
  while (!id.empty() && id.back() == '|') id.remove_suffix(1);
  // Trailing bars are gone by now, so "P|A" and "P|A||" both give "A". Text without a bar is
  // returned whole.
  const auto bar = id.rfind('|');
  return bar == std::string_view::npos ? id : id.substr(bar + 1);
}

// The page of an all-checklists selection, or nothing for another `id`, so callers also use it to
// test which form they have.
std::optional<Uuid> selectionPage(const std::string& id) {
  return snapshot::allChecklistsSelectionPageID(std::string_view(id));
}

}  // namespace

std::string WidgetChecklistEntity::typeDisplayRepresentation() { return localized("Checklist"); }

DisplayRepresentation WidgetChecklistEntity::displayRepresentation() const {
  // The `id` decides, not the stored title, so a selection is labelled in the current localization
  // whatever `title` holds.
  return {.title = selectionPage(id) ? localized("All") : title, .subtitle = pageTitle};
}

std::vector<WidgetChecklistEntity> checklistEntities(const OrvelWidgetSnapshot& snapshot) {
  const std::vector<OrvelWidgetSnapshot::Page> pages =
      snapshot.pages.value_or(std::vector<OrvelWidgetSnapshot::Page>{});
  std::map<Uuid, std::string> pageTitles;
  // `try_emplace` keeps the title already there, so with a repeated page `id` the first title
  // wins.
  for (const auto& page : pages) pageTitles.try_emplace(page.id, page.title);

  std::vector<WidgetChecklistEntity> out;
  // The key "All pages" names every page; "All" here means all checklists on a page.
  const auto addAll = [&](const Uuid& page, std::string pageTitle) {
    out.push_back({.id = snapshot::allChecklistsSelection(page),
                   .pageID = page,
                   .title = localized("All"),
                   .pageTitle = std::move(pageTitle)});
  };
  addAll(allPagesID(), localized("All pages"));
  for (const auto& page : pages) addAll(page.id, page.title);

  if (snapshot.checklists) {
    for (const auto& checklist : *snapshot.checklists) {
      const auto title = pageTitles.find(checklist.pageID);
      // A checklist whose page is unknown is still offered, only without a page title.
      out.push_back({.id = checklist.id(),
                     .pageID = checklist.pageID,
                     .title = checklist.title,
                     .pageTitle = title == pageTitles.end() ? std::string() : title->second});
    }
  }
  return out;
}

std::vector<WidgetChecklistEntity> allChecklistEntities(const Services& services) {
  return checklistEntities(loadSnapshot(services));
}

std::vector<WidgetChecklistEntity> checklistChoicesOnPage(
    std::vector<WidgetChecklistEntity> choices, const std::optional<Uuid>& page) {
  if (!page) return choices;
  std::vector<WidgetChecklistEntity> out;
  if (*page == allPagesID()) {
    // The set owns copies of the plan texts. `lastPiece` returns a view into `choice.id`, which
    // would not outlast the move of the choice into `out`.
    std::set<std::string, std::less<>> seenPlans;
    for (auto& choice : choices) {
      // Selections of single pages are dropped here. Plans are compared without their page: of
      // "P1|A" and "P2|A" only the first is kept.
      if (const auto selected = selectionPage(choice.id)) {
        if (*selected == allPagesID()) out.push_back(std::move(choice));
      } else if (seenPlans.emplace(lastPiece(choice.id)).second) {
        out.push_back(std::move(choice));
      }
    }
    return out;
  }
  for (auto& choice : choices) {
    // The page's own "All" matches too, as it carries that page's `id`; the all-pages choice does
    // not.
    if (choice.pageID == *page) out.push_back(std::move(choice));
  }
  return out;
}

std::vector<WidgetChecklistEntity> WidgetChecklistQuery::suggestedEntities(
    const Services& services, const PageDependency& configuration) const {
  // Stays empty when no page is configured, which leaves the choices unfiltered.
  std::optional<Uuid> page;
  if (configuration.value()) page = configuration.value()->id;
  return checklistChoicesOnPage(allChecklistEntities(services), page);
}

std::vector<WidgetChecklistEntity> WidgetChecklistQuery::entitiesFor(
    const std::vector<std::string>& ids, const Services& services, const PageDependency&) const {
  return entitiesInCandidateOrder(allChecklistEntities(services), ids);
}

}  // namespace orvel
