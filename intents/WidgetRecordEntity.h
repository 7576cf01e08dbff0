#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intents/EntityLookup.h"
#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/appintents/DisplayRepresentation.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

struct WidgetRecordQuery;

// One quick-log template as a choice of the widget editor.
struct WidgetRecordEntity {
  using ID = platform::foundation::Uuid;
  using DefaultQuery = WidgetRecordQuery;

  // The template's `id`.
  platform::foundation::Uuid id{};
  // The template's `title`, shown as it is.
  std::string title{};
  // The template's `inputMode`: "timer", "number", "rating", "note", "oneTap" or any other text.
  std::string inputMode{};

  // "Record now entries".
  [[nodiscard]] static std::string typeDisplayRepresentation();
  // The title; the subtitle names the input: "Timing", "Number", "Rating", "Text", and
  // "One tap" for every other mode (compared exactly).
  [[nodiscard]] platform::appintents::DisplayRepresentation displayRepresentation() const;

  bool operator==(const WidgetRecordEntity&) const = default;
};

// One entity per template of the snapshot, in order (templates sharing an `id` each give one).
[[nodiscard]] std::vector<WidgetRecordEntity> recordEntities(const OrvelWidgetSnapshot& snapshot);

// `recordEntities` of a fresh `loadSnapshot`. Never fails.
[[nodiscard]] std::vector<WidgetRecordEntity> allRecordEntities(const Services& services);

// The template choices of the week widget, with text search.
struct WidgetRecordQuery {
  using Entity = WidgetRecordEntity;
  static constexpr std::string_view kTypeName = "WidgetRecordQuery";

  [[nodiscard]] std::vector<WidgetRecordEntity> suggestedEntities(const Services& services) const;
  // The entity of each requested identifier in request order (repeats repeated, unknown ones
  // dropped; the first of templates sharing an `id` stands for it).
  [[nodiscard]] std::vector<WidgetRecordEntity> entitiesFor(
      const std::vector<platform::foundation::Uuid>& ids, const Services& services) const;
  // Every entity for the empty text; else those whose title contains `text`, ignoring case and
  // diacritics by the rules of the services' calendar locale (the user's current locale).
  [[nodiscard]] std::vector<WidgetRecordEntity> entitiesMatching(std::string_view text,
                                                                 const Services& services) const;
};

}  // namespace orvel
