#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/TemporaryFolder.h"

namespace orvel::test_support {

// A small bundle of the icon set's layout in a temporary folder, for tests of the catalog and of
// the symbol views. Its catalog holds, in this order:
// - "a0" ... "a22" in category "alpha", code points e000 + k; the atlas's cell k is white with the
//   alpha `alphaOfCell(k)` all over, so a cut glyph tells which cell it came from;
// - "s0" ... "s10" in category "short", whose atlas is only 100 pixels high: the cell of "s10"
//   (k = 10) lies partly outside it;
// - "t0", "dup", "dup", "t3" in category "twice" (a name given twice), code points e300 to e303;
// - "loose" with no category (code point "ecff", the icon font's drink);
// - "ghost" in category "ghost", which has no atlas (code point "ecff");
// - "blank" in category "ghost" with the code point "xyz".
// and the asset picture "event-walk" (a 48-pixel disc).
class IconTestBundle {
 public:
  IconTestBundle();

  [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }
  [[nodiscard]] static std::uint8_t alphaOfCell(std::int64_t k) {
    return static_cast<std::uint8_t>(8 + 10 * k);
  }
  // Writes (or replaces) the atlas of `category` with `cells` cells `height` pixels high.
  void writeAtlas(const std::string& category, std::int64_t cells, std::int64_t height) const;
  void writeFile(const std::filesystem::path& relative, const std::string& bytes) const {
    folder_.writeFile(relative, bytes);
  }

 private:
  TemporaryFolder folder_;
};

}  // namespace orvel::test_support
