/*
 * Builds a complete league from a few sizes and a seed. Clubs and shooters come first, then random
 * rings for every shooter; after that each discipline deals teams into classes, adds up the rings
 * of their line-ups and derives pairings and points. This order matters, because the totals need
 * the rings and the points need the totals. The shooters' results stay in a local vector until the
 * end, since the line-ups and the reserve step still change them. The largest league is generated
 * once and then copied into the global store on each request.
 */
#include "liga_generator.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/text_feld.h"

namespace {

// xorshift32: small, fast and the same on every machine.
class Zufall {
 public:
  // A state of zero would stay zero under shifts and XOR, so seed 0 is replaced by a fixed nonzero
  // value.
  explicit Zufall(uint32_t saat) : zustand_(saat == 0 ? 0x9E3779B9u : saat) {}
  uint32_t naechste() {
    zustand_ ^= zustand_ << 13;
    zustand_ ^= zustand_ >> 17;
    zustand_ ^= zustand_ << 5;
    return zustand_;
  }
  // Both bounds are included, and bis must not be below von: zwischen(330, 400) takes the
  // remainder by 71 and yields 330 to 400.
  int zwischen(int von, int bis) { return von + static_cast<int>(naechste() % static_cast<uint32_t>(bis - von + 1)); }

 private:
  uint32_t zustand_;
};

// A pattern with one placeholder simply ignores b. Results longer than 63 characters are cut off,
// still terminated.
std::string format(const char* muster, int a, int b = 0) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, muster, a, b);
  return puffer;
}

// Pairings of a double round robin of n (even, at most 6) teams: round r,
// pairing p -> indexes of home and guest, -1 for none.
void paarung(int n, int r, int p, int& heim, int& gast) {
  // The caller takes -1 as "no pairing", which is the result for pairings beyond n / 2.
  heim = gast = -1;
  if (n < 2 || p >= n / 2) return;
  const int runden = n - 1;
  const int runde = r % runden;
  // Circle method: team n-1 stays, the others rotate.
  auto platz = [&](int i) { return i == n - 1 ? n - 1 : (i + runde) % (n - 1); };
  // Example with n = 6: round 1 gives 1-5, 2-0 and 3-4. Round 6 has the same rotation, 6 % 5 = 1,
  // but lies in the second half, so home and guest swap to 5-1, 0-2 and 4-3.
  int a = platz(p), b = platz(n - 1 - p);
  if ((r / runden) % 2 == 1) std::swap(a, b);
  heim = a;
  gast = b;
}

}  // namespace

void liga_erzeugen(TavWinDaten& ziel, const LigaGroesse& g, uint32_t saat) {
  ziel = TavWinDaten{};
  Zufall zufall(saat);
  // Requested sizes are limited to what the arrays hold. There is at least one club, because the
  // club count is used as a divisor below.
  const int disziplinen = std::clamp(g.disziplinen, 0, anzahl_disziplinen);
  const int vereine = std::clamp(g.vereine, 1, 32767);
  const int je_klasse = std::clamp(g.mannschaften_je_klasse, 2, mannschaften_je_klasse);
  const int aufstellung = std::clamp(g.aufstellung, 1, aufstellungsplaetze);

  auto& kopf = ziel.kopfdaten;
  feld_setzen(kopf.bezeichnung, "Benchmark-Liga");
  kopf.anz_disziplinen = static_cast<int8_t>(disziplinen);
  const char* namen[anzahl_disziplinen] = {"Luftgewehr", "Luftpistole", "KK-Sportgewehr"};
  kopf.anz_jahrgangsklassen = static_cast<int8_t>(std::clamp(g.jahrgangsklassen, 0, anzahl_jahrgangsklassen));
  for (int j = 0; j < kopf.anz_jahrgangsklassen; ++j)
    feld_setzen(kopf.jahrgangsklasse_name[j], format("Jahrgangsklasse %d", j + 1));
  for (int d = 0; d < disziplinen; ++d) {
    feld_setzen(kopf.disziplin_name[d], namen[d]);
    kopf.anz_ergebnisse[d] = 1;
    auto& l = kopf.wettkampfleiter[d];
    feld_setzen(l.name, format("Wettkampfleiter %d", d + 1));
    feld_setzen(l.zusatz1, "Am Schiessstand 1");
    feld_setzen(l.zusatz2, "12345");
    feld_setzen(l.zusatz3, "Tel. 01234/56789");
    feld_setzen(l.fax, "01234/56788");
    feld_setzen(l.mail, format("leiter%d@example.org", d + 1));
    feld_setzen(ziel.termine.saison[d], "2026/27");
    // The rounds fall on every second day: round 0 on 01.10.2026, round 9 on 19.10.2026.
    for (int r = 0; r < anzahl_kaempfe; ++r)
      feld_setzen(ziel.termine.kampf_datum[d][r], format("%02d.%02d.2026", 1 + 2 * r, 10));
  }

  // Clubs and their shooters.
  auto verein = leerer_satz<tav_win_vereins_daten>();
  for (int v = 1; v <= vereine; ++v) {
    verein.vereins_nr = static_cast<int16_t>(v);
    feld_setzen(verein.vereins_name, format("Schuetzenverein %d", v));
    ziel.vereins_liste.anhaengen(verein);
  }
  std::vector<std::vector<int32_t>> schuetzen_je_verein(static_cast<std::size_t>(vereine));
  ziel.schuetzen_liste.reservieren(static_cast<std::size_t>(g.schuetzen));
  auto schuetze = leerer_satz<tav_win_schuetzen_daten>();
  for (int i = 0; i < g.schuetzen; ++i) {
    // Shooters go to the clubs in turn, so club sizes differ by at most one. With 999 clubs, i =
    // 999 is the second shooter of club 0 and gets the number 1002.
    const int v = i % vereine;
    auto& liste = schuetzen_je_verein[static_cast<std::size_t>(v)];
    // Because the clubs fill evenly, the first full club met means that all are full, so ending
    // the loop passes over no free place.
    if (liste.size() >= 999) break;  // a club's running numbers end at 999
    schuetze.schuetzen_nr = (v + 1) * 1000 + static_cast<int32_t>(liste.size()) + 1;
    feld_setzen(schuetze.name, format("Schuetze%05d, Vorname%d", i + 1, i % 7));
    schuetze.jahrgangsklasse =
        static_cast<uint8_t>(kopf.anz_jahrgangsklassen > 0 ? zufall.zwischen(0, kopf.anz_jahrgangsklassen - 1) : 0);
    schuetze.zusatz_nr = static_cast<int16_t>(i % 100);
    liste.push_back(schuetze.schuetzen_nr);
    ziel.schuetzen_liste.anhaengen(schuetze);
  }

  // Every shooter's results, filled in below: rings for all rounds first.
  std::vector<tav_win_schuetz_erg> ergebnisse(ziel.schuetzen_liste.size(), leerer_satz<tav_win_schuetz_erg>());
  std::vector<std::size_t> erste_nr_index(static_cast<std::size_t>(vereine), 0);
  {
    std::size_t k = 0;
    for (const auto& s : ziel.schuetzen_liste) {
      // The results follow the order of schuetzen_liste, which index_von relies on.
      auto& e = ergebnisse[k++];
      e.schuetzen_nr = s.schuetzen_nr;
      for (int d = 0; d < disziplinen; ++d)
        for (int r = 0; r < anzahl_kaempfe; ++r) {
          e.ringe[d][r] = static_cast<int16_t>(zufall.zwischen(330, 400));
          // Everyone starts as a reserve of team 1; the line-ups below overwrite this for the
          // shooters they name.
          e.reserve[d][r] = 1;
          e.mannschaft[d][r] = 1;
        }
    }
  }
  // Index of a shooter id in the list: clubs in turn, so club v's k-th shooter.
  auto index_von = [&](int32_t nr) -> std::size_t {
    // Reverses the numbering above: with 999 clubs, 1002 gives v = 0 and k = 1, hence index 1 *
    // 999 + 0 = 999.
    const std::size_t v = static_cast<std::size_t>(nr / 1000 - 1);
    const std::size_t k = static_cast<std::size_t>(nr % 1000 - 1);
    return k * static_cast<std::size_t>(vereine) + v;
  };

  for (int d = 0; d < disziplinen; ++d) {
    const int klassen = std::clamp(g.klassen, 0, 255);
    // Counted anew per discipline, so the same shooters can be in a line-up in each of them.
    std::vector<int> mannschaften_je_verein(static_cast<std::size_t>(vereine), 0);
    int naechster_verein = 0;
    for (int k = 0; k < klassen; ++k) {
      auto klasse = leerer_satz<tav_win_msch_klassen_daten>();
      klasse.klassen_nr = static_cast<uint16_t>(k + 1);
      const std::string klassen_name = format("K%d", k + 1);
      feld_setzen(klasse.klassen_name, klassen_name);
      std::vector<tav_win_mannschafts_erg> teams;
      for (int t = 0; t < je_klasse; ++t) {
        // Deal the next team to the next club that still has a team number and shooters.
        int v = -1;
        for (int versuch = 0; versuch < vereine; ++versuch) {
          const int kandidat = (naechster_verein + versuch) % vereine;
          const auto& leute = schuetzen_je_verein[static_cast<std::size_t>(kandidat)];
          const int nr = mannschaften_je_verein[static_cast<std::size_t>(kandidat)];
          // The team number is the last digit of mannschaft_nr, hence at most 9 per club. The club
          // also needs enough shooters for one more full line-up: with 4 places, a third team
          // takes 12.
          if (nr < 9 && static_cast<int>(leute.size()) >= (nr + 1) * aufstellung) {
            v = kandidat;
            break;
          }
        }
        // No club can field another team, so this class keeps the teams it has.
        if (v < 0) break;
        naechster_verein = (v + 1) % vereine;
        const int team_nr = ++mannschaften_je_verein[static_cast<std::size_t>(v)];
        auto m = leerer_satz<tav_win_mannschafts_erg>();
        m.mannschaft_nr = static_cast<int16_t>((v + 1) * 10 + team_nr);
        m.klassen_nr = static_cast<int16_t>(k + 1);
        klasse.mannschaft_nr[t] = m.mannschaft_nr;
        const auto& leute = schuetzen_je_verein[static_cast<std::size_t>(v)];
        for (int r = 0; r < anzahl_kaempfe; ++r) {
          int summe = 0;
          for (int s = 0; s < aufstellung; ++s) {
            // Each team takes its own block of the club's list: with 4 places, team 2 gets indexes
            // 4 to 7. No shooter is thus in two teams of one discipline.
            const int32_t nr = leute[static_cast<std::size_t>((team_nr - 1) * aufstellung + s)];
            m.schuetzen_nr[r][s] = nr;
            auto& e = ergebnisse[index_von(nr)];
            summe += e.ringe[d][r];
            feld_setzen(e.klassen_name[d][r], klassen_name);
            e.mannschaft[d][r] = static_cast<int16_t>(team_nr);
            e.reserve[d][r] = 0;
          }
          m.ringe[r] = static_cast<int16_t>(std::min(summe, 32767));
        }
        teams.push_back(m);
      }
      // A class without teams is not stored, and later classes could not get any either.
      if (teams.empty()) break;

      // Pairings and points from the rings.
      auto gegner = leerer_satz<tav_win_gegner_daten>();
      // Rounded down to an even number for paarung: of five teams four play, and the last one is
      // never paired.
      const int n = static_cast<int>(teams.size()) & ~1;
      for (int r = 0; r < anzahl_kaempfe; ++r)
        for (int p = 0; p < begegnungen_je_kampf; ++p) {
          int heim = -1, gast = -1;
          paarung(n, r, p, heim, gast);
          if (heim < 0) continue;
          auto& h = teams[static_cast<std::size_t>(heim)];
          auto& a = teams[static_cast<std::size_t>(gast)];
          gegner.begegnung[r][p].heim_nr = h.mannschaft_nr;
          gegner.begegnung[r][p].gast_nr = a.mannschaft_nr;
          // Two points are shared out per match, and one side's plus points are the other side's
          // minus points: 2:0, 1:1 or 0:2.
          const int16_t hp = h.ringe[r] > a.ringe[r] ? 2 : h.ringe[r] == a.ringe[r] ? 1 : 0;
          h.pluspunkte[r] = hp;
          h.minuspunkte[r] = static_cast<int16_t>(2 - hp);
          a.pluspunkte[r] = static_cast<int16_t>(2 - hp);
          a.minuspunkte[r] = hp;
        }
      // Class and pairings are appended in the same step, so both lists have the same index for a
      // class. The teams are copied only now, after their points are set.
      ziel.msch_klassen_liste[d].anhaengen(klasse);
      ziel.gegner_liste[d].anhaengen(gegner);
      for (const auto& m : teams) ziel.mannschafts_erg_liste[d].anhaengen(m);
    }
  }

  // Reserves shoot for their club's first team in its class.
  for (auto& e : ergebnisse)
    for (int d = 0; d < disziplinen; ++d)
      for (int r = 0; r < anzahl_kaempfe; ++r)
        if (e.reserve[d][r] == 1 && e.klassen_name[d][r][0] == '\0') feld_setzen(e.klassen_name[d][r], "K1");
  ziel.schuetz_erg_liste.reservieren(ergebnisse.size());
  for (const auto& e : ergebnisse) ziel.schuetz_erg_liste.anhaengen(e);
}

// The static league is built on the first call only. Every call copies it over the global store,
// which discards changes an earlier benchmark made there.
void groesste_liga_laden() {
  static const TavWinDaten liga = [] {
    TavWinDaten l;
    liga_erzeugen(l, LigaGroesse{});
    return l;
  }();
  tav_win_daten = liga;
}
