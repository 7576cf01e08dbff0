#include "platform/ui/FontEnvironment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::ui {

namespace {

// The value of `name` when it is set and not empty.
std::optional<std::string> setValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Whether fontconfig takes `tag` as a language: the C and POSIX locales, or
// "language[_territory][.codeset][@modifier]" (also with "-" before the territory) with a
// language of two or three characters and a territory of two or three (or a "z" one of up to
// four). Its own check, which writes its warning when asked, cannot be asked quietly.
bool fontconfigTakesTag(std::string_view tag) {
  const auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (const std::string_view posix : {"C", "C.UTF-8", "C.utf8", "POSIX"}) {
    if (sameIgnoringCase(tag, posix)) return true;
  }
  std::string_view name = tag.substr(0, tag.find('@'));
  name = name.substr(0, name.find('.'));
  const std::size_t split = name.find_first_of("_-");
  const std::string_view language = name.substr(0, split);
  if (language.size() < 2 || language.size() > 3) return false;
  if (split == std::string_view::npos) return true;
  const std::string_view territory = name.substr(split + 1);
  return (territory.size() >= 2 && territory.size() <= 3) ||
         (!territory.empty() && territory.front() == 'z' && territory.size() < 5);
}

}  // namespace

std::optional<std::string> fontLanguagesInPlaceOf(std::string_view value) {
  std::string understood;
  bool allUnderstood = true;
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find(':', start), value.size());
    const std::string_view tag = value.substr(start, end - start);
    start = end + 1;
    if (tag.empty()) continue;
    if (!fontconfigTakesTag(tag)) {
      allUnderstood = false;
      continue;
    }
    if (!understood.empty()) understood += ':';
    understood += tag;
  }
  if (allUnderstood) return std::nullopt;
  if (understood.empty()) return "en";
  return understood;
}

QuietFontEnvironment::QuietFontEnvironment() {
  // The settings fontconfig reads its languages from, in its order.
  if (!setValue("FC_LANG")) {
    std::optional<std::string> locale = setValue("LC_ALL");
    if (!locale) locale = setValue("LC_CTYPE");
    if (!locale) locale = setValue("LANG");
    if (locale) {
      if (const auto languages = fontLanguagesInPlaceOf(*locale)) {
        ::setenv("FC_LANG", languages->c_str(), 1);
      }
    }
  }
  if (!setValue("XDG_CACHE_HOME") && !setValue("HOME")) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return;
    std::string pattern = (temporary / "orvel-fontconfig-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    cacheFolder_ = pattern;
    ::setenv("XDG_CACHE_HOME", pattern.c_str(), 1);
  }
}

QuietFontEnvironment::~QuietFontEnvironment() {
  if (!cacheFolder_) return;
  std::error_code ignored;
  std::filesystem::remove_all(*cacheFolder_, ignored);
}

}  // namespace platform::ui
