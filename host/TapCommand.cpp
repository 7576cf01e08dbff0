#include <cmath>

#include <fmt/format.h>

#include "host/ActionIntents.h"
#include "host/Commands.h"
#include "host/FileChanges.h"
#include "host/TapTargetsJson.h"
#include "host/WidgetEntries.h"
#include "model/inbox/Inbox.h"
#include "platform/appintents/IntentContext.h"
#include "platform/darwin/Notifier.h"
#include "platform/ui/TapTarget.h"

namespace orvel::host {

using Json = nlohmann::ordered_json;

namespace {

// The folders the widgets write into, where a tap's effects land: the five inboxes, the
// notifications and the shared defaults.
std::vector<std::filesystem::path> watchedFolders(const Services& services) {
  const auto& group = services.appGroup;
  std::vector<std::filesystem::path> out;
  for (const auto& inbox :
       {quickRecordInboxURL(group), quickTimerInboxURL(group), taskCompletionInboxURL(group),
        stepCompletionInboxURL(group), quickActionInboxURL(group)}) {
    if (inbox) out.push_back(*inbox);
  }
  if (auto container = group.containerURL()) {
    out.push_back(*container / platform::darwin::ContainerNotifier::kFolderName);
  }
  if (auto defaults = group.sharedDefaults()) out.push_back(defaults->folder());
  return out;
}

// What a tap or a perform did after `before`: the files written and the kinds reloaded since
// `reloadsBefore` of them were recorded.
Json effects(const FileListing& before, std::size_t reloadsBefore, const CommandContext& context) {
  Json files = Json::array();
  for (const auto& path : FileListing::of(watchedFolders(context.services)).writtenSince(before)) {
    files.push_back(path.string());
  }
  Json kinds = Json::array();
  const auto& reloaded = context.reloads.reloadedKinds();
  for (std::size_t i = reloadsBefore; i < reloaded.size(); ++i) kinds.push_back(reloaded[i]);
  return {{"filesWritten", std::move(files)}, {"reloadedKinds", std::move(kinds)}};
}

void addEffects(Json& report, const FileListing& before, std::size_t reloadsBefore,
                const CommandContext& context) {
  const Json done = effects(before, reloadsBefore, context);
  for (const auto& [key, value] : done.items()) report[key] = value;
}

// Runs `intent`, waits for its delayed work when asked, and reports; a failed intent writes its
// file error instead.
int runIntent(const platform::appintents::AnyIntent& intent, Json report, bool wait,
              const FileListing& before, std::size_t reloadsBefore, const CommandContext& context) {
  platform::appintents::IntentContext intentContext;
  intentContext.provide(context.services);
  if (const auto result = intent.perform(intentContext); !result) {
    context.err << "orvel-widgets: " << intent.typeName()
                << " failed: " << result.error().descriptionWithReason() << "\n";
    return kExitIntentFailed;
  }
  if (wait && context.waitForDelayedWork) context.waitForDelayedWork();
  report["intent"] = intentJson(intent);
  addEffects(report, before, reloadsBefore, context);
  writeJson(context.out, report);
  return kExitDone;
}

}  // namespace

int tapCommand(const WidgetRequest& request, double x, double y, bool wait,
               const CommandContext& context) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return cannotAnswer({fmt::format("the point --x {} --y {} is not two finite numbers", x, y)},
                        context);
  }
  // Taken before the timeline is built: a reload that a due marker fires is part of the tap's
  // story as well.
  const auto before = FileListing::of(watchedFolders(context.services));
  const std::size_t reloadsBefore = context.reloads.reloadedKinds().size();
  const auto laidOut = laidOutEntry(request, DrawingEnvironment{}, context);
  if (!laidOut) return cannotAnswer(laidOut.error(), context);

  const auto target = platform::ui::hitTest(platform::ui::tapTargets(laidOut->root), {x, y});
  Json report = {{"kind", request.kind}, {"point", {{"x", x}, {"y", y}}}};
  if (!target) {
    report["target"] = nullptr;
  } else {
    report["target"] = tapTargetJson(*target);
    if (target->intent) {
      return runIntent(*target->intent, std::move(report), wait, before, reloadsBefore, context);
    }
    // The host app would open the link.
    report["opens"] = target->url;
  }
  addEffects(report, before, reloadsBefore, context);
  writeJson(context.out, report);
  return kExitDone;
}

int performCommand(const std::string& intentName, const std::vector<std::string>& assignments,
                   bool wait, const CommandContext& context) {
  const auto parsed = parseAssignments(assignments);
  if (!parsed) return cannotAnswer(parsed.error(), context);
  const auto intent = actionIntent(intentName, *parsed, context.services);
  if (!intent) return cannotAnswer(intent.error(), context);
  const auto before = FileListing::of(watchedFolders(context.services));
  return runIntent(*intent, Json::object(), wait, before, context.reloads.reloadedKinds().size(),
                   context);
}

}  // namespace orvel::host
