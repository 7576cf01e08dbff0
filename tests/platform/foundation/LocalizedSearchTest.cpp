/*
 * Checks localizedStandardContains over a table of texts, searches and locale names: case and
 * accents make no difference, a match may begin inside a word, and an empty search is found.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/LocalizedSearch.h"

namespace platform::foundation {
namespace {

struct Row {
  const char* name;
  const char* text;
  const char* search;
  const char* locale;
  bool expected;
};

TEST(LocalizedStandardContains, IgnoresCaseAndDiacritics) {
  // The decomposed row writes the accent as a separate U+0301 (bytes CC 81) after a plain "e". An
  // empty locale and the names C, POSIX and en_US_POSIX have to ignore case or accents as well:
  // "WATER" and "Wâter" are both found in "Glass of water", which a comparison of bytes would
  // miss.
  const std::vector<Row> rows = {
      {"prefix", "Running", "run", "en_US", true},
      {"upper case text", "RUN club", "run", "en_US", true},
      {"upper case search", "morning run", "RUN", "en_US", true},
      {"inside a word", "Brunch", "run", "en_US", true},
      {"accent in the text", "Café", "cafe", "en_US", true},
      {"accent in the search", "cafe au lait", "Café", "fr_FR", true},
      {"decomposed accent", "Cafe\xCC\x81", "café", "en_US", true},
      {"other letters", "Walking", "run", "en_US", false},
      {"longer than the text", "ru", "run", "en_US", false},
      {"empty search", "anything", "", "en_US", true},
      {"empty text", "", "run", "en_US", false},
      {"no locale", "Ünterwegs", "unter", "", true},
      {"CJK", "晨跑记录", "晨跑", "zh_CN", true},
      {"the POSIX locale's name, upper case search", "Glass of water", "WATER", "en_US_POSIX",
       true},
      {"the POSIX locale's name, accented search", "Glass of water", "Wâter", "en_US_POSIX", true},
      {"the POSIX locale's name, other letters", "Glass of water", "wine", "en_US_POSIX", false},
      {"C", "Three good things", "GOOD", "C", true},
      {"POSIX", "Three good things", "three", "POSIX", true},
      {"German", "Glass of water", "WÄTER", "de_DE", true},
  };
  for (const auto& row : rows) {
    // The rows share one assertion, so the trace tells which of them failed.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(localizedStandardContains(row.text, row.search, row.locale), row.expected);
  }
}

}  // namespace
}  // namespace platform::foundation
