#pragma once

#include <optional>
#include <utility>

namespace platform::appintents {

// What a query learns of another parameter of the intent being configured, passed to the query
// as an argument: the parameter's value when the editor configures an intent of the kind the
// query depends on and the value is set, nothing otherwise.
//
//   auto page = IntentParameterDependency<WidgetPageEntity>::on(
//       &ChecklistWidgetIntent::page, configuring.as<ChecklistWidgetIntent>());
template <class T>
class IntentParameterDependency {
 public:
  // No configuring intent of that kind: the dependency yields nothing.
  IntentParameterDependency() = default;
  explicit IntentParameterDependency(std::optional<T> value) : value_(std::move(value)) {}

  // The dependency on `parameter` of `configuring`; nothing when there is no such intent.
  template <class Intent>
  [[nodiscard]] static IntentParameterDependency on(std::optional<T> Intent::*parameter,
                                                    const Intent* configuring) {
    if (configuring == nullptr) return {};
    return IntentParameterDependency(configuring->*parameter);
  }
  template <class Intent>
  [[nodiscard]] static IntentParameterDependency on(T Intent::*parameter,
                                                    const Intent* configuring) {
    if (configuring == nullptr) return {};
    return IntentParameterDependency(configuring->*parameter);
  }

  [[nodiscard]] const std::optional<T>& value() const { return value_; }

  bool operator==(const IntentParameterDependency&) const = default;

 private:
  std::optional<T> value_;
};

}  // namespace platform::appintents
