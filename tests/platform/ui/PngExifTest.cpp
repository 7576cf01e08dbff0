/*
 * Gives exifOrientation valid blocks in both byte orders and copies with one part damaged, and
 * compares the orientation it returns. Where the tag cannot be read, the answer is `up`.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ImageOrientation.h"
#include "tests/support/PngTestImages.h"

namespace platform::ui {
namespace {

TEST(PngExif, ReadsTheOrientationTagAndIgnoresAnythingBroken) {
  const std::vector<std::uint8_t> little = test_support::exifWithOrientation(6);
  const std::vector<std::uint8_t> big = test_support::exifWithOrientation(8, true);
  std::vector<std::uint8_t> prefixed = {'E', 'x', 'i', 'f', 0, 0};
  prefixed.insert(prefixed.end(), little.begin(), little.end());
  std::vector<std::uint8_t> wrongType = little;
  // Past the 8-byte header, the 2-byte entry count, one 12-byte entry and the 2-byte tag lies byte
  // 24, the low byte of the type in little-endian order.
  wrongType[8 + 2 + 12 + 2] = 4;  // the orientation entry's type becomes LONG
  std::vector<std::uint8_t> badMagic = little;
  badMagic[2] = 43;
  std::vector<std::uint8_t> farDirectory = little;
  // Bytes 4 to 7 hold the directory's offset.
  farDirectory[4] = 0xf0;
  std::vector<std::uint8_t> manyEntries = little;
  // The count becomes 65535, yet the tag is still found because the real entries come first.
  manyEntries[8] = 0xff;
  manyEntries[9] = 0xff;

  struct Row {
    const char* name;
    std::vector<std::uint8_t> exif;
    ImageOrientation expected;
  };
  // The block cut to 25 bytes ends inside the orientation entry, halfway through its type.
  const Row rows[] = {
      {"little-endian", little, ImageOrientation::right},
      {"big-endian", big, ImageOrientation::left},
      {"with the Exif prefix", prefixed, ImageOrientation::right},
      {"value out of range", test_support::exifWithOrientation(0), ImageOrientation::up},
      {"wrong type", wrongType, ImageOrientation::up},
      {"bad magic number", badMagic, ImageOrientation::up},
      {"directory beyond the end", farDirectory, ImageOrientation::up},
      {"more entries than bytes", manyEntries, ImageOrientation::right},
      {"cut short", {little.begin(), little.begin() + 25}, ImageOrientation::up},
      {"empty", {}, ImageOrientation::up},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(exifOrientation(row.exif), row.expected);
  }
}

}  // namespace
}  // namespace platform::ui
