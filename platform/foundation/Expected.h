/*
 * Carries the outcome of a call that can fail as a value or an error. Both convert implicitly, so
 * a function can return either directly, and the caller tests the result before reading one side.
 * The void form keeps a flag and an error instead of a variant, and its success is made only
 * through success().
 */
#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform::foundation {

// Either a value or an error. There is no default constructor, so `return {};` cannot pass for
// success; a value is taken out only after checking.
template <class T, class E>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : storage_(std::in_place_index<0>, std::move(value)) {}  // NOLINT
  Expected(E error) : storage_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  [[nodiscard]] bool hasValue() const { return storage_.index() == 0; }
  explicit operator bool() const { return hasValue(); }

  [[nodiscard]] T& value() & { return checkedValue(); }
  // The const_cast only lets both overloads share one check; checkedValue() changes nothing.
  [[nodiscard]] const T& value() const& { return const_cast<Expected*>(this)->checkedValue(); }
  // On a temporary the value can be moved out instead of copied.
  [[nodiscard]] T&& value() && { return std::move(checkedValue()); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  [[nodiscard]] const E& error() const {
    assert(!hasValue() && "error() of a value");
    // Where asserts are compiled out, std::get still throws std::bad_variant_access for the wrong
    // side.
    return std::get<1>(storage_);
  }

  template <class U>
  [[nodiscard]] T valueOr(U&& fallback) const& {
    return hasValue() ? std::get<0>(storage_) : static_cast<T>(std::forward<U>(fallback));
  }

 private:
  T& checkedValue() {
    assert(hasValue() && "value() of an error");
    return std::get<0>(storage_);
  }

  std::variant<T, E> storage_;
};

// Success without a value, or an error.
template <class E>
class [[nodiscard]] Expected<void, E> {
 public:
  static Expected success() { return Expected(); }
  Expected(E error) : error_(std::move(error)), failed_(true) {}  // NOLINT

  [[nodiscard]] bool hasValue() const { return !failed_; }
  explicit operator bool() const { return hasValue(); }
  [[nodiscard]] const E& error() const {
    assert(failed_ && "error() of a success");
    return error_;
  }

 private:
  Expected() = default;
  // Default-constructed on success, so E needs a default constructor here.
  E error_{};
  bool failed_ = false;
};

}  // namespace platform::foundation
