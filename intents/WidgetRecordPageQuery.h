#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetPageEntity.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The page choices of the quick-log widget, counted: "All" (the all-pages identifier) and every
// page of `pages` in order, each with the number of templates its record page holds and
// `capacity` as the limit the widget shows. A page that is no record page counts the default
// record page's templates; without record pages every entry counts all templates.
[[nodiscard]] std::vector<WidgetPageEntity> recordPageEntities(const OrvelWidgetSnapshot& snapshot,
                                                               std::int64_t capacity);

// `recordPageEntities` of a fresh `loadSnapshot`. Never fails.
[[nodiscard]] std::vector<WidgetPageEntity> recordPageEntities(std::int64_t capacity,
                                                               const Services& services);

struct WidgetRecordPageQuery {
  using Entity = WidgetPageEntity;
  static constexpr std::string_view kTypeName = "WidgetRecordPageQuery";

  // How many templates the widget size that uses this query shows.
  std::int64_t capacity = 8;

  [[nodiscard]] std::vector<WidgetPageEntity> suggestedEntities(const Services& services) const;
  // The entry of each requested identifier in request order (repeats repeated, unknown ones
  // dropped); where entries share an `id` the earlier stands for it, so "All" wins over a page
  // that carries the all-pages identifier.
  [[nodiscard]] std::vector<WidgetPageEntity> entitiesFor(
      const std::vector<platform::foundation::Uuid>& ids, const Services& services) const;

  bool operator==(const WidgetRecordPageQuery&) const = default;
};

}  // namespace orvel
