#pragma once
// The league data store: fixed blocks and ordered record lists.
// Blocks and records are byte-packed images: the state file stores them raw,
// so every size and offset below is part of the file format.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/grossblock.h"

// The fixed sizes of a league, which the arrays below and every loop over
// them share: discipline slots, rounds of a season, shooters in a team's
// line-up, age classes, teams of a class and pairings of a round.
inline constexpr int anzahl_disziplinen = 3;
inline constexpr int anzahl_kaempfe = 10;
inline constexpr int aufstellungsplaetze = 10;
inline constexpr int anzahl_jahrgangsklassen = 68;
inline constexpr int mannschaften_je_klasse = 6;
inline constexpr int begegnungen_je_kampf = 3;

#pragma pack(push, 1)

// Contact texts of one discipline's competition leader.
struct tav_win_leiter {
  char name[30];
  char zusatz1[30];
  char zusatz2[8];
  char zusatz3[28];
  char fax[18];
  char mail[30];
};

struct tav_win_kopfdaten {
  uint8_t reserviert0[22];
  char bezeichnung[21];
  char disziplin_name[anzahl_disziplinen][22];
  int8_t akt_disziplin;
  int8_t anz_disziplinen;
  int8_t akt_kampf[anzahl_disziplinen];
  int8_t akt_klasse[anzahl_disziplinen];
  int8_t akt_jahrgangsklasse[anzahl_disziplinen];
  int8_t akt_verein[anzahl_disziplinen];
  uint8_t reserviert123[12];
  int16_t anz_ergebnisse[anzahl_disziplinen];
  uint8_t reserviert141[3];
  int8_t anz_jahrgangsklassen;
  uint8_t reserviert145[1];
  char jahrgangsklasse_name[anzahl_jahrgangsklassen][26];
  uint8_t reserviert1914[25];
  tav_win_leiter wettkampfleiter[anzahl_disziplinen];
  uint8_t reserviert2371[312];
};

struct tav_win_termine {
  char saison[anzahl_disziplinen][10];
  char kampf_datum[anzahl_disziplinen][anzahl_kaempfe][21];
};

// One discipline's web page names; carried through the state file, not used.
struct tav_win_seiten {
  char seite_tabelle[1024];
  char seite_begegnungen[1024];
  char seite_mannschaften_schnitt[1024];
  char seite_einzel_kampf[1024];
  char seite_einzel_schnitt[1024];
  uint8_t reserviert[4096];
  char datendatei[1024];
};

struct tav_win_einstellungen {
  char download_url[1024];
  tav_win_seiten seiten[anzahl_disziplinen];
  uint8_t schalter[anzahl_disziplinen][10];
  int16_t kennzahl[anzahl_disziplinen];
  char programmpfad[anzahl_disziplinen][1024];
};

struct tav_win_vereins_daten {
  int16_t vereins_nr;
  char vereins_name[26];
  uint8_t reserviert[4];
};

struct tav_win_msch_klassen_daten {
  uint16_t klassen_nr;
  char klassen_name[7];
  int16_t mannschaft_nr[mannschaften_je_klasse];
  uint8_t reserviert[4];
};

struct tav_win_begegnung {
  int16_t heim_nr;
  int16_t gast_nr;
};

struct tav_win_gegner_daten {
  tav_win_begegnung begegnung[anzahl_kaempfe][begegnungen_je_kampf];
  uint8_t reserviert[4];
};

struct tav_win_mannschafts_erg {
  int16_t mannschaft_nr;
  int16_t ringe[anzahl_kaempfe];
  int16_t pluspunkte[anzahl_kaempfe];
  int16_t minuspunkte[anzahl_kaempfe];
  int16_t klassen_nr;
  int32_t schuetzen_nr[anzahl_kaempfe][aufstellungsplaetze];
  uint8_t reserviert[4];
};

struct tav_win_schuetzen_daten {
  int32_t schuetzen_nr;
  char name[26];
  uint8_t reserviert30[12];
  uint8_t jahrgangsklasse;
  int16_t zusatz_nr;
  uint8_t reserviert45[5];
};

struct tav_win_schuetz_erg {
  int32_t schuetzen_nr;
  int16_t ringe[anzahl_disziplinen][anzahl_kaempfe];
  char klassen_name[anzahl_disziplinen][anzahl_kaempfe][7];
  int16_t mannschaft[anzahl_disziplinen][anzahl_kaempfe];
  uint8_t reserve[anzahl_disziplinen][anzahl_kaempfe];
  uint8_t reserviert[6];
};

#pragma pack(pop)

static_assert(sizeof(tav_win_leiter) == 144);
static_assert(offsetof(tav_win_leiter, zusatz3) == 68);
static_assert(offsetof(tav_win_leiter, fax) == 96);
static_assert(offsetof(tav_win_leiter, mail) == 114);

static_assert(sizeof(tav_win_kopfdaten) == 2683);
static_assert(offsetof(tav_win_kopfdaten, bezeichnung) == 22);
static_assert(offsetof(tav_win_kopfdaten, disziplin_name) == 43);
static_assert(offsetof(tav_win_kopfdaten, akt_disziplin) == 109);
static_assert(offsetof(tav_win_kopfdaten, anz_disziplinen) == 110);
static_assert(offsetof(tav_win_kopfdaten, akt_kampf) == 111);
static_assert(offsetof(tav_win_kopfdaten, akt_klasse) == 114);
static_assert(offsetof(tav_win_kopfdaten, akt_jahrgangsklasse) == 117);
static_assert(offsetof(tav_win_kopfdaten, akt_verein) == 120);
static_assert(offsetof(tav_win_kopfdaten, anz_ergebnisse) == 135);
static_assert(offsetof(tav_win_kopfdaten, anz_jahrgangsklassen) == 144);
static_assert(offsetof(tav_win_kopfdaten, jahrgangsklasse_name) == 146);
static_assert(offsetof(tav_win_kopfdaten, wettkampfleiter) == 1939);

static_assert(sizeof(tav_win_termine) == 660);
static_assert(offsetof(tav_win_termine, kampf_datum) == 30);

static_assert(sizeof(tav_win_seiten) == 10240);
static_assert(offsetof(tav_win_seiten, datendatei) == 9216);
static_assert(sizeof(tav_win_einstellungen) == 34852);
static_assert(offsetof(tav_win_einstellungen, seiten) == 1024);
static_assert(offsetof(tav_win_einstellungen, schalter) == 31744);
static_assert(offsetof(tav_win_einstellungen, kennzahl) == 31774);
static_assert(offsetof(tav_win_einstellungen, programmpfad) == 31780);

static_assert(sizeof(tav_win_vereins_daten) == 32);
static_assert(sizeof(tav_win_msch_klassen_daten) == 25);
static_assert(offsetof(tav_win_msch_klassen_daten, mannschaft_nr) == 9);
static_assert(sizeof(tav_win_gegner_daten) == 124);
static_assert(sizeof(tav_win_mannschafts_erg) == 468);
static_assert(offsetof(tav_win_mannschafts_erg, pluspunkte) == 22);
static_assert(offsetof(tav_win_mannschafts_erg, minuspunkte) == 42);
static_assert(offsetof(tav_win_mannschafts_erg, klassen_nr) == 62);
static_assert(offsetof(tav_win_mannschafts_erg, schuetzen_nr) == 64);
static_assert(sizeof(tav_win_schuetzen_daten) == 50);
static_assert(offsetof(tav_win_schuetzen_daten, jahrgangsklasse) == 42);
static_assert(offsetof(tav_win_schuetzen_daten, zusatz_nr) == 43);
static_assert(sizeof(tav_win_schuetz_erg) == 370);
static_assert(offsetof(tav_win_schuetz_erg, klassen_name) == 64);
static_assert(offsetof(tav_win_schuetz_erg, mannschaft) == 274);
static_assert(offsetof(tav_win_schuetz_erg, reserve) == 334);

// An ordered list of records that keeps append order and owns copies.
// There is no operation that removes or changes a single record.
template <typename T>
class tav_liste {
 public:
  void leeren() { eintraege_.clear(); }
  void anhaengen(const T& satz) { eintraege_.push_back(satz); }
  std::size_t size() const { return eintraege_.size(); }
  bool empty() const { return eintraege_.empty(); }
  const T& operator[](std::size_t i) const { return eintraege_[i]; }
  T& operator[](std::size_t i) { return eintraege_[i]; }
  auto begin() const { return eintraege_.begin(); }
  auto end() const { return eintraege_.end(); }
  auto begin() { return eintraege_.begin(); }
  auto end() { return eintraege_.end(); }
  void reservieren(std::size_t n) { eintraege_.reserve(n); }
  // Appends up to `anzahl` records that `lesen(ziel, bytes)` reads straight
  // into the list's memory, returning the bytes it filled; keeps the whole
  // records among them and returns how many. Spares copying every record
  // through a buffer and a local.
  template <typename Lesen>
  std::size_t anhaengen_gelesen(std::size_t anzahl, Lesen&& lesen) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::size_t vorher = eintraege_.size();
    eintraege_.resize(vorher + anzahl);
    const std::size_t bytes = lesen(static_cast<void*>(eintraege_.data() + vorher), anzahl * sizeof(T));
    const std::size_t ganze = std::min(bytes, anzahl * sizeof(T)) / sizeof(T);
    eintraege_.resize(vorher + ganze);
    return ganze;
  }
  bool operator==(const tav_liste& andere) const {
    return eintraege_.size() == andere.eintraege_.size() &&
           (eintraege_.empty() ||
            std::memcmp(eintraege_.data(), andere.eintraege_.data(), eintraege_.size() * sizeof(T)) == 0);
  }

 private:
  std::vector<T, GrossblockAllokator<T>> eintraege_;
};

// The whole store. Value-initialised it is empty: blocks zero, lists empty.
struct TavWinDaten {
  tav_win_kopfdaten kopfdaten{};
  tav_win_termine termine{};
  tav_win_einstellungen einstellungen{};
  tav_liste<tav_win_vereins_daten> vereins_liste;
  tav_liste<tav_win_msch_klassen_daten> msch_klassen_liste[anzahl_disziplinen];
  tav_liste<tav_win_mannschafts_erg> mannschafts_erg_liste[anzahl_disziplinen];
  tav_liste<tav_win_gegner_daten> gegner_liste[anzahl_disziplinen];
  tav_liste<tav_win_schuetzen_daten> schuetzen_liste;
  tav_liste<tav_win_schuetz_erg> schuetz_erg_liste;
};

// The process-wide store every part of the program reads.
extern TavWinDaten tav_win_daten;

// Two stores are equal when every block and record is equal byte for byte.
bool operator==(const TavWinDaten& a, const TavWinDaten& b);

// A record is trivially copyable and zero means empty; these build zeroed ones.
template <typename T>
T leerer_satz() {
  T satz;
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(&satz, 0, sizeof satz);
  return satz;
}
