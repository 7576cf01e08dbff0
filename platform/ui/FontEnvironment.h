#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

// The language list fontconfig should take in place of the locale setting `value` (LC_ALL,
// LC_CTYPE or LANG, ":"-separated tags): none when fontconfig takes every tag in it; otherwise
// the tags it takes, joined by ":", or "en" (fontconfig's own fallback) when there are none.
// Fontconfig warns on standard error about each tag it does not take; this list gives it the
// same languages without the warning.
[[nodiscard]] std::optional<std::string> fontLanguagesInPlaceOf(std::string_view value);

// The process environment set up so that fontconfig writes nothing on standard error, for a
// program whose every line there is its own. Made once, before any thread starts: fontconfig reads
// the environment on first use, and changing the environment is not safe beside other threads.
// - A locale setting that holds tags fontconfig does not understand: FC_LANG (unless it is set)
//   to `fontLanguagesInPlaceOf` it.
// - Neither XDG_CACHE_HOME nor HOME set: fontconfig has nowhere to keep its cache and says so
//   for every font folder, so XDG_CACHE_HOME points at a private temporary folder of the
//   process's own, removed with this value.
class QuietFontEnvironment {
 public:
  QuietFontEnvironment();
  ~QuietFontEnvironment();
  QuietFontEnvironment(const QuietFontEnvironment&) = delete;
  QuietFontEnvironment& operator=(const QuietFontEnvironment&) = delete;

 private:
  std::optional<std::filesystem::path> cacheFolder_;
};

}  // namespace platform::ui
