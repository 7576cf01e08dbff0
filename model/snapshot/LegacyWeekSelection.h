#pragma once

#include <optional>
#include <vector>

#include "model/snapshot/RecordPage.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// The old per-page template choices of the quick-log widgets.
struct LegacyWeekSelection {
  std::vector<RecordPage> pages{};
  std::vector<platform::foundation::Uuid> defaultTemplateIDs{};

  // The `templateIDs` of the first entry of `pages` whose `id` is `pageID` (an empty list too);
  // `defaultTemplateIDs` when none matches or no page is given.
  [[nodiscard]] std::vector<platform::foundation::Uuid> templateIDsForPage(
      const std::optional<platform::foundation::Uuid>& pageID) const;

  bool operator==(const LegacyWeekSelection&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<LegacyWeekSelection>) {
  using R = LegacyWeekSelection;
  using platform::foundation::json::field;
  return std::tuple{field("pages", &R::pages), field("defaultTemplateIDs", &R::defaultTemplateIDs)};
}

}  // namespace orvel::snapshot
