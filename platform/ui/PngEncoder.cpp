#include "platform/ui/PngEncoder.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <latch>
#include <system_error>
#include <thread>
#include <vector>

#include <png.h>
#include <zlib.h>

#include "platform/foundation/WorkerThread.h"

namespace platform::ui {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

std::uint32_t pixelAt(const std::uint8_t* row, int x) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), sizeof pixel);
  return pixel;
}

bool everyPixelOpaque(const std::uint8_t* pixels, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * stride;
    // The alphas of a row at once (a loop the compiler vectorizes), the row's verdict after.
    std::uint32_t alphas = 0xFF000000;
    for (int x = 0; x < width; ++x) alphas &= pixelAt(row, x);
    if ((alphas >> 24) != 0xFF) return false;
  }
  return true;
}

// One row as straight RGBA: each component scaled back by its alpha, rounded to nearest.
void straightRgba(const std::uint8_t* row, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, out += 4) {
    const std::uint32_t pixel = pixelAt(row, x);
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
      continue;
    }
    out[0] = static_cast<std::uint8_t>((((pixel >> 16) & 0xFF) * 255 + alpha / 2) / alpha);
    out[1] = static_cast<std::uint8_t>((((pixel >> 8) & 0xFF) * 255 + alpha / 2) / alpha);
    out[2] = static_cast<std::uint8_t>(((pixel & 0xFF) * 255 + alpha / 2) / alpha);
    out[3] = static_cast<std::uint8_t>(alpha);
  }
}

void opaqueRgb(const std::uint8_t* row, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, out += 3) {
    const std::uint32_t pixel = pixelAt(row, x);
    out[0] = static_cast<std::uint8_t>(pixel >> 16);
    out[1] = static_cast<std::uint8_t>(pixel >> 8);
    out[2] = static_cast<std::uint8_t>(pixel);
  }
}

// Rows are compressed in bands, on as many threads as the machine has processors (at most one a
// band). A band is deflated apart from the others (it refers to nothing before it) and ends on a
// byte boundary, so the bands follow one another as one zlib stream whose check value is the bands'
// checks combined. The bands depend on the picture alone, never on the machine, so every machine
// writes the same bytes.
constexpr int kMostBands = 8;
constexpr int kFewestRowsInABand = 64;
// A band's deflate state: an 8 KiB window (a few rows of a widget picture, enough for its flat
// areas and the row above) and a small hash, about 64 KiB in all where zlib's defaults take
// 256 KiB. Setting up and touching the larger state cost each band more time than the better
// matches saved, and the files grow only a little.
constexpr int kWindowBits = 13;
constexpr int kMemoryLevel = 6;

struct Band {
  int firstRow = 0;
  int rowCount = 0;
  std::string deflated;
  uLong adler = adler32(0, nullptr, 0);  // of the band's own filtered rows
  bool compressed = false;
};

// Each filtered row is its filter type (none) and its pixels: `rowBytes` in all.
void compressBand(const std::uint8_t* pixels, int width, int stride, bool opaque,
                  std::size_t rowBytes, bool lastBand, Band& band) {
  z_stream stream{};
  if (deflateInit2(&stream, 1, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return;
  }
  std::vector<std::uint8_t> row(rowBytes, 0);
  std::uint8_t chunk[16384];
  bool failed = false;
  for (int y = band.firstRow; y < band.firstRow + band.rowCount && !failed; ++y) {
    const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * stride;
    if (opaque) {
      opaqueRgb(source, width, row.data() + 1);
    } else {
      straightRgba(source, width, row.data() + 1);
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
    const bool lastRow = y + 1 == band.firstRow + band.rowCount;
    const int flush = !lastRow ? Z_NO_FLUSH : lastBand ? Z_FINISH : Z_SYNC_FLUSH;
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    do {
      stream.next_out = chunk;
      stream.avail_out = sizeof chunk;
      const int status = deflate(&stream, flush);
      if (status == Z_STREAM_ERROR) failed = true;
      band.deflated.append(reinterpret_cast<const char*>(chunk), sizeof chunk - stream.avail_out);
    } while (!failed && stream.avail_out == 0);
  }
  band.compressed = !failed;
  deflateEnd(&stream);
}

// The bytes of a filtered row: its filter type, then its pixels as RGB or RGBA.
std::size_t filteredRowBytes(int width, bool opaque) {
  return 1 + static_cast<std::size_t>(width) * (opaque ? 3 : 4);
}

// The zlib stream of the picture's filtered rows (empty when zlib fails), and whether every pixel
// is opaque (the rows then hold RGB, else RGBA).
struct CompressedRows {
  std::string stream;
  bool opaque = false;
};

CompressedRows compressedRows(const std::uint8_t* pixels, int width, int height, int stride) {
  const int bandCount = std::clamp(height / kFewestRowsInABand, 1, kMostBands);
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  for (int k = 0; k < bandCount; ++k) {
    bands[k].firstRow = height * k / bandCount;
    bands[k].rowCount = height * (k + 1) / bandCount - bands[k].firstRow;
  }
  // Each worker takes the next band not yet taken, first to look for a pixel that is not opaque,
  // then, once every band has been looked at, to compress it. The calling thread is one of them,
  // so every band is checked and compressed even when no thread can be started.
  std::atomic<int> nextCheck = 0;
  std::atomic<int> nextBand = 0;
  std::atomic<bool> opaque = true;
  std::latch checked(bandCount);
  const auto checkAndCompressBands = [&] {
    for (int k; (k = nextCheck.fetch_add(1)) < bandCount;) {
      const Band& band = bands[k];
      if (opaque.load(std::memory_order_relaxed) &&
          !everyPixelOpaque(pixels + static_cast<std::size_t>(band.firstRow) * stride, width,
                            band.rowCount, stride)) {
        opaque.store(false, std::memory_order_relaxed);
      }
      checked.count_down();
    }
    checked.wait();
    const bool allOpaque = opaque.load(std::memory_order_relaxed);
    const std::size_t rowBytes = filteredRowBytes(width, allOpaque);
    for (int k; (k = nextBand.fetch_add(1)) < bandCount;) {
      compressBand(pixels, width, stride, allOpaque, rowBytes, k + 1 == bandCount, bands[k]);
    }
  };
  const int workers =
      std::min(bandCount, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
  // Worker threads start on another processor than this one's: a thread queued here would wait
  // behind this one's own band, or take the processor from it.
  std::vector<foundation::WorkerThread> threads;
  for (int k = 1; k < workers; ++k) {
    try {
      threads.emplace_back(checkAndCompressBands);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones started and this one take the rest
    }
  }
  checkAndCompressBands();
  for (foundation::WorkerThread& thread : threads) thread.join();
  CompressedRows out{.stream = {}, .opaque = opaque.load()};
  const std::size_t rowBytes = filteredRowBytes(width, out.opaque);

  // The zlib header (deflate with the bands' window, the fastest level, and the check bits that
  // make the two bytes a multiple of 31), the bands, and the combined check, most significant
  // byte first.
  constexpr unsigned kMethodAndWindow = (kWindowBits - 8) << 4 | Z_DEFLATED;
  constexpr unsigned kLevelAndCheck = (31 - kMethodAndWindow * 256 % 31) % 31;
  std::string& stream = out.stream;
  stream = {static_cast<char>(kMethodAndWindow), static_cast<char>(kLevelAndCheck)};
  uLong adler = adler32(0, nullptr, 0);
  for (const Band& band : bands) {
    if (!band.compressed) return {};
    stream += band.deflated;
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(rowBytes) * band.rowCount);
  }
  for (int shift = 24; shift >= 0; shift -= 8) {
    stream += static_cast<char>((adler >> shift) & 0xFF);
  }
  return out;
}

// Everything libpng needs freed, whichever way the encoding ends.
struct WriteState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteState() { png_destroy_write_struct(&png, &info); }
};

// libpng writes the signature and every chunk around the rows compressed above, apart so that
// nothing with a destructor lives in the frame that libpng's error handler jumps back to.
bool writeChunks(std::string& out, png_structp png, png_infop info, int width, int height,
                 bool opaque, const std::string& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  constexpr std::size_t kChunkBytes = 1 << 18;
  for (std::size_t at = 0; at < rows.size(); at += kChunkBytes) {
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"),
                    reinterpret_cast<png_const_bytep>(rows.data() + at),
                    std::min(kChunkBytes, rows.size() - at));
  }
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  return true;
}

}  // namespace

std::string encodePng(const std::uint8_t* pixels, int width, int height, int stride) {
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < 4 * width) return {};
  const CompressedRows rows = compressedRows(pixels, width, height, stride);
  if (rows.stream.empty()) return {};
  WriteState state;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!state.png) return {};
  state.info = png_create_info_struct(state.png);
  if (!state.info) return {};
  std::string out;
  out.reserve(rows.stream.size() + 1024);
  if (!writeChunks(out, state.png, state.info, width, height, rows.opaque, rows.stream)) return {};
  return out;
}

std::string encodePng(cairo_surface_t* image) {
  if (!image || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
    return {};
  }
  cairo_surface_flush(image);
  return encodePng(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                   cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image));
}

}  // namespace platform::ui
