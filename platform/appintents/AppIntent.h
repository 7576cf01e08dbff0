#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/LocalizedString.h"

namespace platform::appintents {

// The fixed facts of an intent type. The defaults are the platform's.
struct IntentMetadata {
  // The English source text of the title, looked up in the localizations when shown.
  std::string_view title;
  // Running the intent brings the host app forward.
  bool openAppWhenRun = false;
  // The system offers the intent outside the widget (in searches and shortcuts).
  bool isDiscoverable = true;
};

// An intent: a value of parameters with a type name, metadata and the list of its parameters.
//   struct ToggleWidgetTaskIntent {
//     static constexpr std::string_view kTypeName = "ToggleWidgetTaskIntent";
//     static constexpr IntentMetadata kMetadata{.title = "Complete to-do",
//                                               .isDiscoverable = false};
//     std::optional<std::string> taskID;
//     std::optional<bool> isDone;
//     static constexpr auto parameters() {
//       return std::tuple{parameter(&ToggleWidgetTaskIntent::taskID, "taskID", "To-do"), ...};
//     }
//     IntentResult perform(const Services&) const;   // optional, see AnyIntent
//     bool operator==(const ToggleWidgetTaskIntent&) const = default;
//   };
// A new intent (`Intent{}`) holds the defaults of its parameters.
template <class I>
concept DeclaresIntent = requires {  // its type name, metadata and parameters
  { I::kTypeName } -> std::convertible_to<std::string_view>;
  { I::kMetadata } -> std::convertible_to<IntentMetadata>;
  std::tuple_size<decltype(I::parameters())>::value;
};

template <class I>
concept AppIntent = DeclaresIntent<I> && std::default_initializable<I> &&
    std::copy_constructible<I> && std::equality_comparable<I>;

// The intent's title, localized.
template <AppIntent I>
[[nodiscard]] std::string intentTitle() {
  return foundation::localized(IntentMetadata(I::kMetadata).title);
}

// The descriptions of every parameter, in declaration order.
template <AppIntent I>
[[nodiscard]] std::vector<ParameterDescription> parameterDescriptions() {
  return std::apply(
      [](const auto&... p) { return std::vector<ParameterDescription>{p.description()...}; },
      I::parameters());
}

// The current value of every parameter as text, in declaration order.
template <AppIntent I>
[[nodiscard]] std::vector<ParameterText> parameterTexts(const I& intent) {
  return std::apply([&](const auto&... p) { return std::vector<ParameterText>{p.text(intent)...}; },
                    I::parameters());
}

// Calls `use` with the first parameter of `I` that `matches`, and says whether there is one.
template <AppIntent I, class Matches, class Use>
bool withParameter(const Matches& matches, const Use& use) {
  bool found = false;
  const auto visit = [&](const auto& parameter) {
    if (found || !matches(parameter)) return;
    found = true;
    use(parameter);
  };
  std::apply([&](const auto&... parameter) { (visit(parameter), ...); }, I::parameters());
  return found;
}

// Calls `use` with the parameter of `I` named `name`, and says whether there is one.
template <AppIntent I, class Use>
bool withParameterNamed(std::string_view name, const Use& use) {
  return withParameter<I>([&](const auto& parameter) { return parameter.name() == name; }, use);
}

// The name under which `member` is declared in `I::parameters()`. A member that is not listed
// there is a mistake in the intent's declaration and stops the program.
template <AppIntent I, class M>
[[nodiscard]] std::string_view parameterName(M I::*member) {
  std::string_view found;
  withParameter<I>(
      [&](const auto& parameter) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(parameter.member())>, M I::*>) {
          return parameter.member() == member;
        } else {
          return false;
        }
      },
      [&](const auto& parameter) { found = parameter.name(); });
  if (found.empty()) foundation::fatal("the member is not among the intent's parameters");
  return found;
}

}  // namespace platform::appintents
