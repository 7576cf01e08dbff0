#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Calendar.h"

namespace platform::foundation {

// The units a duration is written in, largest first. A unit left out passes its time on to the
// next smaller one that is in; time below the smallest unit in is dropped, never rounded up.
struct DurationUnits {
  bool hour = false;
  bool minute = false;
  bool second = false;

  bool operator==(const DurationUnits&) const = default;
};

// How unit names are written: abbreviated as in "1h 1m" and "59s", full as in "1 hour, 1 minute".
enum class DurationStyle { abbreviated, full };

// Writes a number of seconds as hours, minutes and seconds in a calendar's locale, leaving out
// every unit whose count is zero. A formatter is an immutable value; copies share one ICU
// formatter behind a lock, so any thread may use it. ICU's unit formatters are costly to build, so
// each style is built once per locale and kept.
class DurationFormatter {
 public:
  [[nodiscard]] static DurationFormatter make(const Calendar& calendar, DurationUnits units,
                                              DurationStyle style);

  // The text of `seconds`, for example "1h 2m 5s" or "1 hour, 2 minutes, 5 seconds" for 3725 with
  // all three units. A duration whose every unit is zero reads as zero of the smallest unit
  // ("0s"). None for a duration that is negative or not finite, when no unit is allowed, and
  // when ICU cannot write the text.
  [[nodiscard]] std::optional<std::string> string(double seconds) const;

 private:
  struct State;
  [[nodiscard]] static std::shared_ptr<const State> cachedState(const std::string& localeId,
                                                                DurationStyle style);
  DurationFormatter(std::shared_ptr<const State> state, DurationUnits units)
      : state_(std::move(state)), units_(units) {}

  std::shared_ptr<const State> state_;
  DurationUnits units_;
};

}  // namespace platform::foundation
