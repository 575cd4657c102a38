#pragma once
// The marks of what is new since the data shown before: which team and
// individual results a load added or changed, the report of "Was ist neu?"
// and the status line. The desktop program keeps them in a file of their own
// beside the state file, so they survive a restart until the next load.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/tav_win_daten.h"
#include "format/lesedatei.h"
#include "vergleich/liga_vergleich.h"
#include "views/tab.h"

struct NeuMarken {
  struct Mannschaft {
    int slot = 0;
    int kampf = 0;  // 1 to 10
    int32_t nr = 0;
    std::string name;  // UTF-8, as the tabs show it without trailing blanks
  };
  struct Einzel {
    int slot = 0;
    int kampf = 0;
    int32_t nr = 0;
  };

  std::string liga;    // designation of the league they belong to
  std::string seit;    // when the data compared against were loaded, if known
  std::string geladen;  // when the data these marks belong to were loaded
  std::string bericht;  // the comparison as text
  std::array<std::string, anzahl_disziplinen> statuszeile;  // per discipline slot
  std::vector<Mannschaft> mannschaften;
  std::vector<Einzel> einzel;

  bool leer() const { return mannschaften.empty() && einzel.empty() && bericht.empty(); }
  // No row of any tab can be new: asked before each row's cells are read.
  bool ohne_zeilenmarken() const { return mannschaften.empty() && einzel.empty(); }

  // The lookups of zeile_neu by discipline, round and team or shooter: a tab
  // of 32,000 rows asks once per row. Built on first use and again when a
  // list changed its length; the lists are only ever filled or replaced whole.
  struct Suche {
    std::size_t mannschaften = static_cast<std::size_t>(-1), einzel = static_cast<std::size_t>(-1);
    std::unordered_set<std::string> mannschaft_schluessel;
    std::unordered_set<uint64_t> einzel_schluessel;
  };
  mutable Suche suche;
};

// Marks from a comparison of the same league; none for different leagues.
NeuMarken neu_marken_aus(const LigaVergleich& vergleich, const std::string& liga, const std::string& seit,
                         const std::string& geladen);

// The tooltip of a marked row: "neu seit 15.12.2026 20:14".
std::string neu_hinweis(const NeuMarken& marken);

// Whether a row of `tab` shows something new
// of discipline `slot`. `kampf` is the round the tab shows (1 to 10), 0 for
// the whole season; zellen and zeilenmarke are the row as the builder gave it.
bool zeile_neu(const NeuMarken& marken, int slot, Tab tab, int kampf, int zeilenmarke,
               const std::vector<std::string>& zellen);

// What a double-click on a row opens: a shooter's or a team's course.
struct Zeilenziel {
  int32_t schuetzen_nr = 0;     // > 0: a shooter
  std::string mannschaft_name;  // not empty: a team, by its name as shown (UTF-8, trimmed)
};
Zeilenziel zeilenziel(Tab tab, int kampf, int spalte, int zeilenmarke, const std::vector<std::string>& zellen);

// "Tavint.neu" in the start directory, beside the state file.
std::string neu_marken_pfad();
// The file's text.
std::string neu_marken_text(const NeuMarken& marken);
// Written safely; false when the file could not be put in place.
bool neu_marken_schreiben(const std::string& pfad, const NeuMarken& marken);
// False for a missing or malformed file; `marken` is then empty.
bool neu_marken_lesen(const std::string& pfad, NeuMarken& marken);
// The same with the reason: a pipe or device is refused without waiting, a
// file beyond `groesste_neu_marken_datei` or with a line that is not ours is
// damaged (`unstimmig`) and gives no marks at all.
Leseergebnis neu_marken_laden(const std::string& pfad, NeuMarken& marken);
// The file's text already in memory; false when any line is malformed.
bool neu_marken_auswerten(std::string_view inhalt, NeuMarken& marken);

// Far beyond the marks of any league (a line per changed team or shooter and
// round, the report a few lines per change); a file larger than this is none of ours.
inline constexpr std::size_t groesste_neu_marken_datei = std::size_t{64} << 20;
