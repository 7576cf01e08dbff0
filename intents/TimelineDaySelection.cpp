/*
 * Keeps the chosen days of all pages as one encoded map in the shared defaults, and converts a key
 * and day to and from a single text. A save rewrites the whole map: it reads, drops stale entries,
 * changes one key and writes back. Loading neither prunes nor judges age, so a reader has to ask
 * `isSelectionFresh` itself.
 */
#include "intents/TimelineDaySelection.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

#include "model/ReadBounds.h"
#include "platform/darwin/FileLock.h"
#include "platform/foundation/Json.h"

namespace orvel::TimelineDaySelection {

using platform::foundation::AppGroup;
using platform::foundation::Date;
using platform::foundation::SharedDefaults;
using platform::foundation::Uuid;
using namespace platform::foundation::json;

namespace {

Selections decodedSelections(const SharedDefaults& defaults) {
  const auto bytes = defaults.data(kDefaultsKey, kMaxRecordBytes);
  if (!bytes) return {};
  auto decoded = decodeDocument<Selections>(*bytes);
  if (!decoded) return {};
  return std::move(*decoded);
}

}  // namespace

// The JSON library finds this pair through the namespace of `Value`, so both must stay outside the
// unnamed one. The two names are the stored format: renaming one makes maps already saved
// unreadable.
void from_json(const Json& j, Value& out) {
  required(j, "day", out.day);
  required(j, "selectedAt", out.selectedAt);
}

void to_json(Json& j, const Value& value) {
  put(j, "day", value.day);
  put(j, "selectedAt", value.selectedAt);
}

std::string pageKey(const std::optional<Uuid>& page) {
  return page ? page->uuidString() : std::string(kNoPageKey);
}

Selections storedTimelineDaySelections(const AppGroup& group) {
  const auto defaults = group.sharedDefaults();
  if (!defaults) return {};
  return decodedSelections(*defaults);
}

std::optional<Value> timelineSelection(const std::optional<Uuid>& page, const AppGroup& group) {
  const Selections stored = storedTimelineDaySelections(group);
  const auto found = stored.find(pageKey(page));
  if (found == stored.end()) return std::nullopt;
  return found->second;
}

platform::foundation::Status saveTimelineSelection(const std::optional<Date>& day,
                                                   std::string_view key, Date now,
                                                   const AppGroup& group) {
  const auto defaults = group.sharedDefaults();
  if (!defaults) return platform::foundation::ok();
  // Every widget command runs in a process of its own, so only a lock file guards the map's
  // read-change-write. Without the lock the save runs unguarded: a tap should still count.
  std::optional<platform::darwin::FileLock> lock;
  // `lock` lives in the function's scope, so a lock taken here is held until the write at the end
  // has returned.
  if (const auto path = defaults->prepareLockFile(kDefaultsKey)) {
    if (auto taken = platform::darwin::FileLock::acquire(*path)) lock.emplace(std::move(*taken));
  }

  // Read only after the lock attempt: a map read earlier could miss another process's tap, and
  // writing it back would erase that tap.
  Selections selections = decodedSelections(*defaults);
  std::erase_if(selections,
                [&](const auto& entry) { return !isSelectionFresh(entry.second, now); });
  if (day) {
    // A second choice for the same page replaces the first and starts its ten minutes again.
    selections.insert_or_assign(std::string(key), Value{.day = *day, .selectedAt = now});
  } else {
    selections.erase(std::string(key));
  }
  // A map that cannot be encoded leaves the stored one alone rather than wiping every page's
  // selection for one bad value.
  const auto bytes = encodeDocument(selections);
  if (!bytes) return platform::foundation::ok();
  return defaults->setData(kDefaultsKey, *bytes);
}

// A choice made at second 1000 is fresh at 1599 and stale at 1600. A `now` before `selectedAt`, as
// after the clock is set back, also counts as fresh.
bool isSelectionFresh(const Value& value, Date now) {
  return now < value.selectedAt + kFreshSeconds;
}

std::string appendingDayStamp(std::string_view key, const std::optional<Date>& day) {
  std::string out(key);
  if (!day) return out;
  // Plain decimal notation, shortest round trip: big enough for any double in fixed form.
  char buffer[400];
  const double seconds = day->timeIntervalSinceReferenceDate();
  const auto [end, error] =
      std::to_chars(std::begin(buffer), std::end(buffer), seconds, std::chars_format::fixed);
  out += '|';
  if (error != std::errc()) return out;
  const std::string_view number(buffer, static_cast<std::size_t>(end - buffer));
  out += number;
  // 762480000 prints without a point and becomes "762480000.0". An infinity prints as letters and
  // is left so, for the parser to refuse.
  if (std::isfinite(seconds) && number.find('.') == std::string_view::npos) out += ".0";
  return out;
}

std::optional<ParsedDayStamp> parseDayStamp(std::string_view text) {
  // The number never holds a bar but a key might: "a|b|5.0" splits into the key "a|b" and 5.0.
  const auto bar = text.rfind('|');
  if (bar == std::string_view::npos) {
    if (text.empty()) return std::nullopt;
    return ParsedDayStamp{.key = std::string(text), .day = std::nullopt};
  }
  const std::string_view key = text.substr(0, bar);
  const std::string_view number = text.substr(bar + 1);
  if (key.empty() || number.empty()) return std::nullopt;
  double seconds = 0;
  const char* last = number.data() + number.size();
  const auto [end, error] =
      std::from_chars(number.data(), last, seconds, std::chars_format::general);
  // `from_chars` stops quietly at the first character it cannot use, so "5.0x" is caught only by
  // comparing `end` with `last`. It also accepts "inf" and "nan", which the finite test turns
  // away.
  if (error != std::errc() || end != last || !std::isfinite(seconds)) return std::nullopt;
  return ParsedDayStamp{.key = std::string(key), .day = Date(seconds)};
}

}  // namespace orvel::TimelineDaySelection
