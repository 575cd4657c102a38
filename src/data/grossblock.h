#pragma once
// Memory for the store's record lists. Blocks of 2 MiB or more are taken
// 2 MiB aligned straight from the kernel, which on Linux is asked to back
// them with huge pages: filling the largest league's lists then costs a few
// page faults instead of thousands. Smaller blocks come from the heap.

#include <cstddef>
#include <new>
#include <utility>

inline constexpr std::size_t grossblock_schwelle = std::size_t{2} << 20;

void* grossblock_holen(std::size_t bytes);
void grossblock_freigeben(void* block, std::size_t bytes) noexcept;

template <typename T>
struct GrossblockAllokator {
  using value_type = T;
  GrossblockAllokator() = default;
  template <typename U>
  GrossblockAllokator(const GrossblockAllokator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(grossblock_holen(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { grossblock_freigeben(p, n * sizeof(T)); }

  // A list grown without a value gets its records uncleared: it grows only
  // to be read into (tav_liste::anhaengen_gelesen), and clearing 15 MB that
  // the read overwrites at once would cost as much as the read.
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Werte>
  void construct(U* p, Werte&&... werte) {
    ::new (static_cast<void*>(p)) U(std::forward<Werte>(werte)...);
  }

  template <typename U>
  bool operator==(const GrossblockAllokator<U>&) const noexcept {
    return true;
  }
};
