#pragma once
// What the views show of one league, reduced to what two versions of it are
// compared by: per discipline the team and individual results of every round
// and the places in the class tables and in the individual ranking by average.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"

struct MannschaftsErgebnis {
  int16_t ringe = 0;
  int16_t plus = 0;
  int16_t minus = 0;
  // A round counts as shot when anything of it is stored.
  bool vorhanden() const { return ringe != 0 || plus != 0 || minus != 0; }
  bool operator==(const MannschaftsErgebnis&) const = default;
};

struct MannschaftsStand {
  int32_t nr = 0;
  std::string name;  // UTF-8, as the tabs show it
  std::array<MannschaftsErgebnis, anzahl_kaempfe> runden{};
};

struct SchuetzenStand {
  int32_t nr = 0;
  std::array<int16_t, anzahl_kaempfe> ringe{};  // 0: no result (stored as 0 or less)
};

struct KlassenStand {
  std::string name;             // UTF-8
  std::vector<int32_t> tabelle;  // team ids, best first
};

struct DisziplinStand {
  int slot = 0;
  std::string name;  // UTF-8
  std::vector<MannschaftsStand> mannschaften;  // first record per id, list order
  std::vector<SchuetzenStand> schuetzen;       // results: one per LigaStand::ergebnis_nr, same order
  std::vector<KlassenStand> klassen;
  // The individual ranking by average, each shooter at their first place:
  // indexes into `schuetzen` in ranking order, and the places the tab shows.
  std::vector<int32_t> schnitt_index;
  std::vector<int> schnitt_platz;
  std::vector<int> platz_von;  // per index into `schuetzen`: that place, 0 when not ranked
};

// Many short texts in one buffer: the names of 32,000 shooters are one
// allocation, not 32,000.
class Namensliste {
 public:
  void reserve(std::size_t namen, std::size_t bytes) {
    ende_.reserve(namen);
    text_.reserve(bytes);
  }
  // The UTF-8 of cp1252 bytes as the next name.
  void anhaengen_cp1252(std::string_view cp1252) {
    nach_utf8_anhaengen(text_, cp1252);
    ende_.push_back(text_.size());
  }
  std::size_t size() const { return ende_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t anfang = i == 0 ? 0 : ende_[i - 1];
    return std::string_view(text_).substr(anfang, ende_[i] - anfang);
  }

 private:
  std::string text_;
  std::vector<std::size_t> ende_;
};

struct LigaStand {
  std::string bezeichnung;               // UTF-8, trailing blanks removed
  std::array<std::string, anzahl_disziplinen> saison;     // UTF-8, trailing blanks removed
  std::vector<DisziplinStand> disziplinen;  // every slot with a name
  // The shooter ids of the results, each at its first record, in list order:
  // every discipline's `schuetzen` follows it.
  std::vector<int32_t> ergebnis_nr;
  std::vector<int32_t> schuetzen;        // ids of the shooter list
  // UTF-8, as the tabs show them; shared with the comparisons that name them.
  std::shared_ptr<const Namensliste> schuetzen_namen = std::make_shared<const Namensliste>();
  std::vector<uint8_t> schuetzen_jahrgangsklasse;
  // Everything else the views show, one checksum per group, to see that two
  // leagues differ beyond results (clubs, pairings, line-ups, ...).
  std::vector<std::pair<std::string, uint64_t>> weiteres;
  // Line-ups and the team and class of each individual result, per
  // discipline and round: these change with every round shot, so they count
  // only for rounds whose results stayed the same.
  std::array<std::array<uint64_t, anzahl_kaempfe>, anzahl_disziplinen> runden_weiteres{};
};

// Takes the state of `daten`; the store is lent to the rankings meanwhile
// and is unchanged afterwards.
LigaStand liga_stand_erfassen(TavWinDaten& daten);
