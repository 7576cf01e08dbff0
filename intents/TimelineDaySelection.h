#pragma once

// The day shown by the large timeline widget instead of today, per page, for a while after a
// tap on its calendar: kept in the shared defaults because a widget has no state of its own.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/Uuid.h"

namespace orvel::TimelineDaySelection {

// The shared-defaults key of the map from page key to selection, stored as JSON data.
inline constexpr std::string_view kDefaultsKey = "orvel.widgets.timelineSelection.v1";
// A selection is honoured for this many seconds after it was made.
inline constexpr double kFreshSeconds = 600.0;
// The page key of a widget that shows no page. The all-pages identifier has a key of its own,
// its UUID text.
inline constexpr std::string_view kNoPageKey = "all";

struct Value {
  // The day the widget passed, unchanged.
  platform::foundation::Date day{};
  // When the choice was made.
  platform::foundation::Date selectedAt{};

  bool operator==(const Value&) const = default;
};

void from_json(const nlohmann::json& j, Value& out);
void to_json(nlohmann::json& j, const Value& value);

using Selections = std::map<std::string, Value>;

// The page UUID in upper case, or "all" without a page.
[[nodiscard]] std::string pageKey(const std::optional<platform::foundation::Uuid>& page);

// The stored map; empty without shared defaults, without a value, when it does not decode or when
// it is larger than `kMaxRecordBytes` (the next save replaces it).
[[nodiscard]] Selections storedTimelineDaySelections(const platform::foundation::AppGroup& group);

// The stored selection of the page's key, whether fresh or not.
[[nodiscard]] std::optional<Value> timelineSelection(
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::AppGroup& group);

// Drops every entry that is no longer fresh at `now`, then stores `day` for `key` (made at
// `now`), or removes the key's entry when there is no day. Nothing is stored without shared
// defaults; when the map cannot be encoded (a day that is no finite number) the stored value is
// left as it was. The read, change and write hold a lock file of the key's own, so two taps in
// two processes cannot lose one of them. Gives the write's error, which fails nothing: the widget
// simply shows today.
[[nodiscard]] platform::foundation::Status saveTimelineSelection(
    const std::optional<platform::foundation::Date>& day, std::string_view key,
    platform::foundation::Date now, const platform::foundation::AppGroup& group);

// Fresh while `now` is strictly earlier than `selectedAt` plus 600 seconds.
[[nodiscard]] bool isSelectionFresh(const Value& value, platform::foundation::Date now);

// The target of a calendar day cell: the key alone (back to today), or the key, "|" and the
// day's seconds since 2001-01-01 UTC as the shortest decimal text that reads back to the same
// number, with at least one fraction digit ("all|762480000.0"). The text never depends on the
// locale. A day that is no finite number gives a stamp that `parseDayStamp` refuses.
[[nodiscard]] std::string appendingDayStamp(std::string_view key,
                                            const std::optional<platform::foundation::Date>& day);

struct ParsedDayStamp {
  std::string key;
  std::optional<platform::foundation::Date> day;
  bool operator==(const ParsedDayStamp&) const = default;
};

// Splits a day stamp at its last "|". No "|": the whole text is the key and there is no day
// (nothing for the empty text). Otherwise the key before it must not be empty and the text after
// it must be a finite decimal number in full: no spaces, no hexadecimal, no sign "+", whatever
// the locale. Anything else gives nothing.
[[nodiscard]] std::optional<ParsedDayStamp> parseDayStamp(std::string_view text);

}  // namespace orvel::TimelineDaySelection
