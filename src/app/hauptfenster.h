#pragma once
// TForm1: the main window. Contact line, five result tabs, main menu and a
// one-panel status bar; every menu command of the program starts here.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "bedienung/bedienelemente.h"
#include "app/beobachter.h"
#include "net/download_schritte.h"
#include "vergleich/neu_gliederung.h"
#include "vergleich/neu_marken.h"
#include "views/tab.h"

class QAction;
class QDialog;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class Auswahlfeld;
class Beobachter;
class Benachrichtigung;
class DisziplinmenueQt;
class ExportDialog;
class VeroeffentlichenDialog;
class Fenstertitel;
class Listenansicht;
class Textfeld;
struct TavWinDaten;

// The four-dot tagline written into the status bar, and the five-dot text it
// shows from creation on.
inline constexpr const char* tagline_text = "....eine Software für den Schießsport von Velmora";
inline constexpr const char* tagline_start = ".....eine Software für den Schießsport von Velmora";

// What the download dialog came to, and why when the file was refused.
struct DownloadAusgang {
  DownloadAusgang(DownloadErgebnis e, QString g = {}) : ergebnis(e), grund(std::move(g)) {}  // NOLINT: a bare result converts
  DownloadErgebnis ergebnis;
  QString grund;
};

// What the empty lists say while no league is loaded.
inline constexpr const char* leerhinweis_text = "Liga öffnen: Strg+O, herunterladen: F2";

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* eltern = nullptr);
  ~TForm1() override;

  // The controls the views fill and the print command reads.
  Bedienelemente& bedienelemente() { return bedienelemente_; }
  // The league the window shows and loads into: the program-wide store.
  TavWinDaten& liga();
  // The tab shown; none when PageControl1 shows no page.
  std::optional<Tab> aktive_seite() const;
  bool drucken_freigegeben() const;
  // A note in the status bar; it stays until the pointer shows another hint.
  void statuszeile_setzen(const QString& text);

  // The dialogs are created after the main window, when first shown;
  // start-up hands over how to get them.
  void einstellungen_dialog_setzen(std::function<QDialog&()> dialog) { einstellungen_dialog_ = std::move(dialog); }
  void info_dialog_setzen(std::function<QDialog&()> dialog) { info_dialog_ = std::move(dialog); }
  // Shows the download dialog modally and returns what the download came to.
  void download_dialog_setzen(std::function<DownloadAusgang()> zeigen) { download_zeigen_ = std::move(zeigen); }
  // Runs the print command for the page shown.
  void druckbefehl_setzen(std::function<void()> drucken) { drucken_ = std::move(drucken); }
  // How an exported index.html is opened; the system's browser unless a test says otherwise.
  void browser_setzen(std::function<void(const QString& datei)> oeffnen) { browser_oeffnen_ = std::move(oeffnen); }

  // The menu commands, as the menu runs them.
  void Exit1Click();
  void ffnen1Click();
  void Download2Click();
  void Speichernunter1Click();
  void Exportieren1Click();
  void Veroeffentlichen1Click();  // "Veröffentlichen..."
  void Beenden1Click();
  void DiszClick(QAction* geklickt);
  void Drucken1Click();
  void Einstellungen2Click();
  void Info1Click();
  void WasIstNeu1Click();  // "Was ist neu?"
  void Beobachten1Click(bool an);  // "Automatisch nach neuen Ergebnissen sehen"

  // The watcher of the download address; none while watching was never on in this run.
  Beobachter* beobachter() const { return beobachter_; }
  // A dialog is open, a menu is down or a print runs: the watcher waits for it.
  bool beschaeftigt() const;

  // What is new since the data shown before the last load.
  const NeuMarken& neu_marken() const { return neu_marken_; }
  // A double-click on a row of the tab opens its course.
  void zeile_doppelklick(Tab tab, int zeile, int spalte);
  // Which course: what the row names (a shooter before a team), or only one kind.
  enum class Verlaufswahl { wie_zeile, schuetze, mannschaft };
  // Opens the course of a row modally; false when the row names no such course.
  bool verlauf_oeffnen(Tab tab, int zeile, int spalte, Verlaufswahl wahl);

  // "Öffnen" after its dialog: reads the file, then page, "&Drucken" and the
  // full refresh, or the error message. The command line and a file dropped
  // on the window open files this way too.
  void datei_oeffnen(const QString& pfad);

  // What follows the download dialog, by its result code; `grund` says why a
  // file was refused.
  void download_auswerten(DownloadErgebnis ergebnis, const QString& grund = {});

  // The status bar panel's text.
  QString statuszeile() const;
  // "Neue Ergebnisse: Kreisliga Wiesental, Wettkampf Nr. 4"
  static QString neue_ergebnisse_text(const TavWinDaten& liga);

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void dragEnterEvent(QDragEnterEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;

 private:
  void fenster_aufbauen();
  void menue_aufbauen();
  // "&Ansicht" and the ways to a course (hauptfenster_verlauf.cpp).
  void ansicht_menue_aufbauen(QMenuBar* leiste);
  void zeilen_einrichten(Tab tab);
  bool zeilen_taste(QObject* objekt, QEvent* ereignis);
  void zeilen_menue(Tab tab, const QPoint& stelle);
  Zeilenziel ziel_der_zeile(Tab tab, int zeile, int spalte) const;
  // Enables the course items for the selected row of the tab in front, with the reason when not.
  void verlauf_aktionen_pruefen();
  void gewaehlten_verlauf_oeffnen(Verlaufswahl wahl);
  // "Was ist neu?" goes to the row of an entry: discipline, tab, round, row.
  void zur_zeile(int slot, const NeuZiel& ziel);
  // One line of help in the empty lists while no league is loaded.
  void leerhinweis_setzen();
  void seiten_aufbauen();
  QFileDialog& speicherdialog();
  void tagline_schreiben();
  void hint_setzen(const QString& hint);
  QString hint_von(QWidget* w) const;
  void ansicht_aktualisieren_qt();
  // After a refresh with only `vorn` built with rows (all of them without one).
  void ohne_zeilen_merken(std::optional<Tab> vorn);
  // Builds a tab that the last refresh left without rows as it comes in front.
  void seite_vorn(int index);
  void FormClose();
  // After a load: compares with the data shown before, keeps and shows the marks.
  std::string neu_marken_vom_start();
  void neu_vergleichen(TavWinDaten& vorher);
  void neu_marken_zeigen();
  // A downloaded league into the window: page, "&Drucken", marks against
  // download_vorher_, refresh. F2 and the watcher both end here.
  void geladenes_zeigen();
  // Watching the download address (hauptfenster_beobachten.cpp).
  Beobachter& beobachter_bereitstellen();
  Uebernahme beobachtet_uebernehmen(TavWinDaten& neu, const TavWinDaten& vorher);
  // The round the tab with that page index shows, 0 for the whole season.
  int gezeigter_kampf(Tab tab) const;
  Listenansicht* liste_der_seite(Tab tab) const;

  // Selection list changes: each rebuilds the one tab that owns the list.
  void ComboBoxKampNrMChange();
  void ComboBoxKnrMaChange();
  void ComboBoxMklChange();
  void ComboBoxKampNrEChange();
  void ComboBoxJKLChange();
  void ComboBoxAnzErgChange();
  void ComboBoxVereineChange();
  void ComboBoxVrEaChange();

  // Menu (MainMenu1).
  QMenu* Exit1 = nullptr;  // "&Datei"
  QAction* ffnen1 = nullptr;
  QAction* Download2 = nullptr;
  QAction* Beobachten1 = nullptr;
  QAction* Speichernunter1 = nullptr;
  QAction* Exportieren1 = nullptr;
  QAction* Veroeffentlichen1 = nullptr;
  QAction* N1 = nullptr;
  QAction* WasIstNeu1 = nullptr;
  QAction* Beenden1 = nullptr;
  QMenu* Disziplin1 = nullptr;
  QMenu* Ansicht1 = nullptr;  // "&Ansicht"
  QAction* VerlaufSchuetze1 = nullptr;
  QAction* VerlaufMannschaft1 = nullptr;
  QAction* Drucken1 = nullptr;
  QAction* Einstellungen2 = nullptr;
  QAction* Info1 = nullptr;

  // Controls.
  QGroupBox* Wettkampfleiter = nullptr;
  Textfeld* StaticText3 = nullptr;  // contact line
  QTabWidget* PageControl1 = nullptr;
  Listenansicht* ListView1 = nullptr;
  Listenansicht* ListView2 = nullptr;
  Listenansicht* ListView3 = nullptr;
  Listenansicht* ListView4 = nullptr;
  Listenansicht* ListView5 = nullptr;
  Auswahlfeld* ComboBoxKampNrM = nullptr;
  Auswahlfeld* ComboBoxKnrMa = nullptr;
  Auswahlfeld* ComboBoxMkl = nullptr;
  Auswahlfeld* ComboBoxKampNrE = nullptr;
  Auswahlfeld* ComboBoxJKL = nullptr;
  Auswahlfeld* ComboBoxAnzErg = nullptr;
  Auswahlfeld* ComboBoxVereine = nullptr;
  Auswahlfeld* ComboBoxVrEa = nullptr;
  Textfeld* StaticText1 = nullptr;  // "Mindestanzahl Ergebnisse:"
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel = nullptr;
  QFileDialog* SaveDialog1 = nullptr;  // made on first use

  std::unique_ptr<Fenstertitel> titel_;
  std::unique_ptr<DisziplinmenueQt> disziplinmenue_;
  Bedienelemente bedienelemente_;
  // By page index: tabs refreshed without their rows while another was in front.
  std::array<bool, 5> ohne_zeilen_{};

  std::function<QDialog&()> einstellungen_dialog_;
  std::function<QDialog&()> info_dialog_;
  std::function<DownloadAusgang()> download_zeigen_;
  std::function<void()> drucken_;
  std::function<void(const QString&)> browser_oeffnen_;
  ExportDialog* export_dialog_ = nullptr;  // made on first use, keeps its choices
  VeroeffentlichenDialog* veroeffentlichen_dialog_ = nullptr;  // likewise

  NeuMarken neu_marken_;
  std::shared_ptr<const LigaVergleich> vergleich_;  // of this run's last load, for "Was ist neu?"
  QString vergleich_leer_grund_;                    // why that comparison found nothing
  std::unique_ptr<TavWinDaten> download_vorher_;  // the data shown while the download dialog runs
  Beobachter* beobachter_ = nullptr;              // made when watching is first switched on
  Benachrichtigung* benachrichtigung_ = nullptr;  // made with the first news
  int befehl_mit_dialog_ = 0;  // commands running whose dialog Qt may not see as modal (native, printing)
  QString hint_;              // the application's current hint
  QString letzter_speichername_;
};
