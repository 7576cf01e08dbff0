#pragma once

#include "platform/widgetkit/WidgetFamily.h"
#include "platform/widgetkit/WidgetSizes.h"

namespace platform::widgetkit {

// What a provider is told about the widget it works for.
struct TimelineContext {
  WidgetFamily family = WidgetFamily::systemMedium;
  // The size the widget is drawn at, in points.
  DisplaySize displaySize = WidgetSizes::kStandardMedium;
  // True when the entries are for a preview (the widget gallery) rather than a placed widget.
  bool isPreview = false;

  bool operator==(const TimelineContext&) const = default;

  // The context of a placed widget of `family`, at the size `sizes` gives it.
  [[nodiscard]] static TimelineContext of(WidgetFamily family, const WidgetSizes& sizes = {}) {
    return TimelineContext{.family = family, .displaySize = sizes.size(family)};
  }
};

}  // namespace platform::widgetkit
