/*
 * Turns settings into a group value and works out from it where shared files lie. The settings are
 * fixed at construction, while the container is looked for on disk at each request, so one group
 * can give a container now and none later. Copies of a group share the same record of written
 * files.
 */
#include "platform/foundation/AppGroup.h"

#include <algorithm>

#include <sys/stat.h>

#include "platform/foundation/Utf8.h"

namespace platform::foundation {

namespace {

bool isDirectory(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// The check reads `identifier` before the chosen branch moves it, so the move cannot spoil the
// check. The two folders are stored unchecked.
AppGroup::AppGroup(std::optional<std::filesystem::path> containerFolder, std::string identifier,
                   std::optional<std::filesystem::path> defaultsFolder)
    : containerFolder_(std::move(containerFolder)),
      identifier_(isValidIdentifier(identifier) ? std::move(identifier)
                                                : std::string(kDefaultIdentifier)),
      defaultsFolder_(std::move(defaultsFolder)) {}

bool AppGroup::isValidIdentifier(std::string_view identifier) {
  const bool control = std::any_of(identifier.begin(), identifier.end(), [](char c) {
    // Without the cast, a platform with signed char would see the bytes of non-ASCII text as
    // negative: 0xC3 would be -61, below 0x20, and "é" would count as a control character.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return SharedDefaults::isValidKey(identifier) && identifier.size() <= kMaxIdentifierBytes &&
         !control && isValidUtf8(identifier);
}

AppGroup AppGroup::fromEnvironment(const EnvironmentLookup& lookup) {
  auto container = firstSetVariable(lookup, {kContainerSetting});
  auto identifier = firstSetVariable(lookup, {kIdentifierSetting});
  auto defaults = firstSetVariable(lookup, {kDefaultsFolderSetting});
  return AppGroup(container ? std::optional<std::filesystem::path>(*container) : std::nullopt,
                  identifier ? *identifier : std::string(kDefaultIdentifier),
                  defaults ? std::optional<std::filesystem::path>(*defaults) : std::nullopt);
}

AppGroup AppGroup::fromProcessEnvironment() { return fromEnvironment(processEnvironment()); }

FileError AppGroup::noContainerError(std::string_view name) const {
  if (!containerFolder_) return FileError::noSuchFile();
  return FileError::noSuchFile().at(*containerFolder_ / std::string(name));
}

std::optional<std::filesystem::path> AppGroup::containerURL() const {
  if (!containerFolder_ || !isDirectory(*containerFolder_)) return std::nullopt;
  return containerFolder_;
}

std::optional<SharedDefaults> AppGroup::sharedDefaults() const {
  // A configured defaults folder is used as it stands, without the identifier and without asking
  // for a container. Both ways hand on `written_`, so writes to the defaults can be noted too.
  if (defaultsFolder_) return SharedDefaults(*defaultsFolder_, written_);
  const auto container = containerURL();
  if (!container) return std::nullopt;
  return SharedDefaults(*container / "Library" / "Preferences" / identifier_, written_);
}

AppGroup AppGroup::notingWritesIn(std::shared_ptr<WrittenFiles> written) const {
  // Only the copy gets the new record; this group goes on noting where it did before, or nowhere.
  AppGroup out = *this;
  out.written_ = std::move(written);
  return out;
}

void AppGroup::noteWritten(const std::filesystem::path& file) const {
  if (written_) written_->add(file);
}

}  // namespace platform::foundation
