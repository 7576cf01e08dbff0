#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ui/ImageOrientation.h"

namespace platform::ui {

// A PNG read from memory or from a file, one pixel row at a time, every colour type and bit
// depth turned into straight (not premultiplied) RGBA with 8 bits per channel. Nothing holds more
// than one row of the picture, so the caller decides how much of it to keep.
//
// The header is read and checked on opening: a picture wider or taller than `kMaxSide` pixels is
// refused there, before any pixel memory is allocated.
class PngReader {
 public:
  static constexpr std::int64_t kMaxSide = 32768;

  struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool interlaced = false;
  };

  // `count` pixels of the picture's row `y`, the i-th at column `x + i * step`, 4 bytes each.
  // A plain picture gives each row once, whole; an interlaced one gives its seven passes in turn,
  // each a sparse part of some rows.
  struct RowRun {
    std::int64_t y = 0;
    std::int64_t x = 0;
    std::int64_t step = 1;
    std::int64_t count = 0;
    const std::uint8_t* rgba = nullptr;
  };
  using RowSink = std::function<void(const RowRun&)>;

  // None when the data is no PNG or its header is damaged or too large.
  [[nodiscard]] static std::optional<PngReader> fromBytes(std::string_view bytes);
  // Also none when `path` is not a regular file that can be opened.
  [[nodiscard]] static std::optional<PngReader> fromFile(const std::filesystem::path& path);

  PngReader(PngReader&&) noexcept;
  PngReader& operator=(PngReader&&) noexcept;
  ~PngReader();

  [[nodiscard]] const Header& header() const;

  // Hands every pixel to `sink`, in file order; call once. False when the data is damaged or
  // ends early (the sink may have seen part of the picture by then).
  [[nodiscard]] bool readPixels(const RowSink& sink);
  // The same for the first `rows` rows only: a plain picture stops decoding after them, and
  // damage further on is not seen; an interlaced one, whose passes each span the whole picture,
  // is read to its end, and the sink sees every row. The chunks after the image data are not
  // read when the decoding stops early.
  [[nodiscard]] bool readPixels(const RowSink& sink, std::int64_t rows);

  // The EXIF orientation of the eXIf chunk read so far (after `readPixels`, also one that
  // follows the image data); `up` without one.
  [[nodiscard]] ImageOrientation orientation() const;

  // The libpng state, known only to the implementation.
  struct State;

 private:
  explicit PngReader(std::unique_ptr<State> state);
  [[nodiscard]] static std::optional<PngReader> open(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace platform::ui
