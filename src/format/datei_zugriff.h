#pragma once
// File access shared by the readers and writers of the store.

#include <functional>
#include <string>

#include "format/byte_schreiber.h"

// Clears a regular file's write protection for its owner, as opening and
// saving do before they touch it. A failure is ignored.
void schreibschutz_aufheben(const std::string& pfad);

// Saves a file safely: the content goes into a temporary file in the target's
// directory, every write is checked, the file is synced and then renamed over
// the target, so a failed or interrupted save leaves the old file as it was.
// `inhalt` writes the bytes and returns false when it gave up. Returns true
// only when the whole file is in place.
//
// Nothing is written when the target is no regular file (a pipe, a device, a
// directory) or an existing file that we may not open for writing, even after
// clearing its write protection. A symbolic link is followed, also when it
// points to a file not there yet, but only where the kernel's protection of
// links would follow it: not another user's link in a folder anyone may write
// with the sticky bit. The new file keeps the old one's owner (for root),
// group and mode, write protection included, as far as we may set them.
// Temporary files left by killed saves are removed first, and a file size
// limit makes the save fail instead of killing the program.
//
// On failure `grund`, when given, says why in German: the system's reason
// ("keine Berechtigung", "kein Platz mehr auf dem Datenträger") or what kept
// us from writing ("keine gewöhnliche Datei").
bool sicher_speichern(const std::string& pfad, const std::function<bool(Ausgabe&)>& inhalt,
                      std::string* grund = nullptr);

// The same for a writer that opens the file itself (a library writing PDF or
// SVG): `schreiben` gets the path of the temporary file beside the target and
// must write into that very file. Without a failed write of ours `grund` is
// left empty when `schreiben` gives up: the writer knows its own reason.
bool sicher_speichern_ueber_pfad(const std::string& pfad, const std::function<bool(const std::string&)>& schreiben,
                                 std::string* grund = nullptr);

// Keeps the file `pfad` (a link is followed) as it is under the name
// `sicherung`, replacing an older backup: one generation. The backup is a
// second name for the same bytes where the file system allows it, so even a
// file we may not read is kept; a copy otherwise, with the original's owner,
// group and mode as far as we may set them and never open to more people. True when the backup is in
// place, or when there is no longer a file to keep.
bool sicherung_anlegen(const std::string& pfad, const std::string& sicherung);

// Temporary files and folders of a run that was killed are found by a lock:
// whoever creates one locks it at once and holds the lock until it is done.
//
// Locks what was just created at `fd` (a file or a folder); false when
// another program's clean-up took it for stale before we held the lock: the
// name is gone then, and the caller makes another.
bool frisch_sperren(int fd);

// Removes `name` in `verzeichnis` when it is ours (same owner), a regular
// file (or, with `ordner`, a folder, with everything in it) and nobody holds
// its lock: left by a killed run. True when it was removed.
bool verwaist_entfernen(const std::string& verzeichnis, const std::string& name, bool ordner);
