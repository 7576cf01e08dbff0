#pragma once

#include <cstddef>
#include <span>

namespace platform::foundation {

// Gives back to the system the pages of `bytes` that this process has resident from a mapped
// file and never wrote to. Read again, they come back from the file, so nothing is lost. Pages
// the process has a copy of its own of (heap, or a mapping it wrote to) and pages in swap are
// kept, so any range may be handed in. Returns the bytes given back; 0 where /proc cannot tell
// which pages are the file's.
//
// For a process held to a resident-memory budget: data read from a large mapped file during one
// phase of its work (ICU's data while texts are formatted, fonts while they are drawn) would
// otherwise stay resident through the next phase.
std::size_t releaseMappedFilePages(std::span<const std::byte> bytes);

// The same for ICU's common data, for a process done formatting for now.
std::size_t releaseIcuDataPages();

}  // namespace platform::foundation
