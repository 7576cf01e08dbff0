#pragma once

#include <array>
#include <string_view>

#include "platform/foundation/RawEnum.h"

namespace platform::widgetkit {

// The sizes a widget can be placed in. The raw values are the names the host's command line
// uses ("small", "medium", "large").
enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

}  // namespace platform::widgetkit

namespace platform::foundation {

template <>
struct RawEnumTraits<widgetkit::WidgetFamily> {
  using E = widgetkit::WidgetFamily;
  static constexpr std::array<RawEnumCase<E, std::string_view>, 3> cases{
      {{E::systemSmall, "small"}, {E::systemMedium, "medium"}, {E::systemLarge, "large"}}};
};

}  // namespace platform::foundation
