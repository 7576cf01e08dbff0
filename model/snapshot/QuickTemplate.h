#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/snapshot/ColorPair.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<QuickTemplate>) {
  using R = QuickTemplate;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("title", &R::title),
                    field("symbol", &R::symbol),
                    field("colorRole", &R::colorRole),
                    field("kind", &R::kind),
                    field("inputMode", &R::inputMode),
                    field("isBuiltIn", &R::isBuiltIn),
                    field("color", &R::color),
                    field("countdownSeconds", &R::countdownSeconds),
                    field("numberMeaning", &R::numberMeaning),
                    field("numberUnit", &R::numberUnit),
                    field("latestNumberValue", &R::latestNumberValue),
                    field("tapLogsDuration", &R::tapLogsDuration),
                    field("needsEntry", &R::needsEntry)};
}

}  // namespace orvel::snapshot
