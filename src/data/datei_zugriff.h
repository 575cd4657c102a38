#pragma once
// File access shared by the readers and writers of the store.

#include <functional>
#include <string>

#include "data/byte_schreiber.h"

// Clears a regular file's write protection for its owner, as opening and
// saving do before they touch it. A failure is ignored.
void schreibschutz_aufheben(const std::string& pfad);

// Saves a file safely: the content goes into a temporary file in the target's
// directory, every write is checked, the file is synced and then renamed over
// the target, so a failed or interrupted save leaves the old file as it was.
// `inhalt` writes the bytes and returns false when it gave up. Returns true
// only when the whole file is in place. A target that exists but is no
// regular file (a device, a pipe) is written directly.
bool sicher_speichern(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt);
