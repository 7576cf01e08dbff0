/*
 * Writes a widget's entries and reload policy as JSON. requestedTimeline does the finding, parsing
 * and building, and `kind` passes through it to the widget, so timeline, placeholder and snapshot
 * requests share this one path.
 */
#include "host/Commands.h"
#include "host/WidgetEntries.h"
#include "platform/foundation/RawEnum.h"

namespace orvel::host {

using platform::widgetkit::TimelineReloadPolicy;

namespace {

const char* policyName(TimelineReloadPolicy::Kind kind) {
  switch (kind) {
    case TimelineReloadPolicy::Kind::atEnd:
      return "atEnd";
    case TimelineReloadPolicy::Kind::after:
      return "after";
    case TimelineReloadPolicy::Kind::never:
      return "never";
  }
  return "atEnd";
}

}  // namespace

int timelineCommand(const WidgetRequest& request, EntryRequest kind,
                    const CommandContext& context) {
  const auto requested = requestedTimeline(request, kind, context);
  if (!requested) return cannotAnswer(requested.error(), context);

  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const ErasedEntry& entry : requested->timeline.entries) {
    nlohmann::ordered_json item = {{"date", dateJson(entry.date)}};
    // The entry's fields stand beside "date", not under a key of their own; a field named "date"
    // would replace the value set above.
    for (const auto& [key, value] : entry.fields.items()) item[key] = value;
    entries.push_back(std::move(item));
  }
  nlohmann::ordered_json answer = {
      {"kind", request.kind},
      {"family", std::string(platform::foundation::rawValue(requested->family))},
      {"entries", std::move(entries)}};
  // Without a policy both reload keys are left out; a policy without a date still writes
  // "reloadDate", as null.
  if (const auto& policy = requested->timeline.policy) {
    answer["reloadPolicy"] = policyName(policy->kind());
    answer["reloadDate"] = policy->date() ? dateJson(*policy->date()) : nullptr;
  }
  writeJson(context.out, answer);
  return kExitDone;
}

}  // namespace orvel::host
