#include "vergleich/liga_stand.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <unordered_set>

#include "data/text_feld.h"
#include "views/ranglisten_zugang.h"
#include "views/nummern_index.h"

namespace {

// The results file writer drops trailing blanks, so they carry no meaning here.
template <std::size_t W>
std::string_view ohne_blanks(const char (&feld)[W]) {
  std::size_t n = 0;
  while (n < W && feld[n] != '\0') ++n;
  while (n > 0 && feld[n - 1] == ' ') --n;
  return {feld, n};
}

// A 64-bit FNV-1a checksum of what a group shows, fed piece by piece.
class Pruefsumme {
 public:
  void bytes(const void* daten, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(daten);
    for (std::size_t i = 0; i < n; ++i) wert_ = (wert_ ^ b[i]) * 1099511628211ull;
  }
  void append(const char* daten, std::size_t n) { bytes(daten, n); }
  void push_back(char c) { bytes(&c, 1); }
  void clear() { wert_ = 14695981039346656037ull; }
  uint64_t wert() const { return wert_; }

 private:
  uint64_t wert_ = 14695981039346656037ull;
};

template <typename T>
void zahl_anhaengen(Pruefsumme& blob, T wert) {
  blob.bytes(&wert, sizeof wert);
}

template <std::size_t W>
void text_anhaengen(Pruefsumme& blob, const char (&feld)[W]) {
  std::size_t n = 0;
  while (n < W && feld[n] != '\0') ++n;
  while (n > 0 && feld[n - 1] == ' ') --n;
  blob.bytes(feld, n);
  blob.push_back('\0');
}

// The results counted per shooter: the first record of each id, as lookups
// find it. `index_von` gives every record the index of its id's first record
// among them.
struct ErsteErgebnisse {
  std::vector<std::size_t> positionen;
  std::vector<int32_t> index_von;
};

ErsteErgebnisse erste_ergebnisse(const std::vector<ErgebnisZeile>& liste) {
  NummernIndex index;
  index.bauen(liste.size(), [&liste](std::size_t p) { return liste[p].schuetzen_nr; });
  ErsteErgebnisse erste;
  erste.positionen.reserve(liste.size());
  erste.index_von.resize(liste.size());
  for (std::size_t p = 0; p < liste.size(); ++p) {
    const auto erste_position = static_cast<std::size_t>(index.suchen(liste[p].schuetzen_nr));
    if (erste_position == p) {
      erste.index_von[p] = static_cast<int32_t>(erste.positionen.size());
      erste.positionen.push_back(p);
    } else {
      // The first record comes earlier in the list, so its index is known.
      erste.index_von[p] = erste.index_von[erste_position];
    }
  }
  return erste;
}

DisziplinStand disziplin_erfassen(TavWinDaten& daten, int d, const std::vector<ErgebnisZeile>& zeilen,
                                  const ErsteErgebnisse& erste) {
  DisziplinStand stand;
  stand.slot = d;
  stand.name = nach_utf8(ohne_blanks(daten.kopfdaten.disziplin_name[d]));

  std::unordered_set<int32_t> gesehen;
  stand.mannschaften.reserve(daten.mannschafts_erg_liste[d].size());
  for (const auto& m : daten.mannschafts_erg_liste[d]) {
    const int32_t nr = m.mannschaft_nr;
    if (!gesehen.insert(nr).second) continue;
    MannschaftsStand ms;
    ms.nr = nr;
    for (int r = 0; r < anzahl_kaempfe; ++r)
      ms.runden[static_cast<std::size_t>(r)] = {m.ringe[r], m.pluspunkte[r], m.minuspunkte[r]};
    stand.mannschaften.push_back(std::move(ms));
  }
  stand.schuetzen.resize(erste.positionen.size());
  for (std::size_t i = 0; i < erste.positionen.size(); ++i) {
    const ErgebnisZeile& erg = zeilen[erste.positionen[i]];
    stand.schuetzen[i].nr = erg.schuetzen_nr;
    for (std::size_t r = 0; r < anzahl_kaempfe; ++r)
      stand.schuetzen[i].ringe[r] = std::max<int16_t>(erg.ringe[d][r], 0);
  }

  std::vector<int32_t> ids;
  for (const auto& ms : stand.mannschaften) ids.push_back(ms.nr);
  const std::vector<std::string> namen = ranglisten_zugang::mannschaftsnamen(daten, d, ids);
  for (std::size_t i = 0; i < namen.size(); ++i) {
    std::string name = namen[i];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    stand.mannschaften[i].name = nach_utf8(name);
  }
  std::vector<std::vector<int32_t>> tabellen = ranglisten_zugang::klassentabellen(daten, d);
  for (std::size_t k = 0; k < tabellen.size(); ++k) {
    KlassenStand ks;
    ks.name = nach_utf8(ohne_blanks(daten.msch_klassen_liste[d][k].klassen_name));
    ks.tabelle = std::move(tabellen[k]);
    stand.klassen.push_back(std::move(ks));
  }
  const std::vector<ranglisten_zugang::Platz> schnitt = ranglisten_zugang::einzel_nach_schnitt(zeilen, d);
  stand.schnitt_index.reserve(schnitt.size());
  stand.schnitt_platz.reserve(schnitt.size());
  stand.platz_von.assign(stand.schuetzen.size(), 0);
  for (const auto& p : schnitt) {
    // A shooter with two records counts by the first place either takes.
    const int32_t i = erste.index_von[static_cast<std::size_t>(p.position)];
    int& platz = stand.platz_von[static_cast<std::size_t>(i)];
    if (platz != 0) continue;
    platz = p.platz;
    stand.schnitt_index.push_back(i);
    stand.schnitt_platz.push_back(p.platz);
  }
  return stand;
}

// The seven bytes of a class name as a word, the first byte lowest.
uint64_t klassen_bytes(const char (&name)[7]) {
  uint64_t wort = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Two overlapping loads: a seven-byte copy into a word goes through the
    // stack, and reading it back would wait for the stores.
    uint32_t vorn = 0, hinten = 0;
    std::memcpy(&vorn, name, 4);
    std::memcpy(&hinten, name + 3, 4);
    wort = vorn | static_cast<uint64_t>(hinten) << 24;
  } else {
    for (unsigned i = 0; i < 7; ++i) wort |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  return wort;
}

// Those bytes up to the first NUL, without trailing blanks, the rest zero.
uint64_t klassenwort(uint64_t wort) {
  unsigned n = 0;
  while (n < 7 && ((wort >> (8 * n)) & 0xff) != 0) ++n;
  while (n > 0 && ((wort >> (8 * (n - 1))) & 0xff) == ' ') --n;
  return n == 0 ? 0 : wort & (~0ull >> (64 - 8 * n));
}

void weiteres_erfassen(const TavWinDaten& daten, LigaStand& stand) {
  const auto& kopf = daten.kopfdaten;
  Pruefsumme blob;
  for (const auto& name : kopf.jahrgangsklasse_name) text_anhaengen(blob, name);
  stand.weiteres.emplace_back("Jahrgangsklassen", blob.wert());

  blob.clear();
  for (const auto& leiter : kopf.wettkampfleiter) {
    text_anhaengen(blob, leiter.name);
    text_anhaengen(blob, leiter.fax);
    text_anhaengen(blob, leiter.mail);
  }
  stand.weiteres.emplace_back("Wettkampfleiter", blob.wert());

  blob.clear();
  for (const auto& disziplin : daten.termine.kampf_datum)
    for (const auto& datum : disziplin) text_anhaengen(blob, datum);
  stand.weiteres.emplace_back("Termine", blob.wert());

  blob.clear();
  for (const auto& verein : daten.vereins_liste) {
    zahl_anhaengen(blob, verein.vereins_nr);
    text_anhaengen(blob, verein.vereins_name);
  }
  stand.weiteres.emplace_back("Vereine", blob.wert());

  blob.clear();
  for (const auto& liste : daten.msch_klassen_liste) {
    for (const auto& klasse : liste) {
      zahl_anhaengen(blob, klasse.klassen_nr);
      text_anhaengen(blob, klasse.klassen_name);
      // By index and value: the record is packed, its numbers may sit at odd addresses.
      for (std::size_t i = 0; i < std::extent_v<decltype(klasse.mannschaft_nr)>; ++i)
        zahl_anhaengen(blob, klasse.mannschaft_nr[i]);
    }
    blob.push_back('|');
  }
  stand.weiteres.emplace_back("Klassen", blob.wert());

  blob.clear();
  for (const auto& liste : daten.gegner_liste) {
    for (const auto& gegner : liste) blob.append(reinterpret_cast<const char*>(gegner.begegnung), sizeof gegner.begegnung);
    blob.push_back('|');
  }
  stand.weiteres.emplace_back("Begegnungen", blob.wert());

  // One pass over the records, a word-wise mix per discipline and round:
  // this runs over every result of the league.
  std::array<std::array<uint64_t, anzahl_kaempfe>, anzahl_disziplinen> summen{};
  const auto mischen = [](uint64_t& h, uint64_t wort) { h = (h ^ wort) * 0x100000001b3ull + (h >> 29); };
  for (int d = 0; d < anzahl_disziplinen; ++d)
    for (const auto& m : daten.mannschafts_erg_liste[d])
      for (int r = 0; r < anzahl_kaempfe; ++r) {
        uint64_t& h = summen[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)];
        mischen(h, static_cast<uint16_t>(m.mannschaft_nr));
        for (int l = 0; l < aufstellungsplaetze; l += 2) {
          uint64_t paar = 0;
          std::memcpy(&paar, &m.schuetzen_nr[r][l], sizeof paar);
          mischen(h, paar);
        }
      }
  // The class name without trailing blanks, as the writer leaves it. A
  // round's class mostly repeats from one record to the next, so the last
  // name of each round is kept with its cut word.
  std::array<std::array<uint64_t, anzahl_kaempfe>, anzahl_disziplinen> letzte_bytes{}, letztes_wort{};
  for (const auto& erg : daten.schuetz_erg_liste)
    for (int d = 0; d < anzahl_disziplinen; ++d)
      for (int r = 0; r < anzahl_kaempfe; ++r) {
        const auto dd = static_cast<std::size_t>(d), rr = static_cast<std::size_t>(r);
        uint64_t& h = summen[dd][rr];
        const uint64_t bytes = klassen_bytes(erg.klassen_name[d][r]);
        if (bytes != letzte_bytes[dd][rr]) {
          letzte_bytes[dd][rr] = bytes;
          letztes_wort[dd][rr] = klassenwort(bytes);
        }
        mischen(h, static_cast<uint32_t>(erg.schuetzen_nr) | static_cast<uint64_t>(static_cast<uint16_t>(erg.mannschaft[d][r])) << 32 |
                       static_cast<uint64_t>(erg.reserve[d][r]) << 48);
        mischen(h, letztes_wort[dd][rr]);
      }
  stand.runden_weiteres = summen;
}

}  // namespace

LigaStand liga_stand_erfassen(TavWinDaten& daten) {
  LigaStand stand;
  stand.bezeichnung = nach_utf8(ohne_blanks(daten.kopfdaten.bezeichnung));
  for (int d = 0; d < anzahl_disziplinen; ++d)
    stand.saison[static_cast<std::size_t>(d)] = nach_utf8(ohne_blanks(daten.termine.saison[d]));
  // The large result records are read once here; the rankings and results
  // of every discipline are taken from these rows.
  const std::vector<ErgebnisZeile> zeilen = ranglisten_zugang::ergebnis_zeilen(daten);
  const ErsteErgebnisse erste = erste_ergebnisse(zeilen);
  stand.ergebnis_nr.reserve(erste.positionen.size());
  for (const std::size_t p : erste.positionen) stand.ergebnis_nr.push_back(zeilen[p].schuetzen_nr);
  for (int d = 0; d < anzahl_disziplinen; ++d)
    if (!feld_text(daten.kopfdaten.disziplin_name[d]).empty())
      stand.disziplinen.push_back(disziplin_erfassen(daten, d, zeilen, erste));
  Namensliste namen;
  namen.reserve(daten.schuetzen_liste.size(), daten.schuetzen_liste.size() * 24);
  stand.schuetzen.reserve(daten.schuetzen_liste.size());
  stand.schuetzen_jahrgangsklasse.reserve(daten.schuetzen_liste.size());
  for (const auto& s : daten.schuetzen_liste) {
    stand.schuetzen.push_back(static_cast<int32_t>(s.schuetzen_nr));
    namen.anhaengen_cp1252(ohne_blanks(s.name));
    stand.schuetzen_jahrgangsklasse.push_back(s.jahrgangsklasse);
  }
  stand.schuetzen_namen = std::make_shared<const Namensliste>(std::move(namen));
  weiteres_erfassen(daten, stand);
  return stand;
}
