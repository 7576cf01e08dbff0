#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/ColorPair.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A quick-log template, identified by `id`. `kind` and `inputMode` are free texts: the readers
// compare them exactly with the modes they know ("oneTap", "timer", "number", "rating",
// "note"), and any other mode is a plain counting template.
struct QuickTemplate {
  platform::foundation::Uuid id{};
  std::string title{};
  std::string symbol{};
  std::string colorRole{};
  std::string kind{};
  std::string inputMode{};
  bool isBuiltIn = false;
  std::optional<ColorPair> color{};
  std::optional<std::int64_t> countdownSeconds{};
  std::optional<std::string> numberMeaning{};
  std::optional<std::string> numberUnit{};
  std::optional<double> latestNumberValue{};
  std::optional<bool> tapLogsDuration{};
  std::optional<bool> needsEntry{};

  // Whether a tap in a widget acts at once (logs a record, or starts or stops the timer)
  // rather than opening the host app.
  [[nodiscard]] bool actsFromWidget() const;

  bool operator==(const QuickTemplate&) const = default;
};

void from_json(const nlohmann::json& j, QuickTemplate& out);
void to_json(nlohmann::json& j, const QuickTemplate& value);

}  // namespace orvel::snapshot
