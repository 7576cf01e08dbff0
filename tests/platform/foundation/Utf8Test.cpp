/*
 * Checks which byte strings count as well-formed UTF-8, and how text is made fit for a message by
 * replacing bad bytes, escaping control characters and cutting at a character limit.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Utf8.h"

namespace platform::foundation {
namespace {

TEST(Utf8, ValidityAndTheTextAMessageShows) {
  struct Row {
    const char* name;
    std::string text;
    bool valid;
    std::string shown;  // with at most 5 characters
  };
  // A sequence cut short gives one U+FFFD, but C0 AF gives two and ED A0 80 three, since no valid
  // sequence begins with C0 or with ED A0.
  const Row rows[] = {
      {"plain", "abc", true, "abc"},
      {"empty", "", true, ""},
      {"two-byte and four-byte characters", "\u00E9\U0001F600", true, "\u00E9\U0001F600"},
      {"a stray byte",
       "a\xFF"
       "b",
       false, "a\uFFFDb"},
      {"a cut sequence at the end", "ab\xE2\x82", false, "ab\uFFFD"},
      {"an overlong slash", "\xC0\xAF", false, "\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"},
      {"control characters", "\nb\t\x1B", true, "\\nb\\t\\x1B"},
      {"longer than the cut", "abcdef\xFF", false, "abcde\u2026"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isValidUtf8(row.text), row.valid);
    EXPECT_EQ(shownText(row.text, 5), row.shown);
  }
  // The limit defaults to 200 characters, and the ellipsis comes on top of them.
  EXPECT_EQ(shownText(std::string(300, 'x')), std::string(200, 'x') + "\u2026");
}

}  // namespace
}  // namespace platform::foundation
