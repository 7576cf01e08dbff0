#pragma once

#include <vector>

#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A record page, identified by `id`: templates in display order. IDs that name no template are
// skipped by the readers.
struct RecordPage {
  platform::foundation::Uuid id{};
  std::vector<platform::foundation::Uuid> templateIDs{};

  bool operator==(const RecordPage&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<RecordPage>) {
  using R = RecordPage;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id), field("templateIDs", &R::templateIDs)};
}

}  // namespace orvel::snapshot
