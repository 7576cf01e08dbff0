/*
 * Reads the icon list from the bundle and answers look-ups by symbol, cutting glyph pictures out
 * of per-category atlases or encoding code points as text. Look-ups pass through a name index that
 * is filled once, on first need, and `maps` is built from that same index. A glyph request goes
 * from the glyph cache to the index for its cell number, then to the atlas bytes, which have a
 * cache of their own. Failures come back as null or empty values, so a caller can try another way
 * to draw.
 */
#include "widgets/MingcuteCatalog.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include <unicode/utf8.h>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/PngReader.h"

namespace orvel {

namespace json = platform::foundation::json;
using platform::ui::Bitmap;
using platform::ui::ImagePixelRect;
using platform::ui::PngReader;

void from_json(const nlohmann::json& j, MingcuteIcon& out) {
  json::required(j, "name", out.name);
  json::required(j, "codepoint", out.codepoint);
  json::required(j, "categories", out.categories);
}

void from_json(const nlohmann::json& j, MingcuteCatalog::File& out) {
  json::required(j, "icons", out.icons);
}

namespace {

// A missing file, an unreadable one and one that does not decode all give the same empty list.
// `index` calls this under a once flag, so an empty result stays for the catalog's lifetime and
// the file is not tried again.
std::vector<MingcuteIcon> readCatalog(const platform::foundation::Bundle& bundle) {
  const auto url = bundle.urlForResource(MingcuteCatalog::kCatalogName, "json",
                                         MingcuteCatalog::kResourceFolder);
  if (!url) return {};
  const auto bytes = platform::foundation::readFile(*url);
  if (!bytes) return {};
  auto file = json::decodeDocument<MingcuteCatalog::File>(*bytes);
  if (!file) return {};
  return std::move(file)->icons;
}

}  // namespace

MingcuteCatalog::MingcuteCatalog(platform::foundation::Bundle bundle)
    : bundle_(std::move(bundle)) {}

const MingcuteCatalog::Index& MingcuteCatalog::index() const {
  // The once flag lets const methods on several threads share the lazily filled index: one thread
  // fills it while the others wait. Should the filling throw, the flag stays unset and the next
  // call starts over.
  std::call_once(indexRead_, [this] {
    // The list takes its final place before views of its names are taken below; changing it later
    // could leave those views dangling.
    index_.allIcons = readCatalog(bundle_);
    const auto& icons = index_.allIcons;
    std::vector<Named> inFileOrder;
    inFileOrder.reserve(icons.size());
    std::unordered_map<std::string, std::int64_t> countByCategory;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      Named named{.name = icons[i].name, .icon = i, .atlasIndex = std::nullopt};
      // Every entry takes a cell of its atlas, so the count advances for a repeated name as
      // well.
      if (!icons[i].categories.empty())
        named.atlasIndex = countByCategory[icons[i].categories.front()]++;
      inFileOrder.push_back(named);
    }
    // The sort must be stable: equal names keep their file order, and the merging below takes the
    // first of them as the name's icon.
    std::stable_sort(inFileOrder.begin(), inFileOrder.end(),
                     [](const Named& a, const Named& b) { return a.name < b.name; });
    // Of icons named alike the first is the name's icon, and the first with a category gives
    // the name's cell.
    auto& names = index_.names;
    names.reserve(inFileOrder.size());
    // Equal names are now neighbours, so comparing with the last kept entry is enough. If a name
    // occurs without a category, then with cell 4, then with cell 7, the result is the first icon
    // with cell 4.
    for (const Named& named : inFileOrder) {
      if (names.empty() || names.back().name != named.name) {
        names.push_back(named);
      } else if (!names.back().atlasIndex) {
        names.back().atlasIndex = named.atlasIndex;
      }
    }
    names.shrink_to_fit();
  });
  return index_;
}

const MingcuteCatalog::Maps& MingcuteCatalog::maps() const {
  // `index` has a separate once flag and never calls `maps`, so calling it in here cannot wait on
  // itself.
  std::call_once(mapsMade_, [this] {
    const auto& [icons, names] = index();
    // The index holds each name once, so no `emplace` here meets an existing key. The icons are
    // copied into the map.
    for (const Named& named : names) {
      maps_.iconsByName.emplace(named.name, icons[named.icon]);
      if (named.atlasIndex) maps_.atlasIndexByName.emplace(named.name, *named.atlasIndex);
    }
  });
  return maps_;
}

const MingcuteCatalog::Named* MingcuteCatalog::named(std::string_view name) const {
  const auto& names = index().names;
  // The binary search relies on the byte-wise name order that `index` sorted by.
  const auto found = std::lower_bound(
      names.begin(), names.end(), name,
      [](const Named& named, std::string_view wanted) { return named.name < wanted; });
  // The search gives the first name not less than the wanted one, which may be a different name,
  // so equality is checked as well. The pointer leads into the index and is valid as long as the
  // catalog.
  return found == names.end() || found->name != name ? nullptr : &*found;
}

const MingcuteCatalog& MingcuteCatalog::shared() {
  static const MingcuteCatalog catalog(platform::foundation::Bundle::main());
  return catalog;
}

// For "mingcute:filled:star" the rest is "filled:star", split at its first colon into style and
// name. A further colon in the name rejects the symbol. The result points into the catalog's own
// list, so it must not outlive the catalog.
const MingcuteIcon* MingcuteCatalog::icon(std::string_view symbol) const {
  constexpr std::string_view kPrefix = "mingcute:";
  if (!symbol.starts_with(kPrefix)) return nullptr;
  const std::string_view rest = symbol.substr(kPrefix.size());
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return nullptr;
  const std::string_view style = rest.substr(0, colon);
  const std::string_view name = rest.substr(colon + 1);
  if (style != "regular" && style != "filled") return nullptr;
  if (name.find(':') != std::string_view::npos) return nullptr;
  const Named* found = named(name);
  return found ? &index().allIcons[found->icon] : nullptr;
}

// Cells are numbered from zero, row by row. For k = 23 the row is 2 and the column 3, so the cell
// starts at x = 216, y = 144.
ImagePixelRect MingcuteCatalog::atlasCell(std::int64_t k) {
  const std::int64_t row = k / kCellsPerRow;
  const std::int64_t column = k - kCellsPerRow * row;
  return {.x = column * kCellPixels,
          .y = row * kCellPixels,
          .width = kCellPixels,
          .height = kCellPixels};
}

std::shared_ptr<const std::string> MingcuteCatalog::atlasBytes(const std::string& atlasName) const {
  // Looking up and storing are separate steps, so two threads that both miss may each read the
  // file.
  if (auto cached = atlasCache_.object(atlasName)) return cached;
  const auto url = bundle_.urlForResource(atlasName, "png", kResourceFolder);
  if (!url) return nullptr;
  auto bytes = platform::foundation::readFile(*url);
  // Only a picture is kept: bytes that are no PNG are not cached, so the next request reads again.
  if (!bytes || !PngReader::fromBytes(*bytes)) return nullptr;
  auto shared = std::make_shared<const std::string>(*std::move(bytes));
  atlasCache_.setObject(atlasName, shared);
  return shared;
}

std::shared_ptr<const Bitmap> MingcuteCatalog::glyphImage(
    std::string_view name, const std::vector<std::string>& categories) const {
  // The key is the name alone and a hit ignores `categories`, so callers must pass the categories
  // of the name's own icon, as `icon` returns it.
  if (auto cached = glyphCache_.object(name)) return cached;
  if (categories.empty()) return nullptr;
  const Named* found = named(name);
  if (!found || !found->atlasIndex) return nullptr;
  const auto atlas = atlasBytes(std::string(kAtlasPrefix) + categories.front());
  if (!atlas) return nullptr;
  auto cell = platform::ui::decodePngRect(*atlas, atlasCell(*found->atlasIndex), kPixelsPerPoint);
  if (!cell) return nullptr;
  auto glyph = std::make_shared<const Bitmap>(*std::move(cell));
  glyphCache_.setObject(std::string(name), glyph);
  return glyph;
}

// Each digit shifts the value by four bits: "e001" runs through 14, 224 and 3584 to 57345, which
// is 0xE001 and becomes the three bytes EE 80 81.
std::optional<std::string> MingcuteCatalog::glyphText(std::string_view codepoint) {
  std::string_view digits = codepoint;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Testing after every digit keeps the value within 32 bits before the next multiplication, so
    // the 64-bit accumulator cannot wrap however long the text is. Leading zeros are accepted in
    // any number.
    if (value > 0xFFFF'FFFFu) return std::nullopt;
  }
  // An unsigned number takes a minus sign only in front of zero.
  if (negative && value != 0) return std::nullopt;
  // The append macro below checks nothing, so values without a UTF-8 form have to be turned away
  // first.
  if (value >= 0x110000 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  std::array<char, U8_MAX_LENGTH> bytes{};
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(bytes.data(), length, static_cast<UChar32>(value));
  return std::string(bytes.data(), static_cast<std::size_t>(length));
}

std::string MingcuteCatalog::legacySymbolName(std::string_view symbol) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLegacy{{
      {"event-coffee", "cup.and.saucer"},
      {"event-book-open", "book"},
      {"event-heart", "heart"},
      {"event-dumbbell", "dumbbell"},
      {"event-moon", "moon"},
      {"event-utensils", "fork.knife"},
      {"event-notebook-pen", "square.and.pencil"},
      {"event-music", "music.note"},
  }};
  // Only a whole-text match is replaced; a longer name that merely begins with a legacy one passes
  // through unchanged.
  for (const auto& [legacy, system] : kLegacy) {
    if (symbol == legacy) return std::string(system);
  }
  return std::string(symbol);
}

// The returned reference shares no ownership: a catalog given through the environment must be kept
// alive by its owner while it is used.
const MingcuteCatalog& mingcuteCatalog(const platform::ui::EnvironmentValues& env) {
  const auto& given = env.get<MingcuteCatalogKey>();
  return given ? *given : MingcuteCatalog::shared();
}

}  // namespace orvel
