/*
 * Turns the bytes of a results file into store contents in one forward pass. The magic is read
 * first and selects the version, `Leser` then takes the body in file order into a scratch store,
 * and finished parts move from there to the caller's store. The header's discipline count steers
 * the later loops, so the steps of `Leser` must run in the order `lesen` calls them. A running
 * item number follows the reading and ends up in the error result when the data stops early. The
 * entry points at the end share this path and differ in their byte source and in how they report
 * the outcome.
 */
#include "format/ergebnisdatei.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "format/datei_zugriff.h"

namespace {

// Fields of the packed records are never bound to references (they may sit
// at odd addresses); every number is read into a local and then assigned.
class Leser {
 public:
  // Keeps a reference to the byte source, which must outlive this object and already stand behind
  // the magic.
  Leser(ByteLeser& ein, int version) : ein_(ein), version_(version) {}

  // Fills `neu` with everything the file replaces; `anz_disziplinen` of the
  // header tells the caller which per-discipline parts that are.
  bool lesen(TavWinDaten& neu) {
    // Header fields that a version lacks keep this zero: a V1100 file has no `zusatz3`, so that
    // text stays empty.
    std::memset(&neu.kopfdaten, 0, sizeof neu.kopfdaten);
    int disziplinen = 0;  // as the file counts them, also beyond the store's slots
    if (!disziplinen_lesen(neu.kopfdaten, disziplinen) || !jahrgangsklassen_lesen(neu.kopfdaten) ||
        !leiter_lesen(neu.kopfdaten, disziplinen))
      return false;
    // No item of the file supplies these values. They are set after the header was cleared, or the
    // memset would wipe them.
    for (int i = 0; i < anzahl_disziplinen; ++i) neu.kopfdaten.anz_ergebnisse[i] = 1;
    if (!termine_lesen(neu.termine, disziplinen) || !vereine_lesen(neu) || !listen_lesen(neu, disziplinen))
      return false;
    // `schuetzen_lesen` does not set the item number itself, so it is set here before the call.
    eintrag_ = 17;
    return schuetzen_lesen(neu);
  }

  // The item of the file (1 to 17) being read when reading stopped.
  int eintrag() const { return eintrag_; }

 private:
  // The designation, the disciplines and the tabs' selections in them.
  bool disziplinen_lesen(tav_win_kopfdaten& kopf, int& disziplinen) {
    char weg[1];  // texts of entries the store has no room for are read into nothing
    uint8_t byte = 0;
    eintrag_ = 1;
    if (!ein_.text(kopf.bezeichnung)) return false;
    eintrag_ = 2;
    if (!ein_.u8(byte)) return false;
    // The counts of disciplines and age classes are signed bytes; zero or less means none.
    disziplinen = static_cast<int8_t>(byte);
    // Two counts are kept apart: with 5 disciplines in the file the header stores 3, while
    // `disziplinen` stays 5 so that later loops still consume the bytes of the surplus two. Using
    // the clamped count there would shift everything that follows.
    const int gespeichert = disziplinen > anzahl_disziplinen ? anzahl_disziplinen : disziplinen;
    kopf.anz_disziplinen = static_cast<int8_t>(gespeichert);

    eintrag_ = 3;
    for (int d = 0; d < disziplinen; ++d)
      if (!(d < anzahl_disziplinen ? ein_.text(kopf.disziplin_name[d]) : ein_.text(weg, 0))) return false;
    eintrag_ = 4;
    if (!ein_.i8(kopf.akt_disziplin)) return false;
    // The three selection arrays are items 5, 6 and 7, each with one byte per discipline of the
    // file. The number is raised before the bytes are read, so a break inside an array reports
    // that array.
    for (int8_t* feld : {kopf.akt_kampf, kopf.akt_verein, kopf.akt_klasse}) {
      ++eintrag_;
      for (int d = 0; d < disziplinen; ++d) {
        int8_t wert = 0;
        if (!ein_.i8(wert)) return false;
        if (d < anzahl_disziplinen) feld[d] = wert;
      }
    }
    return true;
  }

  // Clamps like the disciplines, but the full count is needed nowhere else and is not handed out:
  // of 70 classes the header counts 68, and the last two texts are read past.
  bool jahrgangsklassen_lesen(tav_win_kopfdaten& kopf) {
    char weg[1];
    uint8_t byte = 0;
    eintrag_ = 8;
    if (!ein_.u8(byte)) return false;
    const int klassen = static_cast<int8_t>(byte);
    kopf.anz_jahrgangsklassen = static_cast<int8_t>(klassen > anzahl_jahrgangsklassen ? anzahl_jahrgangsklassen : klassen);
    eintrag_ = 9;
    for (int i = 0; i < klassen; ++i)
      if (!(i < anzahl_jahrgangsklassen ? ein_.text(kopf.jahrgangsklasse_name[i]) : ein_.text(weg, 0))) return false;
    return true;
  }

  // The competition leaders' contacts; the older version has one text more.
  bool leiter_lesen(tav_win_kopfdaten& kopf, int disziplinen) {
    eintrag_ = 10;
    for (int d = 0; d < disziplinen; ++d) {
      // A surplus discipline's contact goes into this throwaway record, so one sequence of reads
      // serves both cases.
      tav_win_leiter ablage{};
      tav_win_leiter& leiter = d < anzahl_disziplinen ? kopf.wettkampfleiter[d] : ablage;
      if (!ein_.text(leiter.name) || !ein_.text(leiter.zusatz1) || !ein_.text(leiter.zusatz2)) return false;
      // The extra text sits between `zusatz2` and `fax`. Reading it for the wrong version would
      // take the fax text for it and shift all later items.
      if (version_ == ergebnisdatei_version_v0401 && !ein_.text(leiter.zusatz3)) return false;
      if (!ein_.text(leiter.fax) || !ein_.text(leiter.mail)) return false;
    }
    return true;
  }

  // Season and round dates of each discipline.
  bool termine_lesen(tav_win_termine& termine, int disziplinen) {
    char weg[1];
    for (int d = 0; d < disziplinen; ++d) {
      const bool behalten = d < anzahl_disziplinen;
      // Season and dates alternate per discipline in the file, so the item number swings between
      // 11 and 12 instead of rising once.
      eintrag_ = 11;
      if (!(behalten ? ein_.text(termine.saison[d]) : ein_.text(weg, 0))) return false;
      eintrag_ = 12;
      for (int r = 0; r < anzahl_kaempfe; ++r)
        if (!(behalten ? ein_.text(termine.kampf_datum[d][r]) : ein_.text(weg, 0))) return false;
    }
    return true;
  }

  bool vereine_lesen(TavWinDaten& neu) {
    eintrag_ = 13;
    int16_t anzahl = 0;
    if (!ein_.i16(anzahl)) return false;
    // The count is signed. A negative one must not reach the cast, where it would become a huge
    // size; the loop below then runs zero times and the list stays empty.
    if (anzahl > 0) neu.vereins_liste.reservieren(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
      auto verein = leerer_satz<tav_win_vereins_daten>();
      int16_t nr = 0;
      if (!ein_.i16(nr) || !ein_.text(verein.vereins_name)) return false;
      verein.vereins_nr = nr;
      neu.vereins_liste.anhaengen(verein);
    }
    return true;
  }

  // Classes, team results and pairings, each for every discipline in turn;
  // those beyond the store's slots are read and dropped.
  bool listen_lesen(TavWinDaten& neu, int disziplinen) {
    eintrag_ = 14;
    for (int d = 0; d < disziplinen; ++d) {
      // Declared inside the loop, so the records of a surplus discipline are freed before the next
      // one is read.
      tav_liste<tav_win_msch_klassen_daten> ablage;
      auto& liste = d < anzahl_disziplinen ? neu.msch_klassen_liste[d] : ablage;
      if (!klassen_lesen(liste)) return false;
    }
    eintrag_ = 15;
    for (int d = 0; d < disziplinen; ++d) {
      tav_liste<tav_win_mannschafts_erg> ablage;
      auto& liste = d < anzahl_disziplinen ? neu.mannschafts_erg_liste[d] : ablage;
      if (!mannschaften_lesen(liste)) return false;
    }
    eintrag_ = 16;
    for (int d = 0; d < disziplinen; ++d) {
      tav_liste<tav_win_gegner_daten> ablage;
      auto& liste = d < anzahl_disziplinen ? neu.gegner_liste[d] : ablage;
      if (!begegnungen_lesen(liste)) return false;
    }
    return true;
  }

  bool klassen_lesen(tav_liste<tav_win_msch_klassen_daten>& liste) {
    int16_t anzahl = 0;
    if (!ein_.i16(anzahl)) return false;
    if (anzahl > 0) liste.reservieren(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
      auto klasse = leerer_satz<tav_win_msch_klassen_daten>();
      uint8_t nr = 0;
      if (!ein_.u8(nr) || !ein_.text(klasse.klassen_name)) return false;
      klasse.klassen_nr = nr;
      // The team numbers have no count in the file: a fixed `mannschaften_je_klasse` of them
      // follows every class name.
      for (int m = 0; m < mannschaften_je_klasse; ++m) {
        int16_t mannschaft = 0;
        if (!ein_.i16(mannschaft)) return false;
        klasse.mannschaft_nr[m] = mannschaft;
      }
      liste.anhaengen(klasse);
    }
    return true;
  }

  // Unlike pairings, team records vary in length: each brings its own number of rounds, and each
  // round its own number of shooter ids.
  bool mannschaften_lesen(tav_liste<tav_win_mannschafts_erg>& liste) {
    int16_t anzahl = 0;
    if (!ein_.i16(anzahl)) return false;
    if (anzahl > 0) liste.reservieren(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
      auto m = leerer_satz<tav_win_mannschafts_erg>();
      uint8_t klasse = 0;
      int16_t nr = 0, runden = 0;
      if (!ein_.i16(nr) || !ein_.u8(klasse) || !ein_.i16(runden)) return false;
      m.mannschaft_nr = nr;
      m.klassen_nr = klasse;
      for (int r = 0; r < runden; ++r) {
        int16_t ringe = 0;
        uint8_t plus = 0, minus = 0, schuetzen = 0;
        if (!ein_.i16(ringe) || !ein_.u8(plus) || !ein_.u8(minus) || !ein_.u8(schuetzen)) return false;
        // The count is a single byte, so at most 255 ids arrive and this buffer holds them without
        // a further check.
        int32_t nr[256];
        for (int s = 0; s < schuetzen; ++s)
          if (!ein_.i32(nr[s])) return false;
        // A surplus round is dropped only after all its bytes were consumed; skipping earlier
        // would leave the next read in the middle of it. The same goes for the line-up: of 12 ids,
        // all 48 bytes are read and the first 10 ids kept.
        if (r >= anzahl_kaempfe) continue;
        m.ringe[r] = ringe;
        m.pluspunkte[r] = plus;
        m.minuspunkte[r] = minus;
        for (int s = 0; s < schuetzen && s < aufstellungsplaetze; ++s) m.schuetzen_nr[r][s] = nr[s];
      }
      liste.anhaengen(m);
    }
    return true;
  }

  // A record has a fixed size in the file, since the loops run over the full dimensions of
  // `begegnung` and no round or pair counts are stored.
  bool begegnungen_lesen(tav_liste<tav_win_gegner_daten>& liste) {
    int16_t anzahl = 0;
    if (!ein_.i16(anzahl)) return false;
    if (anzahl > 0) liste.reservieren(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
      auto g = leerer_satz<tav_win_gegner_daten>();
      for (auto& runde : g.begegnung)
        for (auto& paar : runde) {
          int16_t heim = 0, gast = 0;
          if (!ein_.i16(heim) || !ein_.i16(gast)) return false;
          paar.heim_nr = heim;
          paar.gast_nr = gast;
        }
      liste.anhaengen(g);
    }
    return true;
  }

  // Shooters and their results are interleaved in the file but land in two lists, joined by
  // `schuetzen_nr`.
  bool schuetzen_lesen(TavWinDaten& neu) {
    int16_t anzahl = 0;
    if (!ein_.i16(anzahl)) return false;
    if (anzahl > 0) {
      neu.schuetzen_liste.reservieren(static_cast<std::size_t>(anzahl));
      // An upper bound: a shooter adds at most one results record, and none when the flag byte is
      // zero.
      neu.schuetz_erg_liste.reservieren(static_cast<std::size_t>(anzahl));
    }
    for (int i = 0; i < anzahl; ++i) {
      auto s = leerer_satz<tav_win_schuetzen_daten>();
      uint8_t hat_ergebnisse = 0;
      int32_t nr = 0;
      int16_t zusatz = 0;
      if (!ein_.i32(nr) || !ein_.text(s.name) || !ein_.u8(s.jahrgangsklasse) || !ein_.i16(zusatz) ||
          !ein_.u8(hat_ergebnisse))
        return false;
      s.schuetzen_nr = nr;
      s.zusatz_nr = zusatz;
      if (hat_ergebnisse != 0) {
        auto e = leerer_satz<tav_win_schuetz_erg>();
        e.schuetzen_nr = s.schuetzen_nr;
        // Runs over the store's fixed three disciplines, not the header's count, because the file
        // has a flag byte for all three even when it declares fewer.
        for (int d = 0; d < anzahl_disziplinen; ++d) {
          uint8_t hat_disziplin = 0;
          if (!ein_.u8(hat_disziplin)) return false;
          if (hat_disziplin == 0) continue;
          for (int r = 0; r < anzahl_kaempfe; ++r) {
            int16_t ringe = 0;
            if (!ein_.i16(ringe)) return false;
            // A round without rings ends after its two bytes. Class name, team and reserve follow
            // only for a positive value, so reading on here would take the next round's bytes for
            // them.
            if (ringe <= 0) continue;
            e.ringe[d][r] = ringe;
            uint8_t mannschaft = 0;
            if (!ein_.text(e.klassen_name[d][r]) || !ein_.u8(mannschaft) || !ein_.u8(e.reserve[d][r])) return false;
            e.mannschaft[d][r] = mannschaft;
          }
        }
        neu.schuetz_erg_liste.anhaengen(e);
      }
      neu.schuetzen_liste.anhaengen(s);
    }
    return true;
  }

  ByteLeser& ein_;
  int version_;
  int eintrag_ = 0;
};

}  // namespace

// Compares all 16 bytes, the closing zero included, so a longer text that merely starts with the
// magic does not match.
int ergebnisdatei_version(const char (&magic)[16]) {
  if (std::memcmp(magic, ergebnisdatei_magic_v1100, 16) == 0) return ergebnisdatei_version_v1100;
  if (std::memcmp(magic, ergebnisdatei_magic_v0401, 16) == 0) return ergebnisdatei_version_v0401;
  return -1;
}

namespace {

// A system error takes precedence over the early end, since a failed read also looks like missing
// bytes. The item number is filled in only for the early end.
Leseergebnis abgebrochen(const ByteLeser& leser, int eintrag) {
  Leseergebnis e;
  if (leser.systemfehler() != 0) {
    e.fehler = Lesefehler::lesefehler;
    e.systemfehler = leser.systemfehler();
  } else {
    e.fehler = Lesefehler::endet_vorzeitig;
    e.eintrag = eintrag;
  }
  return e;
}

}  // namespace

// Expects the reader behind the magic and `version` to be one of the two known values. Until the
// check after reading has passed, nothing touches `ziel`, so the early return leaves it intact.
Leseergebnis ergebnisdatei_koerper_lesen(ByteLeser& leser, int version, TavWinDaten& ziel) {
  // Large: the blocks alone are 38 KB, so the scratch store lives on the heap.
  auto neu = std::make_unique<TavWinDaten>();
  Leser lesen(leser, version);
  if (!lesen.lesen(*neu) || !leser.ok()) return abgebrochen(leser, lesen.eintrag());

  // The file replaces the header, the club, shooter and result lists, and the
  // schedule and lists of the disciplines it holds; the rest stays as it was.
  ziel.kopfdaten = neu->kopfdaten;
  ziel.vereins_liste = std::move(neu->vereins_liste);
  // This count was clamped to 3, so the index stays within the slots. A file with one discipline
  // replaces slot 0 and leaves the dates and lists of slots 1 and 2 alone; a count of zero or less
  // replaces none.
  for (int d = 0; d < neu->kopfdaten.anz_disziplinen; ++d) {
    std::memcpy(ziel.termine.saison[d], neu->termine.saison[d], sizeof ziel.termine.saison[d]);
    std::memcpy(ziel.termine.kampf_datum[d], neu->termine.kampf_datum[d], sizeof ziel.termine.kampf_datum[d]);
    ziel.msch_klassen_liste[d] = std::move(neu->msch_klassen_liste[d]);
    ziel.mannschafts_erg_liste[d] = std::move(neu->mannschafts_erg_liste[d]);
    ziel.gegner_liste[d] = std::move(neu->gegner_liste[d]);
  }
  ziel.schuetzen_liste = std::move(neu->schuetzen_liste);
  ziel.schuetz_erg_liste = std::move(neu->schuetz_erg_liste);
  return {};
}

bool ergebnisdatei_lesen(ByteLeser& leser, int version, TavWinDaten& ziel) {
  return ergebnisdatei_koerper_lesen(leser, version, ziel).ok();
}

// Consumes the 16 bytes of the magic, so the reader must stand at the start of the file's data.
Leseergebnis ergebnisdatei_auswerten(ByteLeser& leser, TavWinDaten& ziel) {
  // A shorter file leaves zero bytes in the magic, which then matches nothing.
  char magic[16] = {};
  leser.bis_zu(magic, sizeof magic);
  const int version = ergebnisdatei_version(magic);
  if (version < 0) {
    // A read error can leave the magic incomplete and unrecognised too. It is reported as such,
    // with no item reached, before the file is called foreign.
    if (leser.systemfehler() != 0) return abgebrochen(leser, 0);
    Leseergebnis e;
    e.fehler = Lesefehler::fremde_datei;
    return e;
  }
  return ergebnisdatei_koerper_lesen(leser, version, ziel);
}

// Reduces the detailed result to 1 or 0 for callers that need no reason.
int ergebnisdatei_einlesen(ByteLeser& leser, TavWinDaten& ziel) {
  return ergebnisdatei_auswerten(leser, ziel).ok() ? 1 : 0;
}

// The write protection is cleared before opening, and only on request. If opening fails, the
// result of `LeseDatei` is passed on and `ziel` is not touched.
Leseergebnis ergebnisdatei_laden(const std::string& pfad, TavWinDaten& ziel, Schreibschutz schreibschutz) {
  if (schreibschutz == Schreibschutz::aufheben) schreibschutz_aufheben(pfad);
  LeseDatei datei(pfad);
  if (!datei.offen()) return datei.ergebnis();
  ByteLeser leser(datei.datei());
  return ergebnisdatei_auswerten(leser, ziel);
}

int ergebnisdatei_oeffnen(const std::string& pfad, TavWinDaten& ziel) {
  return ergebnisdatei_laden(pfad, ziel, Schreibschutz::aufheben).ok() ? 1 : 0;
}
