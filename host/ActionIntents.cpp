/*
 * Turns an intent's name and its textual assignments into an AnyIntent by trying a compile-time
 * list of intent types. The same list supplies the names, so a type added to ActionIntents becomes
 * both listed and constructible.
 */
#include "host/ActionIntents.h"

#include <optional>

#include "host/WidgetEntries.h"
#include "intents/QuickLogIntents.h"
#include "intents/ShowStickerCalendarMonthIntent.h"
#include "intents/ShowTimelineDayIntents.h"
#include "intents/ToggleWidgetStepIntent.h"
#include "intents/ToggleWidgetTaskIntent.h"

namespace orvel::host {

using platform::appintents::AnyIntent;

namespace {

template <class... Intents>
struct IntentList {
  static std::vector<std::string_view> names() { return {Intents::kTypeName...}; }

  // Empty when no type has the name; otherwise holds either the configured intent or the error
  // from configuring it.
  static std::optional<OrError<AnyIntent>> make(std::string_view name,
                                                const std::vector<ParameterAssignment>& assignments,
                                                const Services& services) {
    // The fold runs the lambda per type in list order. For the fourth type's name, three calls
    // return on the mismatch, the fourth fills `out`, and the rest return because it is set.
    std::optional<OrError<AnyIntent>> out;
    (
        [&] {
          if (out || name != Intents::kTypeName) return;
          auto intent = configuredIntent<Intents>(assignments, services);
          if (intent) {
            out.emplace(AnyIntent(*std::move(intent)));
          } else {
            // An error also fills `out`, so a known intent with bad assignments keeps its own
            // message instead of being reported as unknown.
            out.emplace(intent.error());
          }
        }(),
        ...);
    return out;
  }
};

using ActionIntents =
    IntentList<ToggleWidgetTaskIntent, ToggleWidgetStepIntent, RecordQuickTemplateIntent,
               QuickTimerIntent, WeekQuickRecordIntent, ShowTimelineDayIntent,
               ShowTimelineCalendarDayIntent, ShowStickerCalendarMonthIntent>;

}  // namespace

std::vector<std::string_view> actionIntentNames() { return ActionIntents::names(); }

OrError<AnyIntent> actionIntent(std::string_view name,
                                const std::vector<ParameterAssignment>& assignments,
                                const Services& services) {
  if (auto made = ActionIntents::make(name, assignments, services)) return *std::move(made);
  return WidgetRequestError{"no action intent " + quotedValue(name)};
}

}  // namespace orvel::host
