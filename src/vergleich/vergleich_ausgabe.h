#pragma once
// A comparison of two league states as people read it (`rwk diff`, the
// dialog "Was ist neu?") and as one JSON object for scripts (`rwk diff --json`).

#include <ostream>
#include <string>

#include "vergleich/liga_vergleich.h"

// German text, UTF-8, lines ended by LF; "Keine Änderungen." when equal.
std::string vergleich_text(const LigaVergleich& vergleich);
// The same text written to `aus` piece by piece: two large leagues differ by
// hundreds of thousands of lines, which need not sit in memory at once.
void vergleich_text_schreiben(const LigaVergleich& vergleich, std::ostream& aus);

// {"gleiche_liga": ..., "disziplinen": [...], "schuetzen_neu": [...], "schuetzen_weg": [...]}
std::string vergleich_json(const LigaVergleich& vergleich);
void vergleich_json_schreiben(const LigaVergleich& vergleich, std::ostream& aus);

// The status bar line of the discipline shown: "Neu: Wettkampf Nr. 5, 24
// Mannschafts- und 96 Einzelergebnisse" ("1 Einzelergebnis" for one), or
// "Älterer Stand geladen: Wettkampf Nr. 4 entfernt" for a state that lost
// rounds; empty when it has no new results.
std::string vergleich_statuszeile(const LigaVergleich& vergleich, int slot);
