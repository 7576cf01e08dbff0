#pragma once

// The month arrows of the sticker calendar widget: they store the month to show for one
// template in the shared defaults (honoured for ten minutes) and reload "orvel.stickerCalendar".
// They tell the host app nothing.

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

struct ShowStickerCalendarMonthIntent {
  static constexpr std::string_view kTypeName = "ShowStickerCalendarMonthIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Show month", .openAppWhenRun = false, .isDiscoverable = false};

  // A moment inside the month to show.
  std::optional<platform::foundation::Date> month;
  // The template's UUID text.
  std::optional<std::string> recordID;

  ShowStickerCalendarMonthIntent() = default;
  // The template's identifier as its upper-case UUID text.
  ShowStickerCalendarMonthIntent(platform::foundation::Date month,
                                 const platform::foundation::Uuid& templateID);

  static constexpr auto parameters() {
    using platform::appintents::DateKind;
    using platform::appintents::parameter;
    using I = ShowStickerCalendarMonthIntent;
    return std::tuple{
        parameter(&I::month, "month", "Month").askingFor(DateKind::dateAndTime).requiringValue(),
        parameter(&I::recordID, "recordID", "Record").requiringValue()};
  }

  // Loads the snapshot; when `recordID` names one of its templates and `month` is not after the
  // start of the current month, stores that month's start chosen now under the template's key
  // and reloads "orvel.stickerCalendar" (also when the shared defaults cannot be opened). Any
  // other case stores and reloads nothing. Always the empty result.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const ShowStickerCalendarMonthIntent&) const = default;
};

}  // namespace orvel
