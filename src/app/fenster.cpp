#include "app/fenster.h"

#include "app/drucken.h"

Fenster::Fenster() {
  Form1.einstellungen_dialog_setzen(&Form2);
  Form1.info_dialog_setzen(&TavInfoDlg);
  Form1.druckbefehl_setzen([this] {
    const QString status = druckbefehl_ausfuehren(&Form1, Form1.aktive_seite(), Form1.bedienelemente(), Form3);
    if (!status.isEmpty()) Form1.statuszeile_setzen(status);
  });
  Form1.download_dialog_setzen([this] {
    DownloadBox.exec();
    return DownloadBox.download_ergebnis;
  });
}
