#include "app/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QUrl>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "app/bedienadapter.h"
#include "app/export_dialog.h"
#include "app/veroeffentlichen_dialog.h"
#include "app/listenansicht.h"
#include "app/meldung.h"
#include "app/vorlieben.h"
#include "app/verlauf_dialog.h"
#include "format/ergebnisdatei.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/programmstart.h"
#include "data/text_feld.h"
#include "views/ansicht.h"
#include "views/disziplin.h"

namespace {
// The hourglass while a file is read or written; the default cursor comes
// back when the scope ends, before any message is shown.
class Sanduhr {
 public:
  Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

std::string dateipfad(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

// Counts a command whose dialog Qt may not report as modal while it runs: a
// native file dialog, or the printer's own progress.
class MitDialog {
 public:
  explicit MitDialog(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
  ~MitDialog() { --zaehler_; }
  MitDialog(const MitDialog&) = delete;
  MitDialog& operator=(const MitDialog&) = delete;

 private:
  int& zaehler_;
};

}  // namespace

QFileDialog& TForm1::speicherdialog() {
  if (SaveDialog1 != nullptr) return *SaveDialog1;
  SaveDialog1 = new QFileDialog(this, "Ergebnisdatei Speichern");
  SaveDialog1->setObjectName("SaveDialog1");
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  SaveDialog1->setNameFilter("Ergebnisdaten (*.lgd)");
  SaveDialog1->setDefaultSuffix("lgd");
  SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, false);
  SaveDialog1->setDirectory(letzter_ordner(Ordnerart::speichern, QDir::currentPath()));
  return *SaveDialog1;
}

std::optional<Tab> TForm1::aktive_seite() const { return tab_aus_index(PageControl1->currentIndex()); }

bool TForm1::drucken_freigegeben() const { return Drucken1->isEnabled(); }

QString TForm1::statuszeile() const { return StatusPanel->text(); }

void TForm1::statuszeile_setzen(const QString& text) { StatusPanel->setText(text); }

void TForm1::tagline_schreiben() { StatusPanel->setText(tagline_text); }

void TForm1::hint_setzen(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  StatusPanel->setText(hint);
}

// A control without a hint of its own shows its parent's, up to the window.
QString TForm1::hint_von(QWidget* w) const {
  for (; w != nullptr && w != this; w = w->parentWidget()) {
    if (!w->statusTip().isEmpty()) return w->statusTip();
  }
  return {};
}

// The hint follows the mouse: each move over the window shows the hint of the
// control under the pointer. Dialogs opening or closing and the pointer
// leaving the window move nothing here, so the text written last stays.
bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (zeilen_taste(objekt, ereignis)) return true;
  if (objekt == static_cast<QObject*>(windowHandle()) && ereignis->type() == QEvent::MouseMove) {
    const QPoint stelle = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
    QWidget* w = childAt(stelle);
    if (auto* leiste = qobject_cast<QMenuBar*>(w)) {
      const QAction* a = leiste->actionAt(leiste->mapFrom(this, stelle));
      hint_setzen(a != nullptr ? a->statusTip() : QString());
    } else {
      hint_setzen(hint_von(w));
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

bool TForm1::event(QEvent* ereignis) {
  // Hints go to the status bar panel through hint_setzen, not as Qt's
  // temporary status messages, which would hide the panel.
  if (ereignis->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(ereignis);
}

// Only the tab in front is built with its rows; the others get theirs when
// they come in front (seite_vorn), which spares the start and every load the
// rows of four tabs nobody may look at.
void TForm1::ansicht_aktualisieren_qt() {
  const std::optional<Tab> vorn = aktive_seite();
  ansicht_aktualisieren(bedienelemente_, tav_win_daten, vorn);
  ohne_zeilen_merken(vorn);
  leerhinweis_setzen();
}

void TForm1::leerhinweis_setzen() {
  const bool ohne_liga = feld_text(tav_win_daten.kopfdaten.bezeichnung).empty() && tav_win_daten.vereins_liste.empty();
  const QString hilfe = ohne_liga ? leerhinweis_text : QString();
  for (const Tab tab : alle_tabs) liste_der_seite(tab)->leerhinweis_setzen(hilfe);
}

void TForm1::ohne_zeilen_merken(std::optional<Tab> vorn) {
  for (const Tab tab : alle_tabs) ohne_zeilen_[tab_index(tab)] = vorn && tab != *vorn;
}

void TForm1::seite_vorn(int index) {
  const std::optional<Tab> tab = tab_aus_index(index);
  if (!tab || !ohne_zeilen_[index]) return;
  ohne_zeilen_[index] = false;
  tab_anzeigen(bedienelemente_, tav_win_daten, *tab);
}

void TForm1::Exit1Click() { tagline_schreiben(); }

void TForm1::ffnen1Click() {
  tagline_schreiben();
  const MitDialog offen(befehl_mit_dialog_);
  // A new dialog each time: it starts with no name where a file was opened
  // last, at first in the start directory.
  QFileDialog OpenDialog1(this, "Ergebnisdatei öffnen",
                          letzter_ordner(Ordnerart::oeffnen, QFile::decodeName(startverzeichnis.c_str())));
  OpenDialog1.setObjectName("OpenDialog1");
  OpenDialog1.setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1.setFileMode(QFileDialog::ExistingFile);
  OpenDialog1.setNameFilter("Ergebnisdaten (*.lgd)");
  if (OpenDialog1.exec() != QDialog::Accepted || OpenDialog1.selectedFiles().isEmpty()) return;
  ordner_merken(Ordnerart::oeffnen, OpenDialog1.selectedFiles().front());
  datei_oeffnen(OpenDialog1.selectedFiles().front());
}

namespace {

// The one local file a drag carries; empty for several files or anything else.
QString gezogene_datei(const QMimeData* daten) {
  if (daten == nullptr || !daten->hasUrls() || daten->urls().size() != 1) return {};
  const QUrl url = daten->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* ereignis) {
  if (!gezogene_datei(ereignis->mimeData()).isEmpty()) ereignis->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* ereignis) {
  const QString pfad = gezogene_datei(ereignis->mimeData());
  if (pfad.isEmpty()) return;
  ereignis->acceptProposedAction();
  tagline_schreiben();
  // After the drop has ended, so that the message box does not run inside it.
  QTimer::singleShot(0, this, [this, pfad] { datei_oeffnen(pfad); });
}

void TForm1::datei_oeffnen(const QString& pfad) {
  Leseergebnis gelesen;
  {
    Sanduhr sanduhr;
    TavWinDaten vorher(tav_win_daten);
    gelesen = ergebnisdatei_laden(dateipfad(pfad), tav_win_daten, Schreibschutz::aufheben);
    if (gelesen.ok()) {
      ohne_zeilen_.fill(false);  // the refresh below builds the tab in front from the new file
      PageControl1->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
      Drucken1->setEnabled(true);
      neu_vergleichen(vorher);
      ansicht_aktualisieren_qt();
      neu_marken_zeigen();
    }
  }
  if (!gelesen.ok())
    fehler_melden(this, "Fehler beim Einlesen der Datei", meldung_detail(pfad, gelesen.grund()));
}

void TForm1::Download2Click() {
  tagline_schreiben();
  if (!download_zeigen_) return;
  download_vorher_ = std::make_unique<TavWinDaten>(tav_win_daten);
  const DownloadAusgang ausgang = download_zeigen_();
  download_auswerten(ausgang.ergebnis, ausgang.grund);
  download_vorher_.reset();
}

void TForm1::download_auswerten(DownloadErgebnis ergebnis, const QString& grund) {
  if (ergebnis == DownloadErgebnis::abgebrochen) return;  // the dialog has said what there was to say
  if (ergebnis == DownloadErgebnis::fehlerhaft) {
    fehler_melden(this, "Fehlerhafte Datei!", grund);
    return;
  }
  hinweis_melden(this, "Download erfolgreich beendet !\n\rDie Verbindung zum Internet kann jetzt "
                       "getrennt werden.       ");
  geladenes_zeigen();
}

void TForm1::geladenes_zeigen() {
  ohne_zeilen_.fill(false);  // the refresh below builds the tab in front from the new file
  PageControl1->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
  Drucken1->setEnabled(true);
  if (download_vorher_) neu_vergleichen(*download_vorher_);
  ansicht_aktualisieren_qt();
  neu_marken_zeigen();
}

void TForm1::Speichernunter1Click() {
  const MitDialog offen(befehl_mit_dialog_);
  // The dialog offers the name chosen last; it starts where the user left it.
  QFileDialog& dialog = speicherdialog();
  if (!letzter_speichername_.isEmpty()) dialog.selectFile(letzter_speichername_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  letzter_speichername_ = dialog.selectedFiles().front();
  ordner_merken(Ordnerart::speichern, letzter_speichername_);

  bool geschrieben = false;
  std::string grund;
  {
    Sanduhr sanduhr;
    geschrieben = ergebnisdatei_schreiben(dateipfad(letzter_speichername_), tav_win_daten, &grund) != 0;
  }
  if (!geschrieben)
    fehler_melden(this, "Fehler beim Schreiben der Datei", meldung_detail(letzter_speichername_, grund));
}

void TForm1::Exportieren1Click() {
  if (export_dialog_ == nullptr) {
    export_dialog_ = new ExportDialog(this);
    export_dialog_->ordner_setzen(
        letzter_ordner(Ordnerart::exportieren, QDir(QString::fromStdString(startverzeichnis)).filePath("webseite")));
  }
  if (export_dialog_->exec() != QDialog::Accepted) return;
  const QString ordner = QDir::cleanPath(export_dialog_->ordner());

  // Progress goes to the status bar; painting it directly, not running the
  // event loop, keeps the user from changing the league while it is written.
  const QString vorher = StatusPanel->text();
  ExportErgebnis ergebnis;
  {
    Sanduhr sanduhr;
    ergebnis = liga_exportieren(tav_win_daten, dateipfad(ordner), export_dialog_->optionen(), [this](int erledigt, int gesamt) {
      StatusPanel->setText(QString("Export: %1 von %2").arg(erledigt).arg(gesamt));
      StatusPanel->repaint();
    });
  }
  StatusPanel->setText(vorher);
  if (ergebnis.status != ExportStatus::fertig) {
    fehler_melden(this, QString::fromStdString(ergebnis.meldung));
    return;
  }
  ordner_merken(Ordnerart::exportieren, ordner);
  QString text = QString("Die Liga wurde nach %1 exportiert (%2 Seiten).").arg(QDir::toNativeSeparators(ordner)).arg(ergebnis.seiten);
  if (!ergebnis.meldung.empty()) text += "\n\n" + QString::fromStdString(ergebnis.meldung).trimmed();
  if (frage_stellen(this, text + "\n\nindex.html im Browser öffnen?"))
    browser_oeffnen_(QDir(ordner).filePath("index.html"));
}

void TForm1::Veroeffentlichen1Click() {
  if (veroeffentlichen_dialog_ == nullptr) {
    veroeffentlichen_dialog_ = new VeroeffentlichenDialog(this);
    veroeffentlichen_dialog_->ordner_setzen(
        letzter_ordner(Ordnerart::exportieren, QDir(QString::fromStdString(startverzeichnis)).filePath("webseite")));
    veroeffentlichen_dialog_->ziel_setzen(veroeffentlichungsziel());
    connect(veroeffentlichen_dialog_, &VeroeffentlichenDialog::beendet, this, [this](bool erfolg) {
      if (erfolg) veroeffentlichungsziel_merken(veroeffentlichen_dialog_->ziel());
      statuszeile_setzen(veroeffentlichen_dialog_->stand().section('\n', 0, 0));
    });
  }
  veroeffentlichen_dialog_->exec();
}

void TForm1::Beenden1Click() { close(); }

void TForm1::DiszClick(QAction* geklickt) {
  for (QAction* a : Disziplin1->actions()) a->setChecked(false);
  geklickt->setChecked(true);
  // The refresh replaces the menu's items, the clicked one included: it is
  // not touched after this line.
  const std::optional<Tab> vorn = aktive_seite();
  disziplin_waehlen(bedienelemente_, tav_win_daten, geklickt->data().toInt(), vorn);
  ohne_zeilen_merken(vorn);
}

void TForm1::Drucken1Click() {
  const MitDialog offen(befehl_mit_dialog_);
  if (drucken_) drucken_();
}

void TForm1::Einstellungen2Click() {
  tagline_schreiben();
  if (einstellungen_dialog_) einstellungen_dialog_().exec();
}

void TForm1::Info1Click() {
  tagline_schreiben();
  if (info_dialog_) info_dialog_().exec();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
  fensterlage_merken(saveGeometry());
  // Nothing a check brings after this point would reach the state file.
  if (beobachter_ != nullptr) beobachter_->anhalten();
  FormClose();
  ereignis->accept();  // closing is never vetoed
}

// The state file goes back into the start directory; its outcome is not looked at.
void TForm1::FormClose() { programmende(tav_win_daten); }

TavWinDaten& TForm1::liga() { return tav_win_daten; }

void TForm1::ComboBoxKampNrMChange() { kampf_nr_m_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxKnrMaChange() { knr_ma_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxMklChange() { mkl_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxKampNrEChange() { kampf_nr_e_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxJKLChange() { jkl_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxAnzErgChange() { anz_erg_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxVereineChange() { vereine_geaendert(bedienelemente_, tav_win_daten); }
void TForm1::ComboBoxVrEaChange() { vr_ea_geaendert(bedienelemente_, tav_win_daten); }

Listenansicht* TForm1::liste_der_seite(Tab tab) const {
  switch (tab) {
    case Tab::mannschaftstabellen: return ListView1;
    case Tab::mannschaftsergebnisse: return ListView2;
    case Tab::mannschaftsaufstellungen: return ListView5;
    case Tab::einzelergebnisse: return ListView3;
    case Tab::vereine: break;
  }
  return ListView4;
}

int TForm1::gezeigter_kampf(Tab tab) const {
  switch (tab) {
    case Tab::mannschaftsergebnisse: return std::max(ComboBoxKampNrM->item_index(), 0);
    case Tab::mannschaftsaufstellungen: return ComboBoxKnrMa->item_index() + 1;
    case Tab::einzelergebnisse: return std::max(ComboBoxKampNrE->item_index(), 0);
    case Tab::mannschaftstabellen:
    case Tab::vereine: break;
  }
  return 0;
}
