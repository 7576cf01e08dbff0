// The weekday letters and the month title of the example's widgets drawn in Arabic: each has a
// glyph for every character. (Every widget's texts in the example's own locale are checked by the
// picture table, WidgetPicturesTest.cpp.)

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ExampleWidgets.h"

namespace orvel::host {
namespace {

using test_support::drawsText;
using test_support::expectEveryCharacterDrawn;

TEST(WidgetTexts, WeekdayLettersAndTheMonthTitleDrawInArabic) {
  test_support::ExampleWidgets example("ar_EG");
  const DrawingEnvironment light{};
  for (const auto& [kind, family] : {std::pair{"orvel.quickRecordWeek", "medium"},
                                     std::pair{"orvel.stickerCalendar", "large"}}) {
    SCOPED_TRACE(kind);
    const auto drawn = example.drawn({.kind = kind, .family = family}, light);
    ASSERT_TRUE(drawn);
    // The weekday letters, Saturday's first: "س".
    EXPECT_TRUE(drawsText(drawn->lines, "\u0633"));
    expectEveryCharacterDrawn(drawn->lines);
  }
  // The sticker calendar's month: "ديسمبر ٢٠٢٦".
  const auto sticker = example.drawn({.kind = "orvel.stickerCalendar", .family = "large"}, light);
  ASSERT_TRUE(sticker);
  EXPECT_TRUE(drawsText(sticker->lines, "\u062f\u064a\u0633\u0645\u0628\u0631"));
}

}  // namespace
}  // namespace orvel::host
