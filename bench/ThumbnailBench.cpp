// Thumbnails a 3000 × 3000 PNG (36 MB decoded), plain and interlaced, and prints the peak
// resident memory, which must stay far under the widget extension's 30 MB budget.
//
//   ThumbnailBench [folder for the generated pictures, default /tmp]
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <png.h>
#include <unistd.h>

#include "platform/ui/Thumbnail.h"

namespace {

constexpr int kSide = 3000;

// Peak resident memory of this process so far, in kB (VmHWM).
long peakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number starts after the six characters of "VmHWM:"; stol skips the blanks before it and
    // stops at the unit. If no line matches, the result is -1.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Writes the picture row by row (noise-like colours, so it compresses poorly), never whole.
bool writePicture(const std::string& path, bool interlaced) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // One row is 3000 × 4 = 12,000 bytes. It is built before setjmp, so an error jump cannot skip
  // its construction and both ways out free it.
  std::vector<png_byte> row(kSide * 4);
  // libpng reports an error by jumping back here with a nonzero value, so this branch cleans up
  // for every failing png call below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGBA,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // Seven passes for Adam7, one otherwise. Each pass is given all the full rows, and libpng picks
  // out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  std::uint32_t seed = 12345;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide * 4; ++x) {
        seed = seed * 1664525u + 1013904223u;
        // A diagonal ramp that steps every 12 pixels, plus noise of 0 to 15 from the top four
        // bits. The cast wraps: at the far corner 5998 / 12 = 499, and with noise 15 the sum 514
        // is stored as 2.
        row[x] = static_cast<png_byte>((x / 4 + y) / 12 + (seed >> 28));
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a late write error shows up only here.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "/tmp";
  // The peak never falls within a process, so the plain picture goes first and the interlaced
  // figure covers both.
  for (const bool interlaced : {false, true}) {
    const std::string path = folder + "/orvel-thumbnail-bench-" + std::to_string(::getpid()) +
                             (interlaced ? "-interlaced" : "") + ".png";
    if (!writePicture(path, interlaced)) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
    // Read after the picture is written, so the writer's own memory is already in this figure.
    const long before = peakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const auto thumbnail = platform::ui::thumbnailFromPngFile(path, 96);
    const auto elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    // Removed before the result is checked, so a failed thumbnail leaves no picture behind.
    std::remove(path.c_str());
    if (!thumbnail) {
      std::cerr << "no thumbnail of " << path << "\n";
      return 1;
    }
    std::cout << (interlaced ? "interlaced" : "plain     ") << " 3000x3000 -> " << thumbnail->width
              << "x" << thumbnail->height << " in " << elapsed.count()
              << " ms; peak resident memory " << peakResidentKilobytes() / 1024.0
              << " MB (before: " << before / 1024.0 << " MB)\n";
  }
  return 0;
}
