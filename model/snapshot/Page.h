#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A workspace page, identified by `id`; equality and hashing use both fields.
struct Page {
  platform::foundation::Uuid id{};
  std::string title{};

  bool operator==(const Page&) const = default;
};

void from_json(const nlohmann::json& j, Page& out);
void to_json(nlohmann::json& j, const Page& value);

}  // namespace orvel::snapshot

template <>
struct std::hash<orvel::snapshot::Page> {
  std::size_t operator()(const orvel::snapshot::Page& page) const noexcept;
};
