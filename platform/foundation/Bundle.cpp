/*
 * Finds the resource folder once per process and maps resource names to files in it. A bundle is
 * only a path: its folder need not exist, and each lookup checks the disk again. Disk checks here
 * take an error code, so a failure reads as "not there" rather than throwing.
 */
#include "platform/foundation/Bundle.h"

#include <string>
#include <system_error>

#include "platform/foundation/FileSystem.h"

namespace platform::foundation {

namespace {

bool isDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path currentProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace

Bundle Bundle::fromEnvironment(const EnvironmentLookup& lookup,
                               const std::filesystem::path& programPath) {
  if (std::optional<std::string> setting = lookup(kFolderSetting); setting && !setting->empty()) {
    // Made absolute against the working folder now: the libraries its files are handed to read
    // a relative path against folders of their own (fontconfig against its configuration's).
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(*setting, error);
    return Bundle(error ? std::filesystem::path(*setting) : std::move(folder));
  }
  // The bundle lies beside the program itself, not beside a link to it ("/proc/self/exe").
  std::error_code error;
  // Resolves links even when the last parts of the path do not exist, where a plain canonical path
  // would fail.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(programPath, error);
  if (error) resolved = programPath;
  const std::filesystem::path programFolder = resolved.parent_path();
  const std::filesystem::path beside = programFolder / kFolderName;
  if (!isDirectory(beside)) {
    const std::filesystem::path aboveBeside = programFolder.parent_path() / kFolderName;
    // For a program at build/host/app, build/host/bundle is tried first, then build/bundle. With
    // an empty program folder both paths would be the same "bundle", so the second try is left
    // out.
    if (!programFolder.empty() && isDirectory(aboveBeside)) return Bundle(aboveBeside);
  }
  // Given even when no such folder exists; lookups in it then find nothing.
  return Bundle(beside);
}

const Bundle& Bundle::main() {
  // Built on the first call, safely across threads; later changes to the environment have no
  // effect.
  static const Bundle bundle = fromEnvironment(processEnvironment(), currentProgramPath());
  return bundle;
}

std::optional<std::filesystem::path> Bundle::urlForResource(std::string_view name,
                                                            std::string_view extension,
                                                            std::string_view subdirectory) const {
  if (!isSafeResourceName(name)) return std::nullopt;
  if (!extension.empty() && !isSafeResourceName(extension)) return std::nullopt;
  if (!subdirectory.empty() && !isSafeResourceName(subdirectory)) return std::nullopt;

  std::string fileName(name);
  if (!extension.empty()) {
    // The dot is added here, so the extension comes without one: "event-walk" and "png" give
    // "event-walk.png".
    fileName += '.';
    fileName += extension;
  }
  std::filesystem::path path = folder_;
  if (!subdirectory.empty()) path /= std::filesystem::path(std::string(subdirectory));
  path /= std::filesystem::path(fileName);
  if (!isRegularFile(path)) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> Bundle::assetPictureURL(std::string_view name) const {
  return urlForResource(name, "png", kAssetsFolder);
}

bool isSafeResourceName(std::string_view part) {
  if (part.empty() || part == ".") return false;
  if (part.find('/') != std::string_view::npos) return false;
  if (part.find('\0') != std::string_view::npos) return false;
  // Refuses two dots anywhere, so "a..b" fails as well as "..", while a single leading dot passes.
  return part.find("..") == std::string_view::npos;
}

}  // namespace platform::foundation
