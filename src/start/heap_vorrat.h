#pragma once
// The heap of a program that builds large lists at once: grown once, shared
// by all threads and backed by huge pages where the kernel allows it, so that
// filling it costs a few faults of 2 MiB instead of thousands of 4 KiB (each
// dear on a virtual machine). Freed memory stays in the heap for reuse.
// Blocks up to twice `vorrat` come from it; only advice, harmless where
// huge pages are unknown.

#include <cstddef>

void heap_vorrat_anlegen(std::size_t vorrat);
