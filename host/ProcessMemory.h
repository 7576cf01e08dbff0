#pragma once

namespace orvel::host {

// Sets the memory allocator up for a process that serves a widget's timeline and then draws one
// of its entries, as the platform's widget extension does, within one resident-memory budget:
// what the timeline's work allocated and freed (the snapshot's bytes, its parser's index, the
// inbox's reading) must not stay resident while the drawing makes its own large blocks (the
// layout, the canvas). glibc's defaults suit a long-running process that allocates again what it
// frees; for this one they keep freed pages resident:
// - At most eight heaps, as many as the threads a render compresses its picture on. glibc would
//   give each thread that allocates a heap of its own, up to eight for each processor (the inbox
//   folders are read on five threads of their own, Pango matches fonts on threads too), and the
//   pages those heaps touched stay resident after the threads end. But threads that share a heap
//   take turns at its lock: with one heap, the thread that loads the fonts beside the timeline
//   and the compression's threads spent much of their time waiting for one another.
// - Blocks of 1 MiB and more (the snapshot's bytes and its parser's index, the canvas) are mapped
//   apart and go back to the system as soon as they are freed. glibc's own threshold starts at
//   128 KiB and rises to the size of the largest mapped block freed, so after the first load of
//   the snapshot the next command's load and canvas would come from the heap, whose freed pages
//   stay resident. A threshold of 128 KiB would also map the many medium blocks of a layout apart,
//   and the render would spend much of its time in page faults; above 1 MiB there are only a few
//   blocks.
//
// Call once, before any thread starts (the program's main does); with another C library it does
// nothing.
void configureProcessMemory();

// Gives the pages of freed blocks back to the system, for a command about to make large new
// allocations after letting large ones go (a render, after its layout).
void releaseFreedMemory();

}  // namespace orvel::host
