#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "intents/WidgetRecordEntity.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The template choice of the sticker calendar widget: every quick-log template of a fresh
// snapshot, with text search and a default. Unlike the week widget's query it answers every
// stored identifier, so a widget whose template was deleted keeps its choice and shows that it
// needs a new one.
struct StickerCalendarRecordQuery {
  using Entity = WidgetRecordEntity;
  static constexpr std::string_view kTypeName = "StickerCalendarRecordQuery";

  // One entity per template of the snapshot, in order, every input mode included.
  [[nodiscard]] std::vector<WidgetRecordEntity> suggestedEntities(const Services& services) const;
  // One entity per requested identifier, in request order, none dropped: the first template
  // with that `id`, else a placeholder with that `id`, the title "Record unavailable" and the
  // input mode "note".
  [[nodiscard]] std::vector<WidgetRecordEntity> entitiesFor(
      const std::vector<platform::foundation::Uuid>& ids, const Services& services) const;
  // Every entity for the empty text; else those whose title contains `text`, ignoring case and
  // diacritics by the rules of the services' calendar locale.
  [[nodiscard]] std::vector<WidgetRecordEntity> entitiesMatching(std::string_view text,
                                                                 const Services& services) const;
  // The entity of `defaultStickerTemplate` of the snapshot's templates, or none.
  [[nodiscard]] std::optional<WidgetRecordEntity> defaultResult(const Services& services) const;
};

}  // namespace orvel
