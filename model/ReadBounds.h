#pragma once

// How much the widgets read of what other programs leave in the app group: every value is
// refused on its size, taken from the open file before any byte of it is read, so that no file
// there can make a command hold a gigabyte. A refused value counts as one that does not decode.

#include <cstddef>

namespace orvel {

// The published snapshot. Sixteen times a large real snapshot; no memory budget.
inline constexpr std::size_t kMaxSnapshotBytes = 32 * 1024 * 1024;

// An inbox request file, and each shared-defaults value the widgets read other than the snapshot
// (the tap-reload marker, the timeline's day choices, a sticker calendar's month choice). The
// largest of them, a record request holding a whole template, takes a few kilobytes; the day
// choices of every page chosen within their ten minutes stay far below this too. A file of more
// is no value a widget or the host app wrote: it is skipped (and left in place) as one that does
// not decode would be, and a later write replaces a refused defaults value.
inline constexpr std::size_t kMaxRecordBytes = 1024 * 1024;

}  // namespace orvel
