#pragma once
// Where the running program lies: the core's one call that only Linux has.

#include <string>

// The directory of the running executable with a trailing '/', or empty when
// the system does not tell (any system but Linux).
std::string programmverzeichnis();
