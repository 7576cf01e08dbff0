#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intents/EntityLookup.h"
#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/appintents/DisplayRepresentation.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

struct WidgetPageQuery;

// One page choice of the widget editor. The all-pages identifier (`allPagesID()`) stands for all
// pages together. The counts are filled in only by the record-page query.
struct WidgetPageEntity {
  using ID = platform::foundation::Uuid;
  using DefaultQuery = WidgetPageQuery;

  platform::foundation::Uuid id{};
  // Shown as it is: a page title from the snapshot is never looked up in the localizations.
  std::string title{};
  // How many quick-log templates the page holds.
  std::optional<std::int64_t> recordCount{};
  // How many of them the widget can show.
  std::optional<std::int64_t> recordLimit{};

  // "Page".
  [[nodiscard]] static std::string typeDisplayRepresentation();
  // The title; the subtitle "Only the first %lld records are shown" (with the limit) only when
  // both counts are known and the limit is below the count.
  [[nodiscard]] platform::appintents::DisplayRepresentation displayRepresentation() const;

  bool operator==(const WidgetPageEntity&) const = default;
};

// The page choices of a snapshot: "All" with the all-pages identifier, then every page of
// `pages` in order (repeats kept), all without counts.
[[nodiscard]] std::vector<WidgetPageEntity> pageEntities(const OrvelWidgetSnapshot& snapshot);

// `pageEntities` of a fresh `loadSnapshot`. Never fails.
[[nodiscard]] std::vector<WidgetPageEntity> allPageEntities(const Services& services);

// The page choices of the planning widgets.
struct WidgetPageQuery {
  using Entity = WidgetPageEntity;
  static constexpr std::string_view kTypeName = "WidgetPageQuery";

  [[nodiscard]] std::vector<WidgetPageEntity> suggestedEntities(const Services& services) const;
  // The suggestions whose `id` is requested, in suggestion order, each once.
  [[nodiscard]] std::vector<WidgetPageEntity> entitiesFor(
      const std::vector<platform::foundation::Uuid>& ids, const Services& services) const;
};

}  // namespace orvel
