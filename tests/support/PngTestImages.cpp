/*
 * Turns a picture described by a colour function into PNG bytes in memory, and builds and reads
 * back the small pieces image tests need around it. encodePng first packs all rows and, for
 * palette pictures, collects the colours on the way; only then does it hand the finished rows to
 * libpng through writeAll, whose output callback appends to a string. A libpng error becomes a C++
 * exception, and the write struct is destroyed on both ways out. exifWithOrientation supplies
 * bytes for the picture's exif field, and straightPixel turns a bitmap's premultiplied words back
 * into the Rgba values a picture was described with.
 */
#include "tests/support/PngTestImages.h"

#include <algorithm>
#include <csetjmp>
#include <map>
#include <stdexcept>

#include <png.h>

#include "platform/ui/ImagePixels.h"

namespace platform::ui::test_support {

namespace {

int colorTypeOf(PngKind kind) {
  switch (kind) {
    case PngKind::rgba:
      return PNG_COLOR_TYPE_RGBA;
    case PngKind::rgb:
      return PNG_COLOR_TYPE_RGB;
    case PngKind::grey:
      return PNG_COLOR_TYPE_GRAY;
    case PngKind::greyAlpha:
      return PNG_COLOR_TYPE_GRAY_ALPHA;
    case PngKind::palette:
      return PNG_COLOR_TYPE_PALETTE;
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return PNG_COLOR_TYPE_RGBA;
}

// Packs one row of samples at the picture's bit depth.
class RowPacker {
 public:
  // One packer serves one row, so a row starts on a fresh byte, as PNG demands for depths below 8.
  explicit RowPacker(int bitDepth) : bitDepth_(bitDepth) {}
  // Takes an 8-bit sample and scales it to the depth. At 16 bits the byte is doubled, so 0x80
  // becomes 0x8080 and 0xFF stays full scale; at 4 bits the high bits remain, so 0xC8 becomes 0xC.
  void add(unsigned value8) {
    if (bitDepth_ == 16) {
      bytes_.push_back(static_cast<std::uint8_t>(value8));
      bytes_.push_back(static_cast<std::uint8_t>(value8));
    } else if (bitDepth_ == 8) {
      bytes_.push_back(static_cast<std::uint8_t>(value8));
    } else {
      addBits(value8 >> (8 - bitDepth_));
    }
  }
  // A palette index is a number, not a brightness, so it is stored unscaled. It has to fit the
  // depth: at 2 bits a picture may hold at most four distinct colours.
  void addIndex(unsigned index) {
    if (bitDepth_ == 8) {
      bytes_.push_back(static_cast<std::uint8_t>(index));
    } else {
      addBits(index);
    }
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  // Fills each byte from its high bits down, the order PNG uses. At depth 2 with one sample
  // already in the byte, value 3 is shifted by 8 - 2 - 2 = 4 and adds 0x30. The value must have no
  // bits above the depth, or it would spill into its neighbours.
  void addBits(unsigned value) {
    if (used_ % 8 == 0) bytes_.push_back(0);
    bytes_.back() |= static_cast<std::uint8_t>(value << (8 - bitDepth_ - used_ % 8));
    used_ += bitDepth_;
  }
  int bitDepth_;
  // Bits written so far in the row; a multiple of 8 means the next sample opens a new byte.
  int used_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// The write callback: the io pointer is the output string that writeAll registered.
void appendBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void writeAll(png_structp png, png_infop info, const PngPicture& picture,
              std::vector<png_bytep>& rows, std::string& out) {
  // With no error handler of its own, libpng reports a failure by jumping back here, where it
  // turns into an exception. The rows and the output belong to the caller, so the jump skips no
  // destructor of this function. A depth the colour type does not allow, such as 4-bit rgb, ends
  // here too.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng could not write the picture");
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), picture.bitDepth,
               colorTypeOf(picture.kind),
               picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Which libpng call sees the EXIF data decides its place in the file: set before png_write_info,
  // it goes out ahead of the image data.
  if (!picture.exif.empty() && picture.exifPlace == ExifPlace::beforeImageData) {
    png_set_eXIf_1(png, info, static_cast<png_uint_32>(picture.exif.size()),
                   const_cast<png_bytep>(picture.exif.data()));
  }
  png_write_info(png, info);
  // Takes whole rows even for an interlaced picture; libpng splits them into the Adam7 passes
  // itself.
  png_write_image(png, rows.data());
  // Set only now, the data was unknown to png_write_info, so png_write_end writes it behind the
  // image data.
  if (!picture.exif.empty() && picture.exifPlace == ExifPlace::afterImageData) {
    png_set_eXIf_1(png, info, static_cast<png_uint_32>(picture.exif.size()),
                   const_cast<png_bytep>(picture.exif.data()));
  }
  png_write_end(png, info);
}

}  // namespace

std::string encodePng(const PngPicture& picture) {
  std::vector<std::vector<std::uint8_t>> rows;
  std::map<std::uint32_t, unsigned> paletteIndex;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlpha;
  for (int y = 0; y < picture.height; ++y) {
    RowPacker packer(picture.bitDepth);
    for (int x = 0; x < picture.width; ++x) {
      const Rgba c = picture.pixel(x, y);
      switch (picture.kind) {
        case PngKind::rgba:
          for (unsigned v : {c.red, c.green, c.blue, c.alpha}) packer.add(v);
          break;
        case PngKind::rgb:
          for (unsigned v : {c.red, c.green, c.blue}) packer.add(v);
          break;
        case PngKind::grey:
          packer.add(c.red);
          break;
        case PngKind::greyAlpha:
          packer.add(c.red);
          packer.add(c.alpha);
          break;
        case PngKind::palette: {
          // Alpha is part of the key, so the same red at two opacities takes two entries. Opaque
          // red gives 0xFF0000FF, half transparent red 0xFF000080.
          const std::uint32_t key =
              (std::uint32_t{c.red} << 24) | (c.green << 16) | (c.blue << 8) | c.alpha;
          // The size before insertion is the index a new colour will get; for a known colour
          // emplace changes nothing and returns the earlier entry. Indices thus follow first
          // appearance, left to right and top to bottom.
          auto [it, added] = paletteIndex.emplace(key, static_cast<unsigned>(palette.size()));
          if (added) {
            palette.push_back({c.red, c.green, c.blue});
            // Grows in step with the palette, so entry i of both describes one colour.
            paletteAlpha.push_back(c.alpha);
          }
          packer.addIndex(it->second);
          break;
        }
      }
    }
    rows.push_back(packer.take());
  }

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (picture.kind == PngKind::palette) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // The transparency chunk is left out when every colour is opaque, so such a file has no alpha
    // information at all.
    if (std::any_of(paletteAlpha.begin(), paletteAlpha.end(),
                    [](png_byte a) { return a != 255; })) {
      png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
    }
  }
  std::vector<png_bytep> pointers;
  // The pointers reach into the rows, which must not change from here until the picture is
  // written.
  for (auto& row : rows) pointers.push_back(row.data());
  try {
    writeAll(png, info, picture, pointers, out);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

// Lays out a TIFF block of 38 bytes: an 8-byte header, the entry count, two 12-byte entries and
// the offset of the next directory. Each entry is a tag, a type, a count and four bytes of value.
std::vector<std::uint8_t> exifWithOrientation(std::uint16_t orientation, bool bigEndian) {
  const auto put16 = [bigEndian](std::vector<std::uint8_t>& out, std::uint16_t v) {
    if (bigEndian) {
      out.push_back(static_cast<std::uint8_t>(v >> 8));
      out.push_back(static_cast<std::uint8_t>(v));
    } else {
      out.push_back(static_cast<std::uint8_t>(v));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  };
  // Orders the two halves and leaves the bytes inside each to put16: 8 becomes 00 00 00 08
  // big-endian and 08 00 00 00 little-endian.
  const auto put32 = [&](std::vector<std::uint8_t>& out, std::uint32_t v) {
    if (bigEndian) {
      put16(out, static_cast<std::uint16_t>(v >> 16));
      put16(out, static_cast<std::uint16_t>(v));
    } else {
      put16(out, static_cast<std::uint16_t>(v));
      put16(out, static_cast<std::uint16_t>(v >> 16));
    }
  };
  std::vector<std::uint8_t> out =
      bigEndian ? std::vector<std::uint8_t>{'M', 'M'} : std::vector<std::uint8_t>{'I', 'I'};
  put16(out, 42);
  // Offset of the first directory from the start of the block, directly behind this header.
  put32(out, 8);
  put16(out, 2);       // two entries: an unrelated one first
  put16(out, 0x010f);  // make, ASCII
  put16(out, 2);
  put32(out, 4);
  // Four ASCII bytes fit into the value field itself, so these are the text, not an offset to it.
  put32(out, 0);
  put16(out, 0x0112);
  put16(out, 3);
  put32(out, 1);
  // A single short sits in the first two of the four value bytes in either byte order, so the
  // padding follows it. Writing it with put32 would misplace it in big-endian data.
  put16(out, orientation);
  put16(out, 0);
  put32(out, 0);  // no next directory
  return out;
}

Rgba straightPixel(const Bitmap& bitmap, std::int64_t x, std::int64_t y) {
  const std::uint32_t word = pixelAt(bitmap, x, y);
  const unsigned alpha = word >> 24;
  // Without coverage no colour can be recovered, and the division below would be by zero.
  if (alpha == 0) return {0, 0, 0, 0};
  const auto unpremultiply = [alpha](unsigned c) {
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap matters for a channel above its alpha, where 130 at 128 would give 259.
    return static_cast<std::uint8_t>(std::min(255u, (c * 255 + alpha / 2) / alpha));
  };
  return {unpremultiply((word >> 16) & 0xff), unpremultiply((word >> 8) & 0xff),
          unpremultiply(word & 0xff), static_cast<std::uint8_t>(alpha)};
}

}  // namespace platform::ui::test_support
