#pragma once

// Whether a type is an optional or a list, and what it holds: the shapes a stored member or a
// parameter takes around its value.

#include <optional>
#include <vector>

namespace platform::foundation {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

namespace detail {

template <class T>
struct Unwrap {
  using type = T;
};
template <class T>
struct Unwrap<std::optional<T>> {
  using type = T;
};
template <class T>
struct ElementOf {
  using type = T;
};
template <class T>
struct ElementOf<std::vector<T>> {
  using type = T;
};

}  // namespace detail

// The value inside an optional; any other type is itself.
template <class T>
using Unwrapped = typename detail::Unwrap<T>::type;
// The element of a list; any other type is itself.
template <class T>
using ElementOf = typename detail::ElementOf<T>::type;

}  // namespace platform::foundation
