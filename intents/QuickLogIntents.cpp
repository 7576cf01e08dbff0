/*
 * Carries out the taps on the quick-log and week widgets' buttons. The one-tap and timer intents
 * parse their identifiers and pass them to `WeekQuickRecordIntent`, whose `perform` is the single
 * place where a tap is handled and the widgets are refreshed. Identifiers travel as text in the
 * intents and are parsed again on the way in.
 */
#include "intents/QuickLogIntents.h"

#include "intents/ParameterIdentifier.h"
#include "intents/QuickRecordTap.h"
#include "intents/TapReload.h"
#include "intents/WidgetKinds.h"

namespace orvel {
namespace {

using platform::appintents::IntentResult;
using platform::foundation::Uuid;

// Keeps a missing page missing instead of turning it into some text.
std::optional<std::string> identifierText(const std::optional<Uuid>& id) {
  if (!id) return std::nullopt;
  return id->uuidString();
}

// The one-tap and timer buttons hand a tap with a template UUID over to the week intent.
IntentResult handOver(const std::optional<std::string>& templateID,
                      const std::optional<std::string>& workspacePageID, const Services& services) {
  // Only the template decides whether the tap goes on; a page text that does not parse is passed
  // on as no page.
  const std::optional<Uuid> id = parsedIdentifier(templateID);
  if (!id) return platform::appintents::emptyResult();
  return WeekQuickRecordIntent(*id, parsedIdentifier(workspacePageID)).perform(services);
}

}  // namespace

WeekQuickRecordIntent::WeekQuickRecordIntent(const Uuid& templateID,
                                             const std::optional<Uuid>& workspacePageID)
    : templateID(templateID.uuidString()), workspacePageID(identifierText(workspacePageID)) {}

IntentResult WeekQuickRecordIntent::perform(const Services& services) const {
  // The lock is held only inside this call, so the notification and the reloads below run after it
  // is released.
  if (auto handled = handleQuickRecordTapUnderJournalLock(templateID, workspacePageID, services);
      !handled) {
    // Returning here passes the error on and skips the refresh.
    return handled;
  }
  postWidgetActionNotification(services);
  services.widgetCenter.reloadTimelines(kQuickRecordEntryWidgetKind);
  // Both kinds are reloaded whichever widget was tapped, since they can show the same template.
  services.widgetCenter.reloadTimelines(kQuickRecordWeekWidgetKind);
  return platform::appintents::emptyResult();
}

// Takes text rather than a UUID, so an invalid template is noticed only in `perform`.
RecordQuickTemplateIntent::RecordQuickTemplateIntent(std::string templateID,
                                                     const std::optional<Uuid>& workspacePageID)
    : templateID(std::move(templateID)), workspacePageID(identifierText(workspacePageID)) {}

IntentResult RecordQuickTemplateIntent::perform(const Services& services) const {
  return handOver(templateID, workspacePageID, services);
}

QuickTimerIntent::QuickTimerIntent(const Uuid& templateID, bool starts,
                                   const std::optional<Uuid>& workspacePageID)
    : templateID(templateID.uuidString()),
      starts(starts),
      workspacePageID(identifierText(workspacePageID)) {}

IntentResult QuickTimerIntent::perform(const Services& services) const {
  return handOver(templateID, workspacePageID, services);
}

}  // namespace orvel
