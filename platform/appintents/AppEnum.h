#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/appintents/DisplayRepresentation.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/foundation/RawEnum.h"

namespace platform::appintents {

// The display texts of an app enum: the English source texts of the type and of each case, in
// the order of `RawEnumTraits<E>::cases`. Specialize with
//   static constexpr std::string_view typeTitle = "...";
//   static constexpr std::array<Case, N> cases{...};  // each with `title` and optional `subtitle`
// where a case's `title` is convertible to std::string_view and its `subtitle` to
// std::optional<std::string_view>.
template <class E>
struct AppEnumTraits;

// An enumeration the widget editor can offer: raw values plus display texts.
template <class E>
concept AppEnum = foundation::RawEnum<E> && requires {
  { AppEnumTraits<E>::typeTitle } -> std::convertible_to<std::string_view>;
  AppEnumTraits<E>::cases.size();
  { AppEnumTraits<E>::cases[0].title } -> std::convertible_to<std::string_view>;
  { AppEnumTraits<E>::cases[0].subtitle } -> std::convertible_to<std::optional<std::string_view>>;
};

// The type's display text, localized.
template <AppEnum E>
[[nodiscard]] std::string enumTypeDisplay() {
  return foundation::localized(AppEnumTraits<E>::typeTitle);
}

// The display of one case, localized.
template <AppEnum E>
[[nodiscard]] DisplayRepresentation enumCaseDisplay(E value) {
  const auto& cases = foundation::RawEnumTraits<E>::cases;
  static_assert(cases.size() == AppEnumTraits<E>::cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].value != value) continue;
    const auto& display = AppEnumTraits<E>::cases[i];
    DisplayRepresentation out{.title = foundation::localized(display.title), .subtitle = {}};
    if (const std::optional<std::string_view> subtitle = display.subtitle) {
      out.subtitle = foundation::localized(*subtitle);
    }
    return out;
  }
  return {};
}

// Every case with its display, in the order the editor offers them.
template <AppEnum E>
[[nodiscard]] std::vector<std::pair<E, DisplayRepresentation>> enumCaseDisplays() {
  std::vector<std::pair<E, DisplayRepresentation>> out;
  for (E value : foundation::allCases<E>()) out.emplace_back(value, enumCaseDisplay(value));
  return out;
}

}  // namespace platform::appintents
