#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/appintents/AppIntent.h"
#include "platform/widgetkit/WidgetFamily.h"

namespace platform::appintents {

// Which parameters the widget editor lists for an intent, in order, as a rule of the intent's
// current values and of the family of the widget being edited:
//   auto own = ParameterSummary<I>::of(&I::page, &I::showCompleted);
//   auto summary = own.appending(ParameterSummary<I>::when(
//       &I::backgroundStyle, WidgetBackgroundStyle::transparent,
//       ParameterSummary<I>::of(&I::backgroundStyle, &I::backgroundTransparency, &I::textColor),
//       ParameterSummary<I>::of(&I::backgroundStyle)));
// A summary is a plain list of parameters, with no sentence around it.
template <AppIntent Intent>
class ParameterSummary {
 public:
  using Family = std::optional<widgetkit::WidgetFamily>;

  // Exactly these parameters, in this order.
  template <class... Ms>
  [[nodiscard]] static ParameterSummary of(Ms Intent::*... members) {
    std::vector<std::string> names{std::string(parameterName<Intent>(members))...};
    return ParameterSummary([names](const Intent&, Family) { return names; });
  }

  // `then` while the parameter `member` equals `value`, `otherwise` while it does not.
  template <class M, class V>
  [[nodiscard]] static ParameterSummary when(M Intent::*member, V value, ParameterSummary then,
                                             ParameterSummary otherwise) {
    return ParameterSummary(
        [member, value = M(std::move(value)), then = std::move(then),
         otherwise = std::move(otherwise)](const Intent& intent, Family family) {
          return intent.*member == value ? then.parameterNames(intent, family)
                                         : otherwise.parameterNames(intent, family);
        });
  }

  // The summary of the case for the family being edited, or `defaultCase` for any other family
  // (and when no widget is being edited).
  [[nodiscard]] static ParameterSummary switchOnFamily(
      std::vector<std::pair<widgetkit::WidgetFamily, ParameterSummary>> cases,
      ParameterSummary defaultCase) {
    return ParameterSummary([cases = std::move(cases), defaultCase = std::move(defaultCase)](
                                const Intent& intent, Family family) {
      for (const auto& [caseFamily, summary] : cases) {
        if (family == caseFamily) return summary.parameterNames(intent, family);
      }
      return defaultCase.parameterNames(intent, family);
    });
  }

  // This summary's parameters followed by those of `rest`.
  [[nodiscard]] ParameterSummary appending(ParameterSummary rest) const {
    return ParameterSummary(
        [first = *this, rest = std::move(rest)](const Intent& intent, Family family) {
          auto names = first.parameterNames(intent, family);
          auto more = rest.parameterNames(intent, family);
          names.insert(names.end(), more.begin(), more.end());
          return names;
        });
  }

  // The names of the parameters listed for `intent` in the editor of a `family` widget.
  [[nodiscard]] std::vector<std::string> parameterNames(const Intent& intent,
                                                        Family family = std::nullopt) const {
    return choose_(intent, family);
  }

 private:
  using Choose = std::function<std::vector<std::string>(const Intent&, Family)>;
  explicit ParameterSummary(Choose choose) : choose_(std::move(choose)) {}
  Choose choose_;
};

}  // namespace platform::appintents
