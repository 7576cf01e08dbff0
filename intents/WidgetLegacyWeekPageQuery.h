#pragma once

#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetPageEntity.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The page entity of a stored page identifier: titled like the first page with that `id`, else
// the localized "Page"; never any counts.
[[nodiscard]] WidgetPageEntity legacyPageEntity(
    const platform::foundation::Uuid& id, const std::vector<OrvelWidgetSnapshot::Page>& pages);

// The week widget's hidden page parameter: it offers nothing, and resolves every stored page,
// even one that no longer exists, so that week widgets set up before templates could be chosen
// keep their page.
struct WidgetLegacyWeekPageQuery {
  using Entity = WidgetPageEntity;
  static constexpr std::string_view kTypeName = "WidgetLegacyWeekPageQuery";

  [[nodiscard]] std::vector<WidgetPageEntity> suggestedEntities(const Services& services) const;
  // `legacyPageEntity` of every requested identifier, in request order; none is dropped.
  [[nodiscard]] std::vector<WidgetPageEntity> entitiesFor(
      const std::vector<platform::foundation::Uuid>& ids, const Services& services) const;
};

}  // namespace orvel
