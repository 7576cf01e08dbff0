#pragma once

// Large, deterministic stand-ins for what a busy host app publishes: snapshots of a chosen size
// (templates, records with timer stretches, agenda to-dos, checklists with steps, calendar days,
// sticker days) and pending request files in the five inboxes of a temporary container. The same
// arguments give the same bytes on every machine and every run.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"

namespace orvel::bench {

// The moment the generated data is built around ("now" for a load): 2024-06-03 09:00 UTC.
inline constexpr platform::foundation::Date kGeneratedNow{739098000.0};

// Sizes the benchmarks use.
inline constexpr std::size_t kSnapshot100KB = 100 * 1024;
inline constexpr std::size_t kSnapshot1MB = 1024 * 1024;
inline constexpr std::size_t kSnapshot2MB = 2 * 1024 * 1024;

// A snapshot whose compact JSON is within a few per cent of `targetBytes` (never less than a
// small fixed minimum), every part growing in step with the size.
[[nodiscard]] OrvelWidgetSnapshot generateSnapshot(std::size_t targetBytes, std::uint64_t seed = 1);

// The compact JSON of `generateSnapshot(targetBytes, seed)`.
[[nodiscard]] std::string generateSnapshotJson(std::size_t targetBytes, std::uint64_t seed = 1);

// Writes `count` request files spread evenly over the five inboxes of `group`'s container,
// aimed at the templates, to-dos and steps of `snapshot` (and a few that name nothing in it),
// dated shortly before `kGeneratedNow`. Throws std::runtime_error when a file cannot be written.
void writePendingRequests(const platform::foundation::AppGroup& group,
                          const OrvelWidgetSnapshot& snapshot, std::size_t count,
                          std::uint64_t seed = 1);

// A fresh app group container under the system's temporary folder, removed with everything in
// it when the value goes away. The shared defaults live in their default place inside it.
class BenchContainer {
 public:
  BenchContainer();
  BenchContainer(const BenchContainer&) = delete;
  BenchContainer& operator=(const BenchContainer&) = delete;
  ~BenchContainer();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] const platform::foundation::AppGroup& group() const { return group_; }

  // Stores `json` as the published snapshot, as the host app does. Throws on failure.
  void publishSnapshot(std::string_view json) const;

 private:
  std::filesystem::path path_;
  platform::foundation::AppGroup group_;
};

}  // namespace orvel::bench
