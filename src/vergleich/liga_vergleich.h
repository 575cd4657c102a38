#pragma once
// What changed between two states of a league: per discipline the rounds that
// gained results, team and individual results added, changed or removed, and
// the moves in the class tables and in the individual ranking by average.
// Only what changed is listed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vergleich/liga_stand.h"

struct MannschaftsAenderung {
  int kampf = 0;  // 1 to 10
  int32_t mannschaft_nr = 0;
  std::string mannschaft;
  std::optional<MannschaftsErgebnis> alt, neu;
};

// Shooter names point into the name lists the comparison keeps: a round of a
// large league changes 100,000 results of the same 32,000 shooters.
struct EinzelAenderung {
  int kampf = 0;
  int32_t schuetzen_nr = 0;
  std::string_view name;
  std::optional<int> alt, neu;
};

struct TabellenAenderung {
  std::string klasse;
  int32_t mannschaft_nr = 0;
  std::string mannschaft;
  std::optional<int> platz_alt, platz_neu;
};

struct SchnittAenderung {
  int32_t schuetzen_nr = 0;
  std::string_view name;
  std::optional<int> platz_alt, platz_neu;
};

struct DisziplinVergleich {
  int slot = 0;
  std::string name;
  std::vector<int> neue_kaempfe;
  std::vector<int> entfernte_kaempfe;  // rounds shot before and not any more: an older state
  std::vector<MannschaftsAenderung> mannschaftsergebnisse;
  std::vector<EinzelAenderung> einzelergebnisse;
  std::vector<TabellenAenderung> tabellen;
  std::vector<SchnittAenderung> einzel_schnitt;

  bool leer() const {
    return neue_kaempfe.empty() && entfernte_kaempfe.empty() && mannschaftsergebnisse.empty() && einzelergebnisse.empty() && tabellen.empty() &&
           einzel_schnitt.empty();
  }
};

struct LigaVergleich {
  bool gleiche_liga = true;
  std::string liga_alt, liga_neu;  // designation and seasons, for the message on different leagues
  std::vector<DisziplinVergleich> disziplinen;  // only disciplines with a change
  std::vector<int32_t> schuetzen_neu, schuetzen_weg;
  std::vector<std::string> schuetzen_neu_namen, schuetzen_weg_namen;
  // Groups of what the views show that differ beyond results ("Vereine", ...).
  std::vector<std::string> weiteres;
  // The name lists of both states, kept for the names the changes point into.
  std::vector<std::shared_ptr<const Namensliste>> namenslisten;

  bool gleich() const {
    return gleiche_liga && disziplinen.empty() && schuetzen_neu.empty() && schuetzen_weg.empty() && weiteres.empty();
  }
};

// Two states are the same league when designation and the seasons of the
// disciplines both name agree; otherwise nothing else is compared.
LigaVergleich ligen_vergleichen(const LigaStand& alt, const LigaStand& neu);
