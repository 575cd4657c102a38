#pragma once
// Two pieces of work at once where a second thread is to be had.

#include <functional>

// Runs `nebenbei` in a second thread and `hier` in this one, and returns when
// both are done. Without a second thread (a WebAssembly build, or none left
// to the process) both run here, `hier` first.
void nebenher(const std::function<void()>& nebenbei, const std::function<void()>& hier);
