#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/AppGroup.h"
#include "platform/foundation/FileError.h"

namespace platform::darwin {

// Posts a notification that carries nothing but its name to whoever listens, in any process.
// No listener answers, as with a broadcast; the result tells only whether the post could be made,
// for a poster that tells a person about one that could not.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual foundation::Status post(std::string_view name) = 0;
};

// Posts into the app group container: posting "<name>" appends one newline to the file
// "<container>/Notifications/<name>", creating the folder and the file as needed. A listener
// watches the folder with inotify (IN_CLOSE_WRITE, or IN_MODIFY) and takes the event's file name
// as the notification's name; one post is one write and one close. The file grows by one byte
// per post and may be truncated or removed by a listener at any time.
//
// A name that is not safe as a file name (the rules of SharedDefaults keys: not empty, no "/",
// no NUL, no "..", not starting with ".") is never posted, nor is anything without a container.
class ContainerNotifier final : public Notifier {
 public:
  static constexpr std::string_view kFolderName = "Notifications";

  explicit ContainerNotifier(foundation::AppGroup group) : group_(std::move(group)) {}

  // `postReporting`.
  foundation::Status post(std::string_view name) override;
  // The post, telling what happened: EINVAL for an unsafe name, noSuchFile without a container,
  // or the error of the failing file operation, said of its path.
  [[nodiscard]] foundation::Status postReporting(std::string_view name) const;

 private:
  foundation::AppGroup group_;
};

// Remembers the names posted, in order; for tests.
class RecordingNotifier final : public Notifier {
 public:
  foundation::Status post(std::string_view name) override {
    postedNames_.emplace_back(name);
    return foundation::ok();
  }

  [[nodiscard]] const std::vector<std::string>& postedNames() const { return postedNames_; }
  void clear() { postedNames_.clear(); }

 private:
  std::vector<std::string> postedNames_;
};

}  // namespace platform::darwin
