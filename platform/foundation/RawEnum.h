#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "platform/foundation/Fatal.h"

namespace platform::foundation {

// An enumeration with raw values: `enum class` plus one table of its cases, which parsing,
// listing and the JSON coding all read. Specialize `RawEnumTraits<E>` with
//   static constexpr std::array<RawEnumCase<E, Raw>, N> cases{...};
// in the order in which the cases are listed.
template <class E, class Raw>
struct RawEnumCase {
  E value;
  Raw raw;
};

template <class E>
struct RawEnumTraits;

template <class E>
concept RawEnum = requires {
  RawEnumTraits<E>::cases;
};

template <RawEnum E>
using RawValueOf = decltype(RawEnumTraits<E>::cases[0].raw);

template <RawEnum E>
[[nodiscard]] constexpr RawValueOf<E> rawValue(E value) {
  for (const auto& c : RawEnumTraits<E>::cases) {
    if (c.value == value) return c.raw;
  }
  // Every value is made from the table or in code, so this is an incomplete table.
  fatal("an enum value outside its raw table");
}

// The case whose raw value is exactly `raw`, or nothing.
template <RawEnum E, class Raw>
[[nodiscard]] constexpr std::optional<E> enumFromRawValue(const Raw& raw) {
  for (const auto& c : RawEnumTraits<E>::cases) {
    if (c.raw == raw) return c.value;
  }
  return std::nullopt;
}

template <RawEnum E>
[[nodiscard]] constexpr auto allCases() {
  std::array<E, RawEnumTraits<E>::cases.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = RawEnumTraits<E>::cases[i].value;
  return out;
}

}  // namespace platform::foundation
