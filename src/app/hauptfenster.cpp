#include "app/hauptfenster.h"

#include <cerrno>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app/bedienadapter.h"
#include "app/export_dialog.h"
#include "app/listenansicht.h"
#include "app/meldung.h"
#include "app/mitwachsen.h"
#include "app/vorlieben.h"
#include "app/neu_dialog.h"
#include "app/schriften.h"
#include "app/verlauf_dialog.h"
#include "data/ergebnisdatei.h"
#include "data/ergebnisdatei_schreiben.h"
#include "data/programmstart.h"
#include "data/text_feld.h"
#include "verlauf/liga_stand.h"
#include "verlauf/liga_vergleich.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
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

std::string jetzt_text() {
  return QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm").toStdString();
}

std::string liga_von(const TavWinDaten& daten) { return nach_utf8(feld_text(daten.kopfdaten.bezeichnung)); }

// The central area as laid out; the window's default and smallest size.
constexpr QSize flaeche_groesse(629, 453);
// Room between a list and its tab's frame, as the first tab has it.
constexpr int listenrand_unten = 5;
}  // namespace

TForm1::TForm1(QWidget* eltern) : QMainWindow(eltern) {
  setObjectName("Form1");
  browser_oeffnen_ = [](const QString& datei) { QDesktopServices::openUrl(QUrl::fromLocalFile(datei)); };
  setAcceptDrops(true);
  fenster_aufbauen();
  menue_aufbauen();
  seiten_aufbauen();

  titel_ = std::make_unique<Fenstertitel>(this);
  disziplinmenue_ = std::make_unique<DisziplinmenueQt>(Disziplin1, [this](QAction* a) { DiszClick(a); });
  bedienelemente_.Caption = titel_.get();
  bedienelemente_.StaticText3 = StaticText3;
  bedienelemente_.StaticText1 = StaticText1;
  bedienelemente_.Disziplin1 = disziplinmenue_.get();
  bedienelemente_.ListView1 = ListView1;
  bedienelemente_.ListView2 = ListView2;
  bedienelemente_.ListView3 = ListView3;
  bedienelemente_.ListView4 = ListView4;
  bedienelemente_.ListView5 = ListView5;
  bedienelemente_.ComboBoxKampNrM = ComboBoxKampNrM;
  bedienelemente_.ComboBoxKnrMa = ComboBoxKnrMa;
  bedienelemente_.ComboBoxMkl = ComboBoxMkl;
  bedienelemente_.ComboBoxKampNrE = ComboBoxKampNrE;
  bedienelemente_.ComboBoxJKL = ComboBoxJKL;
  bedienelemente_.ComboBoxAnzErg = ComboBoxAnzErg;
  bedienelemente_.ComboBoxVereine = ComboBoxVereine;
  bedienelemente_.ComboBoxVrEa = ComboBoxVrEa;
  spalten_einrichten(bedienelemente_);

  // Marks of the last load survive a restart while they belong to the data read at start.
  std::string neu_hinweis_text;
  if (interndaten_geladen) {
    const Leseergebnis marken = neu_marken_laden(neu_marken_pfad(), neu_marken_);
    if (marken.ok() && neu_marken_.liga != liga_von(tav_win_daten)) neu_marken_ = NeuMarken{};
    if (!marken.ok() && !(marken.fehler == Lesefehler::nicht_zu_oeffnen && marken.systemfehler == ENOENT))
      neu_hinweis_text = "Tavint.neu wird nicht verwendet (" + marken.grund() + ").";
  }
  for (const Tab tab : alle_tabs) {
    liste_der_seite(tab)->modell()->neu_pruefer_setzen(
        [this, tab](const std::vector<std::string>& zellen, int zeilenmarke) {
          return zeile_neu(neu_marken_, aktuelle_disziplin(tav_win_daten), tab, gezeigter_kampf(tab), zeilenmarke, zellen);
        });
    liste_der_seite(tab)->modell()->neu_pruefen(QString::fromStdString(neu_hinweis(neu_marken_)),
                                                !neu_marken_.ohne_zeilenmarken());
    zeilen_einrichten(tab);
  }

  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::seite_vorn);

  // Without a state file there is nothing worth printing yet; the page
  // "Vereine" stays in front.
  if (!interndaten_geladen) {
    Drucken1->setEnabled(false);
  } else {
    PageControl1->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
  }
  ansicht_aktualisieren_qt();

  // Once, at start: what became of a damaged or foreign state file.
  const std::string hinweis = interndaten_hinweis();
  if (!hinweis.empty() || !neu_hinweis_text.empty())
    StatusPanel->setText(QString::fromStdString(hinweis.empty() ? neu_hinweis_text : hinweis));
  // Said once the window is up, so that the box has it as its parent.
  if (interndaten_gesperrt)
    QTimer::singleShot(0, this, [this] {
      hinweis_melden(this, "Das Verzeichnis " + QFile::decodeName(startverzeichnis.c_str()) +
                               " wird schon von einem anderen Fenster dieses Programms benutzt.\n"
                               "Daten und Einstellungen dieses Fensters werden beim Beenden nicht gespeichert.");
    });

  // Where the user left it; centred on the screen at the first start.
  adjustSize();
  if (!restoreGeometry(fensterlage())) {
    if (QScreen* bildschirm = screen())
      move(bildschirm->availableGeometry().center() - rect().center());
  }

  qApp->installEventFilter(this);
}

TForm1::~TForm1() { qApp->removeEventFilter(this); }

void TForm1::fenster_aufbauen() {
  setWindowTitle("Rundenwettkampf-Ergebnisse");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

  // The layout's size is the default and the smallest; a larger window
  // gives its extra room to the contact line and the lists.
  auto* flaeche = new QWidget(this);
  flaeche->setObjectName("Flaeche");
  flaeche->setMinimumSize(flaeche_groesse);
  flaeche->resize(flaeche_groesse);
  setCentralWidget(flaeche);

  Wettkampfleiter = new QGroupBox("Wettkampfleiter", flaeche);
  Wettkampfleiter->setObjectName("Wettkampfleiter");
  Wettkampfleiter->setGeometry(5, 4, 620, 40);

  StaticText3 = new Textfeld("StaticText3", flaeche);
  StaticText3->setGeometry(14, 20, 601, 22);
  StaticText3->setAlignment(Qt::AlignCenter);
  StaticText3->setFont(schrift_kontaktzeile());
  StaticText3->setCursor(Qt::ArrowCursor);
  StaticText3->setStatusTip("Adresse des Wettkampfleiters");
  StaticText3->setToolTip("Adresse des Wettkampfleiters");
  StaticText3->setAccessibleName("Wettkampfleiter");
  StaticText3->raise();

  PageControl1 = new QTabWidget(flaeche);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(5, 48, 620, 405);
  PageControl1->setUsesScrollButtons(false);
  PageControl1->setElideMode(Qt::ElideNone);

  auto* wachsen = new Mitwachsen(flaeche, flaeche_groesse);
  wachsen->in_der_breite(Wettkampfleiter);
  wachsen->in_der_breite(StaticText3);
  wachsen->in_breite_und_hoehe(PageControl1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(19);
  StatusPanel = new QLabel(tagline_start, StatusBar1);
  StatusPanel->setObjectName("StatusPanel");
  StatusPanel->setAlignment(Qt::AlignCenter);
  StatusPanel->setFrameShape(QFrame::Panel);
  StatusPanel->setFrameShadow(QFrame::Sunken);
  StatusBar1->addWidget(StatusPanel, 1);
  setStatusBar(StatusBar1);
}

void TForm1::menue_aufbauen() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");

  Exit1 = MainMenu1->addMenu("&Datei");
  Exit1->setObjectName("Exit1");
  ffnen1 = Exit1->addAction("Öffnen");
  ffnen1->setObjectName("ffnen1");
  ffnen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Download2 = Exit1->addAction("Download");
  Download2->setObjectName("Download2");
  Download2->setShortcut(QKeySequence(Qt::Key_F2));
  Download2->setShortcutContext(Qt::WindowShortcut);
  Speichernunter1 = Exit1->addAction("Speichern unter..");
  Speichernunter1->setObjectName("Speichernunter1");
  Exportieren1 = Exit1->addAction("Exportieren...");
  Exportieren1->setObjectName("Exportieren1");
  Exportieren1->setStatusTip("Webseiten, Tabellen und Daten der Liga schreiben");
  Speichernunter1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  WasIstNeu1 = Exit1->addAction("Was ist neu?");
  WasIstNeu1->setObjectName("WasIstNeu1");
  WasIstNeu1->setStatusTip("Was seit dem zuvor angezeigten Stand neu ist");
  N1 = Exit1->addSeparator();
  Beenden1 = Exit1->addAction("Beenden");
  Beenden1->setObjectName("Beenden1");
  Beenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  Disziplin1 = MainMenu1->addMenu("Disziplin");
  Disziplin1->setObjectName("Disziplin1");
  Disziplin1->menuAction()->setStatusTip("Disziplin wählen");
  ansicht_menue_aufbauen(MainMenu1);

  Drucken1 = MainMenu1->addAction("&Drucken");
  Drucken1->setObjectName("Drucken1");
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Drucken1->setStatusTip("angezeigte Daten drucken");
  Einstellungen2 = MainMenu1->addAction("Einstellungen");
  Einstellungen2->setObjectName("Einstellungen2");
  Info1 = MainMenu1->addAction("Info");
  Info1->setObjectName("Info1");
  Info1->setStatusTip("Programminfo");

  // The shortcuts must work while the menu is closed, so the actions also live on the window.
  for (QAction* a : {ffnen1, Download2, Speichernunter1, Beenden1, Drucken1}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }

  connect(Exit1, &QMenu::aboutToShow, this, &TForm1::Exit1Click);
  connect(ffnen1, &QAction::triggered, this, &TForm1::ffnen1Click);
  connect(Download2, &QAction::triggered, this, &TForm1::Download2Click);
  connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
  connect(Exportieren1, &QAction::triggered, this, &TForm1::Exportieren1Click);
  connect(Beenden1, &QAction::triggered, this, &TForm1::Beenden1Click);
  connect(Drucken1, &QAction::triggered, this, &TForm1::Drucken1Click);
  connect(Einstellungen2, &QAction::triggered, this, &TForm1::Einstellungen2Click);
  connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);
  connect(WasIstNeu1, &QAction::triggered, this, &TForm1::WasIstNeu1Click);

  // Highlighted menu items show their hint, as controls under the mouse do.
  connect(MainMenu1, &QMenuBar::hovered, this, [this](QAction* a) { hint_setzen(a->statusTip()); });
  for (QMenu* m : {Exit1, Disziplin1})
    connect(m, &QMenu::hovered, this, [this](QAction* a) { hint_setzen(a->statusTip()); });
}

void TForm1::seiten_aufbauen() {
  auto seite = [this](const char* name, const char* titel) {
    auto* s = new QWidget;
    s->setObjectName(name);
    s->setAccessibleName(titel);
    PageControl1->addTab(s, titel);
    return s;
  };
  auto auswahl = [](const char* name, int zeilen, QWidget* s, int x, int y, int breite,
                    const char* hint) {
    auto* c = new Auswahlfeld(name, zeilen, s);
    c->setGeometry(x, y, breite, 21);
    c->setStatusTip(hint);
    c->setToolTip(hint);
    c->setAccessibleName(hint);
    return c;
  };
  auto liste = [this](const char* name, Zeilenmalerei malerei, bool gitter, QWidget* s, int x, int y,
                  int b, int h, const char* hint) {
    auto* l = new Listenansicht(name, malerei, gitter, s);
    l->setGeometry(x, y, b, h);
    // The list grows with the window and keeps a margin below it on its tab.
    (new Mitwachsen(s, PageControl1, PageControl1->size()))->mit_rand_unten(l, listenrand_unten);
    l->setStatusTip(hint);
    l->setAccessibleName(s->accessibleName());  // screen readers name a list by its tab
    return l;
  };
  const char* wk_hint = "Wettkampfnummer oder sortierte Ausgabe wählen";

  QWidget* TabSheet2 = seite("TabSheet2", "Mannschaftstabellen");
  ListView1 = liste("ListView1", Zeilenmalerei::Trennzeilen, true, TabSheet2, 16, 5, 577, 370,
                    "Mannschaftstabellen");

  QWidget* TabSheet3 = seite("TabSheet3", "Mannschaftsergebnisse");
  ComboBoxKampNrM = auswahl("ComboBoxKampNrM", 11, TabSheet3, 9, 5, 210, wk_hint);
  ListView2 = liste("ListView2", Zeilenmalerei::Trennzeilen, true, TabSheet3, 9, 35, 593, 345,
                    "Mannschaftsergebnisse");

  QWidget* TabSheet4 = seite("TabSheet4", "Mannschaftsaufstellungen");
  ComboBoxKnrMa = auswahl("ComboBoxKnrMa", 10, TabSheet4, 9, 5, 209, "Wettkampfnummer wählen");
  ComboBoxMkl = auswahl("ComboBoxMkl", 20, TabSheet4, 240, 5, 113, "Mannschaftsklasse");
  ListView5 = liste("ListView5", Zeilenmalerei::Begegnungen, false, TabSheet4, 9, 35, 593, 345,
                    "Mannschaftsaufstellungen");

  QWidget* TabSheet5 = seite("TabSheet5", "Einzelergebnisse");
  ComboBoxKampNrE = auswahl("ComboBoxKampNrE", 11, TabSheet5, 9, 5, 201, wk_hint);
  ComboBoxJKL = auswahl("ComboBoxJKL", 20, TabSheet5, 216, 5, 129, "Jahrgangsklasse");
  StaticText1 = new Textfeld("StaticText1", TabSheet5);
  StaticText1->setGeometry(435, 9, 130, 17);
  StaticText1->setText("Mindestanzahl Ergebnisse:");
  ComboBoxAnzErg = auswahl("ComboBoxAnzErg", 10, TabSheet5, 562, 5, 41, "Mindestanzahl Ergebnisse");
  StaticText1->setBuddy(ComboBoxAnzErg);
  ListView3 = liste("ListView3", Zeilenmalerei::Trennzeilen, true, TabSheet5, 9, 35, 595, 345,
                    "Einzelergebnisse");

  QWidget* TabSheet6 = seite("TabSheet6", "Vereine");
  ComboBoxVereine = auswahl("ComboBoxVereine", 23, TabSheet6, 5, 5, 190, "Verein");
  ComboBoxVrEa = auswahl("ComboBoxVrEa", 8, TabSheet6, 277, 5, 329, "Filterung auswählen");
  ListView4 = liste("ListView4", Zeilenmalerei::Trennzeilen, true, TabSheet6, 5, 35, 602, 345,
                    "Ergebnisse der Schützen des gewählten Vereins");

  PageControl1->setCurrentIndex(tab_index(Tab::vereine));

  auto bei_wahl = [this](Auswahlfeld* c, void (TForm1::*handler)()) {
    connect(c, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
  };
  bei_wahl(ComboBoxKampNrM, &TForm1::ComboBoxKampNrMChange);
  bei_wahl(ComboBoxKnrMa, &TForm1::ComboBoxKnrMaChange);
  bei_wahl(ComboBoxMkl, &TForm1::ComboBoxMklChange);
  bei_wahl(ComboBoxKampNrE, &TForm1::ComboBoxKampNrEChange);
  bei_wahl(ComboBoxJKL, &TForm1::ComboBoxJKLChange);
  bei_wahl(ComboBoxAnzErg, &TForm1::ComboBoxAnzErgChange);
  bei_wahl(ComboBoxVereine, &TForm1::ComboBoxVereineChange);
  bei_wahl(ComboBoxVrEa, &TForm1::ComboBoxVrEaChange);

  // The client area below the menu is at least 629 x 472, the layout's size.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
}

// The save dialog lives with the window, so that it offers the name chosen
// last. It is made when first needed: making one starts a thread that lists
// the current folder, which a start should not wait for.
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
    TavWinDaten vorher = tav_win_daten;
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
  ohne_zeilen_.fill(false);  // the refresh below builds the tab in front from the new file
  PageControl1->setCurrentIndex(tab_index(Tab::mannschaftstabellen));
  Drucken1->setEnabled(true);
  if (download_vorher_) neu_vergleichen(*download_vorher_);
  ansicht_aktualisieren_qt();
  neu_marken_zeigen();
}

void TForm1::Speichernunter1Click() {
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
    ergebnis = liga_exportieren(dateipfad(ordner), export_dialog_->optionen(), [this](int erledigt, int gesamt) {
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
  FormClose();
  ereignis->accept();  // closing is never vetoed
}

// The state file goes back into the start directory; its outcome is not looked at.
void TForm1::FormClose() { programmende(); }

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

void TForm1::neu_vergleichen(TavWinDaten& vorher) {
  TavWinDaten jetzt = tav_win_daten;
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
