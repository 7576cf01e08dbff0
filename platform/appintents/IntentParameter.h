#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/appintents/AppEntity.h"
#include "platform/appintents/AppEnum.h"
#include "platform/appintents/ParameterDescription.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/foundation/Uuid.h"
#include "platform/foundation/ValueShape.h"

namespace platform::appintents {

// The shortest decimal text that reads back to the same seconds since 2001-01-01 UTC.
[[nodiscard]] std::string dateParameterText(foundation::Date date);
[[nodiscard]] std::string decimalParameterText(double value);

namespace detail {

// What a parameter holds one or a list of, with or without a value.
template <class M>
using ScalarOf = foundation::ElementOf<foundation::Unwrapped<M>>;

}  // namespace detail

// A type a parameter can hold one of: a text, a Boolean, an integer, a number, a date, a UUID,
// an app enum or an app entity.
template <class T>
concept ParameterScalar = std::same_as<T, std::string> || std::same_as<T, bool> ||
    std::same_as<T, std::int64_t> || std::same_as<T, double> || std::same_as<T, foundation::Date> ||
    std::same_as<T, foundation::Uuid> || AppEnum<T> || AppEntity<T>;

template <ParameterScalar T>
[[nodiscard]] constexpr ParameterKind parameterKind() {
  if constexpr (std::same_as<T, std::string>)
    return ParameterKind::text;
  else if constexpr (std::same_as<T, bool>)
    return ParameterKind::boolean;
  else if constexpr (std::same_as<T, std::int64_t>)
    return ParameterKind::integer;
  else if constexpr (std::same_as<T, double>)
    return ParameterKind::decimal;
  else if constexpr (std::same_as<T, foundation::Date>)
    return ParameterKind::date;
  else if constexpr (std::same_as<T, foundation::Uuid>)
    return ParameterKind::identifier;
  else if constexpr (AppEnum<T>)
    return ParameterKind::appEnum;
  else
    return ParameterKind::entity;
}

// The text of a value: texts as they are, "true"/"false", decimal numbers, dates as seconds
// since 2001-01-01 UTC, UUIDs in upper case, an app enum's raw value, an entity's identifier.
template <ParameterScalar T>
[[nodiscard]] std::string parameterValueText(const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return std::to_string(value);
  } else if constexpr (std::same_as<T, double>) {
    return decimalParameterText(value);
  } else if constexpr (std::same_as<T, foundation::Date>) {
    return dateParameterText(value);
  } else if constexpr (std::same_as<T, foundation::Uuid>) {
    return value.uuidString();
  } else if constexpr (AppEnum<T>) {
    const auto raw = foundation::rawValue(value);
    if constexpr (std::convertible_to<decltype(raw), std::string_view>) {
      return std::string(std::string_view(raw));
    } else {
      return std::to_string(raw);
    }
  } else {
    return entityIdentifierText(value);
  }
}

// One value, a list of values, or either of them or nothing.
template <class M>
concept ParameterValue = ParameterScalar<detail::ScalarOf<M>>;

// The text of a parameter's value; a list is "[a, b]" (so "[]" when empty), and nothing stands
// for no value.
template <ParameterValue M>
[[nodiscard]] std::optional<std::string> storedValueText(const M& value) {
  if constexpr (foundation::isOptional<M>) {
    if (!value) return std::nullopt;
    return storedValueText(*value);
  } else if constexpr (foundation::isVector<M>) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ", ";
      out += parameterValueText(value[i]);
    }
    return out + "]";
  } else {
    return parameterValueText<M>(value);
  }
}

// One parameter of an intent `Intent`: the member that holds it, its name and title, and how
// the editor offers it. Intents list theirs in `static constexpr auto parameters()` as a tuple,
// in declaration order:
//   parameter(&ChecklistWidgetIntent::page, "page", "Page").queriedBy<WidgetPageQuery>()
template <class Intent, ParameterValue M>
class Parameter {
 public:
  using Value = M;
  using Scalar = detail::ScalarOf<M>;

  constexpr Parameter(M Intent::*member, std::string_view name, std::string_view title)
      : member_(member), name_(name), title_(title) {}

  // The choices come from the query `Q` (made with `capacity`, when it takes one), known by its
  // `kTypeName`; it offers entities of the type the parameter holds.
  template <class Q>
  [[nodiscard]] constexpr Parameter queriedBy(std::optional<std::int64_t> capacity = {}) const {
    static_assert(std::same_as<typename Q::Entity, Scalar>,
                  "a query offers the entities its parameter holds");
    Parameter copy = *this;
    copy.queryName_ = Q::kTypeName;
    copy.capacity_ = capacity;
    return copy;
  }
  [[nodiscard]] constexpr Parameter limitedTo(CollectionSize size) const {
    Parameter copy = *this;
    copy.collectionSize_ = size;
    return copy;
  }
  [[nodiscard]] constexpr Parameter askingFor(DateKind kind) const {
    Parameter copy = *this;
    copy.dateKind_ = kind;
    return copy;
  }
  // The member is optional only because a new intent starts without a value (the system fills
  // it in before running); the parameter itself is not optional.
  [[nodiscard]] constexpr Parameter requiringValue() const {
    Parameter copy = *this;
    copy.requiresValue_ = true;
    return copy;
  }

  [[nodiscard]] constexpr M Intent::*member() const { return member_; }
  [[nodiscard]] constexpr std::string_view name() const { return name_; }

  // The description, with the value a new intent (`Intent{}`) holds as the default.
  [[nodiscard]] ParameterDescription description() const {
    ParameterDescription out;
    out.name = std::string(name_);
    out.title = foundation::localized(title_);
    out.kind = parameterKind<Scalar>();
    out.isOptional = foundation::isOptional<M> && !requiresValue_;
    out.isCollection = foundation::isVector<foundation::Unwrapped<M>>;
    out.defaultValue = storedValueText(Intent{}.*member_);
    if constexpr (AppEnum<Scalar>) {
      for (auto& [value, display] : enumCaseDisplays<Scalar>()) {
        out.offeredValues.push_back({parameterValueText(value), std::move(display)});
      }
    }
    if (!queryName_.empty()) out.query = ParameterQuery{std::string(queryName_), capacity_};
    out.collectionSize = collectionSize_;
    out.dateKind = dateKind_;
    return out;
  }

  [[nodiscard]] ParameterText text(const Intent& intent) const {
    return {std::string(name_), storedValueText(intent.*member_)};
  }

 private:
  M Intent::*member_;
  std::string_view name_;
  std::string_view title_;
  std::string_view queryName_;
  std::optional<std::int64_t> capacity_;
  std::optional<CollectionSize> collectionSize_;
  std::optional<DateKind> dateKind_;
  bool requiresValue_ = false;
};

template <class Intent, ParameterValue M>
[[nodiscard]] constexpr Parameter<Intent, M> parameter(M Intent::*member, std::string_view name,
                                                       std::string_view title) {
  return Parameter<Intent, M>(member, name, title);
}

}  // namespace platform::appintents
