#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetPageEntity.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/appintents/DisplayRepresentation.h"
#include "platform/appintents/IntentParameterDependency.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

struct WidgetChecklistQuery;

// One checklist choice of the checklist widget's editor: one checklist of a page, or all
// checklists of a page together.
struct WidgetChecklistEntity {
  using ID = std::string;
  using DefaultQuery = WidgetChecklistQuery;

  // A checklist identity ("<page UUID>|<plan UUID>") or an all-checklists selection
  // ("<page UUID>|all").
  std::string id{};
  // The page the choice belongs to; the all-pages identifier for the all-pages choice.
  platform::foundation::Uuid pageID{};
  // The checklist's title as it is; the localized "All" for an all-checklists choice.
  std::string title{};
  // The page's title; empty when the page is not among the snapshot's pages.
  std::string pageTitle{};

  // "Checklist".
  [[nodiscard]] static std::string typeDisplayRepresentation();
  // The localized "All" for an all-checklists selection, else `title`; the subtitle is always
  // `pageTitle` (also when empty).
  [[nodiscard]] platform::appintents::DisplayRepresentation displayRepresentation() const;

  bool operator==(const WidgetChecklistEntity&) const = default;
};

// The checklist choices of a snapshot: the all-checklists choice of every page ("All pages"
// first, then `pages` in order), then one choice per element of `checklists` in order, its page
// title the first title given to its page.
[[nodiscard]] std::vector<WidgetChecklistEntity> checklistEntities(
    const OrvelWidgetSnapshot& snapshot);

// `checklistEntities` of a fresh `loadSnapshot`. Never fails.
[[nodiscard]] std::vector<WidgetChecklistEntity> allChecklistEntities(const Services& services);

// The choices offered for a chosen page: everything without a page; for the all-pages
// identifier the all-pages "All" and every plan once (its first occurrence); otherwise the
// choices of that page in order.
[[nodiscard]] std::vector<WidgetChecklistEntity> checklistChoicesOnPage(
    std::vector<WidgetChecklistEntity> choices,
    const std::optional<platform::foundation::Uuid>& page);

// The checklist choices, narrowed by the page chosen in the configuring checklist widget.
struct WidgetChecklistQuery {
  using Entity = WidgetChecklistEntity;
  static constexpr std::string_view kTypeName = "WidgetChecklistQuery";
  // The `page` parameter of the checklist widget being configured.
  using PageDependency = platform::appintents::IntentParameterDependency<WidgetPageEntity>;

  [[nodiscard]] std::vector<WidgetChecklistEntity> suggestedEntities(
      const Services& services, const PageDependency& configuration) const;
  // The choices whose `id` equals a requested text exactly, in choice order, each once. The
  // configured page is not consulted, so a stored choice is found again whatever the page.
  [[nodiscard]] std::vector<WidgetChecklistEntity> entitiesFor(
      const std::vector<std::string>& ids, const Services& services,
      const PageDependency& configuration) const;
};

}  // namespace orvel
