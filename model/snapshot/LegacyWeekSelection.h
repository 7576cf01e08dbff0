#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/RecordPage.h"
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

void from_json(const nlohmann::json& j, LegacyWeekSelection& out);
void to_json(nlohmann::json& j, const LegacyWeekSelection& value);

}  // namespace orvel::snapshot
