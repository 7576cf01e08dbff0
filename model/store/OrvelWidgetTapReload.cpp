#include "model/store/OrvelWidgetTapReload.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "model/ReadBounds.h"
#include "platform/darwin/FileLock.h"
#include "platform/foundation/Json.h"

namespace orvel::OrvelWidgetTapReload {

using platform::foundation::Date;
using platform::foundation::SharedDefaults;
using namespace platform::foundation::json;

namespace {

std::vector<std::string> sortedUnique(std::vector<std::string> kinds) {
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  return kinds;
}

// Marking and consuming are each a read followed by a write or a removal, and several
// processes (every widget command is one) may do them at once. An flock on a lock file of the
// key's own keeps a tap merged between another caller's read and its write from being lost.
// When the lock cannot be had the work runs unguarded: a reload is better late than never. The
// lock is this program's own and each holder keeps it for one read and one write, so the wait
// goes on in rounds of a second only while the marker keeps changing (others taking their
// turns); a holder that keeps it a whole second while the marker stays as it is is taken for a
// stuck one and waited for no longer.
template <class Body>
auto withMarkerLock(const SharedDefaults& defaults, Body&& body) {
  constexpr auto kRound = std::chrono::seconds(1);
  const std::filesystem::path marker = defaults.folder() / std::string(kDefaultsKey);
  const auto markerStamp = [&] {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(marker, error);
    return error ? std::filesystem::file_time_type::min() : modified;
  };
  std::optional<platform::darwin::FileLock> lock;
  if (const auto path = defaults.prepareLockFile(kDefaultsKey)) {
    while (true) {
      const auto before = markerStamp();
      if (auto taken = platform::darwin::FileLock::acquireWithin(*path, kRound)) {
        lock.emplace(std::move(*taken));
        break;
      }
      if (markerStamp() == before) break;
    }
  }
  return body();
}

}  // namespace

bool Pending::isDue(Date now) const {
  return now >= tappedAt + kDelaySeconds || tappedAt > now + kDelaySeconds;
}

void from_json(const Json& j, Pending& out) {
  required(j, "kinds", out.kinds);
  required(j, "tappedAt", out.tappedAt);
}

void to_json(Json& j, const Pending& value) {
  put(j, "kinds", value.kinds);
  put(j, "tappedAt", value.tappedAt);
}

platform::foundation::Status markTapReloadPending(const std::vector<std::string>& kinds,
                                                  Date tapMoment,
                                                  const std::optional<SharedDefaults>& defaults) {
  if (kinds.empty() || !defaults) return platform::foundation::ok();
  return withMarkerLock(*defaults, [&] {
    const auto stored = loadPending(*defaults);
    const Pending marker = stored ? mergedPending(*stored, kinds, tapMoment)
                                  : Pending{.kinds = sortedUnique(kinds), .tappedAt = tapMoment};
    const auto bytes = encodeDocument(marker);
    return bytes ? defaults->setData(kDefaultsKey, *bytes) : defaults->remove(kDefaultsKey);
  });
}

std::optional<Pending> loadPending(const SharedDefaults& defaults) {
  const auto bytes = defaults.data(kDefaultsKey, kMaxRecordBytes);
  if (!bytes) return std::nullopt;
  auto marker = decodeDocument<Pending>(*bytes);
  if (!marker) return std::nullopt;
  return std::move(*marker);
}

Pending mergedPending(const Pending& stored, const std::vector<std::string>& kinds,
                      Date tapMoment) {
  std::vector<std::string> all = stored.kinds;
  all.insert(all.end(), kinds.begin(), kinds.end());
  return Pending{.kinds = sortedUnique(std::move(all)),
                 .tappedAt = tapMoment >= stored.tappedAt ? tapMoment : stored.tappedAt};
}

std::vector<std::string> consumeDueKinds(Date now, const std::optional<SharedDefaults>& defaults) {
  if (!defaults) return {};
  return withMarkerLock(*defaults, [&]() -> std::vector<std::string> {
    auto marker = loadPending(*defaults);
    if (!marker || !marker->isDue(now)) return {};
    (void)defaults->remove(kDefaultsKey);
    return std::move(marker->kinds);
  });
}

}  // namespace orvel::OrvelWidgetTapReload
