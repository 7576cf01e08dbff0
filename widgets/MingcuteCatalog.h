#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Bundle.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/ImageCache.h"
#include "platform/ui/ImagePixelRect.h"

namespace orvel {

// One icon of the open icon set: its name (unique in the catalog), its code point in the icon
// font as hexadecimal digits, and its categories, the first of which names the atlas that holds
// its glyph.
struct MingcuteIcon {
  std::string name{};
  std::string codepoint{};
  std::vector<std::string> categories{};

  [[nodiscard]] const std::string& id() const { return name; }
  bool operator==(const MingcuteIcon&) const = default;
};

// Every key is required; other keys are ignored.
void from_json(const nlohmann::json& j, MingcuteIcon& out);

// The icon set as the bundle's "MingcuteFonts" folder holds it: the catalog "icons.json", one
// glyph atlas "atlas-regular-<category>.png" per category (white glyphs in cells of 72 pixels,
// 10 to a row, in catalog order, drawn at 3 pixels per point) and the icon font.
//
// A catalog is a value built from a bundle, its icon list read once, when first asked for (a host
// that draws no icon never parses it); `shared()` is the one of the process's bundle, built on
// first use. A catalog that is missing or does not decode is empty.
// Atlases are kept as their PNG bytes (a few dozen kilobytes each, where a decoded category would
// take megabytes); cutting a glyph decodes the atlas only down to the cell's last row and keeps
// only the cell's pixels; cut glyphs are kept decoded. Both caches may be used from any thread, and
// nothing that fails is cached.
class MingcuteCatalog {
 public:
  struct File {
    std::vector<MingcuteIcon> icons{};
    bool operator==(const File&) const = default;
  };

  static constexpr std::string_view kResourceFolder = "MingcuteFonts";
  static constexpr std::string_view kCatalogName = "icons";
  static constexpr std::string_view kAtlasPrefix = "atlas-regular-";
  static constexpr std::string_view kFontFamily = "MingcuteCoreRegular";
  static constexpr std::int64_t kCellPixels = 72;
  static constexpr std::int64_t kCellsPerRow = 10;
  static constexpr double kPixelsPerPoint = 3;
  static constexpr std::size_t kAtlasCountLimit = 8;
  static constexpr std::size_t kGlyphCountLimit = 256;

  explicit MingcuteCatalog(platform::foundation::Bundle bundle);
  MingcuteCatalog(const MingcuteCatalog&) = delete;
  MingcuteCatalog& operator=(const MingcuteCatalog&) = delete;

  // The catalog of the process's bundle, built once on first use, thread-safely.
  [[nodiscard]] static const MingcuteCatalog& shared();

  [[nodiscard]] const platform::foundation::Bundle& bundle() const { return bundle_; }
  // The icons in file order.
  [[nodiscard]] const std::vector<MingcuteIcon>& allIcons() const { return index().allIcons; }
  // Every icon under its name; of two icons named alike the first.
  [[nodiscard]] const std::unordered_map<std::string, MingcuteIcon>& iconsByName() const {
    return maps().iconsByName;
  }
  // Each icon's position among the icons of its first category, in file order.
  [[nodiscard]] const std::unordered_map<std::string, std::int64_t>& atlasIndexByName() const {
    return maps().atlasIndexByName;
  }

  // The icon a symbol "mingcute:<style>:<name>" names, the style "regular" or "filled" (both
  // give the same icon), compared exactly; null for any other text.
  [[nodiscard]] const MingcuteIcon* icon(std::string_view symbol) const;

  // The icon's glyph cut from its first category's atlas, a white picture of 24 by 24 points for
  // a 72-pixel cell; none when the icon has no category or atlas index, the atlas is missing or
  // damaged down to the cell's last row, or the cell does not lie wholly inside the atlas.
  [[nodiscard]] std::shared_ptr<const platform::ui::Bitmap> glyphImage(
      std::string_view name, const std::vector<std::string>& categories) const;

  // The cell of the k-th icon of an atlas, in pixels from the atlas's top-left corner.
  [[nodiscard]] static platform::ui::ImagePixelRect atlasCell(std::int64_t k);

  // The UTF-8 text of the one scalar that a code point text names in base 16 ("e001", "E001" and
  // "+E001" alike); none for an empty text, another character, a value beyond 32 bits, a
  // surrogate or a value from 0x110000 on.
  [[nodiscard]] static std::optional<std::string> glyphText(std::string_view codepoint);

  // The system symbol that stands for one of the eight legacy "event-" names; any other text
  // unchanged.
  [[nodiscard]] static std::string legacySymbolName(std::string_view symbol);

  [[nodiscard]] std::size_t cachedAtlasCount() const { return atlasCache_.count(); }
  [[nodiscard]] std::size_t cachedGlyphCount() const { return glyphCache_.count(); }

 private:
  // One name of the icon list: its first icon, and the cell of its first icon with a category,
  // that icon's position among the icons of its first category in file order (none when no
  // icon of the name has a category).
  struct Named {
    std::string_view name;
    std::size_t icon = 0;
    std::optional<std::int64_t> atlasIndex;
  };
  // The icon list and its names in name order, each once, read from the bundle on first use.
  // The names are views of the list's own, which is never changed once read.
  struct Index {
    std::vector<MingcuteIcon> allIcons;
    std::vector<Named> names;
  };
  [[nodiscard]] const Index& index() const;
  [[nodiscard]] const Named* named(std::string_view name) const;
  // The two maps above, made from the name index on their first call only: the catalog's own
  // look-ups go through the index, which takes much less memory.
  struct Maps {
    std::unordered_map<std::string, MingcuteIcon> iconsByName;
    std::unordered_map<std::string, std::int64_t> atlasIndexByName;
  };
  [[nodiscard]] const Maps& maps() const;
  [[nodiscard]] std::shared_ptr<const std::string> atlasBytes(const std::string& atlasName) const;

  platform::foundation::Bundle bundle_;
  mutable std::once_flag indexRead_;
  mutable Index index_;
  mutable std::once_flag mapsMade_;
  mutable Maps maps_;
  mutable platform::ui::CountLimitedCache<std::string> atlasCache_{kAtlasCountLimit};
  mutable platform::ui::ImageCache glyphCache_{kGlyphCountLimit};
};

void from_json(const nlohmann::json& j, MingcuteCatalog::File& out);

// The icon catalog the views below draw with; none means `MingcuteCatalog::shared()`. Tests set
// a catalog of their own.
struct MingcuteCatalogKey {
  using Value = std::shared_ptr<const MingcuteCatalog>;
  static Value defaultValue() { return nullptr; }
};

[[nodiscard]] const MingcuteCatalog& mingcuteCatalog(const platform::ui::EnvironmentValues& env);

}  // namespace orvel
