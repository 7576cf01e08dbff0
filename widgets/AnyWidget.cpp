/*
 * Answers requests about a widget by checking what can be checked without knowing the provider's
 * type, then forwarding to the typed model behind `self_`. A widget built from a bare description
 * has a null `self_`: it reports no parameters, and asking it for entries or options gives an
 * error value. Enum choices are read here from the parameter descriptions, while other parameters
 * go to the model, which first builds the intent from the configuration.
 */
#include "widgets/AnyWidget.h"

namespace orvel {

using platform::appintents::ParameterDescription;
using platform::appintents::ParameterKind;

AnyWidget::AnyWidget(platform::widgetkit::WidgetDescription description)
    : description_(std::move(description)) {}

std::vector<ParameterDescription> AnyWidget::parameters() const {
  return self_ ? self_->parameters() : std::vector<ParameterDescription>{};
}

OrError<ErasedTimeline> AnyWidget::entries(const std::vector<ParameterAssignment>& configuration,
                                           EntryRequest request,
                                           const platform::widgetkit::TimelineContext& context,
                                           const Services& services) const {
  if (!self_) {
    return WidgetRequestError{"the widget " + description_.kind +
                              " cannot build entries yet: its provider is not written"};
  }
  // Checked before the model parses the configuration, so an unsupported family is the error
  // reported even when an assignment is bad too.
  if (!description_.supports(context.family)) {
    return WidgetRequestError{"the widget " + description_.kind + " is not offered in the " +
                              std::string(platform::foundation::rawValue(context.family)) +
                              " family"};
  }
  return self_->entries(configuration, request, context, services);
}

OrError<std::vector<ParameterOption>> AnyWidget::options(
    std::string_view parameter, const std::vector<ParameterAssignment>& configuration,
    const std::optional<std::string>& search, const Services& services) const {
  if (!self_) {
    return WidgetRequestError{"the widget " + description_.kind +
                              " has no configuration yet: its provider is not written"};
  }
  // An enum's choices don't depend on the configuration, so bad assignments go unreported on this
  // path. An unknown name matches nothing here and gets its error from `entityOptions`.
  for (const ParameterDescription& description : self_->parameters()) {
    if (description.name != parameter || description.kind != ParameterKind::appEnum) continue;
    if (search) {
      return WidgetRequestError{"the parameter \"" + description.name + "\" has no text search"};
    }
    std::vector<ParameterOption> out;
    for (const auto& offered : description.offeredValues) {
      out.push_back({offered.value, offered.display.title, offered.display.subtitle});
    }
    return out;
  }
  return self_->entityOptions(parameter, configuration, search, services);
}

}  // namespace orvel
