#pragma once

// Sets an intent's parameters from "NAME=VALUE" texts, as the host's command line gives them:
// Booleans "true"/"false", integers and numbers in decimal, dates in ISO 8601 with a zone,
// UUIDs, an app enum's raw value, and entities by identifier, resolved through the parameter's
// query as the platform resolves stored choices (never through its suggestions). A list takes
// "ID1,ID2"; an empty text is the empty list, and for a single optional value no value.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "intents/Services.h"
#include "platform/appintents/AppEntity.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/foundation/Iso8601.h"
#include "platform/foundation/RawEnum.h"
#include "platform/foundation/Utf8.h"
#include "platform/foundation/Uuid.h"
#include "platform/foundation/ValueShape.h"
#include "widgets/EntityResolution.h"
#include "widgets/WidgetRequestError.h"

namespace orvel {

// One "NAME=VALUE" of the command line.
struct ParameterAssignment {
  std::string name;
  std::string value;

  bool operator==(const ParameterAssignment&) const = default;
};

// "NAME=VALUE" split at the first "="; nothing without one or with an empty name.
[[nodiscard]] std::optional<ParameterAssignment> parseAssignment(std::string_view text);

namespace detail {

[[nodiscard]] std::vector<std::string> splitList(std::string_view text);
[[nodiscard]] std::optional<double> parseDecimal(std::string_view text);

template <class Intent>
QueryDependencies dependenciesOf(const Intent& intent) {
  QueryDependencies out;
  if constexpr (requires { intent.page; }) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(intent.page)>,
                                 std::optional<WidgetPageEntity>>) {
      out.page = intent.page;
    }
  }
  return out;
}

inline WidgetRequestError badValue(std::string_view name, std::string_view text) {
  return {"the value \"" + platform::foundation::shownText(text) + "\" of " + std::string(name) +
          " does not read"};
}

// One scalar that is not an entity.
template <class T>
std::optional<T> parseScalar(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  } else if constexpr (std::is_same_v<T, double>) {
    return parseDecimal(text);
  } else if constexpr (std::is_same_v<T, platform::foundation::Date>) {
    return platform::foundation::parseIso8601(text);
  } else if constexpr (std::is_same_v<T, platform::foundation::Uuid>) {
    return platform::foundation::Uuid::parse(text);
  } else {
    for (T value : platform::foundation::allCases<T>()) {
      if (platform::appintents::parameterValueText(value) == text) return value;
    }
    return std::nullopt;
  }
}

template <class Entity>
std::optional<typename Entity::ID> parseIdentifier(std::string_view text) {
  if constexpr (std::is_same_v<typename Entity::ID, platform::foundation::Uuid>) {
    return platform::foundation::Uuid::parse(text);
  } else {
    return std::string(text);
  }
}

// The values of a list or single parameter of scalar type `T` from the texts.
template <class T, class Intent>
OrError<std::vector<T>> parseValues(std::string_view name, const std::vector<std::string>& texts,
                                    const platform::appintents::ParameterQuery& query,
                                    const Intent& intent, const Services& services) {
  if constexpr (platform::appintents::AppEntity<T>) {
    std::vector<typename T::ID> ids;
    for (const std::string& text : texts) {
      auto id = parseIdentifier<T>(text);
      if (!id) return badValue(name, text);
      ids.push_back(*std::move(id));
    }
    if (ids.empty()) return std::vector<T>{};
    return resolveEntities<T>(name, query, ids, services, dependenciesOf(intent));
  } else {
    std::vector<T> out;
    for (const std::string& text : texts) {
      auto value = parseScalar<T>(text);
      if (!value) return badValue(name, text);
      out.push_back(*std::move(value));
    }
    return out;
  }
}

// Sets the member of `parameter` in `intent` from `text`.
template <class Intent, class M>
OrError<void> assign(const platform::appintents::Parameter<Intent, M>& parameter,
                     std::string_view text, Intent& intent, const Services& services) {
  using Scalar = typename platform::appintents::Parameter<Intent, M>::Scalar;
  using Inner = platform::foundation::Unwrapped<M>;
  const platform::appintents::ParameterQuery query =
      parameter.description().query.value_or(platform::appintents::ParameterQuery{});
  const std::string name(parameter.name());
  if constexpr (platform::foundation::isVector<Inner>) {
    auto values = parseValues<Scalar>(name, splitList(text), query, intent, services);
    if (!values) return values.error();
    intent.*parameter.member() = *std::move(values);
  } else {
    if constexpr (platform::foundation::isOptional<M>) {
      if (text.empty()) {
        intent.*parameter.member() = std::nullopt;
        return OrError<void>::success();
      }
    }
    auto values = parseValues<Scalar>(name, {std::string(text)}, query, intent, services);
    if (!values) return values.error();
    if (values->size() != 1) return badValue(name, text);
    intent.*parameter.member() = std::move(values->front());
  }
  return OrError<void>::success();
}

}  // namespace detail

// `Intent{}` with `assignments` applied in order. An unknown parameter name, or a value that
// does not read or resolve, is an error naming it.
template <platform::appintents::AppIntent Intent>
[[nodiscard]] OrError<Intent> configuredIntent(const std::vector<ParameterAssignment>& assignments,
                                               const Services& services) {
  Intent intent{};
  for (const ParameterAssignment& assignment : assignments) {
    std::optional<WidgetRequestError> error;
    const bool found = platform::appintents::withParameterNamed<Intent>(
        assignment.name, [&](const auto& parameter) {
          auto status = detail::assign(parameter, assignment.value, intent, services);
          if (!status) error = status.error();
        });
    if (!found) {
      return WidgetRequestError{std::string(Intent::kTypeName) + " has no parameter \"" +
                                platform::foundation::shownText(assignment.name) + "\""};
    }
    if (error) return *error;
  }
  return intent;
}

}  // namespace orvel
