#pragma once

// The configuration intent of the sticker calendar widget ("orvel.stickerCalendar"): the
// template it follows, then the three appearance parameters. It holds values only: the
// provider reads the parameters.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "intents/AppearanceParameters.h"
#include "intents/StickerCalendarRecordQuery.h"
#include "intents/WidgetRecordEntity.h"
#include "model/WidgetOptions.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/widgetkit/WidgetFamily.h"

namespace orvel {

struct StickerCalendarWidgetIntent {
  static constexpr std::string_view kTypeName = "StickerCalendarWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Sticker calendar"};

  // None: the provider falls back to the snapshot's default note template.
  std::optional<WidgetRecordEntity> record;
  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;

  // `record` comes before the appearance parameters here, unlike the other widgets.
  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = StickerCalendarWidgetIntent;
    return std::tuple_cat(
        std::tuple{
            parameter(&I::record, "record", "Record").queriedBy<StickerCalendarRecordQuery>()},
        appearanceParameters<I>());
  }

  // record and backgroundStyle; while the style is transparent also backgroundTransparency and
  // textColor.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  bool operator==(const StickerCalendarWidgetIntent&) const = default;
};

}  // namespace orvel
