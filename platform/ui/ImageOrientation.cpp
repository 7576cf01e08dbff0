/*
 * Finds the orientation in EXIF bytes by walking the first TIFF directory. The byte order mark
 * sets up a bounds-checked reader, through which the header, the directory offset and the entries
 * are then read. Whatever is missing or malformed on the way ends in `up`, so callers get no
 * separate error.
 */
#include "platform/ui/ImageOrientation.h"

#include <cstring>
#include <optional>

namespace platform::ui {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntrySize = 12;

// Reads the TIFF structure's integers in its own byte order, refusing anything past the end.
class TiffReader {
 public:
  TiffReader(std::span<const std::uint8_t> bytes, bool bigEndian)
      : bytes_(bytes), bigEndian_(bigEndian) {}

  // Subtracting from the size avoids the wrap that offset + width could have. Bytes are taken from
  // the most significant down: little-endian 2A 00 is read as 00, then 2A, giving 42. A width
  // above 4 would lose the top bytes.
  [[nodiscard]] std::optional<std::uint32_t> read(std::size_t offset, std::size_t width) const {
    if (offset > bytes_.size() || width > bytes_.size() - offset) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const std::uint32_t byte = bytes_[offset + (bigEndian_ ? i : width - 1 - i)];
      value = (value << 8) | byte;
    }
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool bigEndian_;
};

}  // namespace

ImageOrientation exifOrientation(std::span<const std::uint8_t> exif) {
  static constexpr std::uint8_t kExifPrefix[] = {'E', 'x', 'i', 'f', 0, 0};
  if (exif.size() >= sizeof kExifPrefix &&
      std::memcmp(exif.data(), kExifPrefix, sizeof kExifPrefix) == 0) {
    exif = exif.subspan(sizeof kExifPrefix);
  }
  if (exif.size() < 8) return ImageOrientation::up;
  bool bigEndian = false;
  if (exif[0] == 'M' && exif[1] == 'M') {
    bigEndian = true;
  } else if (!(exif[0] == 'I' && exif[1] == 'I')) {
    return ImageOrientation::up;
  }
  const TiffReader tiff(exif, bigEndian);
  // A failed read is an empty optional, which also differs from 42 and so leaves here too.
  if (tiff.read(2, 2) != 42u) return ImageOrientation::up;
  const std::optional<std::uint32_t> directory = tiff.read(4, 4);
  if (!directory) return ImageOrientation::up;
  const std::optional<std::uint32_t> entries = tiff.read(*directory, 2);
  if (!entries) return ImageOrientation::up;

  for (std::uint32_t i = 0; i < *entries; ++i) {
    // Entries follow the two-byte count: with the directory at 8 they start at 10, 22, 34 and so
    // on. Offsets count from the TIFF header, hence the prefix was cut off first.
    const std::size_t entry = std::size_t{*directory} + 2 + std::size_t{i} * kEntrySize;
    const std::optional<std::uint32_t> tag = tiff.read(entry, 2);
    if (!tag) break;
    if (*tag != kOrientationTag) continue;
    if (tiff.read(entry + 2, 2) != kShortType || tiff.read(entry + 4, 4) != 1u) break;
    // A single short sits in the first two of the entry's four value bytes, in either byte order.
    const std::optional<std::uint32_t> value = tiff.read(entry + 8, 2);
    if (value && *value >= 1 && *value <= 8) return static_cast<ImageOrientation>(*value);
    break;
  }
  return ImageOrientation::up;
}

}  // namespace platform::ui
