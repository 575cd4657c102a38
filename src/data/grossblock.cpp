/*
 * Hands out memory from the heap or from a kernel mapping, chosen by the requested size alone.
 * Nothing about the choice is stored with the block, so grossblock_freigeben must be given the
 * same byte count as grossblock_holen: it picks the way of release and recomputes the mapped
 * length from it.
 */
#include "data/grossblock.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__linux__)

namespace {

// Rounds up to whole multiples of the threshold: 3 MiB become 4 MiB, exactly 2 MiB stay 2 MiB.
std::size_t aufgerundet(std::size_t bytes) {
  return (bytes + grossblock_schwelle - 1) / grossblock_schwelle * grossblock_schwelle;
}

}  // namespace

void* grossblock_holen(std::size_t bytes) {
  if (bytes < grossblock_schwelle) return ::operator new(bytes);
  const std::size_t groesse = aufgerundet(bytes);
  // Map one huge page more than needed and trim both ends to an aligned block.
  const std::size_t mit_rand = groesse + grossblock_schwelle;
  void* roh = ::mmap(nullptr, mit_rand, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (roh == MAP_FAILED) throw std::bad_alloc();
  const auto anfang = reinterpret_cast<std::uintptr_t>(roh);
  // For a 4 MiB block mapped at 5 MiB, the aligned start is 6 MiB; 1 MiB is unmapped in front and
  // 1 MiB behind.
  const std::uintptr_t block = (anfang + grossblock_schwelle - 1) / grossblock_schwelle * grossblock_schwelle;
  if (block > anfang) ::munmap(roh, block - anfang);
  const std::uintptr_t ende = anfang + mit_rand;
  if (ende > block + groesse) ::munmap(reinterpret_cast<void*>(block + groesse), ende - block - groesse);
  // Only a wish: where huge pages are off, the block works with small ones.
  ::madvise(reinterpret_cast<void*>(block), groesse, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(block);
}

void grossblock_freigeben(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < grossblock_schwelle) {
    ::operator delete(block);
    return;
  }
  ::munmap(block, aufgerundet(bytes));
}

#else

void* grossblock_holen(std::size_t bytes) { return ::operator new(bytes); }
void grossblock_freigeben(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif
