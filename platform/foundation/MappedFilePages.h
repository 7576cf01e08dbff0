#pragma once

#include <cstddef>
#include <span>

namespace platform::foundation {

// Gives back to the system the pages of `bytes` that this process has resident from a mapped
// file and never wrote to. Read again, they come back from the file, so nothing is lost.
//
// `bytes` must lie in read-only mappings of files (a font file mapped for reading, the program's
// read-only data), which no thread of the process can write while the pages are given back: a
// page of a writable mapping could be written between the check of the page and its release,
// and the write would be lost. That is checked against the loaded program's and libraries'
// read-only segments, else against /proc/self/maps (which the kernel writes out whole at each
// look, about half a millisecond): a range any part of which is writable or not a file's is
// given nothing back. Within the mappings, pages the process has a copy of its own of (written
// before the mapping was made read-only, as the loader does with relocated data) and pages in
// swap are kept. Returns the bytes given back; 0 where /proc cannot tell which pages are the
// file's.
//
// For a process held to a resident-memory budget: data read from a large mapped file during one
// phase of its work (ICU's data while texts are formatted) would otherwise stay resident through
// the next phase.
std::size_t releaseMappedFilePages(std::span<const std::byte> bytes);

// The same for several ranges, each checked and given back on its own, with the process's
// mappings read once for all of them: the kernel writes out every mapping each time
// /proc/self/maps is read, which costs more than the release of a few files' pages.
std::size_t releaseMappedFileRanges(std::span<const std::span<const std::byte>> ranges);

}  // namespace platform::foundation
