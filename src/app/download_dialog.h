#pragma once
// TDownloadBox: the download dialog. It fetches the results file from the
// configured address into tempdat.rid, loads it and tells the main window how
// it went through download_ergebnis. The steps themselves are DownloadSchritte;
// the HTTP client comes from the network module when the dialog is first shown.

#include <QDialog>
#include <memory>

#include "net/download_oberflaeche.h"
#include "net/download_schritte.h"

class QLabel;
class QProgressBar;
class QPushButton;
class HttpClient;
class DownloadSchritte;

class TDownloadBox : public QDialog, private Downloadfenster {
  Q_OBJECT

 public:
  // Downloads into `liga`, from the address in its settings.
  explicit TDownloadBox(TavWinDaten& liga, QWidget* eltern = nullptr);
  ~TDownloadBox() override;

  DownloadErgebnis download_ergebnis = DownloadErgebnis::abgebrochen;
  // Why the last download failed or was refused, with its address; empty after a success.
  QString fehlergrund() const;

  QLabel* Label2;               // the address being fetched
  QProgressBar* ProgressBar1;
  QLabel* Label1;               // the percentage
  QPushButton* Button1;         // "&Abbrechen"
  QLabel* Grund = nullptr;      // why the dialog waits; shown below the button only then
  HttpClient* HttpCli1 = nullptr;  // from the network module, when first shown

 protected:
  void showEvent(QShowEvent* ereignis) override;
  // The window manager's close ends up here and is ignored; Escape presses
  // "&Abbrechen" (keyPressEvent).
  void reject() override {}
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void FormShow();
  bool client_bereitstellen();
  void Button1Click();

  void fehler_melden(const std::string& text, const std::string& titel) override;
  void schliessen() override;
  void schliessen_anfordern() override;
  void warten(const std::string& grund) override;

  std::unique_ptr<Textanzeige> label2_;
  std::unique_ptr<Textanzeige> label1_;
  std::unique_ptr<Fortschrittsbalken> balken_;
  TavWinDaten& liga_;
  std::unique_ptr<DownloadSchritte> schritte_;
};
