#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A record page, identified by `id`: templates in display order. IDs that name no template are
// skipped by the readers.
struct RecordPage {
  platform::foundation::Uuid id{};
  std::vector<platform::foundation::Uuid> templateIDs{};

  bool operator==(const RecordPage&) const = default;
};

void from_json(const nlohmann::json& j, RecordPage& out);
void to_json(nlohmann::json& j, const RecordPage& value);

}  // namespace orvel::snapshot
