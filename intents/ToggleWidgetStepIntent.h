#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "intents/Services.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/appintents/IntentResult.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The check box of a small step in the checklist widget: files a step completion request, then
// marks the checklist widget for reloading and tells the host app.
struct ToggleWidgetStepIntent {
  static constexpr std::string_view kTypeName = "ToggleWidgetStepIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Complete small step", .openAppWhenRun = false, .isDiscoverable = false};

  // The `id` of the to-do that owns the step, as UUID text.
  std::optional<std::string> taskID;
  // The step's `id` as UUID text.
  std::optional<std::string> stepID;
  // The done state asked for.
  std::optional<bool> isDone;

  ToggleWidgetStepIntent() = default;
  ToggleWidgetStepIntent(const platform::foundation::Uuid& taskID,
                         const platform::foundation::Uuid& stepID, bool isDone);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&ToggleWidgetStepIntent::taskID, "taskID", "To-do").requiringValue(),
        parameter(&ToggleWidgetStepIntent::stepID, "stepID", "Small step").requiringValue(),
        parameter(&ToggleWidgetStepIntent::isDone, "isDone", "Completed").requiringValue()};
  }

  // Writes the request without reading the snapshot and follows it with
  // `markTapReloadAndNotify`. Either identifier no UUID, or `isDone` unset: nothing happens and
  // the result is empty. Fails with the inbox writer's error, and then nothing follows.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const ToggleWidgetStepIntent&) const = default;
};

}  // namespace orvel
