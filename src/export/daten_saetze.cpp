/*
 * Collects shooters, table rows and pairings for the one discipline of the Verzeichnis. The
 * results point into its league data, so that data must outlive them and stay unchanged.
 */
#include "export/daten_saetze.h"

#include <algorithm>
#include <set>

#include "export/web_tabelle.h"
#include "views/formatiert.h"

bool ist_mannschaft(const Verzeichnis& v, long long nr) { return nr > 10 && v.mannschaft(nr) != nullptr; }

std::string schnitt_text(float schnitt, int stellen) {
  std::string text;
  if (stellen == 2) zwei_stellen_rechts(text, schnitt, 0);
  else eine_stelle_rechts(text, schnitt, 0);
  // A lone "-" has only allowed characters but no point, and so becomes empty.
  const bool zahl = text.find_first_not_of("-0123456789.") == std::string::npos && text.find('.') != std::string::npos;
  return zahl ? text : std::string();
}

std::vector<SchuetzeMitErgebnis> schuetzen_mit_ergebnis(const Verzeichnis& v) {
  std::vector<SchuetzeMitErgebnis> aus;
  std::set<long long> gesehen;
  const int d = v.disziplin();
  for (const auto& s : v.daten().schuetzen_liste) {
    // The number is noted before the result is looked at, so a later duplicate cannot step in for
    // a first record without one.
    if (s.schuetzen_nr % 1000 == 0 || !gesehen.insert(s.schuetzen_nr).second) continue;
    const tav_win_schuetz_erg* erg = v.schuetz_erg(s.schuetzen_nr);
    if (erg == nullptr || std::none_of(std::begin(erg->ringe[d]), std::end(erg->ringe[d]), [](int r) { return r > 0; }))
      continue;
    aus.push_back({&s, erg});
  }
  return aus;
}

std::vector<Tabellenzeile> tabellenzeilen(const Verzeichnis& v, const Tabelle& ansicht) {
  std::vector<Tabellenzeile> aus;
  const std::vector<int> plaetze = web_klassenplaetze(ansicht);
  std::size_t zeile = 0;
  std::set<long long> gesehen;
  // The tab gives a class its teams, then a separator row; a repeated class number shows again there.
  for (const auto& klasse : v.daten().msch_klassen_liste[v.disziplin()]) {
    const bool neu = gesehen.insert(klasse.klassen_nr).second;
    for (const int32_t nr : klassentabelle_ordnen(klasse.klassen_nr, v)) {
      // `zeile` follows the view's rows and must also advance for rows left out here. Classes of 3
      // and 2 teams take rows 0 to 2 and 4 to 5, with the separator at 3.
      const int platz = zeile < plaetze.size() ? plaetze[zeile] : 0;
      ++zeile;
      if (neu && ist_mannschaft(v, nr)) aus.push_back({&klasse, nr, platz, mannschaft_summen(*v.mannschaft(nr))});
    }
    ++zeile;
  }
  return aus;
}

// Each round must lie between 1 and 10, as kampf - 1 is used as an index; a round given twice
// lists its pairings twice.
std::vector<Paarung> paarungen(const Verzeichnis& v, std::vector<int> runden, PaarungenMit mit) {
  std::vector<Paarung> aus;
  std::sort(runden.begin(), runden.end());
  const auto& klassen = v.daten().msch_klassen_liste[v.disziplin()];
  const auto& gegner = v.daten().gegner_liste[v.disziplin()];
  for (const int kampf : runden)
    for (std::size_t c = 0; c < klassen.size() && c < gegner.size(); ++c)
      for (const tav_win_begegnung& paar : gegner[c].begegnung[kampf - 1]) {
        // Two team numbers suffice for the first form, even without a result entry; the second
        // needs one side that has such an entry.
        const bool gilt = mit == PaarungenMit::zwei_mannschaften
                              ? paar.heim_nr > 10 && paar.gast_nr > 10
                              : ist_mannschaft(v, paar.heim_nr) || ist_mannschaft(v, paar.gast_nr);
        if (gilt) aus.push_back({kampf, &klassen[c], paar.heim_nr, paar.gast_nr});
      }
  return aus;
}
