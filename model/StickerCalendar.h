#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/OrvelStickerCalendarSelection.h"
#include "model/OrvelStickerCalendarSummary.h"
#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/foundation/Uuid.h"

// What the sticker calendar widget reads: one template's days of a month, the month it shows
// (never one after the current month), the template it shows when none is configured, the link
// of a day, and the month choice kept in the shared defaults.
namespace orvel {

// The summary's days of the template whose `date` lies in the month of `date` (same year and
// month in the calendar's time zone), in summary order.
[[nodiscard]] std::vector<OrvelStickerCalendarSummary::Day> stickerDays(
    const OrvelStickerCalendarSummary& summary, const platform::foundation::Uuid& templateID,
    platform::foundation::Date date, const platform::foundation::Calendar& calendar);

// The start of the month the widget shows: that of the choice's month when it is not after the
// current one, else the current month's start (now itself when the calendar gives no month).
[[nodiscard]] platform::foundation::Date displayedStickerMonth(
    const std::optional<OrvelStickerCalendarSelection::Value>& choice,
    platform::foundation::Date now, const platform::foundation::Calendar& calendar);

// The first built-in template of kind "note", else the first template in input mode "note".
[[nodiscard]] std::optional<snapshot::QuickTemplate> defaultStickerTemplate(
    const std::vector<snapshot::QuickTemplate>& templates);

// The choice to store when the user asks for the month of `requestedMonth` at `now`: its month
// start, chosen now. None when the request lies after the start of the current month.
[[nodiscard]] std::optional<OrvelStickerCalendarSelection::Value> stickerMonthChoice(
    platform::foundation::Date requestedMonth, platform::foundation::Date now,
    const platform::foundation::Calendar& calendar);

// Writes the choice under the template's key, replacing an earlier one. A choice that does not
// encode (a moment that is not finite) removes the key instead.
[[nodiscard]] platform::foundation::Status storeStickerMonthChoice(
    const platform::foundation::SharedDefaults& defaults,
    const platform::foundation::Uuid& templateID,
    const OrvelStickerCalendarSelection::Value& choice);

// The template's stored choice when it decodes and is fresh at `now`; none without defaults, and
// none for a value larger than `kMaxRecordBytes`.
[[nodiscard]] std::optional<OrvelStickerCalendarSelection::Value> freshStickerMonthChoice(
    const std::optional<platform::foundation::SharedDefaults>& defaults,
    const platform::foundation::Uuid& templateID, platform::foundation::Date now);

}  // namespace orvel
