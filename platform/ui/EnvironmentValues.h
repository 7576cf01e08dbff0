#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

namespace platform::ui {

// A key of the environment: a type with a `Value` type and a `defaultValue()`, for example
//   struct ReduceMotionKey { using Value = bool; static bool defaultValue() { return false; } };
template <class K>
concept EnvironmentKey = requires {
  typename K::Value;
  { K::defaultValue() } -> std::convertible_to<typename K::Value>;
};

// The values that flow down the view tree. A subtree sees its ancestors' values with the
// overrides made between them; a key nobody set reads as its default. Copies are cheap: they
// share the stored values, and setting a key copies only the table of pointers.
class EnvironmentValues {
 public:
  template <EnvironmentKey K>
  [[nodiscard]] const typename K::Value& get() const {
    if (values_) {
      if (auto it = values_->find(std::type_index(typeid(K))); it != values_->end()) {
        return *static_cast<const typename K::Value*>(it->second.get());
      }
    }
    static const typename K::Value kDefault = K::defaultValue();
    return kDefault;
  }

  template <EnvironmentKey K>
  void set(typename K::Value value) {
    auto copy = values_ ? std::make_shared<Table>(*values_) : std::make_shared<Table>();
    (*copy)[std::type_index(typeid(K))] =
        std::make_shared<const typename K::Value>(std::move(value));
    values_ = std::move(copy);
  }

  template <EnvironmentKey K>
  [[nodiscard]] EnvironmentValues setting(typename K::Value value) const {
    EnvironmentValues copy = *this;
    copy.set<K>(std::move(value));
    return copy;
  }

  // The identity of the stored table: equal identities mean equal values (used by caches).
  [[nodiscard]] std::shared_ptr<const void> identity() const { return values_; }

 private:
  using Table = std::map<std::type_index, std::shared_ptr<const void>>;
  std::shared_ptr<const Table> values_;
};

}  // namespace platform::ui
