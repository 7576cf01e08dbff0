/*
 * Does calendar arithmetic by reading a moment as a local Julian day and the milliseconds of that
 * day, changing these whole numbers, and turning them back into a moment through ICU. `wallTime`
 * does the reading and `resolve` the writing, so operations on days, weeks and months never add
 * fixed spans of 24 hours. Hour intervals and added hours work on elapsed time instead, because a
 * repeated hour has two moments for one wall time. Copies of a `Calendar` share one constant
 * `State`, whose ICU prototype is cloned under a lock whenever a calculation needs a calendar.
 */
#include "platform/foundation/Calendar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <mutex>

#include <unicode/basictz.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unistd.h>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/foundation/IcuText.h"

namespace platform::foundation {
namespace {

constexpr std::int64_t kMillisPerHour = 3'600'000;
constexpr std::int64_t kMillisPerDay = kSecondsPerDay * 1000;
// ICU's Julian day of 1970-01-01, and the supported span of about 100,000 years either side.
constexpr std::int64_t kUnixEpochJulianDay = 2'440'588;
// 100,000 Gregorian years of 365.2425 days. Julian days within this span stay below 39 million in
// size, so they fit the `int32_t` fields ICU takes.
constexpr std::int64_t kSupportedDays = 36'524'250;
constexpr std::int64_t kMinJulianDay = kUnixEpochJulianDay - kSupportedDays;
constexpr std::int64_t kMaxJulianDay = kUnixEpochJulianDay + kSupportedDays;
// One day short of the span: the local day can differ by one from the UTC day, and the Julian day
// read by `wallTime` must still lie within the limits that `resolve` checks.
constexpr double kMaxAbsoluteMillis = static_cast<double>(kSupportedDays - 1) * kMillisPerDay;

// ":/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin", and ":" alone gives "UTC". Whether
// the zone exists is not checked here; the callers do that through ICU.
std::string timeZoneIdFromTzVariable(std::string_view value) {
  if (!value.empty() && value.front() == ':') value.remove_prefix(1);
  if (value.empty()) return "UTC";
  // A path into the zone database names the zone by its tail; the path itself is never opened.
  if (const std::size_t at = value.rfind("zoneinfo/"); at != std::string_view::npos) {
    value.remove_prefix(at + 9);
  }
  return std::string(value);
}

std::string systemTimeZoneId() {
  std::array<char, 512> buffer{};
  const ssize_t length = ::readlink("/etc/localtime", buffer.data(), buffer.size() - 1);
  if (length > 0) {
    // `readlink` writes no terminating zero, so the view takes its length from the result. A
    // failed call, as for a regular file, gives -1 and leads on to /etc/timezone.
    const std::string_view target(buffer.data(), static_cast<std::size_t>(length));
    if (const std::size_t at = target.rfind("zoneinfo/"); at != std::string_view::npos) {
      return std::string(target.substr(at + 9));
    }
  }
  std::ifstream file("/etc/timezone");
  std::string line;
  if (std::getline(file, line)) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!line.empty()) return line;
  }
  return "UTC";
}

std::unique_ptr<icu::TimeZone> makeTimeZone(std::string_view id) {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(fromUtf8(id)));
  // ICU answers an unknown id with a special "unknown" zone, not with null, so the result has to
  // be compared with it. Putting UTC in its place makes the calendar report a real zone id.
  if (!zone || *zone == icu::TimeZone::getUnknown()) {
    zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
  }
  return zone;
}

icu::Locale makeLocale(std::string_view id) {
  if (id.empty()) return icu::Locale("en_US_POSIX");
  icu::Locale locale(std::string(id).c_str());
  const std::string_view language = locale.getLanguage();
  // `all_of` is true for an empty range, so the length test below is what rejects a locale without
  // a language. The view points into `locale` and must not outlive it.
  const bool letters = std::all_of(language.begin(), language.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c));
  });
  if (locale.isBogus() || language.size() < 2 || !letters) return icu::Locale("en_US_POSIX");
  return locale;
}

int32_t offsetAt(const icu::TimeZone& zone, double unixMillis) {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  // `false` says that the time is UTC and not local, which makes the answer unambiguous even in a
  // repeated hour. The sum of both parts is the whole offset from UTC in milliseconds.
  zone.getOffset(unixMillis, false, raw, dst, status);
  return raw + dst;
}

// A locale's names never change; they are read once per locale and kind (the limit bounds what
// a caller going through many locales keeps).
std::vector<std::string> weekdaySymbols(const std::string& localeId,
                                        icu::DateFormatSymbols::DtContextType context,
                                        icu::DateFormatSymbols::DtWidthType width) {
  // Shared by all calendars in the process, so the key has to hold everything the names depend on:
  // locale, context and width.
  static CountLimitedCache<std::vector<std::string>> names(16);
  const std::string kind = std::to_string(context) + " " + std::to_string(width);
  // The result is copied while the temporary pointer still holds the list, so another thread may
  // drop the entry from the cache meanwhile.
  return *names.object(cacheKey({localeId, kind}), [&] {
    auto result = std::make_shared<std::vector<std::string>>();
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(makeLocale(localeId), "gregorian", status);
    // An empty list, never null, because the result is dereferenced above. It is cached like any
    // other.
    if (U_FAILURE(status)) return std::shared_ptr<const std::vector<std::string>>(result);
    int32_t count = 0;
    const icu::UnicodeString* read = symbols.getWeekdays(count, context, width);
    // ICU's list is indexed by weekday number and leaves index 0 empty.
    for (int32_t i = 1; i < count && i <= 7; ++i) result->push_back(toUtf8(read[i]));
    return std::shared_ptr<const std::vector<std::string>>(result);
  });
}

}  // namespace

// What copies of a `Calendar` share. It is filled completely before it becomes `const State`; a
// changed setting needs a new `State`, or every copy would change with it.
struct Calendar::State {
  std::string timeZoneId;
  std::string localeId;
  std::int64_t firstWeekday = 1;
  std::unique_ptr<icu::Calendar> prototype;
  // ICU calendars are not safe to share between threads; each operation works on its own clone.
  mutable std::mutex mutex;

  // The lock is held only for the copying. The caller owns the clone alone and can set fields on
  // it without locking.
  [[nodiscard]] std::unique_ptr<icu::Calendar> clone() const {
    const std::lock_guard lock(mutex);
    return std::unique_ptr<icu::Calendar>(prototype->clone());
  }
};

// A moment read on the wall clock.
struct Calendar::WallTime {
  std::int64_t julianDay = 0;
  // Read from the clock, not elapsed since midnight: at 3:00, just after a jump from 2:00, this is
  // 10,800,000 although only two hours have passed.
  std::int64_t millisInDay = 0;
  DateComponents components;
  std::int64_t daysInMonth = 0;  // read only on request
  double unixMillis = 0;         // whole milliseconds the fields were read from
  double fraction = 0;           // what `unixMillis` dropped from the moment
};

Calendar::Calendar(std::string_view timeZoneId, std::string_view localeId) {
  auto state = std::make_shared<State>();
  std::unique_ptr<icu::TimeZone> zone = makeTimeZone(timeZoneId);
  icu::UnicodeString zoneId;
  // Taken from the zone really in use, so an unknown name is reported as "UTC". It must be read
  // before `zone` is released to the calendar below.
  state->timeZoneId = toUtf8(zone->getID(zoneId));
  const icu::Locale locale = makeLocale(localeId);
  state->localeId = locale.getName();
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(zone.release(), locale, status);
  if (U_FAILURE(status)) {
    // ICU calls do nothing when handed a failed status, so it is reset before the second attempt.
    status = U_ZERO_ERROR;
    calendar = std::make_unique<icu::GregorianCalendar>(makeTimeZone("UTC").release(),
                                                        icu::Locale("en_US_POSIX"), status);
  }
  // ICU applies the option for skipped wall times only to lenient calendars; a strict one reports
  // an error instead. Clones inherit these settings.
  calendar->setLenient(true);
  calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
  status = U_ZERO_ERROR;
  state->firstWeekday = calendar->getFirstDayOfWeek(status);
  state->prototype = std::move(calendar);
  state_ = std::move(state);
}

Calendar Calendar::current(const EnvironmentLookup& environment) {
  // A TZ that is set but empty means UTC, while an unset one leads to the system's zone, so the
  // two cases must stay apart.
  const std::optional<std::string> tz = environment("TZ");
  const std::string zone = tz ? timeZoneIdFromTzVariable(*tz) : systemTimeZoneId();
  const std::optional<std::string> localeValue =
      firstSetVariable(environment, {"LC_ALL", "LC_TIME", "LANG"});
  const std::string locale =
      posixLocaleIdentifier(localeValue.value_or("")).value_or("en_US_POSIX");
  return Calendar(zone, locale);
}

Calendar Calendar::current() { return current(processEnvironment()); }

bool Calendar::understandsTimeZoneSetting(std::string_view value) {
  // Asks ICU directly, since `makeTimeZone` would replace an unknown zone with UTC and hide the
  // difference.
  const std::unique_ptr<icu::TimeZone> zone(
      icu::TimeZone::createTimeZone(fromUtf8(timeZoneIdFromTzVariable(value))));
  return zone && *zone != icu::TimeZone::getUnknown();
}

Calendar Calendar::withFirstWeekday(std::int64_t weekday) const {
  if (weekday < 1 || weekday > 7 || weekday == state_->firstWeekday) return *this;
  auto state = std::make_shared<State>();
  state->timeZoneId = state_->timeZoneId;
  state->localeId = state_->localeId;
  state->firstWeekday = weekday;
  state->prototype = state_->clone();
  state->prototype->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekday));
  return Calendar(std::shared_ptr<const State>(std::move(state)));
}

const std::string& Calendar::timeZoneId() const { return state_->timeZoneId; }
const std::string& Calendar::localeId() const { return state_->localeId; }
std::int64_t Calendar::firstWeekday() const { return state_->firstWeekday; }

std::optional<Calendar::WallTime> Calendar::wallTime(Date date, MonthLength monthLength) const {
  const double millis = date.unixMilliseconds();
  // The finite test is needed for NaN, which compares false with any limit and would pass the
  // second test.
  if (!std::isfinite(millis) || std::fabs(millis) > kMaxAbsoluteMillis) return std::nullopt;
  WallTime wall;
  // Rounding down keeps the fraction from 0 up to 1 before 1970 too: -0.25 becomes -1 and 0.75.
  // Operations that keep the wall clock add the fraction back at the end.
  wall.unixMillis = std::floor(millis);
  wall.fraction = millis - wall.unixMillis;
  const std::unique_ptr<icu::Calendar> calendar = state_->clone();
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(wall.unixMillis, status);
  const auto field = [&](UCalendarDateFields f) -> std::int64_t {
    return calendar->get(f, status);
  };
  wall.julianDay = field(UCAL_JULIAN_DAY);
  wall.millisInDay = field(UCAL_MILLISECONDS_IN_DAY);
  // The extended year runs on through zero (1 BC is 0, 2 BC is -1), which lets `addingMonths`
  // count across it. ICU numbers months from 0, hence the 1 added.
  wall.components = DateComponents{.year = field(UCAL_EXTENDED_YEAR),
                                   .month = field(UCAL_MONTH) + 1,
                                   .day = field(UCAL_DATE),
                                   .weekday = field(UCAL_DAY_OF_WEEK),
                                   .hour = field(UCAL_HOUR_OF_DAY),
                                   .minute = field(UCAL_MINUTE)};
  if (monthLength == MonthLength::read) {
    wall.daysInMonth = calendar->getActualMaximum(UCAL_DATE, status);
  }
  // One status passes through all the reads above and stays failed after the first error, so a
  // single check covers them.
  if (U_FAILURE(status)) return std::nullopt;
  return wall;
}

// With a gap from 2:00 to 3:00, a wall time of 2:30 becomes 3:00 under `nextValid` and 3:30 under
// `shiftedByGap`. The range check comes before the casts to `int32_t`, which could otherwise
// change the value.
std::optional<Date> Calendar::resolve(std::int64_t julianDay, std::int64_t millisInDay,
                                      SkippedTime skipped) const {
  if (julianDay < kMinJulianDay || julianDay > kMaxJulianDay) return std::nullopt;
  const std::unique_ptr<icu::Calendar> calendar = state_->clone();
  calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  // ICU's "last" reads a skipped wall time with the offset from before the change, which moves
  // it forward by the length of the gap; "next valid" puts it at the end of the gap.
  calendar->setSkippedWallTimeOption(skipped == SkippedTime::nextValid ? UCAL_WALLTIME_NEXT_VALID
                                                                       : UCAL_WALLTIME_LAST);
  // Drops the fields and time the clone brought along, so that only the two fields set below
  // decide the moment.
  calendar->clear();
  calendar->set(UCAL_JULIAN_DAY, static_cast<int32_t>(julianDay));
  calendar->set(UCAL_MILLISECONDS_IN_DAY, static_cast<int32_t>(millisInDay));
  UErrorCode status = U_ZERO_ERROR;
  const UDate millis = calendar->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return Date::fromUnixMilliseconds(millis);
}

std::optional<Date> Calendar::startOfDay(Date date) const {
  const std::optional<WallTime> wall = wallTime(date);
  if (!wall) return std::nullopt;
  // Subtracting `millisInDay` from the moment would miss midnight after a clock change: at noon on
  // a day that lost an hour, it would land on 23:00 of the day before.
  return resolve(wall->julianDay, 0, SkippedTime::nextValid);
}

std::optional<Date> Calendar::startOfNextDay(Date date) const {
  const std::optional<WallTime> wall = wallTime(date);
  if (!wall) return std::nullopt;
  return resolve(wall->julianDay + 1, 0, SkippedTime::nextValid);
}

std::optional<Date> Calendar::addingDays(Date date, std::int64_t days) const {
  const std::optional<WallTime> wall = wallTime(date);
  if (!wall) return std::nullopt;
  // Returned untouched, because `resolve` would move a moment in the second pass of a repeated
  // hour to the first. A moment out of range has already given none.
  if (days == 0) return date;
  // Compared this way round so that no huge count can overflow.
  if (days > kMaxJulianDay - wall->julianDay || days < kMinJulianDay - wall->julianDay) {
    return std::nullopt;
  }
  const std::optional<Date> moved =
      resolve(wall->julianDay + days, wall->millisInDay, SkippedTime::shiftedByGap);
  if (!moved) return std::nullopt;
  return Date::fromUnixMilliseconds(moved->unixMilliseconds() + wall->fraction);
}

std::optional<Date> Calendar::addingHours(Date date, std::int64_t hours) const {
  if (!wallTime(date)) return std::nullopt;
  // The conversion to double comes before the multiplication, so a huge count cannot overflow; it
  // gives a moment that the next check rejects. Both `wallTime` calls serve only as range checks.
  const Date moved = date + static_cast<double>(hours) * 3600.0;
  if (!wallTime(moved)) return std::nullopt;
  return moved;
}

std::optional<Date> Calendar::settingHour(std::int64_t hour, Date day) const {
  if (hour < 0 || hour > 23) return std::nullopt;
  const std::optional<WallTime> wall = wallTime(day);
  if (!wall) return std::nullopt;
  // Two hours can give the same moment: when 2:00 to 3:00 is skipped, hours 2 and 3 both give
  // 3:00.
  return resolve(wall->julianDay, hour * kMillisPerHour, SkippedTime::nextValid);
}

std::optional<std::pair<std::int64_t, std::int64_t>> Calendar::monthDays(std::int64_t year,
                                                                         std::int64_t month) const {
  // Keeps the year well inside `int32_t`. The lower end reaches back further than the supported
  // days, so callers still depend on `resolve` to reject such a month.
  constexpr std::int64_t kMaxYear = 99'999;
  if (year < -kMaxYear || year > kMaxYear || month < 1 || month > 12) return std::nullopt;
  const std::unique_ptr<icu::Calendar> calendar = state_->clone();
  calendar->clear();
  calendar->set(UCAL_EXTENDED_YEAR, static_cast<int32_t>(year));
  calendar->set(UCAL_MONTH, static_cast<int32_t>(month - 1));
  calendar->set(UCAL_DATE, 1);
  // ICU computes a moment from the fields and reads the Julian day back from it; noon keeps that
  // clear of clock changes around midnight.
  calendar->set(UCAL_HOUR_OF_DAY, 12);
  UErrorCode status = U_ZERO_ERROR;
  const std::int64_t firstJulianDay = calendar->get(UCAL_JULIAN_DAY, status);
  const std::int64_t monthLength = calendar->getActualMaximum(UCAL_DATE, status);
  if (U_FAILURE(status)) return std::nullopt;
  return std::pair{firstJulianDay, monthLength};
}

std::optional<Date> Calendar::dateFromComponents(std::int64_t year, std::int64_t month,
                                                 std::int64_t day, std::int64_t hour,
                                                 std::int64_t minute) const {
  if (day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  const auto days = monthDays(year, month);
  // The lenient calendar would roll 30 February over into March, so the day is compared with the
  // real length of the month. `monthDays` has checked year and month.
  if (!days || day > days->second) return std::nullopt;
  return resolve(days->first + day - 1, hour * kMillisPerHour + minute * 60'000,
                 SkippedTime::shiftedByGap);
}

std::optional<Date> Calendar::addingMonths(Date date, std::int64_t months) const {
  const std::optional<WallTime> wall = wallTime(date);
  if (!wall) return std::nullopt;
  if (months == 0) return date;
  // Far beyond the supported years either way; checked before any arithmetic can overflow.
  constexpr std::int64_t kMaxMonths = 2'400'000;
  if (months > kMaxMonths || months < -kMaxMonths) return std::nullopt;
  // Counts months from January of year 0. Two months before January 2024 is 24,288 - 2 = 24,286,
  // which splits into year 2023 and month 11.
  const std::int64_t index = *wall->components.year * 12 + (*wall->components.month - 1) + months;
  // Division rounds toward zero, so negative counts are rounded down by hand: -1 gives year -1 and
  // month 12, where plain division would give year 0 and month 0.
  const std::int64_t year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  const auto days = monthDays(year, index - year * 12 + 1);
  if (!days) return std::nullopt;
  // 31 January plus one month gives 28 or 29 February. The original day is then lost, so adding
  // one month twice can differ from adding two at once.
  const std::int64_t day = std::min(*wall->components.day, days->second);
  const std::optional<Date> moved =
      resolve(days->first + day - 1, wall->millisInDay, SkippedTime::shiftedByGap);
  if (!moved) return std::nullopt;
  return Date::fromUnixMilliseconds(moved->unixMilliseconds() + wall->fraction);
}

std::optional<DateInterval> Calendar::hourInterval(Date date) const {
  const std::optional<WallTime> wall = wallTime(date);
  if (!wall) return std::nullopt;
  // Steps back in elapsed time, which keeps the two passes of a repeated hour apart. `end` must be
  // computed before `start` may be moved to a clock change.
  double start = wall->unixMillis - static_cast<double>(wall->millisInDay % kMillisPerHour);
  double end = start + static_cast<double>(kMillisPerHour);
  // A change of offset inside the hour (one that is not a whole hour, or not on the hour) cuts
  // the hour at the change, so the interval still holds the moment.
  const std::unique_ptr<icu::Calendar> calendar = state_->clone();
  // The zone belongs to the clone, so `calendar` has to live as long as this reference.
  const icu::TimeZone& zone = calendar->getTimeZone();
  const int32_t offset = offsetAt(zone, wall->unixMillis);
  if (const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(&zone)) {
    icu::TimeZoneTransition transition;
    // When clocks go back from 2:00 to 1:30, the second 1:45 minus 45 minutes lies before the
    // change; the interval then starts at the change and lasts 30 minutes. `true` includes a
    // change at the moment itself.
    if (offsetAt(zone, start) != offset &&
        basic->getPreviousTransition(wall->unixMillis, true, transition)) {
      start = transition.getTime();
    }
    // Tests the last millisecond inside the hour, because a change exactly at `end` does not
    // shorten it.
    if (offsetAt(zone, end - 1) != offset &&
        basic->getNextTransition(wall->unixMillis, false, transition)) {
      end = transition.getTime();
    }
  }
  return DateInterval{.start = Date::fromUnixMilliseconds(start), .duration = (end - start) / 1000};
}

std::optional<DateInterval> Calendar::dateInterval(CalendarUnit unit, Date date) const {
  // Hours skip the path through `resolve`, which would answer the second pass of a repeated hour
  // with the first.
  if (unit == CalendarUnit::hour) return hourInterval(date);
  const std::optional<WallTime> wall =
      wallTime(date, unit == CalendarUnit::month ? MonthLength::read : MonthLength::skip);
  if (!wall) return std::nullopt;
  std::int64_t firstDay = wall->julianDay;
  std::int64_t length = 1;
  switch (unit) {
    case CalendarUnit::hour:
    case CalendarUnit::day:
      break;
    case CalendarUnit::weekOfYear:
      // Days since the week began. For a Sunday (1) in a week starting on Monday (2) this is (1 -
      // 2 + 7) % 7 = 6; the added 7 keeps the difference from going negative.
      firstDay -= (*wall->components.weekday - state_->firstWeekday + 7) % 7;
      length = 7;
      break;
    case CalendarUnit::month:
      firstDay -= *wall->components.day - 1;
      length = wall->daysInMonth;
      break;
  }
  const std::optional<Date> start = resolve(firstDay, 0, SkippedTime::nextValid);
  // The end is resolved on its own and not derived from the length, so a day with a one-hour clock
  // change lasts 82,800 or 90,000 seconds.
  const std::optional<Date> end = resolve(firstDay + length, 0, SkippedTime::nextValid);
  if (!start || !end) return std::nullopt;
  return DateInterval{.start = *start, .duration = *end - *start};
}

std::optional<std::int64_t> Calendar::daysInMonth(Date date) const {
  const std::optional<WallTime> wall = wallTime(date, MonthLength::read);
  if (!wall) return std::nullopt;
  return wall->daysInMonth;
}

std::optional<std::int64_t> Calendar::component(CalendarComponent component, Date date) const {
  const DateComponents components = dateComponents(date);
  switch (component) {
    case CalendarComponent::year:
      return components.year;
    case CalendarComponent::month:
      return components.month;
    case CalendarComponent::day:
      return components.day;
    case CalendarComponent::weekday:
      return components.weekday;
    case CalendarComponent::hour:
      return components.hour;
    case CalendarComponent::minute:
      return components.minute;
  }
  return std::nullopt;
}

DateComponents Calendar::dateComponents(Date date) const {
  const std::optional<WallTime> wall = wallTime(date);
  // A moment out of range leaves every field unset, which is how `component` comes to return none
  // for it.
  return wall ? wall->components : DateComponents{};
}

bool Calendar::isSameDay(Date a, Date b) const {
  const std::optional<WallTime> first = wallTime(a);
  const std::optional<WallTime> second = wallTime(b);
  // False when either moment is out of range, even if both are equal.
  return first && second && first->julianDay == second->julianDay;
}

std::vector<std::string> Calendar::shortStandaloneWeekdaySymbols() const {
  return weekdaySymbols(state_->localeId, icu::DateFormatSymbols::STANDALONE,
                        icu::DateFormatSymbols::ABBREVIATED);
}

// Narrow names need not be unique (English has T for both Tuesday and Thursday), so they cannot
// serve as keys.
std::vector<std::string> Calendar::veryShortWeekdaySymbols() const {
  return weekdaySymbols(state_->localeId, icu::DateFormatSymbols::FORMAT,
                        icu::DateFormatSymbols::NARROW);
}

}  // namespace platform::foundation
