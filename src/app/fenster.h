#pragma once
// The program's windows, created once at start-up in their fixed order (the
// order of the members) and handed to the main window, which shows the
// dialogs modally from its menu commands.

#include "app/einstellungen_dialog.h"
#include "app/info_dialog.h"
#include "app/hauptfenster.h"
#include "app/druckbereich_dialog.h"
#include "app/download_dialog.h"

struct Fenster {
  TForm1 Form1;
  TForm2 Form2{&Form1};
  TForm3 Form3{&Form1};
  TDownloadBox DownloadBox{&Form1};
  TTavInfoDlg TavInfoDlg{&Form1};

  Fenster();
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
};
