/*
 * Names the parameters to show in the widget's configuration, with `record` placed ahead of the
 * shared appearance summary.
 */
#include "intents/StickerCalendarWidgetIntent.h"

#include "platform/appintents/ParameterSummary.h"

namespace orvel {

std::vector<std::string> StickerCalendarWidgetIntent::parameterSummary(
    std::optional<platform::widgetkit::WidgetFamily> family) const {
  using I = StickerCalendarWidgetIntent;
  // Built on the first call and shared by every instance; the current values come in through
  // `*this`.
  static const auto summary =
      appearanceSummary(platform::appintents::ParameterSummary<I>::of(&I::record));
  return summary.parameterNames(*this, family);
}

}  // namespace orvel
