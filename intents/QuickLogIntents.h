#pragma once

// The buttons of the quick-log and week widgets. All three end in `handleQuickRecordTap` under
// the journal lock (QuickRecordTap.h), then tell the host app and reload both quick-log widgets.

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

// The week widget's template button; the other two hand over to it.
struct WeekQuickRecordIntent {
  static constexpr std::string_view kTypeName = "WeekQuickRecordIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Quick log", .openAppWhenRun = false, .isDiscoverable = false};

  // The template's `id` as UUID text.
  std::optional<std::string> templateID;
  // The page the widget shows the template in, as UUID text.
  std::optional<std::string> workspacePageID;

  WeekQuickRecordIntent() = default;
  WeekQuickRecordIntent(const platform::foundation::Uuid& templateID,
                        const std::optional<platform::foundation::Uuid>& workspacePageID);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&WeekQuickRecordIntent::templateID, "templateID", "Log type").requiringValue(),
        parameter(&WeekQuickRecordIntent::workspacePageID, "workspacePageID", "Page")};
  }

  // Runs the tap handler under the journal lock; then, whether or not it wrote anything, posts
  // the widget-action notification and reloads "orvel.quickRecordEntry" and
  // "orvel.quickRecordWeek". Fails with the lock's or the write's error, and then nothing
  // follows.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const WeekQuickRecordIntent&) const = default;
};

// The quick-log widget's button for a one-tap template.
struct RecordQuickTemplateIntent {
  static constexpr std::string_view kTypeName = "RecordQuickTemplateIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Log once", .openAppWhenRun = false, .isDiscoverable = false};

  std::optional<std::string> templateID;
  std::optional<std::string> workspacePageID;

  RecordQuickTemplateIntent() = default;
  // Keeps the template text as it is given.
  RecordQuickTemplateIntent(std::string templateID,
                            const std::optional<platform::foundation::Uuid>& workspacePageID);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&RecordQuickTemplateIntent::templateID, "templateID", "Log type")
            .requiringValue(),
        parameter(&RecordQuickTemplateIntent::workspacePageID, "workspacePageID", "Page")};
  }

  // A template text that is no UUID: the empty result, with nothing locked, written or posted.
  // Otherwise `WeekQuickRecordIntent` with the parsed identifiers.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const RecordQuickTemplateIntent&) const = default;
};

// The quick-log widget's button for a timer template.
struct QuickTimerIntent {
  static constexpr std::string_view kTypeName = "QuickTimerIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{
      .title = "Start or stop timer", .openAppWhenRun = false, .isDiscoverable = false};

  std::optional<std::string> templateID;
  // What the button offered when it was drawn (start or stop). Never read: the tap is decided
  // from the state at the moment of the tap, so a stale widget cannot start a second timer.
  std::optional<bool> starts;
  std::optional<std::string> workspacePageID;

  QuickTimerIntent() = default;
  QuickTimerIntent(const platform::foundation::Uuid& templateID, bool starts,
                   const std::optional<platform::foundation::Uuid>& workspacePageID);

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    return std::tuple{
        parameter(&QuickTimerIntent::templateID, "templateID", "Log type").requiringValue(),
        parameter(&QuickTimerIntent::starts, "starts", "Start").requiringValue(),
        parameter(&QuickTimerIntent::workspacePageID, "workspacePageID", "Page")};
  }

  // As `RecordQuickTemplateIntent::perform`.
  [[nodiscard]] platform::appintents::IntentResult perform(const Services& services) const;

  bool operator==(const QuickTimerIntent&) const = default;
};

}  // namespace orvel
