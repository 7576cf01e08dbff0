#pragma once

namespace orvel::host {

// Sets the memory allocator up for a process that answers one command and ends: one heap for
// every thread, and blocks from 128 KiB up taken from the system and given back to it when freed.
//
// glibc would give each thread that allocates a heap of its own (the inbox folders are read on
// threads of their own, and the pages those heaps touched stay resident after the threads end),
// and after the first large block is freed it raises its threshold to that block's size, so that
// the next snapshot bytes, parser index and canvas come from the main heap, where the pages they
// touched stay resident for the rest of the command. Call once, before any thread starts (the
// program's main does); with another C library it does nothing.
void configureProcessMemory();

}  // namespace orvel::host
