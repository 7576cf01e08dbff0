#include "platform/foundation/MappedFilePages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <unicode/utypes.h>
#include <unistd.h>

// The entry point of ICU's common data, wherever it is linked from.
extern "C" const char U_ICUDATA_ENTRY_POINT[];

namespace platform::foundation {
namespace {

// /proc/self/pagemap's word of a page: its present, swapped and file-backed (or shared) bits.
constexpr std::uint64_t kPresent = 1ULL << 63;
constexpr std::uint64_t kSwapped = 1ULL << 62;
constexpr std::uint64_t kFileOrShared = 1ULL << 61;

template <class T>
T readAt(const std::uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// ICU's common data as laid out: a header, a table of items (each a name's and its data's
// offset from the table), and the items. The table does not give the last item's length, so
// the extent ends where the last item begins. Empty when the data is not laid out so.
std::span<const std::byte> icuCommonData() {
  const auto* data = reinterpret_cast<const std::uint8_t*>(U_ICUDATA_ENTRY_POINT);
  const auto headerSize = readAt<std::uint16_t>(data);
  const std::uint8_t* info = data + 4;
  if (data[2] != 0xda || data[3] != 0x27 || info[4] != U_IS_BIG_ENDIAN ||
      std::memcmp(info + 8, "CmnD", 4) != 0) {
    return {};
  }
  const std::uint8_t* table = data + headerSize;
  const auto count = readAt<std::uint32_t>(table);
  std::uint32_t lastItem = 0;
  for (std::uint32_t k = 0; k < count; ++k) {
    lastItem = std::max(lastItem, readAt<std::uint32_t>(table + 4 + 8 * std::size_t{k} + 4));
  }
  return {reinterpret_cast<const std::byte*>(data), headerSize + std::size_t{lastItem}};
}

}  // namespace

std::size_t releaseMappedFilePages(std::span<const std::byte> bytes) {
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // Whole pages only: the pages the range merely touches may hold other data.
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + pageSize - 1) / pageSize;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / pageSize;
  if (bytes.empty() || end <= begin) return 0;
  const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  std::size_t released = 0;
  // Runs of the file's own pages, resident or not, are advised away; a page the process copied
  // (anonymous) or that went to swap ends a run and is kept.
  std::uintptr_t runBegin = begin;
  const auto advise = [&](std::uintptr_t runEnd) {
    if (runEnd > runBegin) {
      ::madvise(reinterpret_cast<void*>(runBegin * pageSize), (runEnd - runBegin) * pageSize,
                MADV_DONTNEED);
    }
  };
  std::uint64_t words[512];
  for (std::uintptr_t page = begin; page < end;) {
    const std::size_t count = std::min<std::uintptr_t>(std::size(words), end - page);
    const auto wanted = static_cast<ssize_t>(count * sizeof words[0]);
    if (::pread(pagemap, words, static_cast<std::size_t>(wanted),
                static_cast<off_t>(page * sizeof words[0])) != wanted) {
      advise(page);
      runBegin = end;  // what cannot be told is kept
      break;
    }
    for (std::size_t k = 0; k < count; ++k, ++page) {
      const std::uint64_t word = words[k];
      const bool present = (word & kPresent) != 0;
      if ((present && (word & kFileOrShared) == 0) || (!present && (word & kSwapped) != 0)) {
        advise(page);
        runBegin = page + 1;
      } else if (present) {
        released += pageSize;
      }
    }
  }
  advise(end);
  ::close(pagemap);
  return released;
}

std::size_t releaseIcuDataPages() { return releaseMappedFilePages(icuCommonData()); }

}  // namespace platform::foundation
