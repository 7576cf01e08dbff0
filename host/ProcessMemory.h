#pragma once

namespace orvel::host {

// Sets the memory allocator up for a process that answers one command and ends: one heap for
// every thread. glibc would give each thread that allocates a heap of its own (the inbox folders
// are read on five threads of their own, Pango matches fonts on threads too), and the pages those
// heaps touched stay resident after the threads end; the threads' allocations are short, so they
// gain little from heaps of their own.
//
// A fixed threshold for taking large blocks from the system (rather than glibc's, which rises to
// the size of the largest block freed) would keep about 1 MB less resident when a process loads
// the snapshot twice, but costs about a tenth of a render's time in page faults, so it is left.
//
// Call once, before any thread starts (the program's main does); with another C library it does
// nothing.
void configureProcessMemory();

// Gives the pages of freed blocks back to the system, for a command about to make large new
// allocations after letting large ones go (a render, after its layout).
void releaseFreedMemory();

}  // namespace orvel::host
