#include "views/rangliste.h"

#include <algorithm>

#include "data/text_feld.h"

const char* const nummern_zusatz[10] = {"     ", " I   ", " II  ", " III ", " IV  ",
                                        " V   ", " VI  ", " VII ", " VIII", " IX  "};

std::string mannschaftsname(long long mannschaft_nr, const Verzeichnis& verzeichnis) {
  if (mannschaft_nr <= 10) return {};
  const tav_win_vereins_daten* verein = verzeichnis.verein(mannschaft_nr / 10);
  if (verein == nullptr) return {};
  const char* feld = verein->vereins_name;
  std::size_t laenge = 0;
  while (laenge < sizeof verein->vereins_name && feld[laenge] != '\0') ++laenge;
  // The first character stays, so a name of blanks keeps one.
  while (laenge > 1 && feld[laenge - 1] == ' ') --laenge;
  // One allocation: a team name is built for every team row of two tabs.
  std::string name;
  name.reserve(laenge + 5);
  return name.append(feld, laenge).append(nummern_zusatz[mannschaft_nr % 10]);
}

MannschaftSummen mannschaft_summen(const tav_win_mannschafts_erg& mannschaft) {
  MannschaftSummen s;
  for (int r = 0; r < anzahl_kaempfe; ++r) {
    s.ringe += mannschaft.ringe[r];
    if (mannschaft.ringe[r] > 0) ++s.kaempfe;
    s.pluspunkte += mannschaft.pluspunkte[r];
    s.minuspunkte += mannschaft.minuspunkte[r];
  }
  // Negative stored rings can give a sum without a round shot; no division then.
  if (s.ringe != 0 && s.kaempfe > 0) s.schnitt = static_cast<float>(s.ringe) / static_cast<float>(s.kaempfe);
  return s;
}

SchuetzeSummen schuetze_summen(const tav_win_schuetz_erg& ergebnis, int d) {
  SchuetzeSummen s;
  if (d < 0 || d >= anzahl_disziplinen) return s;
  for (int r = 0; r < anzahl_kaempfe; ++r) {
    s.ringe += ergebnis.ringe[d][r];
    if (ergebnis.ringe[d][r] > 0) ++s.kaempfe;
  }
  if (s.kaempfe > 0) s.schnitt = static_cast<float>(s.ringe) / static_cast<float>(s.kaempfe);
  return s;
}

int64_t schnitt_schluessel(int64_t ringe, int32_t kaempfe) {
  const long double quotient = static_cast<long double>(ringe) / static_cast<long double>(kaempfe);
  const long double hundertstel = quotient * 100.0L;
  return static_cast<int64_t>(hundertstel);
}

namespace {

// Counts over positions 0..n-1, with prefix sums and "k-th set position".
class Fenwick {
 public:
  explicit Fenwick(std::size_t n) : baum_(n + 1, 0) {}
  // Every position 0..n-1 counted once, reusing the storage: node i covers
  // the lowest set bit of i many positions.
  void alle_eins(std::size_t n) {
    baum_.resize(n + 1);
    for (std::size_t i = 1; i <= n; ++i) baum_[i] = static_cast<int32_t>(i & (~i + 1));
  }
  void addieren(std::size_t i, int32_t wert) {
    for (++i; i < baum_.size(); i += i & (~i + 1)) baum_[i] += wert;
  }
  // Sum over positions 0..i-1.
  int32_t praefix(std::size_t i) const {
    int32_t summe = 0;
    for (; i > 0; i -= i & (~i + 1)) summe += baum_[i];
    return summe;
  }
  // The position p with praefix(p) == k and position p counted (k from 0).
  std::size_t kte(int32_t k) const {
    std::size_t p = 0;
    std::size_t schritt = 1;
    while (schritt * 2 < baum_.size()) schritt *= 2;
    for (; schritt > 0; schritt /= 2) {
      if (p + schritt < baum_.size() && baum_[p + schritt] <= k) {
        p += schritt;
        k -= baum_[p];
      }
    }
    return p;
  }

 private:
  std::vector<int32_t> baum_;
};

}  // namespace

namespace {

// Up to this length a run's line is built by insertion, beyond it by
// counting free places: insertion moves up to t * t / 2 entries, a count
// takes log t steps that the processor cannot foresee. Rings of one round
// in a large league make runs of some hundred.
constexpr std::size_t kurzer_lauf = 1024;

// Each entry's run, 0 for the greatest key, into `rang`; returns the number of runs.
std::size_t laeufe_nummerieren(const std::vector<RangEintrag>& eintraege, std::vector<uint32_t>& rang) {
  const std::size_t m = eintraege.size();
  std::size_t laeufe = 0;
  const auto [kleinster, groesster] = std::minmax_element(
      eintraege.begin(), eintraege.end(), [](const RangEintrag& a, const RangEintrag& b) { return a.schluessel < b.schluessel; });
  const uint64_t spanne = static_cast<uint64_t>(groesster->schluessel) - static_cast<uint64_t>(kleinster->schluessel);
  if (spanne < 4 * static_cast<uint64_t>(m) + 1024) {
    // Keys in a narrow band (rings, hundredths of an average): counted, not sorted.
    const int64_t unten = kleinster->schluessel;
    std::vector<uint32_t> rang_von(static_cast<std::size_t>(spanne) + 1, 0);
    for (const RangEintrag& e : eintraege) rang_von[static_cast<std::size_t>(e.schluessel - unten)] = 1;
    for (std::size_t v = rang_von.size(); v-- > 0;)
      if (rang_von[v] != 0) rang_von[v] = static_cast<uint32_t>(laeufe++);
    for (std::size_t i = 0; i < m; ++i) rang[i] = rang_von[static_cast<std::size_t>(eintraege[i].schluessel - unten)];
  } else {
    std::vector<int64_t> schluessel(m);
    for (std::size_t i = 0; i < m; ++i) schluessel[i] = eintraege[i].schluessel;
    std::sort(schluessel.begin(), schluessel.end(), std::greater<>());
    schluessel.erase(std::unique(schluessel.begin(), schluessel.end()), schluessel.end());
    laeufe = schluessel.size();
    for (std::size_t i = 0; i < m; ++i) {
      const auto it = std::lower_bound(schluessel.begin(), schluessel.end(), eintraege[i].schluessel, std::greater<>());
      rang[i] = static_cast<uint32_t>(it - schluessel.begin());
    }
  }
  return laeufe;
}

// The members of each run in entry order, all runs in one array: run l holds
// mitglieder[beginn[l] .. beginn[l + 1]). groesser_davor: entries before i
// with a greater key.
struct Laeufe {
  std::vector<int32_t> groesser_davor;
  std::vector<uint32_t> beginn, mitglieder;
};

Laeufe laeufe_sammeln(const std::vector<uint32_t>& rang, std::size_t laeufe) {
  const std::size_t m = rang.size();
  Laeufe l{.groesser_davor = std::vector<int32_t>(m), .beginn = std::vector<uint32_t>(laeufe + 1, 0),
           .mitglieder = std::vector<uint32_t>(m)};
  Fenwick gesehen(laeufe);
  for (std::size_t i = 0; i < m; ++i) {
    l.groesser_davor[i] = gesehen.praefix(rang[i]);
    gesehen.addieren(rang[i], 1);
    ++l.beginn[rang[i] + 1];
  }
  for (std::size_t k = 0; k < laeufe; ++k) l.beginn[k + 1] += l.beginn[k];
  std::vector<uint32_t> frei_ab(l.beginn.begin(), l.beginn.end() - 1);
  for (std::size_t i = 0; i < m; ++i) l.mitglieder[frei_ab[rang[i]]++] = static_cast<uint32_t>(i);
  return l;
}

// The queue of a run of t members kept as a line with a moving front: a
// joining entry goes before the front (the queue's back), a turn moves the
// front on. Fills each member's insertion place; returns the final front.
std::size_t warteschlange_drehen(const uint32_t* lauf, std::size_t t, const std::vector<int32_t>& groesser_davor,
                                 int32_t groesser_gesamt, std::vector<uint32_t>& einfuege_stelle) {
  einfuege_stelle.assign(t, 0);
  std::size_t vorne = 0;
  for (std::size_t a = 0; a < t; ++a) {
    einfuege_stelle[a] = static_cast<uint32_t>(vorne);
    if (a > 0) ++vorne;
    const int32_t bis = a + 1 < t ? groesser_davor[lauf[a + 1]] : groesser_gesamt;
    vorne += static_cast<std::size_t>(bis - groesser_davor[lauf[a]]);
    if (vorne > a) vorne %= a + 1;
  }
  return vorne;
}

// The line of a run's members after every insertion.
void linie_bauen(const uint32_t* lauf, std::size_t t, const std::vector<uint32_t>& einfuege_stelle,
                 std::vector<uint32_t>& linear, Fenwick& frei) {
  if (t <= kurzer_lauf) {
    // A short line is built as written: each insertion moves a few entries.
    linear.clear();
    for (std::size_t a = 0; a < t; ++a)
      linear.insert(linear.begin() + static_cast<std::ptrdiff_t>(einfuege_stelle[a]), lauf[a]);
    return;
  }
  // Final places of the line: the last insertion keeps its place; each
  // earlier one takes its free place among those left, counted backwards.
  linear.assign(t, 0);
  frei.alle_eins(t);
  for (std::size_t a = t; a-- > 0;) {
    const std::size_t platz = frei.kte(static_cast<int32_t>(einfuege_stelle[a]));
    linear[platz] = lauf[a];
    frei.addieren(platz, -1);
  }
}

}  // namespace

// How the exchange behaves: after step i the entries 0..i are in descending
// order. An entry with a greater key, passing through, takes the first entry
// of every run of equal smaller keys and drops it at that run's end. So each
// run of equal keys is a queue: entries of that key join at its back, and
// every later entry with a greater key turns it by one. The queues are
// computed offline here; the run order is the descending key order.
void austauschordnung(std::vector<RangEintrag>& eintraege) {
  const std::size_t m = eintraege.size();
  if (m < 2) return;
  std::vector<uint32_t> rang(m);
  const std::size_t laeufe = laeufe_nummerieren(eintraege, rang);
  const Laeufe gesammelt = laeufe_sammeln(rang, laeufe);

  std::vector<RangEintrag> ergebnis;
  ergebnis.reserve(m);
  int32_t groesser_gesamt = 0;  // entries with a greater key than the current run
  std::vector<uint32_t> einfuege_stelle, linear;
  Fenwick frei(0);
  for (std::size_t l = 0; l < laeufe; ++l) {
    const uint32_t* lauf = gesammelt.mitglieder.data() + gesammelt.beginn[l];
    const std::size_t t = gesammelt.beginn[l + 1] - gesammelt.beginn[l];
    if (t == 1) {
      // A key of its own: nothing to turn.
      ergebnis.push_back(eintraege[lauf[0]]);
      ++groesser_gesamt;
      continue;
    }
    const std::size_t vorne = warteschlange_drehen(lauf, t, gesammelt.groesser_davor, groesser_gesamt, einfuege_stelle);
    linie_bauen(lauf, t, einfuege_stelle, linear, frei);
    for (std::size_t k = 0; k < t; ++k) ergebnis.push_back(eintraege[linear[(vorne + k) % t]]);
    groesser_gesamt += static_cast<int32_t>(t);
  }
  eintraege.swap(ergebnis);
}

std::vector<int32_t> klassentabelle_ordnen(long long klassen_nr, const Verzeichnis& verzeichnis) {
  std::vector<int32_t> reihenfolge;
  const tav_win_msch_klassen_daten* klasse = verzeichnis.klasse(klassen_nr);
  if (klasse == nullptr) return reihenfolge;

  struct Team {
    int32_t nr;
    MannschaftSummen summen;
  };
  std::vector<Team> teams;
  for (int slot = 0; slot < mannschaften_je_klasse; ++slot) {
    const int16_t nr = klasse->mannschaft_nr[slot];
    const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(nr);
    if (mannschaft != nullptr) teams.push_back({nr, mannschaft_summen(*mannschaft)});
  }
  const auto vor = [](const MannschaftSummen& b, const MannschaftSummen& a) {
    if (b.pluspunkte != a.pluspunkte) return b.pluspunkte > a.pluspunkte;
    if (b.minuspunkte != a.minuspunkte) return b.minuspunkte < a.minuspunkte;
    return b.ringe > a.ringe;
  };
  // Neighbour exchange: teams equal in all three keys keep their slot order.
  for (std::size_t runde = 1; runde < teams.size(); ++runde)
    for (std::size_t j = 0; j + runde < teams.size(); ++j)
      if (vor(teams[j + 1].summen, teams[j].summen)) std::swap(teams[j], teams[j + 1]);

  for (const Team& team : teams) reihenfolge.push_back(team.nr);
  return reihenfolge;
}

namespace {

std::vector<int32_t> positionen(const std::vector<RangEintrag>& eintraege) {
  std::vector<int32_t> reihenfolge;
  reihenfolge.reserve(eintraege.size());
  for (const RangEintrag& e : eintraege) reihenfolge.push_back(e.position);
  return reihenfolge;
}

}  // namespace

std::vector<int32_t> mannschaften_nach_schnitt_ordnen(const Verzeichnis& verzeichnis) {
  std::vector<RangEintrag> eintraege;
  const int d = verzeichnis.disziplin();
  if (d >= 0) {
    const auto& liste = verzeichnis.daten().mannschafts_erg_liste[d];
    for (std::size_t p = 0; p < liste.size(); ++p) {
      const MannschaftSummen s = mannschaft_summen(liste[p]);
      if (s.kaempfe > 0) eintraege.push_back({static_cast<int32_t>(p), schnitt_schluessel(s.ringe, s.kaempfe)});
    }
  }
  austauschordnung(eintraege);
  return positionen(eintraege);
}

std::vector<int32_t> einzelrangliste_ordnen(int runde_auswahl, int jahrgang_auswahl, int mindest_auswahl,
                                           const Verzeichnis& verzeichnis) {
  std::vector<RangEintrag> eintraege =
      einzelrangliste_sammeln(runde_auswahl, jahrgang_auswahl, mindest_auswahl, verzeichnis);
  austauschordnung(eintraege);
  return positionen(eintraege);
}

std::vector<RangEintrag> einzelrangliste_sammeln(int runde_auswahl, int jahrgang_auswahl, int mindest_auswahl,
                                                 const Verzeichnis& verzeichnis) {
  std::vector<RangEintrag> eintraege;
  const int d = verzeichnis.disziplin();
  // A round selection outside the list has no rings to rank by.
  if (d < 0 || runde_auswahl < 0 || runde_auswahl > anzahl_kaempfe) return {};

  const auto& liste = verzeichnis.daten().schuetz_erg_liste;
  eintraege.reserve(liste.size());
  for (std::size_t p = 0; p < liste.size(); ++p) {
    const tav_win_schuetz_erg& erg = liste[p];
    // Club totals are never ranked.
    if (erg.schuetzen_nr % 1000 == 0) continue;
    if (jahrgang_auswahl != 0) {
      // With no age class selected (-1) no shooter's class matches.
      const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(erg.schuetzen_nr);
      if (schuetze == nullptr || schuetze->jahrgangsklasse != jahrgang_auswahl - 1) continue;
    }
    if (runde_auswahl >= 1) {
      const int16_t v = erg.ringe[d][runde_auswahl - 1];
      if (v > 0) eintraege.push_back({static_cast<int32_t>(p), v});
    } else {
      int64_t schluessel = 0;
      if (schnitt_rang(erg.schuetzen_nr, erg.ringe[d], mindest_auswahl, schluessel))
        eintraege.push_back({static_cast<int32_t>(p), schluessel});
    }
  }
  return eintraege;
}

std::vector<int32_t> einzel_nach_schnitt_ordnen(const std::vector<ErgebnisZeile>& zeilen, int d,
                                                std::vector<float>* schnitte) {
  std::vector<RangEintrag> eintraege;
  if (d < 0 || d >= anzahl_disziplinen) return {};
  eintraege.reserve(zeilen.size());
  if (schnitte != nullptr) schnitte->assign(zeilen.size(), 0.0f);
  for (std::size_t p = 0; p < zeilen.size(); ++p) {
    int64_t schluessel = 0;
    if (schnitt_rang(zeilen[p].schuetzen_nr, zeilen[p].ringe[d], 0, schluessel,
                     schnitte != nullptr ? &(*schnitte)[p] : nullptr))
      eintraege.push_back({static_cast<int32_t>(p), schluessel});
  }
  austauschordnung(eintraege);
  return positionen(eintraege);
}
