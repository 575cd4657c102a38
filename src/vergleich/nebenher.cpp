#include "vergleich/nebenher.h"

#include <optional>
#include <system_error>
#include <thread>

void nebenher(const std::function<void()>& nebenbei, const std::function<void()>& hier) {
  std::optional<std::thread> zweiter;
  // A WebAssembly build has no threads.
#ifndef __EMSCRIPTEN__
  try {
    zweiter.emplace(nebenbei);
  } catch (const std::system_error&) {
    // None left to the process: one after the other.
  }
#endif
  hier();
  if (zweiter)
    zweiter->join();
  else
    nebenbei();
}
