/*
 * Writes a store as a V0401 results file, item by item in the order the reader expects. List
 * lengths are checked first, then header, dates, clubs, the lists of each discipline and finally
 * the shooters go through one `ByteSchreiber`, whose closing call decides success. Saving to a
 * path runs this output inside `sicher_speichern`. Most texts are trimmed in the store on their
 * way out, which is why the store is passed as non-const.
 */
#include "format/ergebnisdatei_schreiben.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "format/datei_zugriff.h"
#include "format/ergebnisdatei.h"

namespace {

// The file's counts are 16-bit; a longer list cannot be written truthfully.
constexpr std::size_t max_listenlaenge = 32767;

// Checks all three discipline slots, also those the header does not count. The results list is
// left out because it is never written as a list of its own: its records are nested in the
// shooters, without a 16-bit count.
bool listen_passen(const TavWinDaten& q) {
  bool ok = q.vereins_liste.size() <= max_listenlaenge && q.schuetzen_liste.size() <= max_listenlaenge;
  for (int d = 0; d < anzahl_disziplinen; ++d)
    ok = ok && q.msch_klassen_liste[d].size() <= max_listenlaenge &&
         q.mannschafts_erg_liste[d].size() <= max_listenlaenge && q.gegner_liste[d].size() <= max_listenlaenge;
  return ok;
}

// A field's content, bounded by its width.
template <std::size_t W>
std::string_view inhalt(const char (&feld)[W]) {
  std::size_t n = 0;
  while (n < W && feld[n] != '\0') ++n;
  return std::string_view(feld, n);
}

// Changes the field itself before writing it, so store and file hold the same text afterwards.
template <std::size_t W>
void text_gekuerzt(ByteSchreiber& aus, char (&feld)[W]) {
  leerzeichen_kuerzen(feld);
  aus.text(inhalt(feld));
}

// Rounds with a result in discipline d: rings greater than 0. (Packed fields
// are read by member access only, never through references.)
int runden_mit_ergebnis(const tav_win_schuetz_erg& e, int d) {
  int n = 0;
  for (int r = 0; r < anzahl_kaempfe; ++r) n += e.ringe[d][r] > 0 ? 1 : 0;
  return n;
}

// Joins shooters and results by id. A results record whose id matches no shooter is not written.
void schuetzen_schreiben(ByteSchreiber& aus, TavWinDaten& q) {
  aus.i16(static_cast<int16_t>(q.schuetzen_liste.size()));
  // The first results record per shooter id wins, as a scan from the front
  // would find it; the index keeps saving linear for large leagues.
  std::vector<std::pair<int32_t, const tav_win_schuetz_erg*>> index;
  index.reserve(q.schuetz_erg_liste.size());
  // The index points into the results list, which must not grow or shrink while it is in use. The
  // id is copied out because the records are packed.
  for (const auto& e : q.schuetz_erg_liste) index.emplace_back(int32_t{e.schuetzen_nr}, &e);
  // Stability keeps records of equal id in list order: ids 7, 3, 7 become 3, 7, 7 with the earlier
  // 7 in front, and the lower bound search finds that one.
  std::stable_sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto suchen = [&](int32_t nr) -> const tav_win_schuetz_erg* {
    auto it = std::lower_bound(index.begin(), index.end(), nr, [](const auto& a, int32_t n) { return a.first < n; });
    // The search stops at the first id not smaller than `nr`, which may be a larger one, so
    // equality is checked as well.
    return it != index.end() && it->first == nr ? it->second : nullptr;
  };

  for (auto& s : q.schuetzen_liste) {
    aus.i32(s.schuetzen_nr);
    text_gekuerzt(aus, s.name);
    aus.u8(s.jahrgangsklasse);
    aus.i16(s.zusatz_nr);
    const tav_win_schuetz_erg* e = suchen(s.schuetzen_nr);
    if (e == nullptr) {
      aus.u8(0);
      continue;
    }
    int gesamt = 0;
    for (int d = 0; d < anzahl_disziplinen; ++d) gesamt += runden_mit_ergebnis(*e, d);
    // At most 3 times 10 rounds, so the sum fits a byte. The reader only tests it for zero, and a
    // record without any positive round is written just like a missing one.
    aus.u8(static_cast<uint8_t>(gesamt));
    if (gesamt == 0) continue;
    // Covers all three disciplines whatever the header's count, since the reader expects a byte
    // for each.
    for (int d = 0; d < anzahl_disziplinen; ++d) {
      const int runden = runden_mit_ergebnis(*e, d);
      aus.u8(static_cast<uint8_t>(runden));
      if (runden == 0) continue;
      for (int r = 0; r < anzahl_kaempfe; ++r) {
        aus.i16(e->ringe[d][r]);
        // Rings are written for all ten rounds once the discipline has a result, the other fields
        // only for positive ones. With a single result, nine rounds take two bytes each.
        if (e->ringe[d][r] <= 0) continue;
        // Class names of results are written as they stand, blanks included.
        aus.text(inhalt(e->klassen_name[d][r]));
        // Only the last digit is stored: 23 becomes 3.
        aus.u8(static_cast<uint8_t>(e->mannschaft[d][r] % 10));
        aus.u8(e->reserve[d][r]);
      }
    }
  }
}

}  // namespace

// Looks for the end within `breite` first, so a field filled to its last byte needs no zero. "Ab"
// with two blanks shrinks from length 4 to 2, three blanks shrink to one, and an empty text stays
// empty.
void leerzeichen_kuerzen(char* feld, std::size_t breite) {
  std::size_t n = 0;
  while (n < breite && feld[n] != '\0') ++n;
  while (n > 1 && feld[n - 1] == ' ') feld[--n] = '\0';
}

bool ergebnisdatei_ausgeben(Ausgabe& ausgabe, TavWinDaten& q) {
  if (!listen_passen(q)) return false;
  ByteSchreiber aus(ausgabe);
  auto& kopf = q.kopfdaten;
  // A store never holds more than 3 disciplines or 68 age classes, whatever
  // its counts say; the file gets the counts of what is written.
  const int disziplinen = std::min<int>(kopf.anz_disziplinen, anzahl_disziplinen);
  const auto anz_disziplinen = static_cast<int8_t>(disziplinen);
  const int klassen = std::min<int>(kopf.anz_jahrgangsklassen, anzahl_jahrgangsklassen);
  const auto anz_klassen = static_cast<int8_t>(klassen);

  aus.bytes(ergebnisdatei_magic_v0401, sizeof ergebnisdatei_magic_v0401);
  text_gekuerzt(aus, kopf.bezeichnung);
  aus.u8(static_cast<uint8_t>(anz_disziplinen));
  for (int d = 0; d < disziplinen; ++d) text_gekuerzt(aus, kopf.disziplin_name[d]);
  aus.u8(static_cast<uint8_t>(kopf.akt_disziplin));
  for (const int8_t* feld : {kopf.akt_kampf, kopf.akt_verein, kopf.akt_klasse})
    for (int d = 0; d < disziplinen; ++d) aus.u8(static_cast<uint8_t>(feld[d]));
  aus.u8(static_cast<uint8_t>(anz_klassen));
  for (int i = 0; i < klassen; ++i) text_gekuerzt(aus, kopf.jahrgangsklasse_name[i]);
  for (int d = 0; d < disziplinen; ++d) {
    auto& l = kopf.wettkampfleiter[d];
    text_gekuerzt(aus, l.name);
    text_gekuerzt(aus, l.zusatz1);
    text_gekuerzt(aus, l.zusatz2);
    // Belongs to V0401 only, so it must go together with the magic written above.
    text_gekuerzt(aus, l.zusatz3);
    text_gekuerzt(aus, l.fax);
    text_gekuerzt(aus, l.mail);
  }
  for (int d = 0; d < disziplinen; ++d) {
    text_gekuerzt(aus, q.termine.saison[d]);
    for (auto& datum : q.termine.kampf_datum[d]) text_gekuerzt(aus, datum);
  }

  aus.i16(static_cast<int16_t>(q.vereins_liste.size()));
  for (auto& v : q.vereins_liste) {
    aus.i16(v.vereins_nr);
    text_gekuerzt(aus, v.vereins_name);
  }
  for (int d = 0; d < disziplinen; ++d) {
    aus.i16(static_cast<int16_t>(q.msch_klassen_liste[d].size()));
    for (auto& k : q.msch_klassen_liste[d]) {
      aus.u8(static_cast<uint8_t>(k.klassen_nr));
      text_gekuerzt(aus, k.klassen_name);
      for (int i = 0; i < mannschaften_je_klasse; ++i) aus.i16(k.mannschaft_nr[i]);
    }
  }
  for (int d = 0; d < disziplinen; ++d) {
    aus.i16(static_cast<int16_t>(q.mannschafts_erg_liste[d].size()));
    for (const auto& m : q.mannschafts_erg_liste[d]) {
      aus.i16(m.mannschaft_nr);
      aus.u8(static_cast<uint8_t>(m.klassen_nr));
      // The round count is constant: rounds without a result are written too, with the values the
      // store holds.
      aus.i16(anzahl_kaempfe);
      for (int r = 0; r < anzahl_kaempfe; ++r) {
        aus.i16(m.ringe[r]);
        aus.u8(static_cast<uint8_t>(m.pluspunkte[r]));
        aus.u8(static_cast<uint8_t>(m.minuspunkte[r]));
        // The count is taken over the whole row, the ids from its front.
        int c = 0;
        // An id counts when it is positive and its last three digits are not all zero: 12005
        // counts, 12000 does not.
        for (int s = 0; s < aufstellungsplaetze; ++s)
          c += m.schuetzen_nr[r][s] > 0 && m.schuetzen_nr[r][s] % 1000 > 0 ? 1 : 0;
        aus.u8(static_cast<uint8_t>(c));
        for (int s = 0; s < c; ++s) aus.i32(m.schuetzen_nr[r][s]);
      }
    }
  }
  for (int d = 0; d < disziplinen; ++d) {
    aus.i16(static_cast<int16_t>(q.gegner_liste[d].size()));
    for (const auto& g : q.gegner_liste[d])
      for (const auto& runde : g.begegnung)
        for (const auto& paar : runde) {
          aus.i16(paar.heim_nr);
          aus.i16(paar.gast_nr);
        }
  }
  schuetzen_schreiben(aus, q);
  // Single writes are not checked on the way; this result stands for the whole output.
  return aus.abschliessen();
}

int ergebnisdatei_schreiben(const std::string& pfad, TavWinDaten& quelle, std::string* grund) {
  return sicher_speichern(pfad, [&](Ausgabe& ausgabe) { return ergebnisdatei_ausgeben(ausgabe, quelle); }, grund) ? 1
                                                                                                                   : 0;
}
