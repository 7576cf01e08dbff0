#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Environment.h"

namespace platform::foundation {

// The units whose interval `Calendar::dateInterval` finds.
enum class CalendarUnit { hour, day, weekOfYear, month };

// The components `Calendar::component` reads.
enum class CalendarComponent { year, month, day, weekday, hour, minute };

// Components of a moment on the wall clock. Weekdays count 1 (Sunday) to 7 (Saturday).
struct DateComponents {
  std::optional<std::int64_t> year;
  std::optional<std::int64_t> month;
  std::optional<std::int64_t> day;
  std::optional<std::int64_t> weekday;
  std::optional<std::int64_t> hour;
  std::optional<std::int64_t> minute;

  bool operator==(const DateComponents&) const = default;
};

// A Gregorian calendar in one time zone and locale: an immutable value, cheap to copy and safe to
// use from any thread. Every operation states how it treats wall-clock times that a clock change
// skips or repeats instead of leaning on library defaults:
// - a day starts at midnight; when midnight is skipped, at the end of the gap; when it is
//   repeated, at its first occurrence;
// - adding days keeps the wall clock; a skipped wall time moves forward by the length of the gap,
//   a repeated one takes its first occurrence;
// - setting an hour takes the next existing time and the first of a repeated hour.
// Operations give none for moments outside about 100,000 years around 1970 or not finite.
class Calendar {
 public:
  // A calendar in the time zone `timeZoneId` (an IANA name such as "Europe/Berlin"; an unknown
  // name gives UTC) and the locale `localeId` ("de_DE", "en-US"; empty, or a text that names no
  // language, gives "en_US_POSIX").
  Calendar(std::string_view timeZoneId, std::string_view localeId);

  // The user's calendar: the time zone from TZ (an IANA name, optionally after ":"; empty means
  // UTC), else the system's zone; the locale from the first set of LC_ALL, LC_TIME and LANG.
  [[nodiscard]] static Calendar current(const EnvironmentLookup& environment);
  [[nodiscard]] static Calendar current();
  // Whether the TZ value `value` names a zone that `current` understands (rather than taking
  // UTC in its place): an empty value means UTC and is understood; POSIX rules such as "CST-8"
  // are not.
  [[nodiscard]] static bool understandsTimeZoneSetting(std::string_view value);

  // A copy whose weeks start on `weekday` (1 Sunday to 7 Saturday). Other values keep the
  // locale's first weekday.
  [[nodiscard]] Calendar withFirstWeekday(std::int64_t weekday) const;

  [[nodiscard]] const std::string& timeZoneId() const;
  [[nodiscard]] const std::string& localeId() const;
  [[nodiscard]] std::int64_t firstWeekday() const;

  [[nodiscard]] std::optional<Date> startOfDay(Date date) const;
  // The start of the calendar day after the one that contains `date`. On a day whose midnight is
  // skipped, that is the end of the gap.
  [[nodiscard]] std::optional<Date> startOfNextDay(Date date) const;
  // `date` moved by `days` calendar days on the wall clock (none beyond the supported range).
  [[nodiscard]] std::optional<Date> addingDays(Date date, std::int64_t days) const;
  // `date` moved by `months` calendar months, keeping the wall clock: the day of the month is
  // kept when the target month has it, else the target month's last day; a skipped or repeated
  // wall time is resolved as for `addingDays`. None beyond the supported range.
  [[nodiscard]] std::optional<Date> addingMonths(Date date, std::int64_t months) const;
  // `date` moved by `hours` hours of elapsed time.
  [[nodiscard]] std::optional<Date> addingHours(Date date, std::int64_t hours) const;
  // `hour`:00:00 on the day of `day`; none for an hour outside 0 to 23.
  [[nodiscard]] std::optional<Date> settingHour(std::int64_t hour, Date day) const;
  // The moment at the given wall-clock time; none when a component is out of its range (month 1
  // to 12, day within the month, hour 0 to 23, minute 0 to 59). Skipped and repeated wall times
  // are resolved as for `addingDays`.
  [[nodiscard]] std::optional<Date> dateFromComponents(std::int64_t year, std::int64_t month,
                                                       std::int64_t day, std::int64_t hour = 0,
                                                       std::int64_t minute = 0) const;

  // The hour, day, week or month that contains `date`; it includes its start and excludes its
  // end. Weeks begin on the first weekday.
  [[nodiscard]] std::optional<DateInterval> dateInterval(CalendarUnit unit, Date date) const;
  // The number of days of the month that contains `date` (its days run from 1 to that number).
  [[nodiscard]] std::optional<std::int64_t> daysInMonth(Date date) const;

  [[nodiscard]] std::optional<std::int64_t> component(CalendarComponent component, Date date) const;
  [[nodiscard]] DateComponents dateComponents(Date date) const;
  [[nodiscard]] bool isSameDay(Date a, Date b) const;

  // Weekday names of the locale, Sunday first whatever the first weekday.
  [[nodiscard]] std::vector<std::string> shortStandaloneWeekdaySymbols() const;
  [[nodiscard]] std::vector<std::string> veryShortWeekdaySymbols() const;

 private:
  struct State;
  struct WallTime;
  enum class SkippedTime { nextValid, shiftedByGap };
  // Reading the length of the month costs as much as reading all the rest.
  enum class MonthLength { skip, read };

  explicit Calendar(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  [[nodiscard]] std::optional<WallTime> wallTime(Date date,
                                                 MonthLength monthLength = MonthLength::skip) const;
  [[nodiscard]] std::optional<Date> resolve(std::int64_t julianDay, std::int64_t millisInDay,
                                            SkippedTime skipped) const;
  [[nodiscard]] std::optional<DateInterval> hourInterval(Date date) const;
  // The Julian day of the first day of the month and the month's length; none for a year
  // outside the supported range.
  [[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> monthDays(
      std::int64_t year, std::int64_t month) const;

  std::shared_ptr<const State> state_;
};

}  // namespace platform::foundation
