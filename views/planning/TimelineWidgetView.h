#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/TimelineLayout.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"
#include "platform/widgetkit/WidgetFamily.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The "Ledger timeline" widget: in the large family a header with the shown day, a "Today"
// button while another day is picked and the plus button; the time strip; one or more rows of
// two to-do cards (or a line saying there are none); and, in the large family's calendar mode,
// the three-week calendar at the foot. Medium widgets show the strip and the cards only.
//
// What fits is decided from the size alone (`makePlan`): the lanes of the strip, the card rows
// and the card height, with the same constants the drawing uses.
struct TimelineWidgetView {
  // The large family's header and the empty line are this high.
  static constexpr double kHeaderHeight = 44;
  static constexpr double kHorizontalPadding = 16;
  static constexpr double kCardHeight = 44;
  static constexpr double kCardSpacing = 8;
  static constexpr std::int64_t kUpcomingLimit = 16;

  // What the widget is about at an entry, before anything is sized.
  struct Scene {
    bool isLarge = false;
    // The large family's two modes; the medium family is in neither.
    bool listMode = false;
    bool calendarMode = false;
    platform::foundation::Date today{};
    // Only in calendar mode, and never today.
    std::optional<platform::foundation::Date> selectedDay{};
    // The selected day, else today.
    platform::foundation::Date referenceDay{};
    platform::foundation::DateInterval window{};
    // The upcoming to-dos, or the selected day's.
    std::vector<OrvelWidgetSnapshot::AgendaItem> items{};
  };

  // The metrics that follow from a widget's height: a roomy widget (370 points high when large,
  // 154 otherwise) has 36-point calendar rows, 12 points of vertical padding and 8 between the
  // pieces; a tighter one 32, 10 and 6.
  struct Metrics {
    bool roomy = false;
    double rowHeight = 32;
    double padding = 10;
    double spacing = 6;
  };

  // The sizing decisions.
  struct TimelinePlan {
    std::int64_t laneLimit = 2;
    TimelineLayout layout{};
    std::int64_t rows = 1;
    double cardHeight = kCardHeight;
    bool operator==(const TimelinePlan&) const = default;
  };

  OrvelWidgetEntry entry{};

  [[nodiscard]] static Scene scene(const OrvelWidgetEntry& entry,
                                   platform::widgetkit::WidgetFamily family,
                                   const platform::foundation::Calendar& calendar);
  [[nodiscard]] static Metrics metrics(bool isLarge, double height);
  // The lanes, card rows and card height for a widget of `size`.
  [[nodiscard]] static TimelinePlan makePlan(const OrvelWidgetEntry& entry, const Scene& scene,
                                             platform::ui::Size size,
                                             const platform::ui::TextMeasurer& measurer,
                                             const platform::foundation::Calendar& calendar);

  [[nodiscard]] platform::ui::View body() const;
};

// How long an item keeps its lane busy while the strip's lanes are packed: the time that 6
// points of a bar take across `width`, or for a moment its dot, gap and title (at most 28
// points of it) plus clearance, 13 + min(title width, 28) points.
[[nodiscard]] double lanePackingExtent(const OrvelWidgetSnapshot::AgendaItem& item,
                                       const platform::foundation::DateInterval& window,
                                       double width, const platform::ui::TextMeasurer& measurer);

// The next-to-do label of the strip: the time of the first open to-do at or after the window's
// end ("16:30") when it is on `referenceDay`, with its abbreviated weekday in front ("Fri 9:00")
// when it is within the 7 days after it; none for later to-dos, no to-do, or a day the calendar
// cannot tell.
[[nodiscard]] std::optional<std::string> nextLabelText(
    const OrvelWidgetSnapshot& snapshot, const platform::foundation::DateInterval& window,
    platform::foundation::Date referenceDay, const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// The content function of the timeline widget's declaration.
[[nodiscard]] platform::ui::View timelineWidgetView(const OrvelWidgetEntry& entry);

}  // namespace orvel
