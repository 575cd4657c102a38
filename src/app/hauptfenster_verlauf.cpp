// The main window's ways to a course: the menu "Ansicht", Enter, a
// double-click and the context menu of a row.
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/hauptfenster.h"
#include "app/bedienadapter.h"
#include "app/listenansicht.h"
#include "app/verlauf_dialog.h"
#include "data/tav_win_daten.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"
#include "views/ansicht.h"
#include "views/disziplin.h"

namespace {
const char* const hinweis_schuetze = "Verlauf des gewählten Schützen (Enter, Doppelklick)";
const char* const hinweis_mannschaft = "Verlauf der gewählten Mannschaft (Enter, Doppelklick)";
const char* const ohne_schuetze = "Die gewählte Zeile nennt keinen Schützen";
const char* const ohne_mannschaft = "Die gewählte Zeile nennt keine Mannschaft";
const char* const ohne_zeile = "Erst eine Zeile einer Liste wählen";
}  // namespace

// WasIstNeu1 is only added here, not created, so it must exist before this runs. The last call
// gives both course actions their first enabled state and hint.
void TForm1::ansicht_menue_aufbauen(QMenuBar* leiste) {
  Ansicht1 = leiste->addMenu("&Ansicht");
  Ansicht1->setObjectName("Ansicht1");
  Ansicht1->menuAction()->setStatusTip("Verlauf und Neuigkeiten ansehen");
  VerlaufSchuetze1 = Ansicht1->addAction("Verlauf des Schützen...");
  VerlaufSchuetze1->setObjectName("VerlaufSchuetze1");
  VerlaufMannschaft1 = Ansicht1->addAction("Verlauf der Mannschaft...");
  VerlaufMannschaft1->setObjectName("VerlaufMannschaft1");
  Ansicht1->addSeparator();
  Ansicht1->addAction(WasIstNeu1);
  // Disabled items still say why on the status bar and as a tooltip.
  Ansicht1->setToolTipsVisible(true);

  // A change of the selected row does not touch the actions by itself, so their state is worked
  // out afresh each time the menu opens.
  connect(Ansicht1, &QMenu::aboutToShow, this, &TForm1::verlauf_aktionen_pruefen);
  connect(Ansicht1, &QMenu::hovered, this, [this](QAction* a) { hint_setzen(a->statusTip()); });
  connect(VerlaufSchuetze1, &QAction::triggered, this, [this] { gewaehlten_verlauf_oeffnen(Verlaufswahl::schuetze); });
  connect(VerlaufMannschaft1, &QAction::triggered, this,
          [this] { gewaehlten_verlauf_oeffnen(Verlaufswahl::mannschaft); });
  verlauf_aktionen_pruefen();
}

// Call this once per tab: the connections go to lambdas, which Qt cannot recognise as duplicates,
// and a second call would open two dialogs one after the other for a double-click.
void TForm1::zeilen_einrichten(Tab tab) {
  Listenansicht* liste = liste_der_seite(tab);
  connect(liste, &QAbstractItemView::doubleClicked, this,
          [this, tab](const QModelIndex& index) { zeile_doppelklick(tab, index.row(), index.column()); });
  liste->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(liste, &QWidget::customContextMenuRequested, this, [this, tab](const QPoint& stelle) { zeilen_menue(tab, stelle); });
  // Key presses of the list go through the window's event filter first; zeilen_taste then tells by
  // the object which tab they belong to.
  liste->installEventFilter(this);
}

// Enter and Space on a list open the course of the row, as a double-click does.
bool TForm1::zeilen_taste(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress) return false;
  // The cast holds only because other event types have returned above.
  const int taste = static_cast<QKeyEvent*>(ereignis)->key();
  if (taste != Qt::Key_Return && taste != Qt::Key_Enter && taste != Qt::Key_Space) return false;
  for (const Tab tab : alle_tabs) {
    Listenansicht* liste = liste_der_seite(tab);
    if (objekt != liste) continue;
    const QModelIndex index = liste->currentIndex();
    if (index.isValid()) verlauf_oeffnen(tab, index.row(), index.column(), Verlaufswahl::wie_zeile);
    // The key counts as handled even when no row is current, so the list does not act on it
    // itself.
    return true;
  }
  return false;
}

void TForm1::zeilen_menue(Tab tab, const QPoint& stelle) {
  Listenansicht* liste = liste_der_seite(tab);
  const QModelIndex unter = liste->indexAt(stelle);
  // The row under the pointer becomes current first, because the actions and their check go by the
  // current index and not by the position clicked.
  if (unter.isValid()) liste->setCurrentIndex(unter);
  // This menu is a separate object without the aboutToShow connection of "Ansicht", so the state
  // is refreshed by hand.
  verlauf_aktionen_pruefen();
  QMenu menue(this);
  menue.setObjectName("Zeilenmenue");
  menue.setToolTipsVisible(true);
  // The menu borrows the actions of "Ansicht" without owning them; they outlive this local object,
  // and their triggered connections work here too.
  menue.addAction(VerlaufSchuetze1);
  menue.addAction(VerlaufMannschaft1);
  connect(&menue, &QMenu::hovered, this, [this](QAction* a) { hint_setzen(a->statusTip()); });
  // From the keyboard (the menu key) the position is the row's, not the pointer's.
  const QRect zeile = liste->visualRect(liste->currentIndex());
  // Where no row lies at the position, the menu opens at the lower left corner of the current row;
  // with no current row the rectangle is invalid and the position given is used.
  const QPoint ort = unter.isValid() || !zeile.isValid() ? stelle : zeile.bottomLeft();
  menue.exec(liste->viewport()->mapToGlobal(ort));
}

// Returns an empty target when no discipline is chosen or the row does not exist. The range check
// has to come first, since the model's zeilenmarke indexes without one.
Zeilenziel TForm1::ziel_der_zeile(Tab tab, int zeile, int spalte) const {
  ListenModell* modell = liste_der_seite(tab)->modell();
  if (aktuelle_disziplin(tav_win_daten) < 0 || zeile < 0 || zeile >= modell->rowCount()) return {};
  return zeilenziel(tab, gezeigter_kampf(tab), spalte, modell->zeilenmarke(zeile), modell->zellen(zeile));
}

// Enables each course action by what the current row yields and sets its hint to match: how to
// open the course, that the row names nobody suitable, or that a row must be chosen first. With a
// shooter number of 12 and no team name, the first action is enabled and the second shows
// ohne_mannschaft.
void TForm1::verlauf_aktionen_pruefen() {
  Zeilenziel ziel;
  bool mit_zeile = false;
  if (const std::optional<Tab> tab = aktive_seite()) {
    const QModelIndex index = liste_der_seite(*tab)->currentIndex();
    mit_zeile = index.isValid();
    if (mit_zeile) ziel = ziel_der_zeile(*tab, index.row(), index.column());
  }
  const bool schuetze = ziel.schuetzen_nr > 0, mannschaft = !ziel.mannschaft_name.empty();
  VerlaufSchuetze1->setEnabled(schuetze);
  VerlaufMannschaft1->setEnabled(mannschaft);
  const QString s = schuetze ? hinweis_schuetze : mit_zeile ? ohne_schuetze : ohne_zeile;
  const QString m = mannschaft ? hinweis_mannschaft : mit_zeile ? ohne_mannschaft : ohne_zeile;
  VerlaufSchuetze1->setStatusTip(s);
  VerlaufSchuetze1->setToolTip(s);
  VerlaufMannschaft1->setStatusTip(m);
  VerlaufMannschaft1->setToolTip(m);
}

void TForm1::gewaehlten_verlauf_oeffnen(Verlaufswahl wahl) {
  const std::optional<Tab> tab = aktive_seite();
  if (!tab) return;
  const QModelIndex index = liste_der_seite(*tab)->currentIndex();
  if (index.isValid()) verlauf_oeffnen(*tab, index.row(), index.column(), wahl);
}

void TForm1::zeile_doppelklick(Tab tab, int zeile, int spalte) {
  verlauf_oeffnen(tab, zeile, spalte, Verlaufswahl::wie_zeile);
}

// Tries the shooter first and the team second, unless the choice rules one out. Returns true only
// after a dialog was shown and closed. A shooter whose course is not found ends the search; the
// team of the same row is not tried instead.
bool TForm1::verlauf_oeffnen(Tab tab, int zeile, int spalte, Verlaufswahl wahl) {
  const int d = aktuelle_disziplin(tav_win_daten);
  const Zeilenziel ziel = ziel_der_zeile(tab, zeile, spalte);
  if (ziel.schuetzen_nr > 0 && wahl != Verlaufswahl::mannschaft) {
    const SchuetzenVerlauf verlauf = schuetzen_verlauf(tav_win_daten, d, ziel.schuetzen_nr);
    if (!verlauf.gefunden) return false;
    // The print callback holds its own copy of the course, but takes the league data and the date
    // at the moment of printing.
    VerlaufDialog dialog(this, QString::fromStdString(verlauf.name),
                         [verlauf](Leinwand& l) { verlauf_drucken(l, tav_win_daten, druckdatum_heute(), verlauf); });
    dialog.statuszeile_setzen([this](const QString& text) { statuszeile_setzen(text); });
    dialog.exec();
    return true;
  }
  if (!ziel.mannschaft_name.empty() && wahl != Verlaufswahl::schuetze) {
    const int32_t nr = mannschaft_nach_name(tav_win_daten, d, ziel.mannschaft_name);
    // The number 0 stands for a name that the discipline does not have.
    if (nr == 0) return false;
    const MannschaftsVerlauf verlauf = mannschafts_verlauf(tav_win_daten, d, nr);
    if (!verlauf.gefunden) return false;
    VerlaufDialog dialog(this, QString::fromStdString(verlauf.name),
                         [verlauf](Leinwand& l) { verlauf_drucken(l, tav_win_daten, druckdatum_heute(), verlauf); });
    dialog.statuszeile_setzen([this](const QString& text) { statuszeile_setzen(text); });
    dialog.exec();
    return true;
  }
  return false;
}

// Brings the window to the row a piece of news refers to: discipline, page, round, then the row
// itself. The round is set before the search because each row is resolved with the round shown. If
// no row fits, the page and round stay switched and the selection is left alone.
void TForm1::zur_zeile(int slot, const NeuZiel& ziel) {
  // The discipline first: choosing it rebuilds the tabs.
  if (aktuelle_disziplin(tav_win_daten) != slot)
    for (QAction* a : Disziplin1->actions())
      if (a->data().toInt() == slot) {
        DiszClick(a);
        break;
      }
  PageControl1->setCurrentIndex(tab_index(ziel.tab));
  if (ziel.tab == Tab::mannschaftsergebnisse) ComboBoxKampNrM->setCurrentIndex(ziel.kampf);
  if (ziel.tab == Tab::einzelergebnisse) ComboBoxKampNrE->setCurrentIndex(ziel.kampf);
  Listenansicht* liste = liste_der_seite(ziel.tab);
  ListenModell* modell = liste->modell();
  // Each row is tried with column 0 and then column 4, as its target can depend on the column. A
  // match found through column 4 makes that cell current, so Enter there resolves to the same
  // target.
  for (int z = 0; z < modell->rowCount(); ++z)
    for (const int spalte : {0, 4}) {
      const Zeilenziel zeile = ziel_der_zeile(ziel.tab, z, spalte);
      // A shooter number decides alone when there is one. The test for an empty team keeps a
      // target without a name from matching rows that name no team.
      const bool passt = ziel.schuetzen_nr > 0 ? zeile.schuetzen_nr == ziel.schuetzen_nr
                                               : !ziel.mannschaft.empty() && zeile.mannschaft_name == ziel.mannschaft;
      if (!passt) continue;
      liste->setCurrentIndex(modell->index(z, spalte == 4 ? 4 : 0));
      liste->scrollTo(liste->currentIndex(), QAbstractItemView::PositionAtCenter);
      // With the focus on the list, Enter can open the course at once.
      liste->setFocus();
      return;
    }
}
