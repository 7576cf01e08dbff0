#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/appintents/DisplayRepresentation.h"

namespace platform::appintents {

// What a parameter holds.
enum class ParameterKind { text, boolean, integer, decimal, date, identifier, appEnum, entity };

// How a date parameter is asked for.
enum class DateKind { date, time, dateAndTime };

// How many values a collection parameter may hold, both ends included.
struct CollectionSize {
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  bool operator==(const CollectionSize&) const = default;
};

// The query that offers an entity parameter's choices: its type name and, for queries that
// have one, the capacity it is made with.
struct ParameterQuery {
  std::string name;
  std::optional<std::int64_t> capacity;
  bool operator==(const ParameterQuery&) const = default;
};

// One fixed choice of a parameter: the stored text (an app enum's raw value) and its display.
struct OfferedValue {
  std::string value;
  DisplayRepresentation display;
  bool operator==(const OfferedValue&) const = default;
};

// How the widget editor presents one parameter of an intent.
struct ParameterDescription {
  std::string name;
  std::string title;  // localized
  ParameterKind kind = ParameterKind::text;
  // The parameter may hold no value (which a collection tells apart from an empty list).
  bool isOptional = false;
  bool isCollection = false;
  // The text of the value a new intent holds; nothing when it starts without one.
  std::optional<std::string> defaultValue;
  // App enums: every case, in the order offered.
  std::vector<OfferedValue> offeredValues;
  // Entities: the query that offers the choices.
  std::optional<ParameterQuery> query;
  std::optional<CollectionSize> collectionSize;
  std::optional<DateKind> dateKind;

  bool operator==(const ParameterDescription&) const = default;
};

// A parameter's current value as text, for showing an intent: nothing when it holds no value.
struct ParameterText {
  std::string name;
  std::optional<std::string> value;
  bool operator==(const ParameterText&) const = default;
};

}  // namespace platform::appintents
