// Fuzzes what is built from a results file: every tab with its selection
// lists moved, every printout, the courses, and the comparison of two files.
// The input: a 4-byte little-endian length of the first file, 4 bytes that
// choose the discipline, the selections and the shooter, the first results
// file, then the second. Nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bedienung/speicher_elemente.h"
#include "format/byte_leser.h"
#include "data/einstellungen.h"
#include "format/ergebnisdatei.h"
#include "print/aufzeichnung.h"
#include "print/druck_anzeige.h"
#include "vergleich/liga_stand.h"
#include "vergleich/liga_vergleich.h"
#include "vergleich/vergleich_ausgabe.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/ansicht.h"

namespace {

// The range dialog answered with the whole range.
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

std::unique_ptr<TavWinDaten> laden(std::string_view bytes) {
  auto s = std::make_unique<TavWinDaten>();
  einstellungen_vorbelegen(*s);
  ByteLeser leser(bytes);
  if (ergebnisdatei_einlesen(leser, *s) != 1) return nullptr;
  return s;
}

// One entry of a selection list, chosen by the input, then its change handler.
void waehlen(Bedienelemente& b, TavWinDaten& d, SpeicherAuswahlliste& liste, unsigned wahl,
             void (*geaendert)(Bedienelemente&, TavWinDaten&)) {
  if (liste.anzahl() == 0) return;
  liste.item_index_setzen(static_cast<int>(wahl % static_cast<unsigned>(liste.anzahl())));
  geaendert(b, d);
}

// The views of one discipline, the selections chosen by `wahl`.
void alles_aufbauen(TavWinDaten& d, unsigned wahl) {
  SpeicherElemente e;
  Bedienelemente& b = e.elemente();
  spalten_einrichten(b);
  ansicht_aktualisieren(b, d);
  const Druckdatum datum{17, 12, 2026};
  if (d.kopfdaten.anz_disziplinen > 0) disziplin_waehlen(b, d, static_cast<int>(wahl % 3));
  waehlen(b, d, e.ComboBoxKampNrM, wahl >> 2, kampf_nr_m_geaendert);
  waehlen(b, d, e.ComboBoxKnrMa, wahl >> 5, knr_ma_geaendert);
  waehlen(b, d, e.ComboBoxMkl, wahl >> 8, mkl_geaendert);
  waehlen(b, d, e.ComboBoxKampNrE, wahl >> 11, kampf_nr_e_geaendert);
  waehlen(b, d, e.ComboBoxJKL, wahl >> 14, jkl_geaendert);
  waehlen(b, d, e.ComboBoxAnzErg, wahl >> 17, anz_erg_geaendert);
  waehlen(b, d, e.ComboBoxVereine, wahl >> 20, vereine_geaendert);
  waehlen(b, d, e.ComboBoxVrEa, wahl >> 23, vr_ea_geaendert);
  for (const Tab tab : alle_tabs) {
    GanzerBereich bereich;
    Aufzeichnung seite(4800, 6600);
    (void)druck_anzeige(tab, d, b, seite, bereich, datum);
    (void)druckdialog_titel(tab, d, b);
  }
  // The courses of a shooter and of the first team of the discipline.
  const int disziplin = d.kopfdaten.akt_disziplin;
  if (!d.schuetzen_liste.empty()) {
    Aufzeichnung seite(4800, 6600);
    const auto& schuetze = d.schuetzen_liste[(wahl >> 26) % d.schuetzen_liste.size()];
    verlauf_drucken(seite, d, datum, schuetzen_verlauf(d, disziplin, schuetze.schuetzen_nr));
  }
  const auto verlaeufe = mannschafts_verlaeufe(d, disziplin);
  if (!verlaeufe.empty()) {
    Aufzeichnung seite(4800, 6600);
    verlauf_drucken(seite, d, datum, verlaeufe.front());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  if (groesse < 8) return 0;
  const std::size_t laenge =
      (daten[0] | daten[1] << 8 | daten[2] << 16 | static_cast<std::size_t>(daten[3]) << 24) % (groesse - 7);
  const unsigned wahl = daten[4] | daten[5] << 8 | daten[6] << 16 | static_cast<unsigned>(daten[7]) << 24;
  const std::string_view alles(reinterpret_cast<const char*>(daten) + 8, groesse - 8);
  auto a = laden(alles.substr(0, laenge));
  auto b = laden(alles.substr(laenge));
  if (a) alles_aufbauen(*a, wahl);
  if (a && b) {
    const LigaVergleich vergleich = ligen_vergleichen(liga_stand_erfassen(*a), liga_stand_erfassen(*b));
    (void)vergleich_text(vergleich);
    (void)vergleich_json(vergleich);
    for (int slot = 0; slot < anzahl_disziplinen; ++slot) (void)vergleich_statuszeile(vergleich, slot);
  }
  return 0;
}
