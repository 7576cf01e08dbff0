#pragma once

#include <cstddef>

namespace platform::foundation {

// Gives back the resident pages of ICU's common data (the read-only data linked into the
// program, read as texts are formatted), for a process done formatting for now; they are read
// from the file again when a text is formatted. Returns the bytes given back, as
// releaseMappedFilePages does; 0 when the data is not laid out as this ICU lays it out.
std::size_t releaseIcuDataPages();

}  // namespace platform::foundation
