#include "start/heap_vorrat.h"

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

void heap_vorrat_anlegen(std::size_t vorrat) {
#ifdef __GLIBC__
  // Above the block below and what it leaves free in the heap: the block
  // comes from the heap, and nothing of it goes back to the kernel.
  const auto bytes = static_cast<int>(vorrat);
  mallopt(M_MMAP_THRESHOLD, 2 * bytes);
  mallopt(M_TRIM_THRESHOLD, 2 * bytes);
  mallopt(M_TOP_PAD, bytes / 2);
  mallopt(M_ARENA_MAX, 1);
  constexpr std::uintptr_t seite = std::uintptr_t{2} << 20;
  void* block = std::malloc(vorrat);
  if (block == nullptr) return;
  // From the huge page the block starts in: the first lists of a command
  // land in front of the block's first boundary. The heap extends past its
  // end by the padding, so rounding the end up stays inside it.
  const auto anfang = reinterpret_cast<std::uintptr_t>(block) & ~(seite - 1);
  const auto ende = (reinterpret_cast<std::uintptr_t>(block) + vorrat + seite - 1) & ~(seite - 1);
  madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
  std::free(block);
#else
  (void)vorrat;
#endif
}
