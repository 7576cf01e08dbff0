#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/appintents/AppIntent.h"
#include "platform/ui/TextService.h"

namespace platform::ui::testing {

// An intent for controls in tests; `name` tells them apart.
struct NamedIntent {
  static constexpr std::string_view kTypeName = "NamedIntent";
  static constexpr appintents::IntentMetadata kMetadata{.title = "Named"};
  std::string name;
  static constexpr auto parameters() { return std::tuple<>{}; }
  bool operator==(const NamedIntent&) const = default;
};

// The text service over the project's pinned fonts, loaded once for the test program.
[[nodiscard]] const TextService& pinnedTextService();

}  // namespace platform::ui::testing
