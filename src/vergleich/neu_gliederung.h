#pragma once
// "Was ist neu?" as a reader takes it in: per discipline and round, what a
// load brought grouped by kind (new results, corrections, removals), then
// the moves in the tables, each group with its count in good German and
// each entry with the tab row it belongs to.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vergleich/liga_vergleich.h"
#include "views/tab.h"

// Where an entry's row is: the tab, the round it shows (0 for the season or
// the ranking by average), and the shooter or team the row names.
struct NeuZiel {
  Tab tab = Tab::mannschaftstabellen;
  int kampf = 0;
  int32_t schuetzen_nr = 0;
  std::string mannschaft;  // UTF-8, as the tabs show it
};

struct NeuEintrag {
  std::string text;  // "BSV Hohenstein I: 1520 Ringe, 2:0"
  NeuZiel ziel;
};

struct NeuGruppe {
  std::string titel;  // "12 neue Mannschaftsergebnisse", "1 Korrektur"
  std::vector<NeuEintrag> eintraege;
};

// A round, or the tables of the discipline (kampf 0).
struct NeuAbschnitt {
  int kampf = 0;
  std::string titel;  // "Wettkampf Nr. 4 (neu)", "Wettkampf Nr. 4 (entfernt)", "Tabellen"
  std::vector<NeuGruppe> gruppen;
};

struct NeuDisziplin {
  int slot = 0;
  std::string titel;  // "Disziplin Luftgewehr"
  std::vector<NeuAbschnitt> abschnitte;
};

std::vector<NeuDisziplin> neu_gliedern(const LigaVergleich& vergleich);

// "1 Korrektur", "3 Korrekturen": the count with the fitting form.
std::string anzahl_text(std::size_t anzahl, const std::string& einzahl, const std::string& mehrzahl);

// Whether the load brought an older state: rounds lost and none gained.
bool aelterer_stand(const LigaVergleich& vergleich);
