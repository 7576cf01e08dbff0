#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Environment.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/foundation/WrittenFiles.h"

namespace platform::foundation {

// The app group that the host app and the extension share: its identifier, its container folder
// and its shared defaults suite.
//
// Settings (read once, by `fromEnvironment`; an empty value counts as unset):
// - ORVEL_APP_GROUP_CONTAINER: the container folder. Unset, or a folder that does not exist at
//   the moment of asking: no container.
// - ORVEL_APP_GROUP_ID: the identifier, default "group.orvel.widgets". A value that is not
//   `isValidIdentifier` is replaced by the default.
// - ORVEL_DEFAULTS_DIR: the defaults suite folder. Default
//   "<container>/Library/Preferences/<identifier>/", which exists only with a container; with
//   this setting the defaults exist without a container.
class AppGroup {
 public:
  static constexpr std::string_view kDefaultIdentifier = "group.orvel.widgets";
  static constexpr std::string_view kContainerSetting = "ORVEL_APP_GROUP_CONTAINER";
  static constexpr std::string_view kIdentifierSetting = "ORVEL_APP_GROUP_ID";
  static constexpr std::string_view kDefaultsFolderSetting = "ORVEL_DEFAULTS_DIR";

  // A group with the given settings; `identifier` is checked as in `fromEnvironment`.
  explicit AppGroup(std::optional<std::filesystem::path> containerFolder = std::nullopt,
                    std::string identifier = std::string(kDefaultIdentifier),
                    std::optional<std::filesystem::path> defaultsFolder = std::nullopt);

  // The longest identifier: "<identifier>.widget-action", the notification's file name, must
  // fit the 255 bytes of a file name.
  static constexpr std::size_t kMaxIdentifierBytes = 241;

  // Safe as a file name (the rules of SharedDefaults keys), at most `kMaxIdentifierBytes` bytes,
  // valid UTF-8 and without control characters.
  [[nodiscard]] static bool isValidIdentifier(std::string_view identifier);

  [[nodiscard]] static AppGroup fromEnvironment(const EnvironmentLookup& lookup);
  [[nodiscard]] static AppGroup fromProcessEnvironment();

  [[nodiscard]] const std::string& identifier() const { return identifier_; }
  // The container folder as configured, whether or not it exists; for messages.
  [[nodiscard]] const std::optional<std::filesystem::path>& configuredContainer() const {
    return containerFolder_;
  }
  // The file-not-found error of a missing container, naming `name` inside the configured folder
  // (nothing when none is configured).
  [[nodiscard]] FileError noContainerError(std::string_view name) const;
  // The container folder when it exists now; asked afresh on every call.
  [[nodiscard]] std::optional<std::filesystem::path> containerURL() const;
  // The shared defaults of the suite named by the identifier, when there is a place for them.
  [[nodiscard]] std::optional<SharedDefaults> sharedDefaults() const;

  // The same group with `written` noting the file of every write through it (its shared
  // defaults, its notifier, the inboxes); copies share it.
  [[nodiscard]] AppGroup notingWritesIn(std::shared_ptr<WrittenFiles> written) const;
  // Notes `file` as written through the group, when the group notes its writes.
  void noteWritten(const std::filesystem::path& file) const;
  // What notes the writes; null when nothing does.
  [[nodiscard]] const std::shared_ptr<WrittenFiles>& writtenFiles() const { return written_; }

 private:
  std::optional<std::filesystem::path> containerFolder_;
  std::string identifier_;
  std::optional<std::filesystem::path> defaultsFolder_;
  std::shared_ptr<WrittenFiles> written_;
};

}  // namespace platform::foundation
