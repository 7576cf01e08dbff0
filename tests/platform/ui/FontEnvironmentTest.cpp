/*
 * Checks which locale values are left alone and which get a replacement list of languages.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/FontEnvironment.h"

namespace platform::ui {
namespace {

TEST(FontEnvironment, GivesFontconfigOnlyTheLanguageTagsItTakes) {
  struct Row {
    const char* value;
    std::optional<std::string> languages;
  };
  // Here nullopt means the value can stay. Otherwise unusable entries are dropped, so
  // "x:en_US:de-DE" becomes "en_US:de-DE", and "en" stands in when none is left.
  const Row rows[] = {
      {"en_US.UTF-8", std::nullopt},
      {"de-DE", std::nullopt},
      {"sr_RS@latin", std::nullopt},
      {"zh_CN.GB18030", std::nullopt},
      {"C", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},
      {"en_US.UTF-8:de", std::nullopt},
      {"../../x", "en"},
      {"x", "en"},
      {"abcd_US", "en"},
      {"en_U", "en"},
      {"a:b", "en"},
      {"x:en_US:de-DE", "en_US:de-DE"},
      {"en_US:", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(fontLanguagesInPlaceOf(row.value), row.languages);
  }
}

}  // namespace
}  // namespace platform::ui
