#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A workspace page, identified by `id`; equality and hashing use both fields.
struct Page {
  platform::foundation::Uuid id{};
  std::string title{};

  bool operator==(const Page&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<Page>) {
  using R = Page;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id), field("title", &R::title)};
}

}  // namespace orvel::snapshot

template <>
struct std::hash<orvel::snapshot::Page> {
  std::size_t operator()(const orvel::snapshot::Page& page) const noexcept;
};
