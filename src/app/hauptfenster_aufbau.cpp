// The main window's construction: its frame, menu and five tabs, laid out at
// the default size the lists and controls were placed for.
#include "app/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "app/bedienadapter.h"
#include "app/listenansicht.h"
#include "app/meldung.h"
#include "app/mitwachsen.h"
#include "app/schriften.h"
#include "app/vorlieben.h"
#include "format/programmstart.h"
#include "views/ansicht.h"

namespace {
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

  const std::string neu_hinweis_text = neu_marken_vom_start();
  for (const Tab tab : alle_tabs) zeilen_einrichten(tab);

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

  // The first check once the window is up; nothing of it is made while watching is off.
  if (Beobachten1->isChecked()) QTimer::singleShot(0, this, [this] { beobachter_bereitstellen().starten(); });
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
  Beobachten1 = Exit1->addAction("Automatisch nach neuen Ergebnissen sehen");
  Beobachten1->setObjectName("Beobachten1");
  Beobachten1->setCheckable(true);
  Beobachten1->setChecked(beobachten());
  Beobachten1->setStatusTip("Beim Start und alle 30 Minuten unter der Download-Adresse nach neuen Ergebnissen sehen");
  Speichernunter1 = Exit1->addAction("Speichern unter..");
  Speichernunter1->setObjectName("Speichernunter1");
  Exportieren1 = Exit1->addAction("Exportieren...");
  Exportieren1->setObjectName("Exportieren1");
  Exportieren1->setStatusTip("Webseiten, Tabellen und Daten der Liga schreiben");
  Veroeffentlichen1 = Exit1->addAction("Veröffentlichen...");
  Veroeffentlichen1->setObjectName("Veroeffentlichen1");
  Veroeffentlichen1->setStatusTip("Einen Export auf den Webspace des Vereins kopieren (nur Geändertes)");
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
  connect(Beobachten1, &QAction::toggled, this, &TForm1::Beobachten1Click);
  connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
  connect(Exportieren1, &QAction::triggered, this, &TForm1::Exportieren1Click);
  connect(Veroeffentlichen1, &QAction::triggered, this, &TForm1::Veroeffentlichen1Click);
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
