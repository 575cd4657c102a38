#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tabs.h"

namespace {

// The captions and the minimum list's visibility follow the round selection alone.
TabInhalt einzel_rahmen(const TabAuswahl& auswahl) {
  TabInhalt tab;
  const bool nach_schnitt = auswahl.einzel_kampf == 0;
  if (nach_schnitt)
    tab.spalten = {{5, "  Schnitt", 70}, {6, " Kämpfe", 60}};
  else
    tab.spalten = {{5, "Ringe", 40}, {6, "", 90}};
  tab.mindestanzahl_sichtbar = nach_schnitt;
  return tab;
}

// What one row shows, copied out of the league: the rows a list makes on
// call are made from these alone.
struct EinzelEintrag {
  int32_t schuetzen_nr = 0;
  int32_t ringe = 0;    // the round's rings; by average the season's sum
  int32_t kaempfe = 0;  // by average: the rounds shot
  int32_t verein = -1;  // position in the club list, -1 for none
  uint8_t klasse = 0;
  bool rang_zeigen = false;   // the place is shown: the value differs from the row before
  bool mit_schuetze = false;  // without the shooter's record the row is one empty cell
  char name[sizeof(tav_win_schuetzen_daten::name)] = {};
};

// The texts rows share, converted once per build rather than per row.
class EinzelTexte {
 public:
  explicit EinzelTexte(const TavWinDaten& daten) : klassen_(std::size(daten.kopfdaten.jahrgangsklasse_name) + 1) {
    for (std::size_t k = 0; k + 1 < klassen_.size(); ++k)
      klassen_[k] = jahrgangsklasse_text(daten.kopfdaten, static_cast<int>(k));
    vereine_.reserve(daten.vereins_liste.size());
    for (const auto& verein : daten.vereins_liste) vereine_.push_back(feld_utf8(verein.vereins_name));
  }
  // An age class outside the names has an empty text.
  const std::string& klasse(int k) const {
    return static_cast<std::size_t>(k) + 1 < klassen_.size() ? klassen_[static_cast<std::size_t>(k)] : klassen_.back();
  }
  const std::string& verein(int32_t i) const { return vereine_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<std::string> klassen_;
  std::vector<std::string> vereine_;
};

// The entry of a ranked result and of its shooter's record (none: the row
// is one empty cell), for round `s` (0: by average); whether it shows its
// place follows from the rows before it (RangAnzeige).
void eintrag_fuellen(EinzelEintrag& eintrag, const tav_win_schuetz_erg& erg, const tav_win_schuetzen_daten* schuetze,
                     const Verzeichnis& verzeichnis, int s) {
  eintrag.mit_schuetze = schuetze != nullptr;
  if (schuetze == nullptr) return;
  const TavWinDaten& daten = verzeichnis.daten();
  const int d = aktuelle_disziplin(daten);
  const tav_win_vereins_daten* verein = verzeichnis.verein(erg.schuetzen_nr / 1000);
  eintrag.schuetzen_nr = erg.schuetzen_nr;
  std::copy(std::begin(schuetze->name), std::end(schuetze->name), eintrag.name);
  eintrag.verein = verein != nullptr ? static_cast<int32_t>(verein - &daten.vereins_liste[0]) : -1;
  eintrag.klasse = schuetze->jahrgangsklasse;
  if (s == 0) {
    const SchuetzeSummen summen = schuetze_summen(erg, d);
    eintrag.ringe = summen.ringe;
    eintrag.kaempfe = summen.kaempfe;
  } else {
    eintrag.ringe = erg.ringe[d][s - 1];
  }
}

// A place shows its number where its value differs from the row before;
// rows without a shooter's record are passed over.
class RangAnzeige {
 public:
  explicit RangAnzeige(bool nach_schnitt) : nach_schnitt_(nach_schnitt) {}
  void setzen(EinzelEintrag& eintrag) {
    if (!eintrag.mit_schuetze) return;
    if (nach_schnitt_) {
      const float schnitt = static_cast<float>(eintrag.ringe) / static_cast<float>(eintrag.kaempfe);
      eintrag.rang_zeigen = schnitt != schnitt_vorher_;
      schnitt_vorher_ = schnitt;
    } else {
      eintrag.rang_zeigen = eintrag.ringe != ringe_vorher_;
      ringe_vorher_ = eintrag.ringe;
    }
  }

 private:
  bool nach_schnitt_;
  int32_t ringe_vorher_ = 0;
  float schnitt_vorher_ = 0.0f;
};

// Walks the ranking of round `s` (0: by average) in order and hands each
// place's row to `nehmen`.
template <typename Nehmen>
void eintraege_sammeln(const Verzeichnis& verzeichnis, const std::vector<int32_t>& reihenfolge, int s,
                       Nehmen&& nehmen) {
  const auto& ergebnisse = verzeichnis.daten().schuetz_erg_liste;
  // The ranking visits the large records at random, and each row needs two
  // of them: its result record, then the shooter's record found through it.
  // A result record is asked for `weit` rows early; once it has arrived,
  // `nah` rows early, its shooter is looked up and asked for in turn.
  constexpr std::size_t weit = 16, nah = 8;
  const auto erg_von = [&](std::size_t p) -> const tav_win_schuetz_erg& {
    return ergebnisse[static_cast<std::size_t>(reihenfolge[p])];
  };
  std::array<const tav_win_schuetzen_daten*, nah> schuetzen_voraus{};
  const auto schuetze_vormerken = [&](std::size_t p) {
    const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(erg_von(p).schuetzen_nr);
    if (schuetze != nullptr) __builtin_prefetch(schuetze);
    schuetzen_voraus[p % nah] = schuetze;
  };
  for (std::size_t p = 0; p < std::min(nah, reihenfolge.size()); ++p) schuetze_vormerken(p);
  RangAnzeige rang(s == 0);
  EinzelEintrag eintrag;
  for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
    if (platz + weit < reihenfolge.size()) {
      const auto* spaeter = reinterpret_cast<const char*>(&erg_von(platz + weit));
      __builtin_prefetch(spaeter);
      __builtin_prefetch(spaeter + 64);
    }
    const tav_win_schuetzen_daten* schuetze = schuetzen_voraus[platz % nah];
    if (platz + nah < reihenfolge.size()) schuetze_vormerken(platz + nah);
    eintrag_fuellen(eintrag, erg_von(platz), schuetze, verzeichnis, s);
    rang.setzen(eintrag);
    nehmen(eintrag);
  }
}

// The row of place `platz` into `texte`, whose memory is reused.
void zeile_formatieren(const EinzelEintrag& eintrag, const EinzelTexte& gemeinsam, bool nach_schnitt,
                       std::size_t platz, std::vector<std::string>& texte) {
  if (!eintrag.mit_schuetze) {
    texte.assign(1, std::string());
    return;
  }
  texte.resize(nach_schnitt ? 7 : 6);
  if (eintrag.rang_zeigen)
    texte[0] = std::to_string(platz + 1);
  else
    texte[0].clear();
  zahl_rechts(texte[1], eintrag.schuetzen_nr, 0);
  feld_utf8_setzen(texte[2], eintrag.name);
  if (eintrag.verein >= 0)
    texte[3] = gemeinsam.verein(eintrag.verein);
  else
    texte[3].clear();
  texte[4] = gemeinsam.klasse(eintrag.klasse);
  if (nach_schnitt) {
    const float schnitt = static_cast<float>(eintrag.ringe) / static_cast<float>(eintrag.kaempfe);
    zwei_stellen_rechts(texte[5], schnitt, 8);
    zahl_rechts(texte[6], eintrag.kaempfe, 8);
  } else {
    zahl_rechts(texte[5], eintrag.ringe, 5);
  }
}

// The rows of a list that may never show them: the results are copied in
// list order at the build, and ranked when the first row is asked for.
class EinzelAbruf final : public Zeilenabruf {
 public:
  EinzelAbruf(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl)
      : gemeinsam_(verzeichnis.daten()), nach_schnitt_(auswahl.einzel_kampf == 0) {
    const int s = auswahl.einzel_kampf;
    ordnung_ = einzelrangliste_sammeln(s, auswahl.jahrgangsklasse, auswahl.mindestzahl, verzeichnis);
    const auto& ergebnisse = verzeichnis.daten().schuetz_erg_liste;
    eintraege_.resize(ordnung_.size());
    for (std::size_t i = 0; i < ordnung_.size(); ++i) {
      const tav_win_schuetz_erg& erg = ergebnisse[static_cast<std::size_t>(ordnung_[i].position)];
      eintrag_fuellen(eintraege_[i], erg, verzeichnis.schuetze(erg.schuetzen_nr), verzeichnis, s);
      ordnung_[i].position = static_cast<int32_t>(i);
    }
  }

  std::size_t anzahl() const override { return eintraege_.size(); }
  void zeile(std::size_t index, std::vector<std::string>& texte, int& zeilenmarke) const override {
    ordnen();
    zeile_formatieren(eintraege_[index], gemeinsam_, nach_schnitt_, index, texte);
    zeilenmarke = zeile_normal;
  }

 private:
  void ordnen() const {
    if (ordnung_.empty()) return;
    austauschordnung(ordnung_);
    std::vector<EinzelEintrag> geordnet;
    geordnet.reserve(eintraege_.size());
    RangAnzeige rang(nach_schnitt_);
    for (const RangEintrag& r : ordnung_) {
      geordnet.push_back(eintraege_[static_cast<std::size_t>(r.position)]);
      rang.setzen(geordnet.back());
    }
    eintraege_.swap(geordnet);
    ordnung_ = {};
  }

  EinzelTexte gemeinsam_;
  bool nach_schnitt_;
  // Until the first row is asked for: the entries in list order, and their
  // keys with each entry's index; then the entries in ranking order alone.
  mutable std::vector<EinzelEintrag> eintraege_;
  mutable std::vector<RangEintrag> ordnung_;
};

}  // namespace

TabInhalt einzelergebnisse_ausgeben(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, const ZeilenZiel& ziel) {
  TabInhalt tab = einzel_rahmen(auswahl);
  const int s = auswahl.einzel_kampf;
  const std::vector<int32_t> reihenfolge = einzelrangliste_ordnen(s, auswahl.jahrgangsklasse, auswahl.mindestzahl, verzeichnis);
  tab.druck_zeilen_gesamt = static_cast<int32_t>(reihenfolge.size());
  const EinzelTexte gemeinsam(verzeichnis.daten());
  // One row, refilled for every shooter: nothing of the list is kept here,
  // and its texts keep their memory from row to row.
  TabZeile zeile;
  std::size_t platz = 0;
  eintraege_sammeln(verzeichnis, reihenfolge, s, [&](const EinzelEintrag& eintrag) {
    zeile_formatieren(eintrag, gemeinsam, s == 0, platz++, zeile.texte);
    ziel(zeile);
  });
  return tab;
}

TabInhalt einzelergebnisse_abrufen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                                   std::shared_ptr<const Zeilenabruf>& zeilen) {
  TabInhalt tab = einzel_rahmen(auswahl);
  auto abruf = std::make_shared<EinzelAbruf>(verzeichnis, auswahl);
  tab.druck_zeilen_gesamt = static_cast<int32_t>(abruf->anzahl());
  zeilen = std::move(abruf);
  return tab;
}

TabInhalt einzelergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  return einzelergebnisse_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, aufbau);
}

TabInhalt einzelergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  if (aufbau == Aufbau::ohne_zeilen) return einzel_rahmen(auswahl);
  std::vector<TabZeile> zeilen;
  TabInhalt tab =
      einzelergebnisse_ausgeben(verzeichnis, auswahl, [&zeilen](TabZeile& zeile) { zeilen.push_back(std::move(zeile)); });
  tab.zeilen = std::move(zeilen);
  return tab;
}
