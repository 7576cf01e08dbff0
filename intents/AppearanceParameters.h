#pragma once

// The three appearance parameters that every widget configuration intent declares first, with
// their defaults, and the summary rule that shows the transparency and the text colour only
// while the transparent style is chosen.

#include <tuple>

#include "model/WidgetBackgroundConfiguration.h"
#include "model/WidgetOptions.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/ParameterSummary.h"

namespace orvel {

inline constexpr WidgetBackgroundStyle kDefaultBackgroundStyle = WidgetBackgroundStyle::standard;
inline constexpr WidgetBackgroundTransparency kDefaultBackgroundTransparency =
    WidgetBackgroundTransparency::full;
inline constexpr WidgetTextColor kDefaultTextColor = WidgetTextColor::white;

// The declarations of `backgroundStyle`, `backgroundTransparency` and `textColor`, in this
// order; an intent puts them in front of its own with `std::tuple_cat`. Every case of each is
// offered.
template <class Intent>
[[nodiscard]] constexpr auto appearanceParameters() {
  using platform::appintents::parameter;
  return std::tuple{
      parameter(&Intent::backgroundStyle, "backgroundStyle", "Widget appearance"),
      parameter(&Intent::backgroundTransparency, "backgroundTransparency",
                "Background transparency"),
      parameter(&Intent::textColor, "textColor", "Text color"),
  };
}

// `own` followed by `backgroundStyle`, and, while the style is transparent, also
// `backgroundTransparency` and `textColor`. The hidden values stay in force.
template <platform::appintents::AppIntent Intent>
requires WidgetBackgroundConfiguration<Intent>
[[nodiscard]] platform::appintents::ParameterSummary<Intent> appearanceSummary(
    const platform::appintents::ParameterSummary<Intent>& own) {
  using Summary = platform::appintents::ParameterSummary<Intent>;
  return Summary::when(
      &Intent::backgroundStyle, WidgetBackgroundStyle::transparent,
      own.appending(Summary::of(&Intent::backgroundStyle, &Intent::backgroundTransparency,
                                &Intent::textColor)),
      own.appending(Summary::of(&Intent::backgroundStyle)));
}

// Exactly `first` and `second`, in this order; by default `second` is `backgroundStyle`, the
// short summary of an intent with one own parameter.
template <platform::appintents::AppIntent Intent, class First, class Second>
[[nodiscard]] platform::appintents::ParameterSummary<Intent> twoParameterSummary(
    First Intent::*first, Second Intent::*second) {
  return platform::appintents::ParameterSummary<Intent>::of(first, second);
}
template <platform::appintents::AppIntent Intent, class First>
requires WidgetBackgroundConfiguration<Intent>
[[nodiscard]] platform::appintents::ParameterSummary<Intent> twoParameterSummary(
    First Intent::*first) {
  return twoParameterSummary(first, &Intent::backgroundStyle);
}

}  // namespace orvel
