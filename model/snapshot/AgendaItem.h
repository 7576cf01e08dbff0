#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/snapshot/ColorPair.h"
#include "model/snapshot/RecurringOccurrence.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A dated to-do or event of the ledger, identified by `id`.
struct AgendaItem {
  platform::foundation::Uuid id{};
  std::string title{};
  platform::foundation::Date scheduledAt{};
  // The item has an end only when this is at least 1.
  std::optional<std::int64_t> durationMinutes{};
  std::string colorRole{};
  bool isDone = false;
  bool isAllDay = false;
  std::optional<ColorPair> color{};
  // Absent: on every page; present (also empty): only on the listed pages.
  std::optional<std::vector<platform::foundation::Uuid>> pageIDs{};
  std::optional<bool> repeats{};
  std::optional<RecurringOccurrence> occurrence{};
  // When the to-do was ticked done from a widget; starts the short linger before it leaves.
  std::optional<platform::foundation::Date> widgetCompletedAt{};

  bool operator==(const AgendaItem&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<AgendaItem>) {
  using R = AgendaItem;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("title", &R::title),
                    field("scheduledAt", &R::scheduledAt),
                    field("durationMinutes", &R::durationMinutes),
                    field("colorRole", &R::colorRole),
                    field("isDone", &R::isDone),
                    field("isAllDay", &R::isAllDay),
                    field("color", &R::color),
                    field("pageIDs", &R::pageIDs),
                    field("repeats", &R::repeats),
                    field("occurrence", &R::occurrence),
                    field("widgetCompletedAt", &R::widgetCompletedAt)};
}

}  // namespace orvel::snapshot
