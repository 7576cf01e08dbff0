#pragma once

#include <array>
#include <string_view>

#include "platform/foundation/RawEnum.h"

namespace platform::widgetkit {

// How the host tints a widget: in its own colours, in one accent colour, or as a vibrant
// monochrome layer over the desktop.
enum class WidgetRenderingMode { fullColor, accented, vibrant };

}  // namespace platform::widgetkit

namespace platform::foundation {

template <>
struct RawEnumTraits<widgetkit::WidgetRenderingMode> {
  using E = widgetkit::WidgetRenderingMode;
  static constexpr std::array<RawEnumCase<E, std::string_view>, 3> cases{
      {{E::fullColor, "fullColor"}, {E::accented, "accented"}, {E::vibrant, "vibrant"}}};
};

}  // namespace platform::foundation
