#include <cmath>

#include <fmt/format.h>

#include "host/ActionIntents.h"
#include "host/Commands.h"
#include "host/TapTargetsJson.h"
#include "host/WidgetEntries.h"
#include "platform/appintents/IntentContext.h"
#include "platform/ui/TapTarget.h"

namespace orvel::host {

using Json = nlohmann::ordered_json;

namespace {

// Where a tap's or a perform's story starts: how many files this process had written and how
// many kinds it had reloaded.
struct EffectsBefore {
  std::size_t files = 0;
  std::size_t reloads = 0;
};

EffectsBefore effectsSoFar(const CommandContext& context) {
  const auto& written = context.services.appGroup.writtenFiles();
  return {.files = written ? written->count() : 0,
          .reloads = context.reloads.reloadedKinds().size()};
}

// The files this process wrote through the command's app group since `before` (whatever other
// processes write beside them) and the kinds it reloaded.
void addEffects(Json& report, const EffectsBefore& before, const CommandContext& context) {
  Json files = Json::array();
  if (const auto& written = context.services.appGroup.writtenFiles()) {
    for (const auto& path : written->since(before.files)) files.push_back(path.string());
  }
  Json kinds = Json::array();
  const auto& reloaded = context.reloads.reloadedKinds();
  for (std::size_t i = before.reloads; i < reloaded.size(); ++i) kinds.push_back(reloaded[i]);
  report["filesWritten"] = std::move(files);
  report["reloadedKinds"] = std::move(kinds);
}

// Runs `intent`, waits for its delayed work when asked, and reports; a failed intent writes its
// file error instead.
int runIntent(const platform::appintents::AnyIntent& intent, Json report, bool wait,
              const EffectsBefore& before, const CommandContext& context) {
  platform::appintents::IntentContext intentContext;
  intentContext.provide(context.services);
  if (const auto result = intent.perform(intentContext); !result) {
    context.err << "orvel-widgets: " << intent.typeName()
                << " failed: " << result.error().descriptionWithReason() << "\n";
    return kExitIntentFailed;
  }
  if (wait && context.waitForDelayedWork) context.waitForDelayedWork();
  report["intent"] = intentJson(intent);
  addEffects(report, before, context);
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
  const EffectsBefore before = effectsSoFar(context);
  const auto laidOut = laidOutEntry(request, DrawingEnvironment{}, context);
  if (!laidOut) return cannotAnswer(laidOut.error(), context);

  const auto target = platform::ui::hitTest(platform::ui::tapTargets(laidOut->root), {x, y});
  Json report = {{"kind", request.kind}, {"point", {{"x", x}, {"y", y}}}};
  if (!target) {
    report["target"] = nullptr;
  } else {
    report["target"] = tapTargetJson(*target);
    if (target->intent) {
      return runIntent(*target->intent, std::move(report), wait, before, context);
    }
    // The host app would open the link.
    report["opens"] = target->url;
  }
  addEffects(report, before, context);
  writeJson(context.out, report);
  return kExitDone;
}

int performCommand(const std::string& intentName, const std::vector<std::string>& assignments,
                   bool wait, const CommandContext& context) {
  const auto parsed = parseAssignments(assignments);
  if (!parsed) return cannotAnswer(parsed.error(), context);
  const auto intent = actionIntent(intentName, *parsed, context.services);
  if (!intent) return cannotAnswer(intent.error(), context);
  return runIntent(*intent, Json::object(), wait, effectsSoFar(context), context);
}

}  // namespace orvel::host
