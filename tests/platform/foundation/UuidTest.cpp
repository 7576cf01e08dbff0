/*
 * Checks that UUID text is parsed strictly and written in one canonical form, and that random and
 * default values differ as they should.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Uuid.h"

namespace platform::foundation {
namespace {

TEST(Uuid, ParsesOnlyTheHyphenatedFormInEitherCase) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"0F8FAD5B-d9cb-469F-A165-70867728950E", true},
      {"0F8FAD5BD9CB469FA16570867728950E", false},
      {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", false},
      {" 0F8FAD5B-D9CB-469F-A165-70867728950E", false},
      {"0F8FAD5B-D9CB-469F-A165-70867728950G", false},
      {"0F8FAD5B+D9CB-469F-A165-70867728950E", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Uuid::parse(c.text).has_value(), c.valid);
  }
  // Output is upper case whatever the case of the input, so equal values give equal strings.
  EXPECT_EQ(Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e")->uuidString(),
            "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

TEST(Uuid, RandomIsVersionFourAndDistinct) {
  const Uuid a = Uuid::random();
  const Uuid b = Uuid::random();
  EXPECT_NE(a, b);
  // Index 14 holds the version digit: 8 digits, a hyphen, 4 digits and another hyphen come before
  // it.
  EXPECT_EQ(a.uuidString()[14], '4');
  EXPECT_TRUE(Uuid().isZero());
  EXPECT_EQ(Uuid().uuidString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace platform::foundation
