#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::widgetkit {

// The widget host's reload service: asks the host to request fresh timelines for every
// configured widget of a kind. Code that reloads takes a WidgetCenter& so tests can record.
class WidgetCenter {
 public:
  virtual ~WidgetCenter() = default;
  // Reloads the timelines of every widget of `kind` ("orvel.checklist", ...).
  virtual void reloadTimelines(std::string_view kind) = 0;
};

// A widget center that only remembers what it was asked to reload, in call order; for tests and
// for hosts that act on the reloads after a command has run.
class RecordingWidgetCenter final : public WidgetCenter {
 public:
  void reloadTimelines(std::string_view kind) override { reloadedKinds_.emplace_back(kind); }

  [[nodiscard]] const std::vector<std::string>& reloadedKinds() const { return reloadedKinds_; }
  void clear() { reloadedKinds_.clear(); }

 private:
  std::vector<std::string> reloadedKinds_;
};

}  // namespace platform::widgetkit
