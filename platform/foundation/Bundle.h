#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/foundation/Environment.h"

namespace platform::foundation {

// The program's bundle: a folder of resource files (the icon set's catalog, atlases and font,
// asset pictures) that travels with the program.
//
// Where it is: the setting ORVEL_BUNDLE_DIR when it is set and not empty (a relative folder
// taken from the working folder at the time); otherwise the folder
// "bundle" beside the program, or beside the program's folder (a program built into a subfolder
// of the build tree, such as host/, shares the build tree's bundle). Tests make a `Bundle` of a
// folder of their own.
class Bundle {
 public:
  static constexpr std::string_view kFolderSetting = "ORVEL_BUNDLE_DIR";
  static constexpr std::string_view kFolderName = "bundle";
  // The subfolder that holds the asset pictures, one "<name>.png" each.
  static constexpr std::string_view kAssetsFolder = "Assets";

  explicit Bundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The bundle of a program at `programPath` with the given settings.
  [[nodiscard]] static Bundle fromEnvironment(const EnvironmentLookup& lookup,
                                              const std::filesystem::path& programPath);
  // The bundle of this process (its environment and /proc/self/exe), found once.
  [[nodiscard]] static const Bundle& main();

  [[nodiscard]] const std::filesystem::path& bundlePath() const { return folder_; }

  // The regular file "<name>.<extension>" (just "<name>" when `extension` is empty) in
  // `subdirectory` of the bundle (the bundle itself when empty). None when the file is not there
  // or when a part is not a safe resource name (`isSafeResourceName`), which is checked before
  // any path is built.
  [[nodiscard]] std::optional<std::filesystem::path> urlForResource(
      std::string_view name, std::string_view extension, std::string_view subdirectory = {}) const;

  // The asset picture named `name` (a symbol text such as "event-walk"): "<name>.png" in the
  // assets folder, when it is there.
  [[nodiscard]] std::optional<std::filesystem::path> assetPictureURL(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

// True when `part` may become one component of a resource path: not empty, no "/", no "..",
// no NUL, and not ".".
[[nodiscard]] bool isSafeResourceName(std::string_view part);

}  // namespace platform::foundation
