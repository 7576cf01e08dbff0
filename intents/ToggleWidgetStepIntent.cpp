/*
 * Turns a tap on a step's check box into an inbox request followed by the shared tap-reload
 * sequence. Parameters are checked first, and the request must be written before anyone is
 * notified of it.
 */
#include "intents/ToggleWidgetStepIntent.h"

#include "intents/ParameterIdentifier.h"
#include "intents/TapReload.h"
#include "intents/WidgetKinds.h"
#include "model/inbox/Inbox.h"

namespace orvel {

using platform::foundation::Uuid;

ToggleWidgetStepIntent::ToggleWidgetStepIntent(const Uuid& taskID, const Uuid& stepID, bool isDone)
    : taskID(taskID.uuidString()), stepID(stepID.uuidString()), isDone(isDone) {}

platform::appintents::IntentResult ToggleWidgetStepIntent::perform(const Services& services) const {
  const std::optional<Uuid> task = parsedIdentifier(taskID);
  if (!task) return platform::appintents::emptyResult();
  const std::optional<Uuid> step = parsedIdentifier(stepID);
  // Tests only whether `isDone` is set: false is a valid request, to mark the step as not done.
  if (!step || !isDone) return platform::appintents::emptyResult();

  if (auto written =
          writeStepCompletion(services.appGroup, *task, *step, *isDone, services.clock.now());
      !written) {
    return written;
  }
  markTapReloadAndNotify({std::string(kChecklistWidgetKind)}, services);
  return platform::appintents::emptyResult();
}

}  // namespace orvel
