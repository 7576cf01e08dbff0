#include "host/WidgetEntries.h"

#include <memory>
#include <set>

#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/RawEnum.h"
#include "platform/foundation/Utf8.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/Layout.h"
#include "widgets/MingcuteCatalog.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel::host {

using platform::foundation::enumFromRawValue;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::WidgetFamily;

// Indents by two spaces and leaves non-ASCII characters unescaped. The `replace` handler matters:
// with the default one, dump throws on text that is not valid UTF-8.
void writeJson(std::ostream& out, const nlohmann::ordered_json& value) {
  out << value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

std::string quotedValue(std::string_view text) {
  return "\"" + platform::foundation::shownText(text) + "\"";
}

namespace {

// The clock an entry is drawn with: the host's, but never before the entry's date, since the
// platform draws an entry from its date on.
class NotBeforeClock final : public platform::foundation::Clock {
 public:
  NotBeforeClock(const platform::foundation::Clock& clock, platform::foundation::Date earliest)
      : clock_(clock), earliest_(earliest) {}
  [[nodiscard]] platform::foundation::Date now() const override {
    const platform::foundation::Date now = clock_.now();
    return now < earliest_ ? earliest_ : now;
  }

 private:
  const platform::foundation::Clock& clock_;
  platform::foundation::Date earliest_;
};

}  // namespace

// Returns the status so that a command can end with `return cannotAnswer(...)`.
int cannotAnswer(const WidgetRequestError& error, const CommandContext& context) {
  context.err << "orvel-widgets: " << error.message << "\n";
  return kExitCannotAnswer;
}

// The result points at the context's own widget and is valid only as long as that is. Should two
// widgets share a kind, the first is found.
OrError<const AnyWidget*> findWidget(const std::string& kind, const CommandContext& context) {
  for (const AnyWidget& widget : context.widgets) {
    if (widget.description().kind == kind) return &widget;
  }
  return WidgetRequestError{"no widget of kind " + quotedValue(kind)};
}

OrError<WidgetFamily> parseFamily(const std::string& family) {
  if (auto parsed = enumFromRawValue<WidgetFamily>(std::string_view(family))) return *parsed;
  return WidgetRequestError{"no family " + quotedValue(family) + " (small, medium or large)"};
}

// Stops at the first bad text, so the caller gets either the whole list in its given order or one
// error. An empty list is valid and gives no assignments.
OrError<std::vector<ParameterAssignment>> parseAssignments(const std::vector<std::string>& texts) {
  std::vector<ParameterAssignment> out;
  std::set<std::string> named;
  for (const std::string& text : texts) {
    if (!platform::foundation::isValidUtf8(text)) {
      return WidgetRequestError{quotedValue(text) + " is not valid UTF-8"};
    }
    auto assignment = parseAssignment(text);
    if (!assignment) return WidgetRequestError{quotedValue(text) + " is not NAME=VALUE"};
    // insert reports false for a name already in the set: after "a=1", the text "a=2" is refused
    // rather than overriding the first.
    if (!named.insert(assignment->name).second) {
      return WidgetRequestError{"the parameter " + quotedValue(assignment->name) +
                                " is given more than once"};
    }
    out.push_back(*std::move(assignment));
  }
  return out;
}

// Checks the widget, the family and the configuration in that order, and calls the widget only
// once all three are valid, so a mistyped request builds nothing.
OrError<RequestedTimeline> requestedTimeline(const WidgetRequest& request, EntryRequest kind,
                                             const CommandContext& context) {
  const auto widget = findWidget(request.kind, context);
  if (!widget) return widget.error();
  const auto family = parseFamily(request.family);
  if (!family) return family.error();
  const auto assignments = parseAssignments(request.configuration);
  if (!assignments) return assignments.error();
  auto timeline = (*widget)->entries(*assignments, kind,
                                     TimelineContext::of(*family, context.sizes), context.services);
  if (!timeline) return timeline.error();
  // `timeline` is not const, so that its entries can be moved out here.
  return RequestedTimeline{*widget, *family, *std::move(timeline)};
}

OrError<LaidOutEntry> laidOutEntry(const WidgetRequest& request, const DrawingEnvironment& drawing,
                                   const CommandContext& context) {
  const auto widget = findWidget(request.kind, context);
  if (!widget) return widget.error();
  // Said before any timeline is built, so that asking for a picture of a widget without a view
  // changes nothing.
  if (!(*widget)->hasView()) {
    return WidgetRequestError{"cannot draw " + request.kind + " yet: its view is not written"};
  }
  auto requested = requestedTimeline(request, EntryRequest::timeline, context);
  if (!requested) return requested.error();
  auto& entries = requested->timeline.entries;
  if (request.entry < 0 || static_cast<std::size_t>(request.entry) >= entries.size()) {
    return WidgetRequestError{"no entry " + std::to_string(request.entry) + ": the timeline has " +
                              std::to_string(entries.size())};
  }
  // While the fonts may still be loading, ICU builds what the views' dates are written with.
  platform::foundation::DateFormatter::prepareSkeletons(context.services.calendar);
  const platform::ui::TextService* text = context.textService ? context.textService() : nullptr;
  if (text == nullptr) return WidgetRequestError{"the fonts cannot be loaded"};

  // Only the chosen entry is laid out: the other entries, and a changed snapshot that only they
  // hold, go before the layout.
  const ErasedEntry entry = std::move(entries[static_cast<std::size_t>(request.entry)]);
  entries = {};
  const auto display = context.sizes.size(requested->family);
  const platform::ui::Size size{display.width, display.height};
  platform::ui::EnvironmentValues environment;
  environment.set<platform::ui::WidgetFamilyKey>(requested->family);
  environment.set<platform::ui::ColorSchemeKey>(drawing.scheme);
  environment.set<platform::ui::WidgetRenderingModeKey>(drawing.mode);
  environment.set<platform::ui::CalendarKey>(context.services.calendar);
  // The services' clock is borrowed: it outlives every layout of the command.
  environment.set<platform::ui::ClockKey>(
      std::make_shared<const NotBeforeClock>(context.services.clock, entry.date));
  // The lunar and holiday switches are read from the shared defaults through the environment.
  environment.set<SharedDefaultsKey>(context.services.appGroup.sharedDefaults());
  environment.set<LanguagePreferencesKey>(context.languages);
  if (context.iconCatalog) environment.set<MingcuteCatalogKey>(context.iconCatalog());
  return LaidOutEntry{platform::ui::layout(entry.content(), size, environment, *text), size};
}

}  // namespace orvel::host
