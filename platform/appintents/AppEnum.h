#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/appintents/DisplayRepresentation.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/foundation/RawEnum.h"

namespace platform::appintents {

// How one case of an app enum is shown: the case, and the English source texts of its title and
// of an optional subtitle under it.
template <class E>
struct AppEnumCase {
  E value;
  std::string_view title;
  std::optional<std::string_view> subtitle;
};

// The display texts of an app enum. Specialize with
//   static constexpr std::string_view typeTitle = "...";
//   static constexpr std::array<AppEnumCase<E>, N> cases{...};
// with one row for each case of `RawEnumTraits<E>::cases` (rows are found by their value, so
// their order is free; the editor offers the cases in the raw table's order).
template <class E>
struct AppEnumTraits;

// An enumeration the widget editor can offer: raw values plus display texts.
template <class E>
concept AppEnum = foundation::RawEnum<E> && requires {
  { AppEnumTraits<E>::typeTitle } -> std::convertible_to<std::string_view>;
  { AppEnumTraits<E>::cases[0] } -> std::convertible_to<AppEnumCase<E>>;
};

namespace detail {

// Every case of the raw table has exactly one display row, and there is no other row.
template <class E>
[[nodiscard]] constexpr bool displaysEachCaseOnce() {
  const auto& raw = foundation::RawEnumTraits<E>::cases;
  const auto& shown = AppEnumTraits<E>::cases;
  if (raw.size() != shown.size()) return false;
  for (const auto& c : raw) {
    std::size_t rows = 0;
    for (const auto& row : shown) rows += row.value == c.value ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}

}  // namespace detail

// The type's display text, localized.
template <AppEnum E>
[[nodiscard]] std::string enumTypeDisplay() {
  return foundation::localized(AppEnumTraits<E>::typeTitle);
}

// The display of one case, localized.
template <AppEnum E>
[[nodiscard]] DisplayRepresentation enumCaseDisplay(E value) {
  static_assert(detail::displaysEachCaseOnce<E>(),
                "an app enum needs one display row for each of its cases");
  for (const auto& row : AppEnumTraits<E>::cases) {
    if (row.value != value) continue;
    DisplayRepresentation out{.title = foundation::localized(row.title), .subtitle = {}};
    if (row.subtitle) out.subtitle = foundation::localized(*row.subtitle);
    return out;
  }
  foundation::fatal("an app enum value outside its table");
}

// Every case with its display, in the order the editor offers them.
template <AppEnum E>
[[nodiscard]] std::vector<std::pair<E, DisplayRepresentation>> enumCaseDisplays() {
  std::vector<std::pair<E, DisplayRepresentation>> out;
  for (E value : foundation::allCases<E>()) out.emplace_back(value, enumCaseDisplay(value));
  return out;
}

}  // namespace platform::appintents
