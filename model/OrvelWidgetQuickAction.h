#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/RawEnum.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// One quick-log tap: a file in the quick-action inbox, also carried in the snapshot's
// `quickActions`. Identified by `id`; an action built without one gets a random identifier.
struct OrvelWidgetQuickAction {
  // What the tap did; coded as its text, and any other text fails the action.
  enum class Kind { record, start, stop, cancel };

  platform::foundation::Uuid id = platform::foundation::Uuid::random();
  // The new record (record), the timer's record (start, stop) or the record to remove (cancel).
  platform::foundation::Uuid recordID{};
  // `template` in JSON.
  snapshot::QuickTemplate quickTemplate{};
  Kind kind = Kind::record;
  platform::foundation::Date date{};
  std::optional<platform::foundation::Uuid> workspacePageID{};
  // Whether the snapshot already holds the action's effect; only pending ones are laid over it.
  bool isApplied = false;

  bool operator==(const OrvelWidgetQuickAction&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetQuickAction>) {
  using R = OrvelWidgetQuickAction;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("recordID", &R::recordID),
                    field("template", &R::quickTemplate),
                    field("kind", &R::kind),
                    field("date", &R::date),
                    field("workspacePageID", &R::workspacePageID),
                    field("isApplied", &R::isApplied)};
}

}  // namespace orvel

template <>
struct platform::foundation::RawEnumTraits<orvel::OrvelWidgetQuickAction::Kind> {
  using E = orvel::OrvelWidgetQuickAction::Kind;
  static constexpr std::array<RawEnumCase<E, std::string_view>, 4> cases{
      {{E::record, "record"}, {E::start, "start"}, {E::stop, "stop"}, {E::cancel, "cancel"}}};
};

// A kind hashes as its text.
template <>
struct std::hash<orvel::OrvelWidgetQuickAction::Kind> {
  std::size_t operator()(orvel::OrvelWidgetQuickAction::Kind kind) const noexcept {
    return std::hash<std::string_view>{}(platform::foundation::rawValue(kind));
  }
};
