#include "vergleich/liga_vergleich.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <deque>
#include <unordered_map>

#include "vergleich/nebenher.h"
#include "views/nummern_index.h"

namespace {

// Shooter names as the new state has them, else the old.
class SchuetzenNamen {
 public:
  SchuetzenNamen(const LigaStand& alt, const NummernIndex& alt_index, const LigaStand& neu, const NummernIndex& neu_index)
      : alt_(alt), alt_index_(alt_index), neu_(neu), neu_index_(neu_index) {}
  std::string_view name(int32_t nr) const {
    if (const int32_t p = neu_index_.suchen(nr); p >= 0) return (*neu_.schuetzen_namen)[static_cast<std::size_t>(p)];
    if (const int32_t p = alt_index_.suchen(nr); p >= 0) return (*alt_.schuetzen_namen)[static_cast<std::size_t>(p)];
    return {};
  }

 private:
  const LigaStand& alt_;
  const NummernIndex& alt_index_;
  const LigaStand& neu_;
  const NummernIndex& neu_index_;
};

// The results of both states matched by shooter id, once for every
// discipline: index i of one state's `schuetzen` is the same shooter as
// index neu_zu_alt[i] of the other's, or -1. With the names the changes show.
struct Zuordnung {
  std::vector<int32_t> neu_zu_alt, alt_zu_neu;
  std::vector<std::string_view> namen_neu, namen_alt;

  Zuordnung(const LigaStand& alt, const LigaStand& neu, const SchuetzenNamen& namen) {
    NummernIndex alt_index;
    alt_index.bauen(alt.ergebnis_nr.size(), [&alt](std::size_t p) { return alt.ergebnis_nr[p]; });
    neu_zu_alt.resize(neu.ergebnis_nr.size());
    alt_zu_neu.assign(alt.ergebnis_nr.size(), -1);
    namen_neu.resize(neu.ergebnis_nr.size());
    namen_alt.resize(alt.ergebnis_nr.size());
    for (std::size_t i = 0; i < neu.ergebnis_nr.size(); ++i) {
      const int32_t a = alt_index.suchen(neu.ergebnis_nr[i]);
      neu_zu_alt[i] = a;
      namen_neu[i] = namen.name(neu.ergebnis_nr[i]);
      if (a >= 0) {
        alt_zu_neu[static_cast<std::size_t>(a)] = static_cast<int32_t>(i);
        namen_alt[static_cast<std::size_t>(a)] = namen_neu[i];
      }
    }
    for (std::size_t a = 0; a < alt.ergebnis_nr.size(); ++a)
      if (alt_zu_neu[a] < 0) namen_alt[a] = namen.name(alt.ergebnis_nr[a]);
  }
};

std::string liga_text(const LigaStand& stand) {
  std::string text = stand.bezeichnung;
  for (const auto& disziplin : stand.disziplinen) {
    const std::string& saison = stand.saison[static_cast<std::size_t>(disziplin.slot)];
    if (!saison.empty() && text.find(saison) == std::string::npos) text += " Saison " + saison;
  }
  return text;
}

bool gleiche_liga(const LigaStand& alt, const LigaStand& neu) {
  if (alt.bezeichnung != neu.bezeichnung) return false;
  for (const auto& da : alt.disziplinen)
    for (const auto& dn : neu.disziplinen)
      if (da.slot == dn.slot && alt.saison[static_cast<std::size_t>(da.slot)] != neu.saison[static_cast<std::size_t>(dn.slot)])
        return false;
  return true;
}

template <typename T>
NummernIndex nach_nr(const std::vector<T>& liste) {
  NummernIndex index;
  index.bauen(liste.size(), [&liste](std::size_t p) { return liste[p].nr; });
  return index;
}

// The records of both states in the order of the new one, then those only the old one has.
template <typename T>
std::vector<std::pair<const T*, const T*>> paare(const std::vector<T>& alt, const std::vector<T>& neu) {
  const NummernIndex alt_index = nach_nr(alt);
  const NummernIndex neu_index = nach_nr(neu);
  std::vector<std::pair<const T*, const T*>> ergebnis;
  ergebnis.reserve(neu.size());
  for (const T& n : neu) {
    const int32_t a = alt_index.suchen(n.nr);
    ergebnis.emplace_back(a >= 0 ? &alt[static_cast<std::size_t>(a)] : nullptr, &n);
  }
  for (const T& a : alt)
    if (neu_index.suchen(a.nr) < 0) ergebnis.emplace_back(&a, nullptr);
  return ergebnis;
}

std::optional<MannschaftsErgebnis> mannschafts_ergebnis(const MannschaftsStand* m, int r) {
  if (m == nullptr || !m->runden[static_cast<std::size_t>(r)].vorhanden()) return std::nullopt;
  return m->runden[static_cast<std::size_t>(r)];
}

std::optional<int> einzel_ergebnis(const SchuetzenStand* s, int r) {
  if (s == nullptr || s->ringe[static_cast<std::size_t>(r)] <= 0) return std::nullopt;
  return s->ringe[static_cast<std::size_t>(r)];
}

bool runde_geschossen(const DisziplinStand* d, int r) {
  if (d == nullptr) return false;
  for (const auto& m : d->mannschaften)
    if (m.runden[static_cast<std::size_t>(r)].vorhanden()) return true;
  for (const auto& s : d->schuetzen)
    if (s.ringe[static_cast<std::size_t>(r)] > 0) return true;
  return false;
}

// The first place of `nr` in a table, counted from 1.
std::optional<int> platz_in(const std::vector<int32_t>* tabelle, int32_t nr) {
  if (tabelle == nullptr) return std::nullopt;
  const auto stelle = std::find(tabelle->begin(), tabelle->end(), nr);
  if (stelle == tabelle->end()) return std::nullopt;
  return static_cast<int>(stelle - tabelle->begin()) + 1;
}

// Each class by name, the first table of a name counting.
std::unordered_map<std::string_view, const std::vector<int32_t>*> tabellen_nach_name(const DisziplinStand* d) {
  std::unordered_map<std::string_view, const std::vector<int32_t>*> tabellen;
  if (d != nullptr)
    for (const auto& k : d->klassen) tabellen.emplace(k.name, &k.tabelle);
  return tabellen;
}

void tabellen_vergleichen(const DisziplinStand* alt, const DisziplinStand& neu, DisziplinVergleich& v) {
  static const std::vector<MannschaftsStand> keine;
  static const std::string kein_name;
  const NummernIndex neu_index = nach_nr(neu.mannschaften);
  const NummernIndex alt_index = nach_nr(alt != nullptr ? alt->mannschaften : keine);
  // The team's name in the new state, else in the old.
  const auto name = [&](int32_t nr) -> const std::string& {
    if (const int32_t p = neu_index.suchen(nr); p >= 0) return neu.mannschaften[static_cast<std::size_t>(p)].name;
    if (const int32_t p = alt_index.suchen(nr); p >= 0) return alt->mannschaften[static_cast<std::size_t>(p)].name;
    return kein_name;
  };

  // Every class name once: those of the new state in its order, then those
  // only the old one has.
  const auto tabellen_alt = tabellen_nach_name(alt);
  const auto tabellen_neu = tabellen_nach_name(&neu);
  std::vector<std::string_view> klassen;
  for (const auto& k : neu.klassen)
    if (tabellen_neu.at(k.name) == &k.tabelle) klassen.push_back(k.name);
  if (alt != nullptr)
    for (const auto& k : alt->klassen)
      if (tabellen_alt.at(k.name) == &k.tabelle && tabellen_neu.find(k.name) == tabellen_neu.end()) klassen.push_back(k.name);

  const auto tabelle = [](const auto& tabellen, std::string_view klasse) -> const std::vector<int32_t>* {
    const auto t = tabellen.find(klasse);
    return t != tabellen.end() ? t->second : nullptr;
  };
  std::vector<int32_t> reihe;
  for (const std::string_view klasse : klassen) {
    const std::vector<int32_t>* ta = tabelle(tabellen_alt, klasse);
    const std::vector<int32_t>* tn = tabelle(tabellen_neu, klasse);
    // The teams of the new table, then those only the old one has; a class holds six.
    reihe.clear();
    if (tn != nullptr) reihe = *tn;
    if (ta != nullptr)
      for (const int32_t nr : *ta)
        if (!platz_in(tn, nr)) reihe.push_back(nr);
    for (std::size_t i = 0; i < reihe.size(); ++i) {
      const int32_t nr = reihe[i];
      if (std::find(reihe.begin(), reihe.begin() + static_cast<std::ptrdiff_t>(i), nr) != reihe.begin() + static_cast<std::ptrdiff_t>(i))
        continue;
      const std::optional<int> pa = platz_in(ta, nr);
      const std::optional<int> pn = platz_in(tn, nr);
      if (pa != pn) v.tabellen.push_back({std::string(klasse), nr, name(nr), pa, pn});
    }
  }
}

// A discipline of one state only has no results there: `schuetzen` and the
// ranking are empty, and nobody of it is matched.
void schnitt_vergleichen(const DisziplinStand* alt, const DisziplinStand& neu, DisziplinVergleich& v,
                         const Zuordnung& zuordnung) {
  const bool alt_da = alt != nullptr && !alt->platz_von.empty();
  const bool neu_da = !neu.platz_von.empty();
  v.einzel_schnitt.reserve(neu.schnitt_index.size());
  for (std::size_t k = 0; k < neu.schnitt_index.size(); ++k) {
    const auto i = static_cast<std::size_t>(neu.schnitt_index[k]);
    const int32_t a = alt_da ? zuordnung.neu_zu_alt[i] : -1;
    const int platz_alt = a >= 0 ? alt->platz_von[static_cast<std::size_t>(a)] : 0;
    const int platz_neu = neu.schnitt_platz[k];
    if (platz_alt != platz_neu)
      v.einzel_schnitt.push_back({neu.schuetzen[i].nr, zuordnung.namen_neu[i],
                                  platz_alt != 0 ? std::optional<int>(platz_alt) : std::nullopt, platz_neu});
  }
  if (!alt_da) return;
  for (std::size_t k = 0; k < alt->schnitt_index.size(); ++k) {
    const auto a = static_cast<std::size_t>(alt->schnitt_index[k]);
    const int32_t i = neu_da ? zuordnung.alt_zu_neu[a] : -1;
    if (i >= 0 && neu.platz_von[static_cast<std::size_t>(i)] != 0) continue;
    v.einzel_schnitt.push_back({alt->schuetzen[a].nr, zuordnung.namen_alt[a], alt->schnitt_platz[k], std::nullopt});
  }
}

// A discipline is compared in two halves that fill different lists of `v`,
// so that they can run side by side: the results of every round ...
void ergebnisse_vergleichen(const DisziplinStand* alt, const DisziplinStand& neu, const Zuordnung& zuordnung,
                            DisziplinVergleich& v) {
  for (int r = 0; r < anzahl_kaempfe; ++r)
    if (runde_geschossen(&neu, r) && !runde_geschossen(alt, r)) v.neue_kaempfe.push_back(r + 1);
  for (int r = 0; r < anzahl_kaempfe; ++r)
    if (runde_geschossen(alt, r) && !runde_geschossen(&neu, r)) v.entfernte_kaempfe.push_back(r + 1);

  static const std::vector<MannschaftsStand> keine_mannschaften;
  const auto mannschaften = paare(alt != nullptr ? alt->mannschaften : keine_mannschaften, neu.mannschaften);
  // The shooters' results in the order of the new state, then those only the old one has.
  struct Paar {
    const SchuetzenStand* alt;
    const SchuetzenStand* neu;
    std::string_view name;
  };
  const bool alt_da = alt != nullptr && !alt->schuetzen.empty();
  const bool neu_da = !neu.schuetzen.empty();
  std::vector<Paar> schuetzen;
  schuetzen.reserve(neu.schuetzen.size() + (alt_da ? alt->schuetzen.size() : 0));
  for (std::size_t i = 0; i < neu.schuetzen.size(); ++i) {
    const int32_t a = alt_da ? zuordnung.neu_zu_alt[i] : -1;
    schuetzen.push_back({a >= 0 ? &alt->schuetzen[static_cast<std::size_t>(a)] : nullptr, &neu.schuetzen[i],
                         zuordnung.namen_neu[i]});
  }
  if (alt_da)
    for (std::size_t a = 0; a < alt->schuetzen.size(); ++a)
      if (!neu_da || zuordnung.alt_zu_neu[a] < 0) schuetzen.push_back({&alt->schuetzen[a], nullptr, zuordnung.namen_alt[a]});
  for (int r = 0; r < anzahl_kaempfe; ++r) {
    for (const auto& [a, n] : mannschaften) {
      const auto ea = mannschafts_ergebnis(a, r);
      const auto en = mannschafts_ergebnis(n, r);
      if (ea != en) v.mannschaftsergebnisse.push_back({r + 1, (n != nullptr ? n : a)->nr, (n != nullptr ? n : a)->name, ea, en});
    }
  }
  // First the rounds in which each shooter's result differs, as bits, in one
  // pass over both results; then the changes round by round.
  std::vector<uint16_t> anders(schuetzen.size());
  std::size_t anzahl = 0;
  for (std::size_t i = 0; i < schuetzen.size(); ++i) {
    static constexpr std::array<int16_t, anzahl_kaempfe> keine{};
    const auto& ra = schuetzen[i].alt != nullptr ? schuetzen[i].alt->ringe : keine;
    const auto& rn = schuetzen[i].neu != nullptr ? schuetzen[i].neu->ringe : keine;
    unsigned bits = 0;
    for (unsigned r = 0; r < anzahl_kaempfe; ++r) bits |= static_cast<unsigned>(ra[r] != rn[r]) << r;
    anders[i] = static_cast<uint16_t>(bits);
    anzahl += static_cast<std::size_t>(std::popcount(bits));
  }
  v.einzelergebnisse.reserve(anzahl);
  for (int r = 0; r < anzahl_kaempfe; ++r)
    for (std::size_t i = 0; i < schuetzen.size(); ++i)
      if ((anders[i] >> r) & 1u) {
        const Paar& p = schuetzen[i];
        v.einzelergebnisse.push_back(
            {r + 1, (p.neu != nullptr ? p.neu : p.alt)->nr, p.name, einzel_ergebnis(p.alt, r), einzel_ergebnis(p.neu, r)});
      }
}

// ... and the moves in the tables and in the ranking by average.
void plaetze_vergleichen(const DisziplinStand* alt, const DisziplinStand& neu, const Zuordnung& zuordnung,
                         DisziplinVergleich& v) {
  tabellen_vergleichen(alt, neu, v);
  schnitt_vergleichen(alt, neu, v, zuordnung);
}

using DisziplinPaare = std::vector<std::pair<const DisziplinStand*, const DisziplinStand*>>;

// The disciplines of the new state, then those only the old one names: their
// results are gone, so they are paired with an empty one kept in `weggefallen`.
DisziplinPaare disziplinen_paaren(const LigaStand& alt, const LigaStand& neu, std::deque<DisziplinStand>& weggefallen) {
  DisziplinPaare paare_d;
  for (const auto& dn : neu.disziplinen) {
    const DisziplinStand* da = nullptr;
    for (const auto& d : alt.disziplinen)
      if (d.slot == dn.slot) da = &d;
    paare_d.emplace_back(da, &dn);
  }
  for (const auto& da : alt.disziplinen) {
    bool noch_da = false;
    for (const auto& dn : neu.disziplinen) noch_da = noch_da || dn.slot == da.slot;
    if (noch_da) continue;
    DisziplinStand& leer = weggefallen.emplace_back();
    leer.slot = da.slot;
    leer.name = da.name;
    paare_d.emplace_back(&da, &leer);
  }
  return paare_d;
}

// Disciplines share nothing but what is only read, so two are compared at once.
std::vector<DisziplinVergleich> disziplinen_vergleichen(const DisziplinPaare& paare_d, const Zuordnung& zuordnung) {
  std::vector<DisziplinVergleich> ergebnisse(paare_d.size());
  for (std::size_t i = 0; i < paare_d.size(); ++i) {
    ergebnisse[i].slot = paare_d[i].second->slot;
    ergebnisse[i].name = paare_d[i].second->name;
  }
  // Task 2i compares the results of discipline i, task 2i + 1 its places.
  const std::size_t aufgaben = 2 * paare_d.size();
  std::atomic<std::size_t> naechste{0};
  const auto arbeiten = [&] {
    for (std::size_t k; (k = naechste++) < aufgaben;) {
      const auto& [da, dn] = paare_d[k / 2];
      if (k % 2 == 0)
        ergebnisse_vergleichen(da, *dn, zuordnung, ergebnisse[k / 2]);
      else
        plaetze_vergleichen(da, *dn, zuordnung, ergebnisse[k / 2]);
    }
  };
  // Both threads take tasks until none is left; without a second thread this one does all.
  nebenher(arbeiten, arbeiten);
  return ergebnisse;
}

// Whether position i holds the first record of number nr.
bool erster_eintrag(const NummernIndex& index, int32_t nr, std::size_t i) {
  return index.suchen(nr) == static_cast<int32_t>(i);
}

// Shooters that only one of the states has, each number once.
void schuetzen_dazu_und_weg(const LigaStand& alt, const NummernIndex& alt_index, const LigaStand& neu,
                            const NummernIndex& neu_index, LigaVergleich& v) {
  for (std::size_t i = 0; i < neu.schuetzen.size(); ++i)
    if (alt_index.suchen(neu.schuetzen[i]) < 0 && erster_eintrag(neu_index, neu.schuetzen[i], i)) {
      v.schuetzen_neu.push_back(neu.schuetzen[i]);
      v.schuetzen_neu_namen.emplace_back((*neu.schuetzen_namen)[i]);
    }
  for (std::size_t i = 0; i < alt.schuetzen.size(); ++i)
    if (neu_index.suchen(alt.schuetzen[i]) < 0 && erster_eintrag(alt_index, alt.schuetzen[i], i)) {
      v.schuetzen_weg.push_back(alt.schuetzen[i]);
      v.schuetzen_weg_namen.emplace_back((*alt.schuetzen_namen)[i]);
    }
}

// Whether a shooter in both states changed name or age class.
bool schuetzen_geaendert(const LigaStand& alt, const NummernIndex& alt_index, const LigaStand& neu,
                         const NummernIndex& neu_index) {
  for (std::size_t i = 0; i < neu.schuetzen.size(); ++i) {
    const int32_t a = alt_index.suchen(neu.schuetzen[i]);
    if (a < 0 || !erster_eintrag(neu_index, neu.schuetzen[i], i)) continue;
    const auto p = static_cast<std::size_t>(a);
    if ((*alt.schuetzen_namen)[p] != (*neu.schuetzen_namen)[i] ||
        alt.schuetzen_jahrgangsklasse[p] != neu.schuetzen_jahrgangsklasse[i])
      return true;
  }
  return false;
}

// Whether the comparison lists a changed result of round r + 1 of discipline slot d.
bool ergebnisse_der_runde_geaendert(const LigaVergleich& v, int d, int r) {
  bool geaendert = false;
  for (const auto& dv : v.disziplinen) {
    if (dv.slot != d) continue;
    for (const auto& m : dv.mannschaftsergebnisse) geaendert = geaendert || m.kampf == r + 1;
    for (const auto& e : dv.einzelergebnisse) geaendert = geaendert || e.kampf == r + 1;
  }
  return geaendert;
}

// The groups beyond results that differ; a round's line-ups only where its
// results did not change as well.
void weiteres_vergleichen(const LigaStand& alt, const LigaStand& neu, LigaVergleich& v) {
  for (std::size_t g = 0; g < neu.weiteres.size() && g < alt.weiteres.size(); ++g)
    if (neu.weiteres[g].second != alt.weiteres[g].second) v.weiteres.push_back(neu.weiteres[g].first);
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    for (int r = 0; r < anzahl_kaempfe; ++r) {
      const auto& ra = alt.runden_weiteres[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)];
      const auto& rn = neu.runden_weiteres[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)];
      if (ra == rn) continue;
      if (!ergebnisse_der_runde_geaendert(v, d, r))
        v.weiteres.push_back("Aufstellungen Kampf Nr. " + std::to_string(r + 1));
    }
  }
}

}  // namespace

LigaVergleich ligen_vergleichen(const LigaStand& alt, const LigaStand& neu) {
  LigaVergleich v;
  v.liga_alt = liga_text(alt);
  v.liga_neu = liga_text(neu);
  v.gleiche_liga = gleiche_liga(alt, neu);
  if (!v.gleiche_liga) return v;
  v.namenslisten = {alt.schuetzen_namen, neu.schuetzen_namen};
  // First positions by number: a number listed twice counts once, by its first record.
  NummernIndex alt_index, neu_index;
  alt_index.bauen(alt.schuetzen.size(), [&alt](std::size_t p) { return alt.schuetzen[p]; });
  neu_index.bauen(neu.schuetzen.size(), [&neu](std::size_t p) { return neu.schuetzen[p]; });
  const SchuetzenNamen namen(alt, alt_index, neu, neu_index);
  const Zuordnung zuordnung(alt, neu, namen);

  std::deque<DisziplinStand> weggefallen;
  const DisziplinPaare paare_d = disziplinen_paaren(alt, neu, weggefallen);
  for (auto& dv : disziplinen_vergleichen(paare_d, zuordnung))
    if (!dv.leer()) v.disziplinen.push_back(std::move(dv));

  schuetzen_dazu_und_weg(alt, alt_index, neu, neu_index, v);
  if (schuetzen_geaendert(alt, alt_index, neu, neu_index)) v.weiteres.push_back("Schützen");
  weiteres_vergleichen(alt, neu, v);
  // A discipline named in one state only shows as a change of the menu.
  if (alt.disziplinen.size() != neu.disziplinen.size()) v.weiteres.insert(v.weiteres.begin(), "Disziplinen");
  return v;
}
