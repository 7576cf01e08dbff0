#include "platform/foundation/MappedFilePages.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::foundation {
namespace {

// /proc/self/pagemap's word of a page: its present, swapped and file-backed (or shared) bits.
constexpr std::uint64_t kPresent = 1ULL << 63;
constexpr std::uint64_t kSwapped = 1ULL << 62;
constexpr std::uint64_t kFileOrShared = 1ULL << 61;

// The whole of a file of /proc, which tells no size before it is read; empty when it cannot be.
std::string procFile(const char* path) {
  std::string out;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char chunk[16384];
  for (ssize_t count; (count = ::read(fd, chunk, sizeof chunk)) > 0;) {
    out.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return out;
}

// One line of /proc/self/maps: an address range and whether it maps a file for reading only.
struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool readOnlyFile = false;
};

// The process's mappings in the order of their addresses; empty when they cannot be read.
std::vector<Mapping> readMappings() {
  const std::string maps = procFile("/proc/self/maps");
  std::vector<Mapping> mappings;
  std::string line;  // one line at a time, for sscanf, which reads to the string's end
  for (std::size_t at = 0; at < maps.size();) {
    const std::size_t next = std::min(maps.find('\n', at), maps.size());
    line.assign(maps, at, next - at);
    at = next + 1;
    Mapping mapping;
    char permissions[5] = {};
    unsigned long long inode = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %llu", &mapping.start,
                    &mapping.end, permissions, &inode) != 4) {
      return {};  // a line that does not read: nothing can be told
    }
    const std::string_view allowed(permissions);
    mapping.readOnlyFile =
        allowed.size() >= 2 && allowed[0] == 'r' && allowed[1] == '-' && inode != 0;
    mappings.push_back(mapping);
  }
  return mappings;
}

// Whether every byte from `from` to `to` lies in mappings of files that the process may read
// and not write.
bool inReadOnlyFileMappings(const std::vector<Mapping>& mappings, std::uintptr_t from,
                            std::uintptr_t to) {
  auto it = std::upper_bound(mappings.begin(), mappings.end(), from,
                             [](std::uintptr_t at, const Mapping& m) { return at < m.end; });
  for (std::uintptr_t covered = from; covered < to; ++it) {
    if (it == mappings.end() || it->start > covered || !it->readOnlyFile) return false;
    covered = it->end;
  }
  return true;
}

// Whether every byte from `from` to `to` lies in one segment that the loader mapped from a
// program's or library's file for reading only (a loadable segment without the write flag; the
// parts made read-only after relocation belong to writable ones). Such a segment stays a
// read-only mapping of its file while its object is loaded, so no look at /proc/self/maps is
// needed for it (ICU's data, in the program's read-only data).
bool inReadOnlyLoadedSegment(std::uintptr_t from, std::uintptr_t to) {
  struct Query {
    std::uintptr_t from;
    std::uintptr_t to;
    bool found = false;
  } query{from, to};
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* query = static_cast<Query*>(data);
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
          const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          if (query->from >= start && query->to <= start + segment.p_filesz) {
            query->found = true;
            return 1;
          }
        }
        return 0;
      },
      &query);
  return query.found;
}

// Gives back the file's own pages among the whole pages `begin` to `end`, reading which they are
// from `pagemap`; returns the bytes given back.
std::size_t releasePages(int pagemap, std::uintptr_t begin, std::uintptr_t end,
                         std::uintptr_t pageSize) {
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
      return released;  // what cannot be told is kept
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
  return released;
}

}  // namespace

std::size_t releaseMappedFilePages(std::span<const std::byte> bytes) {
  return releaseMappedFileRanges(std::span(&bytes, 1));
}

std::size_t releaseMappedFileRanges(std::span<const std::span<const std::byte>> ranges) {
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto wholePages = [&](std::span<const std::byte> bytes) {
    // Whole pages only: the pages the range merely touches may hold other data.
    const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
    return std::pair((from + pageSize - 1) / pageSize, (from + bytes.size()) / pageSize);
  };
  if (std::none_of(ranges.begin(), ranges.end(), [&](std::span<const std::byte> bytes) {
        const auto [begin, end] = wholePages(bytes);
        return !bytes.empty() && end > begin;
      })) {
    return 0;
  }
  const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  // The process's mappings, read when a range first needs them.
  std::optional<std::vector<Mapping>> mappings;
  std::size_t released = 0;
  for (const std::span<const std::byte> bytes : ranges) {
    const auto [begin, end] = wholePages(bytes);
    if (bytes.empty() || end <= begin) continue;
    if (!inReadOnlyLoadedSegment(begin * pageSize, end * pageSize)) {
      if (!mappings) mappings = readMappings();
      if (!inReadOnlyFileMappings(*mappings, begin * pageSize, end * pageSize)) continue;
    }
    released += releasePages(pagemap, begin, end, pageSize);
  }
  ::close(pagemap);
  return released;
}

}  // namespace platform::foundation
