#include "platform/ui/PngReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ui {

// libpng reports errors by longjmp. Every function below that calls into libpng sets its jump
// point first and keeps no object with a destructor alive across the call, so a jump back only
// skips plain C frames.
struct PngReader::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string_view bytes;
  std::size_t offset = 0;
  std::FILE* file = nullptr;
  Header header;

  ~State() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (file != nullptr) std::fclose(file);
  }
};

namespace {

constexpr int kPasses = 7;
// Ancillary chunks (text, profiles, EXIF) bigger than this are skipped rather than read.
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

[[noreturn]] void onError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void onWarning(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep out, std::size_t length) {
  auto* state = static_cast<PngReader::State*>(png_get_io_ptr(png));
  if (state->file != nullptr) {
    if (std::fread(out, 1, length, state->file) != length) png_error(png, "truncated");
    return;
  }
  if (length > state->bytes.size() - state->offset) png_error(png, "truncated");
  std::memcpy(out, state->bytes.data() + state->offset, length);
  state->offset += length;
}

// Reads the header and asks libpng for 8-bit RGBA rows whatever the stored format.
bool readHeader(PngReader::State& state) {
  png_structp png = state.png;
  png_infop info = state.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &state, readData);
  png_set_user_limits(png, PngReader::kMaxSide, PngReader::kMaxSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_read_info(png, info);

  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colorType = 0;
  int interlace = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
  png_set_expand(png);
  if (bitDepth == 16) png_set_scale_16(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  }
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{width} * 4) return false;
  state.header = {.width = width, .height = height, .interlaced = interlace != PNG_INTERLACE_NONE};
  return true;
}

// The pass layout of one pass (a plain picture has the one pass 0 covering everything).
struct Pass {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  std::int64_t firstRow = 0;
  std::int64_t rowStep = 1;
  std::int64_t firstColumn = 0;
  std::int64_t columnStep = 1;
};

Pass passLayout(const PngReader::Header& header, int pass) {
  if (!header.interlaced) return {.rows = header.height, .columns = header.width};
  const auto width = static_cast<png_uint_32>(header.width);
  const auto height = static_cast<png_uint_32>(header.height);
  return {.rows = PNG_PASS_ROWS(height, pass),
          .columns = PNG_PASS_COLS(width, pass),
          .firstRow = PNG_PASS_START_ROW(pass),
          .rowStep = PNG_PASS_ROW_OFFSET(pass),
          .firstColumn = PNG_PASS_START_COL(pass),
          .columnStep = PNG_PASS_COL_OFFSET(pass)};
}

// `rows`: how many of a plain picture's rows to decode (an interlaced one is decoded whole).
bool readRows(PngReader::State& state, std::uint8_t* row, const PngReader::RowSink& sink,
              std::int64_t rows) {
  png_structp png = state.png;
  if (setjmp(png_jmpbuf(png))) return false;
  const int passes = state.header.interlaced ? kPasses : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const Pass layout = passLayout(state.header, pass);
    // libpng skips the passes that hold no pixel (small pictures), and so do we.
    if (layout.rows == 0 || layout.columns == 0) continue;
    const std::int64_t decoded = state.header.interlaced ? layout.rows : rows;
    for (std::int64_t r = 0; r < decoded; ++r) {
      png_read_row(png, row, nullptr);
      sink({.y = layout.firstRow + r * layout.rowStep,
            .x = layout.firstColumn,
            .step = layout.columnStep,
            .count = layout.columns,
            .rgba = row});
    }
  }
  return true;
}

// Reads the chunks after the image data, for an eXIf chunk placed there. Damage after the last
// pixel does not spoil the picture, so it is ignored.
void readEnd(PngReader::State& state) {
  png_structp png = state.png;
  if (setjmp(png_jmpbuf(png))) return;
  png_read_end(png, state.info);
}

}  // namespace

PngReader::PngReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
PngReader::PngReader(PngReader&&) noexcept = default;
PngReader& PngReader::operator=(PngReader&&) noexcept = default;
PngReader::~PngReader() = default;

std::optional<PngReader> PngReader::open(std::unique_ptr<State> state) {
  state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (state->png == nullptr) return std::nullopt;
  state->info = png_create_info_struct(state->png);
  if (state->info == nullptr || !readHeader(*state)) return std::nullopt;
  return PngReader(std::move(state));
}

std::optional<PngReader> PngReader::fromBytes(std::string_view bytes) {
  auto state = std::make_unique<State>();
  state->bytes = bytes;
  return open(std::move(state));
}

std::optional<PngReader> PngReader::fromFile(const std::filesystem::path& path) {
  // O_NONBLOCK so that a FIFO named like a picture cannot hang the reader; it is then refused
  // as not a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    ::close(fd);
    return std::nullopt;
  }
  auto state = std::make_unique<State>();
  state->file = file;
  return open(std::move(state));
}

const PngReader::Header& PngReader::header() const { return state_->header; }

bool PngReader::readPixels(const RowSink& sink) { return readPixels(sink, state_->header.height); }

bool PngReader::readPixels(const RowSink& sink, std::int64_t rows) {
  rows = std::clamp<std::int64_t>(rows, 0, state_->header.height);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(state_->header.width) * 4);
  if (!readRows(*state_, row.data(), sink, rows)) return false;
  if (state_->header.interlaced || rows == state_->header.height) readEnd(*state_);
  return true;
}

ImageOrientation PngReader::orientation() const {
  png_uint_32 length = 0;
  png_bytep exif = nullptr;
  if (png_get_eXIf_1(state_->png, state_->info, &length, &exif) == 0 || exif == nullptr) {
    return ImageOrientation::up;
  }
  return exifOrientation({exif, length});
}

}  // namespace platform::ui
