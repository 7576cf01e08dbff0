#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/snapshot/ChecklistItem.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// One checklist of a page.
struct Checklist {
  platform::foundation::Uuid pageID{};
  platform::foundation::Uuid planID{};
  std::string title{};
  std::vector<ChecklistItem> items{};

  // The checklist's identity, never coded: the page and plan UUIDs in upper case joined by "|".
  [[nodiscard]] std::string id() const;

  bool operator==(const Checklist&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<Checklist>) {
  using R = Checklist;
  using platform::foundation::json::field;
  return std::tuple{field("pageID", &R::pageID), field("planID", &R::planID),
                    field("title", &R::title), field("items", &R::items)};
}

// The selection of every checklist of a page: the page UUID in upper case followed by "|all".
[[nodiscard]] std::string allChecklistsSelection(const platform::foundation::Uuid& pageID);

// The page of an all-checklists selection: the text split at every "|", empty pieces dropped,
// must be exactly a UUID text (either case) and "all". Anything else gives absent.
[[nodiscard]] std::optional<platform::foundation::Uuid> allChecklistsSelectionPageID(
    const std::optional<std::string_view>& selection);

}  // namespace orvel::snapshot
