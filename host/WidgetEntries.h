#pragma once

// What the widget commands share: finding the widget, family and configuration of a request,
// building its timeline, and laying out one of its entries.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/CommandContext.h"
#include "host/Commands.h"
#include "platform/foundation/Expected.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/View.h"
#include "platform/widgetkit/ColorScheme.h"
#include "platform/widgetkit/WidgetFamily.h"
#include "platform/widgetkit/WidgetRenderingMode.h"
#include "widgets/AnyWidget.h"
#include "widgets/ConfigurationParsing.h"

namespace orvel::host {

// Writes `value` as indented JSON and a newline; a text that is not valid UTF-8 (a path, say)
// is written with replacement characters in place of the bytes that do not read.
void writeJson(std::ostream& out, const nlohmann::ordered_json& value);

// `text` in double quotes as an error line shows a value: cut to 200 characters, with
// replacement characters for bytes that are not UTF-8.
[[nodiscard]] std::string quotedValue(std::string_view text);

// Writes the error's one line to `context.err` and returns kExitCannotAnswer.
int cannotAnswer(const WidgetRequestError& error, const CommandContext& context);

// The widget of `kind` (compared exactly) among the context's widgets, or an error naming it.
[[nodiscard]] OrError<const AnyWidget*> findWidget(const std::string& kind,
                                                   const CommandContext& context);
// "small", "medium" or "large".
[[nodiscard]] OrError<platform::widgetkit::WidgetFamily> parseFamily(const std::string& family);
// The "NAME=VALUE" texts split. A text that is not valid UTF-8, or names a parameter that an
// earlier text named already, is an error naming it.
[[nodiscard]] OrError<std::vector<ParameterAssignment>> parseAssignments(
    const std::vector<std::string>& texts);

// A widget's timeline for a request, with the widget.
struct RequestedTimeline {
  const AnyWidget* widget = nullptr;
  platform::widgetkit::WidgetFamily family = platform::widgetkit::WidgetFamily::systemMedium;
  ErasedTimeline timeline;
};

[[nodiscard]] OrError<RequestedTimeline> requestedTimeline(const WidgetRequest& request,
                                                           EntryRequest kind,
                                                           const CommandContext& context);

// How an entry is drawn.
struct DrawingEnvironment {
  platform::widgetkit::ColorScheme scheme = platform::widgetkit::ColorScheme::light;
  platform::widgetkit::WidgetRenderingMode mode =
      platform::widgetkit::WidgetRenderingMode::fullColor;
};

// Entry `request.entry` of the request's timeline laid out at its family's size: the view, the
// laid-out tree and the size. Live texts (a running timer) are drawn at the later of the clock and
// the entry's date, as the platform draws an entry from its date on. An error when the entry does
// not exist, the widget has no view yet or the fonts cannot be loaded. Building the timeline lets a
// due tap-reload marker fire.
struct LaidOutEntry {
  platform::ui::LayoutNode root;
  platform::ui::Size size;
};

[[nodiscard]] OrError<LaidOutEntry> laidOutEntry(const WidgetRequest& request,
                                                 const DrawingEnvironment& drawing,
                                                 const CommandContext& context);

}  // namespace orvel::host
