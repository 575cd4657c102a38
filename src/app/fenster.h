#pragma once
// The program's windows, created once at start-up in their fixed order (the
// order of the members) and handed to the main window, which shows the
// dialogs modally from its menu commands.

#include "app/Taveinstellungen.h"
#include "app/Tavinfo.h"
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "app/Unit4.h"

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
