#pragma once

#include <array>
#include <string_view>

#include "platform/foundation/RawEnum.h"

namespace platform::widgetkit {

// The appearance the desktop is in.
enum class ColorScheme { light, dark };

}  // namespace platform::widgetkit

namespace platform::foundation {

template <>
struct RawEnumTraits<widgetkit::ColorScheme> {
  using E = widgetkit::ColorScheme;
  static constexpr std::array<RawEnumCase<E, std::string_view>, 2> cases{
      {{E::light, "light"}, {E::dark, "dark"}}};
};

}  // namespace platform::foundation
