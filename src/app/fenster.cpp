#include "app/fenster.h"

#include "app/drucken.h"

namespace {

// The print-range dialog is made when the individual results first ask for a range.
class DruckbereichBeiBedarf : public DruckbereichDialog {
 public:
  explicit DruckbereichBeiBedarf(BeiBedarf<TForm3>& dialog) : dialog_(dialog) {}
  bool zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int seiten) override {
    return dialog_->zeigen(gesamt, von, bis, seiten);
  }
  std::string von_text() const override { return dialog_->von_text(); }
  std::string bis_text() const override { return dialog_->bis_text(); }

 private:
  BeiBedarf<TForm3>& dialog_;
};

}  // namespace

Fenster::Fenster() {
  // The settings dialog shows the address it reads when made; only this
  // dialog changes the address, so making it later shows the same text.
  Form1.einstellungen_dialog_setzen([this]() -> QDialog& { return *Form2; });
  Form1.info_dialog_setzen([this]() -> QDialog& { return *TavInfoDlg; });
  Form1.druckbefehl_setzen([this] {
    DruckbereichBeiBedarf bereich(Form3);
    const QString status = druckbefehl_ausfuehren(&Form1, Form1.aktive_seite(), Form1.liga(), Form1.bedienelemente(), bereich);
    if (!status.isEmpty()) Form1.statuszeile_setzen(status);
  });
  Form1.download_dialog_setzen([this] {
    DownloadBox->exec();
    return DownloadAusgang(DownloadBox->download_ergebnis, DownloadBox->fehlergrund());
  });
}
