#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "intents/QuickLogIntents.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/View.h"
#include "platform/widgetkit/WidgetFamily.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The "Quick log" widget: the templates of one record page (or of all of them) as a grid of cells
// under a header with a "New" link. Each cell shows the template's symbol with its badge, its
// title and a status line, and is a control: a button that logs the template once, a button that
// starts or stops its timer (or undoes the last tap within 5 seconds), or a link that opens the
// template in the host app. Everything it shows is worked out from the entry at `entry.date`,
// in the environment's family, colour scheme and rendering mode; only a running timer's text and
// its live stretch of today's time follow the clock.
struct QuickRecordEntryView {
  OrvelWidgetEntry entry{};

  // How many templates the family shows and in how many columns and rows; `compact` for every
  // layout but the large family with at most 2 rows.
  struct GridShape {
    std::size_t columns = 1;
    std::size_t rows = 1;
    bool compact = true;
    bool operator==(const GridShape&) const = default;
  };

  // The sizes of a cell's content, in points.
  struct CellMetrics {
    double symbolSize = 20;
    double badgeSize = 12;
    double symbolFrameHeight = 26;
    double titleSize = 10;
    double statusSize = 9;
    double spacing = 2;
    bool operator==(const CellMetrics&) const = default;
  };

  // What a tap on a cell does: one of the two intent buttons, with the label a screen reader
  // says, or a link to the template in the host app.
  struct CellControl {
    std::optional<RecordQuickTemplateIntent> record{};
    std::optional<QuickTimerIntent> timer{};
    // The "record" link when neither intent is set.
    std::string link{};
    std::string accessibilityLabel{};
    bool operator==(const CellControl&) const = default;
  };

  [[nodiscard]] static std::size_t templateLimit(platform::widgetkit::WidgetFamily family);
  [[nodiscard]] static GridShape gridShape(platform::widgetkit::WidgetFamily family,
                                           std::size_t templateCount);
  [[nodiscard]] static CellMetrics cellMetrics(platform::widgetkit::WidgetFamily family,
                                               bool compact);

  // The page's first templates, as many as the family shows.
  [[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickTemplate> templates(
      platform::widgetkit::WidgetFamily family) const;
  // The record page that a cell's intent or link names.
  [[nodiscard]] std::optional<platform::foundation::Uuid> templatePage(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate) const;
  // The snapshot's running timer, unless its countdown has ended at `entry.date`.
  [[nodiscard]] std::optional<OrvelWidgetSnapshot::RunningTimer> activeTimer() const;
  // Whether the template's newest quick action can be undone (`undoableQuickAction`, a start
  // counting while it is the active timer's record).
  [[nodiscard]] bool canUndo(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate) const;
  [[nodiscard]] CellControl templateButton(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate) const;
  // The "New" link of the header and of the empty state.
  [[nodiscard]] std::string newRecordLink() const;

  [[nodiscard]] platform::ui::View body() const;
};

// The content function of the quick log widget's declaration.
[[nodiscard]] platform::ui::View quickRecordEntryView(const OrvelWidgetEntry& entry);

}  // namespace orvel
