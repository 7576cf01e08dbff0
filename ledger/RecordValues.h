#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"

// What a quick-log template's records add up to on one day. A day is any moment of it and means
// the calendar day (midnight to midnight in the calendar's time zone), not the ledger day. Text
// comparisons are exact; a record without `inputMode` passes every input-mode test.
namespace orvel {

// The template's records in stored order: those naming it by `templateID`, and for a built-in
// template those without `templateID` of its `kind`.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickRecord> recordsOfTemplate(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate);

// The template's records that occurred on the calendar day of `day`.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickRecord> recordsOfTemplateOnDay(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar);

// The whole seconds the template's timer ran on the calendar day of `day`: each record's time
// intervals cut to the day (the running stretch of the snapshot's timer, up to the clock's now or
// its countdown end, counts as one more), or its `durationSeconds` on its own day when it has no
// intervals. Each record's sum is cut to whole seconds; the total saturates.
[[nodiscard]] std::int64_t timerSecondsOnDay(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar,
    const platform::foundation::Clock& clock);

// The day's records with a finite number of the template's meaning ("current" when absent) and
// unit (empty when absent), in number mode or without a mode.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::QuickRecord> numberRecordsOnDay(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar);

// The sum of those numbers; 0 without any.
[[nodiscard]] double numberTotal(const OrvelWidgetSnapshot& snapshot,
                                 const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                                 platform::foundation::Date day,
                                 const platform::foundation::Calendar& calendar);

// The latest of those numbers (of equal moments the first stored). Not the template's own
// `latestNumberValue`, which the host app fills.
[[nodiscard]] std::optional<double> latestNumberValue(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar);

// The day's latest record in rating mode (or without a mode) that has a rating or a rating name.
[[nodiscard]] std::optional<OrvelWidgetSnapshot::QuickRecord> latestRatingRecord(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar);

// The day's latest record in note mode (or without a mode).
[[nodiscard]] std::optional<OrvelWidgetSnapshot::QuickRecord> latestNoteRecord(
    const OrvelWidgetSnapshot& snapshot, const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
    platform::foundation::Date day, const platform::foundation::Calendar& calendar);

}  // namespace orvel
