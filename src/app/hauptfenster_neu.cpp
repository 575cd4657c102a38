// "Was ist neu?": the comparison of each load with the league shown before,
// its marks in the lists and the status line, kept across restarts.
#include "app/hauptfenster.h"

#include <QDateTime>
#include <QLabel>
#include <cerrno>

#include "app/listenansicht.h"
#include "app/neu_dialog.h"
#include "data/text_feld.h"
#include "format/programmstart.h"
#include "vergleich/liga_stand.h"
#include "vergleich/liga_vergleich.h"
#include "views/disziplin.h"

namespace {
std::string jetzt_text() {
  return QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm").toStdString();
}

std::string liga_von(const TavWinDaten& daten) { return nach_utf8(feld_text(daten.kopfdaten.bezeichnung)); }
}  // namespace

// Marks of the last load survive a restart while they belong to the data read
// at start; every list asks them whether a row is new. The status line's note
// when the file of marks could not be used, else empty.
std::string TForm1::neu_marken_vom_start() {
  std::string hinweis;
  if (interndaten_geladen) {
    const Leseergebnis marken = neu_marken_laden(neu_marken_pfad(), neu_marken_);
    if (marken.ok() && neu_marken_.liga != liga_von(tav_win_daten)) neu_marken_ = NeuMarken{};
    if (!marken.ok() && !(marken.fehler == Lesefehler::nicht_zu_oeffnen && marken.systemfehler == ENOENT))
      hinweis = "Tavint.neu wird nicht verwendet (" + marken.grund() + ").";
  }
  for (const Tab tab : alle_tabs) {
    liste_der_seite(tab)->modell()->neu_pruefer_setzen(
        [this, tab](const std::vector<std::string>& zellen, int zeilenmarke) {
          return zeile_neu(neu_marken_, aktuelle_disziplin(tav_win_daten), tab, gezeigter_kampf(tab), zeilenmarke, zellen);
        });
    liste_der_seite(tab)->modell()->neu_pruefen(QString::fromStdString(neu_hinweis(neu_marken_)),
                                                !neu_marken_.ohne_zeilenmarken());
  }
  return hinweis;
}

void TForm1::neu_vergleichen(TavWinDaten& vorher) {
  TavWinDaten jetzt(tav_win_daten);
  auto vergleich = std::make_shared<const LigaVergleich>(ligen_vergleichen(liga_stand_erfassen(vorher), liga_stand_erfassen(jetzt)));
  neu_marken_ = neu_marken_aus(*vergleich, liga_von(jetzt), neu_marken_.geladen, jetzt_text());
  vergleich_ = vergleich;
  vergleich_leer_grund_ = liga_von(vorher).empty() && vorher.vereins_liste.empty()
                              ? "Vor dieser Liga war keine angezeigt: es gibt noch nichts zu vergleichen."
                          : !vergleich->gleiche_liga
                              ? "Eine andere Liga wurde geladen: mit der zuvor angezeigten ist nichts zu vergleichen."
                              : "Der geladene Stand gleicht dem zuvor angezeigten: nichts ist neu.";
  // The marks are a convenience: a file that cannot be written costs only them
  // after a restart. Only the instance that owns the folder writes them.
  if (!interndaten_gesperrt) neu_marken_schreiben(neu_marken_pfad(), neu_marken_);
  for (const Tab tab : alle_tabs)
    liste_der_seite(tab)->modell()->neu_pruefen(QString::fromStdString(neu_hinweis(neu_marken_)),
                                                !neu_marken_.ohne_zeilenmarken());
}

void TForm1::neu_marken_zeigen() {
  const int d = aktuelle_disziplin(tav_win_daten);
  if (d < 0) return;
  const std::string& zeile = neu_marken_.statuszeile[static_cast<std::size_t>(d)];
  if (!zeile.empty()) StatusPanel->setText(QString::fromStdString(zeile));
}

void TForm1::WasIstNeu1Click() {
  tagline_schreiben();
  NeuDialog dialog(this);
  dialog.ziel_setzen([this](int slot, const NeuZiel& ziel) { zur_zeile(slot, ziel); });
  dialog.zeigen(neu_marken_, vergleich_.get(), vergleich_leer_grund_);
}
