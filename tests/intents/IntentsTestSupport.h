#pragma once

// A world for running intents in tests: an app group in a temporary folder, a clock that only
// moves when told, and recording fakes for the notifier, the widget center and the scheduler.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "intents/Services.h"
#include "platform/appintents/AnyIntent.h"
#include "platform/appintents/IntentContext.h"
#include "platform/darwin/Notifier.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Scheduler.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "tests/model/StoreTestSupport.h"

namespace orvel::test_support {

inline constexpr const char* kWidgetActionName = "group.orvel.widgets.widget-action";

struct IntentWorld {
  explicit IntentWorld(platform::foundation::Date now,
                       platform::foundation::Calendar calendar = {"Europe/Berlin", "en_US"})
      : clock(now), scheduler(clock), calendar(std::move(calendar)) {}

  StoreFolder store;
  platform::foundation::ManualClock clock;
  platform::darwin::RecordingNotifier notifier;
  platform::widgetkit::RecordingWidgetCenter center;
  platform::foundation::ManualScheduler scheduler;
  platform::foundation::Calendar calendar;
  // The writes the services noted as failed.
  WriteDiagnostics writes;

  // The services over this world; `group` replaces the store's app group (a missing container).
  [[nodiscard]] Services services(
      std::optional<platform::foundation::AppGroup> group = std::nullopt) {
    return Services{.clock = clock,
                    .calendar = calendar,
                    .appGroup = group.value_or(store.group),
                    .notifier = notifier,
                    .widgetCenter = center,
                    .scheduler = scheduler,
                    .writeDiagnostics = &writes};
  }

  // Runs the intent as a tap target does: through the intent context.
  platform::appintents::IntentResult tap(
      const platform::appintents::AnyIntent& intent,
      std::optional<platform::foundation::AppGroup> group = std::nullopt) {
    const Services world = services(std::move(group));
    platform::appintents::IntentContext context;
    context.provide(world);
    return intent.perform(context);
  }

  [[nodiscard]] std::filesystem::path container() const { return store.tmp.path(); }
  // The names of the files in `folder` of the container; empty when it does not exist.
  [[nodiscard]] std::vector<std::string> filesIn(const std::string& folder) const {
    std::vector<std::string> out;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(container() / folder, error)) {
      out.push_back(entry.path().filename().string());
    }
    return out;
  }
};

// An app group whose container does not exist.
inline platform::foundation::AppGroup missingContainer() {
  return platform::foundation::AppGroup(std::filesystem::path("/nonexistent/orvel-container"));
}

}  // namespace orvel::test_support
