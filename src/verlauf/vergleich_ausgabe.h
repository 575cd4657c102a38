#pragma once
// A comparison of two league states as people read it (`rwk diff`, the
// dialog "Was ist neu?") and as one JSON object for scripts (`rwk diff --json`).

#include <string>

#include "verlauf/liga_vergleich.h"

// German text, UTF-8, lines ended by LF; "Keine Änderungen." when equal.
std::string vergleich_text(const LigaVergleich& vergleich);

// {"gleiche_liga": ..., "disziplinen": [...], "schuetzen_neu": [...], "schuetzen_weg": [...]}
std::string vergleich_json(const LigaVergleich& vergleich);

// The status bar line of the discipline shown: "Neu: Wettkampf Nr. 5, 24
// Mannschafts- und 96 Einzelergebnisse"; empty when it has no new results.
std::string vergleich_statuszeile(const LigaVergleich& vergleich, int slot);
