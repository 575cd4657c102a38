// The browser viewer's entry into the core: the page hands over a results
// file and the selections of its address, and gets back what `rwk show`
// prints for them, a row's course and the tab's printout, all as text.
// The league stays in this module between calls; each view starts from the
// league as it was loaded, as `rwk show` starts from the file.
#include <emscripten/emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "format/datei_laden.h"
#include "data/tav_win_daten.h"
#include "export/ansicht_wahl.h"
#include "export/tabellen_formate.h"
#include "print/druck_anzeige.h"
#include "vergleich/neu_marken.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "web/seiten_svg.h"

namespace {

// The league as loaded; every view starts from a copy of it, `arbeit`, into
// which the tabs write their selections back.
TavWinDaten geladen;
TavWinDaten arbeit;
bool liga_da = false;

// The controls and rows of the view shown last, for its courses and printout.
std::unique_ptr<SpeicherElemente> elemente;
AnsichtOptionen gezeigt;
Tabelle zeilen;

// What a call hands back stays here until the next call.
std::string antwort;

// Texts of a damaged file may hold bytes that are no UTF-8: shown replaced, never thrown.
std::string json_text(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

const char* antworten(std::string text) {
  antwort = std::move(text);
  return antwort.c_str();
}

nlohmann::json auswahlliste(const SpeicherAuswahlliste& liste) {
  return {{"eintraege", liste.eintraege}, {"index", liste.index}, {"sichtbar", liste.sichtbar}};
}

// The menu, the texts and the selection lists the page shows above the table.
nlohmann::json bedienung(const SpeicherElemente& e) {
  nlohmann::json disziplinen = nlohmann::json::array();
  for (const auto& punkt : e.Disziplin1.eintraege)
    disziplinen.push_back({{"titel", punkt.titel}, {"slot", punkt.slot}, {"markiert", punkt.markiert}});
  nlohmann::json vereine = auswahlliste(e.ComboBoxVereine);
  nlohmann::json nummern = nlohmann::json::array();
  for (const auto& eintrag : e.ComboBoxVereine.eintraege) nummern.push_back(vereins_nr_aus_eintrag(eintrag));
  vereine["nummern"] = nummern;
  return {{"titel", e.Caption.text},
          {"kontakt", e.StaticText3.text},
          {"disziplinen", disziplinen},
          {"kampf_m", auswahlliste(e.ComboBoxKampNrM)},
          {"knr_ma", auswahlliste(e.ComboBoxKnrMa)},
          {"mkl", auswahlliste(e.ComboBoxMkl)},
          {"kampf_e", auswahlliste(e.ComboBoxKampNrE)},
          {"jkl", auswahlliste(e.ComboBoxJKL)},
          {"anz_erg", auswahlliste(e.ComboBoxAnzErg)},
          {"vereine", vereine},
          {"vr_ea", auswahlliste(e.ComboBoxVrEa)}};
}

// The round the tab shows, 0 for the whole season, as the window counts it.
int gezeigter_kampf(Tab tab, const SpeicherElemente& e) {
  switch (tab) {
    case Tab::mannschaftsergebnisse:
      return std::max(e.ComboBoxKampNrM.index, 0);
    case Tab::mannschaftsaufstellungen:
      return e.ComboBoxKnrMa.index + 1;
    case Tab::einzelergebnisse:
      return std::max(e.ComboBoxKampNrE.index, 0);
    case Tab::mannschaftstabellen:
    case Tab::vereine:
      break;
  }
  return 0;
}

// The print-range dialog confirmed as it opens: all rows.
class GanzerBereich : public DruckbereichDialog {
 public:
  bool zeigen(int32_t, const std::string& von, const std::string& bis, int) override {
    von_ = von;
    bis_ = bis;
    return true;
  }
  std::string von_text() const override { return von_; }
  std::string bis_text() const override { return bis_; }

 private:
  std::string von_, bis_;
};

}  // namespace

extern "C" {

// Opens the results file at `pfad` (written there by the page); `name` is the
// file's name for the message. Empty when loaded, else the German message
// with the reason, as `rwk` prints it.
EMSCRIPTEN_KEEPALIVE const char* rwk_oeffnen(const char* pfad, const char* name) {
  const Ladeergebnis ergebnis = datei_laden(pfad, arbeit);
  liga_da = ergebnis.geladen;
  elemente.reset();
  zeilen = Tabelle{};
  if (!ergebnis.geladen) return antworten(ergebnis.meldung + ": " + name + ": " + ergebnis.grund);
  geladen = arbeit;
  return antworten("");
}

// One view by its selections, given as JSON: {"ansicht": "einzel", "optionen":
// {"--kampf": "3", "--schnitt": ""}}. The answer is one line of JSON (the
// message on wrong use, else the controls above the table), then the rows in
// the TSV form of `rwk show`.
EMSCRIPTEN_KEEPALIVE const char* rwk_ansicht(const char* anfrage) {
  const nlohmann::json a = nlohmann::json::parse(anfrage, nullptr, false);
  if (!liga_da || a.is_discarded()) return antworten("{\"fehler\":\"Keine Ergebnisdatei geöffnet\"}\n");
  std::map<std::string, std::string> gegeben;
  const nlohmann::json optionen_gegeben = a.value("optionen", nlohmann::json::object());
  for (const auto& [option, wert] : optionen_gegeben.items())
    gegeben[option] = wert.is_string() ? wert.get<std::string>() : std::string();
  std::string fehler;
  AnsichtOptionen optionen;
  zeilen = Tabelle{};
  elemente = std::make_unique<SpeicherElemente>();
  arbeit = geladen;
  if (!ansicht_optionen_pruefen(a.value("ansicht", "tabellen"), gegeben, optionen, fehler) ||
      !ansicht_optionen_anwenden(optionen, *elemente, arbeit, fehler)) {
    elemente.reset();
    return antworten(json_text(nlohmann::json{{"fehler", fehler}}) + "\n");
  }
  gezeigt = optionen;
  std::string aus = json_text(bedienung(*elemente)) + "\n";
  zeilen.spalten = ansicht_spalten(optionen.ansicht, *elemente);
  tsv_kopf_anhaengen(aus, zeilen.spalten);
  ansicht_zeilen(optionen.ansicht, *elemente, arbeit, [&aus](const Tabelle::Zeile& zeile) {
    tsv_zeile_anhaengen(aus, zeile);
    zeilen.zeilen.push_back(zeile);
  });
  return antworten(std::move(aus));
}

// The course of the shooter or team in a row of the view shown last (the row
// and the column clicked, from 0), as an SVG document; empty where the row
// names neither.
EMSCRIPTEN_KEEPALIVE const char* rwk_verlauf(int zeile, int spalte) {
  if (!elemente || zeile < 0 || static_cast<std::size_t>(zeile) >= zeilen.zeilen.size()) return antworten("");
  const Tabelle::Zeile& z = zeilen.zeilen[static_cast<std::size_t>(zeile)];
  const Tab tab = gezeigt.ansicht;
  const Zeilenziel ziel = zeilenziel(tab, gezeigter_kampf(tab, *elemente), spalte, z.marke, z.zellen);
  const int d = aktuelle_disziplin(arbeit);
  if (d < 0) return antworten("");
  SvgLeinwand leinwand(4800, 6600, 600);
  if (ziel.schuetzen_nr > 0) {
    const SchuetzenVerlauf v = schuetzen_verlauf(arbeit, d, ziel.schuetzen_nr);
    if (!v.gefunden) return antworten("");
    verlauf_drucken(leinwand, arbeit, druckdatum_heute(), v);
    return antworten(leinwand.svg("Verlauf " + v.name));
  }
  if (ziel.mannschaft_name.empty()) return antworten("");
  const int32_t nr = mannschaft_nach_name(arbeit, d, ziel.mannschaft_name);
  const MannschaftsVerlauf v = mannschafts_verlauf(arbeit, d, nr);
  if (nr == 0 || !v.gefunden) return antworten("");
  verlauf_drucken(leinwand, arbeit, druckdatum_heute(), v);
  return antworten(leinwand.svg("Verlauf " + v.name));
}

// The printout of the view shown last as "Drucken" makes it, all rows, A4
// at 600 pixels per inch: a JSON array of SVG documents, one per page.
EMSCRIPTEN_KEEPALIVE const char* rwk_druck() {
  if (!elemente) return antworten("[]");
  const Tab tab = gezeigt.ansicht;
  const std::string titel = druckdialog_titel(tab, arbeit, elemente->elemente());
  SeitenSvg leinwand(4800, 6600, 600);
  GanzerBereich bereich;
  const DruckErgebnis ergebnis =
      druck_anzeige(tab, arbeit, elemente->elemente(), leinwand, bereich, druckdatum_heute());
  if (!ergebnis.gedruckt) return antworten("[]");
  return antworten(json_text(nlohmann::json(leinwand.seiten(titel))));
}

}  // extern "C"
