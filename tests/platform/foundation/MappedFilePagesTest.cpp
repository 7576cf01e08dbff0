#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/IcuData.h"
#include "platform/foundation/MappedFilePages.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UtcDate.h"

namespace platform::foundation {
namespace {

using orvel::test_support::TemporaryFolder;

const std::size_t kPageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
constexpr std::size_t kPages = 16;

// Which pages are this process's can only be told through /proc/self/pagemap.
bool pagemapReadable() {
  const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return false;
  ::close(pagemap);
  return true;
}

// A file of kPages pages, each filled with its own letter, and mappings of it.
class MappedFilePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pagemapReadable()) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
    for (std::size_t page = 0; page < kPages; ++page) {
      bytes_.append(kPageSize, static_cast<char>('a' + page));
    }
    folder_.writeFile("pages", bytes_);
    fd_ = ::open((folder_.path() / "pages").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd_, 0);
  }
  void TearDown() override {
    for (auto [at, size] : mappings_) ::munmap(at, size);
    if (fd_ >= 0) ::close(fd_);
  }

  // The file mapped privately with `protection`.
  char* map(int protection) {
    void* at = ::mmap(nullptr, bytes_.size(), protection, MAP_PRIVATE, fd_, 0);
    EXPECT_NE(at, MAP_FAILED);
    mappings_.push_back({at, bytes_.size()});
    return static_cast<char*>(at);
  }

  // Twice the file's size reserved, the file mapped read-only into the first half and writable
  // into the second, so that the two mappings adjoin.
  char* mapHalves() {
    void* at = ::mmap(nullptr, 2 * bytes_.size(), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(at, MAP_FAILED);
    mappings_.push_back({at, 2 * bytes_.size()});
    char* first = static_cast<char*>(at);
    EXPECT_EQ(::mmap(first, bytes_.size(), PROT_READ, MAP_PRIVATE | MAP_FIXED, fd_, 0), first);
    char* second = first + bytes_.size();
    EXPECT_EQ(
        ::mmap(second, bytes_.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd_, 0),
        second);
    return first;
  }

  std::span<const std::byte> whole(const char* mapping) const {
    return std::as_bytes(std::span(mapping, bytes_.size()));
  }

  // Reads every page of `mapping`, so that all of them are resident.
  static void touch(const char* mapping) {
    volatile char sink = 0;
    for (std::size_t page = 0; page < kPages; ++page) sink = sink + mapping[page * kPageSize];
  }

  std::string bytes_;

 private:
  TemporaryFolder folder_;
  int fd_ = -1;
  std::vector<std::pair<void*, std::size_t>> mappings_;
};

TEST_F(MappedFilePagesTest, AMappedFileGivesItsPagesBackAndReadsTheFileAgain) {
  const char* mapping = map(PROT_READ);
  touch(mapping);
  EXPECT_EQ(releaseMappedFilePages(whole(mapping)), kPages * kPageSize);
  // Nothing is resident any more, so a second release has nothing to give back.
  EXPECT_EQ(releaseMappedFilePages(whole(mapping)), 0u);
  EXPECT_EQ(std::string(mapping, bytes_.size()), bytes_);
}

TEST_F(MappedFilePagesTest, OnlyTheWholePagesOfTheRangeAreGivenBack) {
  const char* mapping = map(PROT_READ);
  touch(mapping);
  // From inside the second page to inside the sixth: the third, fourth and fifth.
  const auto bytes = std::as_bytes(std::span(mapping + kPageSize + 1, 4 * kPageSize));
  EXPECT_EQ(releaseMappedFilePages(bytes), 3 * kPageSize);
  EXPECT_EQ(releaseMappedFilePages(whole(mapping)), (kPages - 3) * kPageSize);
  EXPECT_EQ(releaseMappedFilePages(bytes.first(kPageSize)), 0u);
}

TEST_F(MappedFilePagesTest, PagesWrittenBeforeTheMappingWasMadeReadOnlyAreKept) {
  // Written, then made read-only, as the loader does with relocated data.
  char* relocated = map(PROT_READ | PROT_WRITE);
  relocated[3 * kPageSize] = '!';
  relocated[4 * kPageSize] = '!';
  ASSERT_EQ(::mprotect(relocated, bytes_.size(), PROT_READ), 0);
  touch(relocated);

  EXPECT_EQ(releaseMappedFilePages(whole(relocated)), (kPages - 2) * kPageSize);
  std::string written = bytes_;
  written[3 * kPageSize] = written[4 * kPageSize] = '!';
  EXPECT_EQ(std::string(relocated, bytes_.size()), written);
}

// Pages another thread could write between their check and their release are never given back:
// a range that is not wholly in read-only mappings of files is given nothing back at all.
TEST_F(MappedFilePagesTest, ARangeNotWhollyInReadOnlyFileMappingsIsGivenNothingBack) {
  char* writable = map(PROT_READ | PROT_WRITE);
  writable[kPageSize] = '?';
  touch(writable);
  EXPECT_EQ(releaseMappedFilePages(whole(writable)), 0u) << "a writable mapping of the file";
  std::string written = bytes_;
  written[kPageSize] = '?';
  EXPECT_EQ(std::string(writable, bytes_.size()), written);

  void* anonymous = ::mmap(nullptr, bytes_.size(), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(anonymous, MAP_FAILED);
  touch(static_cast<const char*>(anonymous));
  EXPECT_EQ(releaseMappedFilePages(whole(static_cast<const char*>(anonymous))), 0u)
      << "a read-only mapping of no file";
  ::munmap(anonymous, bytes_.size());

  // The file read-only in the first half of a reservation, written in the second.
  char* halves = mapHalves();
  touch(halves);
  halves[kPages * kPageSize] = '?';
  EXPECT_EQ(releaseMappedFilePages(std::as_bytes(std::span(halves, 2 * bytes_.size()))), 0u)
      << "a range running from a read-only mapping into a writable one";
  EXPECT_EQ(releaseMappedFilePages(whole(halves)), kPages * kPageSize)
      << "the read-only half was kept, so it is still resident";
  EXPECT_EQ(std::string(halves, bytes_.size()), bytes_);
  EXPECT_EQ(halves[kPages * kPageSize], '?');
}

// Several ranges at once are each judged on their own: the read-only mappings among them give
// their pages back, the writable one and the heap keep theirs.
TEST_F(MappedFilePagesTest, SeveralRangesAreEachGivenBackOrKeptOnTheirOwn) {
  const char* first = map(PROT_READ);
  const char* second = map(PROT_READ);
  char* writable = map(PROT_READ | PROT_WRITE);
  writable[0] = '?';
  std::vector<char> heap(4 * kPageSize, 'h');
  for (const char* mapping : {first, second, static_cast<const char*>(writable)}) touch(mapping);
  const std::vector<std::span<const std::byte>> ranges = {
      whole(first), whole(writable), std::as_bytes(std::span(heap)), {}, whole(second)};
  EXPECT_EQ(releaseMappedFileRanges(ranges), 2 * kPages * kPageSize);
  EXPECT_EQ(releaseMappedFilePages(whole(first)), 0u) << "already given back";
  EXPECT_EQ(std::string(first, bytes_.size()), bytes_);
  EXPECT_EQ(std::string(second, bytes_.size()), bytes_);
  EXPECT_EQ(writable[0], '?');
  EXPECT_EQ(std::string(heap.begin(), heap.end()), std::string(4 * kPageSize, 'h'));
  EXPECT_EQ(releaseMappedFileRanges({}), 0u);
}

TEST_F(MappedFilePagesTest, TheProcesssOwnMemoryIsKept) {
  std::vector<char> heap(8 * kPageSize, 'h');
  const int local = 42;
  EXPECT_EQ(releaseMappedFilePages(std::as_bytes(std::span(heap))), 0u);
  EXPECT_EQ(releaseMappedFilePages(std::as_bytes(std::span(&local, 1))), 0u);
  EXPECT_EQ(releaseMappedFilePages({}), 0u);
  EXPECT_EQ(std::string(heap.begin(), heap.end()), std::string(8 * kPageSize, 'h'));
  EXPECT_EQ(local, 42);
}

// The program's own read-only data lies in a segment the loader mapped from the program's file:
// its pages are given back and read again; its writable data keeps them.
alignas(4096) constexpr std::array<unsigned char, 16 * 4096> kProgramData = [] {
  std::array<unsigned char, 16 * 4096> data{};
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 1);
  return data;
}();
alignas(4096) std::array<unsigned char, 16 * 4096> programState{};

TEST(ProgramDataPages, ReadOnlyDataGivesItsPagesBackAndWritableDataKeepsThem) {
  if (!pagemapReadable()) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
  // Read through a volatile view, so that the reads are made (and the pages resident).
  const auto sum = [] {
    const volatile unsigned char* data = kProgramData.data();
    unsigned total = 0;
    for (std::size_t i = 0; i < kProgramData.size(); ++i) total += data[i];
    return total;
  };
  const unsigned before = sum();
  EXPECT_GT(releaseMappedFilePages(std::as_bytes(std::span(kProgramData))), 0u);
  EXPECT_EQ(sum(), before);

  programState.fill('s');
  EXPECT_EQ(releaseMappedFilePages(std::as_bytes(std::span(programState))), 0u);
  EXPECT_EQ(programState[4096], 's');
}

TEST(IcuDataPages, FormattingAfterTheDataIsGivenBackReadsItAgain) {
  if (!pagemapReadable()) GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
  const Date moment = orvel::test_support::utcDate("2026-03-05T18:45:00Z");
  const Calendar german("Europe/Berlin", "de_DE");
  const std::string before = DateFormatter::withSkeleton("EEEEMMMMd", german).string(moment);
  EXPECT_GT(releaseIcuDataPages(), 0u);
  EXPECT_EQ(DateFormatter::withSkeleton("EEEEMMMMd", german).string(moment), before);
  // A locale whose data was not read before.
  EXPECT_EQ(DateFormatter::withPattern("EEEE", Calendar("Asia/Tokyo", "fr_FR")).string(moment),
            "vendredi");
}

}  // namespace
}  // namespace platform::foundation
