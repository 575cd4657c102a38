#include "app/fenster.h"

Fenster::Fenster() {
  Form1.einstellungen_dialog_setzen(&Form2);
  Form1.info_dialog_setzen(&TavInfoDlg);
}
