#pragma once

// The two taps of the large timeline widget that choose the day it shows: the header button
// (back to today) and the day cells of its calendar. Both store or clear the page's selection
// (TimelineDaySelection.h) and reload "orvel.timeline"; neither tells the host app.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "intents/Services.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/IntentResult.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

struct ShowTimelineDayIntent {
  static constexpr std::string_view kTypeName = "ShowTimelineDayIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Show day", .openAppWhenRun = false, .isDiscoverable = false};

  // The day to show; none returns to today.
  std::optional<platform::foundation::Date> day;
  // The page key of the widget: its page's UUID text, or "all" without a page.
  std::optional<std::string> pageKey;

  ShowTimelineDayIntent() = default;
  ShowTimelineDayIntent(const std::optional<platform::foundation::Date>& day,
                        const std::optional<platform::foundation::Uuid>& page);

  static constexpr auto parameters() {
    using platform::appintents::DateKind;
    using platform::appintents::parameter;
    using I = ShowTimelineDayIntent;
    return std::tuple{parameter(&I::day, "day", "Day").askingFor(DateKind::dateAndTime),
                      parameter(&I::pageKey, "pageKey", "Page").requiringValue()};
  }

  // Saves the day (or clears it) for the page key at the present moment, then reloads
  // "orvel.timeline". Without a page key nothing is stored or reloaded. Always the empty result.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const ShowTimelineDayIntent&) const = default;
};

struct ShowTimelineCalendarDayIntent {
  static constexpr std::string_view kTypeName = "ShowTimelineCalendarDayIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Show day", .openAppWhenRun = false, .isDiscoverable = false};

  // A day stamp: the page key alone (back to today), or the page key, "|" and the day.
  std::optional<std::string> target;

  ShowTimelineCalendarDayIntent() = default;
  ShowTimelineCalendarDayIntent(const std::optional<platform::foundation::Date>& day,
                                const std::optional<platform::foundation::Uuid>& page);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&ShowTimelineCalendarDayIntent::target, "target", "Day").requiringValue()};
  }

  // A target that does not parse: nothing is stored or reloaded. Otherwise as
  // `ShowTimelineDayIntent` with the parsed key and day. Always the empty result.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const ShowTimelineCalendarDayIntent&) const = default;
};

}  // namespace orvel
