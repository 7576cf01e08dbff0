#pragma once

// The tap-reload marker: which widget kinds need one more reload 4 seconds after a to-do or
// step was ticked in a widget, kept in the app group's shared defaults so that whichever comes
// first (the delayed task of the tap, or the next timeline request of a widget) reloads them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/widgetkit/WidgetCenter.h"

namespace orvel::OrvelWidgetTapReload {

// The shared-defaults key of the marker; its value is the JSON of one `Pending`, as data.
inline constexpr std::string_view kDefaultsKey = "orvel.widget.tapReload.pending.v1";
// A marker is due this many seconds after its `tappedAt`.
inline constexpr double kDelaySeconds = 4.0;

struct Pending {
  // Sorted ascending, without repeats.
  std::vector<std::string> kinds;
  // The latest tap that contributed.
  platform::foundation::Date tappedAt;

  // At or after `tappedAt` plus 4 seconds; also when `tappedAt` lies more than 4 seconds after
  // `now` (a tap at a later moment, or a clock set back since the tap), which would otherwise
  // not come due until the clock caught up and would keep every later tap's reload waiting.
  [[nodiscard]] bool isDue(platform::foundation::Date now) const;

  bool operator==(const Pending&) const = default;
};

void from_json(const nlohmann::json& j, Pending& out);
void to_json(nlohmann::json& j, const Pending& value);

// Merges `kinds` at `tapMoment` into the stored marker (or stores a new one). Nothing happens
// for an empty list or missing defaults; a marker that cannot be encoded clears the key. Gives
// the write's (or the removal's) error, which nothing depends on: the marker only hastens a
// reload that the widgets' own timelines bring in any case.
[[nodiscard]] platform::foundation::Status markTapReloadPending(
    const std::vector<std::string>& kinds, platform::foundation::Date tapMoment,
    const std::optional<platform::foundation::SharedDefaults>& defaults);

// The stored marker; absent when there is none, it does not decode or it is larger than
// `kMaxRecordBytes` (it is left in place, for the next mark to replace).
[[nodiscard]] std::optional<Pending> loadPending(
    const platform::foundation::SharedDefaults& defaults);

// The union of the kinds, sorted, without repeats, and the later of the two tap moments (the
// new one when equal).
[[nodiscard]] Pending mergedPending(const Pending& stored, const std::vector<std::string>& kinds,
                                    platform::foundation::Date tapMoment);

// When the stored marker is due at `now`: removes it and returns its kinds in stored order.
// Otherwise (no defaults, no marker, not yet due) returns nothing and leaves the marker.
[[nodiscard]] std::vector<std::string> consumeDueKinds(
    platform::foundation::Date now,
    const std::optional<platform::foundation::SharedDefaults>& defaults);

}  // namespace orvel::OrvelWidgetTapReload
