/*
 * Finds the executable's directory through the /proc link, enlarging the buffer until the path
 * fits.
 */
#include "data/programmverzeichnis.h"

#include <cstddef>
#include <vector>

#if defined(__linux__)
#include <unistd.h>
#endif

std::string programmverzeichnis() {
#if defined(__linux__)
  std::vector<char> puffer(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
    if (n < 0) return {};
    // readlink cuts silently and adds no terminator, so a completely filled buffer may hold a
    // shortened path.
    if (static_cast<std::size_t>(n) < puffer.size()) {
      std::string pfad(puffer.data(), static_cast<std::size_t>(n));
      return pfad.substr(0, pfad.find_last_of('/') + 1);
    }
    puffer.resize(puffer.size() * 2);
  }
#else
  return {};
#endif
}
