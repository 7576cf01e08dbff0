#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/IntentResult.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The check box of a to-do in the agenda, timeline and checklist widgets: files a completion
// request for the host app, then marks the three to-do widgets for reloading and tells the host.
struct ToggleWidgetTaskIntent {
  static constexpr std::string_view kTypeName = "ToggleWidgetTaskIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Complete to-do", .openAppWhenRun = false, .isDiscoverable = false};

  // The to-do's `id` as UUID text.
  std::optional<std::string> taskID;
  // The done state asked for.
  std::optional<bool> isDone;

  ToggleWidgetTaskIntent() = default;
  ToggleWidgetTaskIntent(const platform::foundation::Uuid& taskID, bool isDone);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&ToggleWidgetTaskIntent::taskID, "taskID", "To-do").requiringValue(),
        parameter(&ToggleWidgetTaskIntent::isDone, "isDone", "Completed").requiringValue()};
  }

  // Writes the request (with the to-do's recurring occurrence, when it has one) and follows it
  // with `markTapReloadAndNotify`. A `taskID` that is no UUID, an unset `isDone`, or an
  // occurrence scheduled on a later calendar day than today: nothing happens and the result is
  // empty. Fails with the inbox writer's error, and then nothing follows.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const ToggleWidgetTaskIntent&) const = default;
};

// The recurring occurrence a tap on the to-do `id` concerns: the first agenda item's occurrence
// when it has one, else that of the first item with the `id` in `checklists`. The single
// `checklist` is never searched.
[[nodiscard]] std::optional<OrvelWidgetSnapshot::RecurringOccurrence> taskOccurrence(
    const OrvelWidgetSnapshot& snapshot, const platform::foundation::Uuid& id);

// The to-do's scheduled moment: from the first agenda item with the `id`, else the first such
// item in `checklists`, else the first in `checklist`, whichever first has one.
[[nodiscard]] std::optional<platform::foundation::Date> taskScheduledAt(
    const OrvelWidgetSnapshot& snapshot, const platform::foundation::Uuid& id);

}  // namespace orvel
