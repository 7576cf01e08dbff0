#pragma once

// The configuration intents of the quick-log widget ("orvel.quickRecordEntry") and the week
// widget ("orvel.quickRecordWeek"). They hold values only: the providers read the parameters.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "intents/AppearanceParameters.h"
#include "intents/WidgetLegacyWeekPageQuery.h"
#include "intents/WidgetPageEntity.h"
#include "intents/WidgetRecordEntity.h"
#include "intents/WidgetRecordPageQuery.h"
#include "model/WidgetOptions.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Uuid.h"
#include "platform/widgetkit/WidgetFamily.h"

namespace orvel {

// How many templates each size of the quick-log widget shows; each page parameter's query is
// made with its size's capacity, so the editor can tell when a page holds more.
inline constexpr std::int64_t kSmallQuickRecordCapacity = 4;
inline constexpr std::int64_t kMediumQuickRecordCapacity = 8;
inline constexpr std::int64_t kLargeQuickRecordCapacity = 16;

struct QuickRecordWidgetIntent {
  static constexpr std::string_view kTypeName = "QuickRecordWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Quick log"};

  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;
  // The medium widget's page, and the fallback of the other two sizes.
  std::optional<WidgetPageEntity> page;
  std::optional<WidgetPageEntity> smallPage;
  std::optional<WidgetPageEntity> largePage;

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = QuickRecordWidgetIntent;
    return std::tuple_cat(
        appearanceParameters<I>(),
        std::tuple{parameter(&I::page, "page", "Page")
                       .queriedBy<WidgetRecordPageQuery>(kMediumQuickRecordCapacity),
                   parameter(&I::smallPage, "smallPage", "Page")
                       .queriedBy<WidgetRecordPageQuery>(kSmallQuickRecordCapacity),
                   parameter(&I::largePage, "largePage", "Page")
                       .queriedBy<WidgetRecordPageQuery>(kLargeQuickRecordCapacity)});
  }

  // The page the widget of `family` shows: its size's own page when chosen, else `page` (the
  // medium size has only `page`). May be the all-pages identifier.
  [[nodiscard]] std::optional<platform::foundation::Uuid> pageID(
      platform::widgetkit::WidgetFamily family) const;

  // The editor of each size lists only that size's page parameter (`page` for any other
  // family, and when no family is known), then the appearance parameters.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  bool operator==(const QuickRecordWidgetIntent&) const = default;
};

struct QuickRecordWeekWidgetIntent {
  static constexpr std::string_view kTypeName = "QuickRecordWeekWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Quick log this week"};
  // The week shows at most this many templates; none chosen is allowed as well.
  static constexpr platform::appintents::CollectionSize kRecordsSize{.minimum = 0, .maximum = 4};

  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;
  // Never offered (the legacy query suggests nothing and no summary lists it): it only carries
  // the page of week widgets set up before templates could be chosen.
  std::optional<WidgetPageEntity> page;
  // None chosen yet is told apart from an empty choice.
  std::optional<std::vector<WidgetRecordEntity>> records;
  WidgetHeatCellShape cellShape = WidgetHeatCellShape::plus;
  bool showValues = false;

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = QuickRecordWeekWidgetIntent;
    return std::tuple_cat(
        appearanceParameters<I>(),
        std::tuple{parameter(&I::page, "page", "Page").queriedBy<WidgetLegacyWeekPageQuery>(),
                   parameter(&I::records, "records", "Choose up to four records")
                       .queriedBy<WidgetRecordQuery>()
                       .limitedTo(kRecordsSize),
                   parameter(&I::cellShape, "cellShape", "Cell shape"),
                   parameter(&I::showValues, "showValues", "Show values in cells")});
  }

  // records, cellShape, and showValues only for the circle and rounded-square shapes; then the
  // appearance parameters.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  bool operator==(const QuickRecordWeekWidgetIntent&) const = default;
};

}  // namespace orvel
