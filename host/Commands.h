#pragma once

// The host's commands, one function each. Each writes JSON to `context.out` and returns the exit
// status; when it cannot answer it writes one line to `context.err`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/CommandContext.h"
#include "widgets/AnyWidget.h"

namespace orvel::host {

// Which widget, in which family and configuration, and which entry of its timeline.
struct WidgetRequest {
  std::string kind;
  std::string family;
  // "NAME=VALUE" texts, in order.
  std::vector<std::string> configuration{};
  std::int64_t entry = 0;
};

struct RenderRequest {
  WidgetRequest widget;
  std::string scheme = "light";
  std::string mode = "full";
  double scale = 2;
  std::filesystem::path out;
};

// The bundle's widgets in bundle order: kind, display name, description, families.
int listCommand(const CommandContext& context);

// The entries (date and the entry's own fields) and the reload date of a timeline, or the
// placeholder or snapshot entry alone.
int timelineCommand(const WidgetRequest& request, EntryRequest kind, const CommandContext& context);

// Draws entry `request.widget.entry` of the timeline into a PNG file.
int renderCommand(const RenderRequest& request, const CommandContext& context);

// The tap targets of an entry, topmost first, with their frames in points and their URL or
// intent.
int targetsCommand(const WidgetRequest& request, const CommandContext& context);

// Performs what is under the point: runs the intent or reports the deep link; waits for the
// delayed reload unless `wait` is false; reports the files written and the kinds reloaded.
int tapCommand(const WidgetRequest& request, double x, double y, bool wait,
               const CommandContext& context);

// Runs the action intent `intentName` with `assignments` ("NAME=VALUE"), with the report of a
// tap.
int performCommand(const std::string& intentName, const std::vector<std::string>& assignments,
                   bool wait, const CommandContext& context);

// The choices of a parameter of a widget's configuration: identifier, title, subtitle.
int optionsCommand(const std::string& kind, const std::string& parameter,
                   const std::vector<std::string>& configuration,
                   const std::optional<std::string>& search, const CommandContext& context);

}  // namespace orvel::host
