#pragma once
// The download dialog's controls, as the download steps see them. The dialog
// implements them with Qt widgets; `rwk download` writes to stderr instead.
// Texts are UTF-8.

#include <string>

#include "bedienung/bedienelemente.h"

// A progress bar whose minimum is 0.
class Fortschrittsbalken {
 public:
  virtual ~Fortschrittsbalken() = default;
  virtual void maximum_setzen(int maximum) = 0;
  virtual void position_setzen(int position) = 0;
};

// The dialog window itself.
class Downloadfenster {
 public:
  virtual ~Downloadfenster() = default;
  // A modal message box with the error icon and the single button OK.
  virtual void fehler_melden(const std::string& text, const std::string& titel) = 0;
  // Closes the dialog now, from an event that its running loop delivered.
  virtual void schliessen() = 0;
  // Closes the dialog as soon as its own loop runs: during the show step the
  // loop has not started yet, and a direct close would be lost.
  virtual void schliessen_anfordern() = 0;
  // Nothing is running any more and only "&Abbrechen" ends the dialog;
  // grund says why, for a caller that cannot wait for a user.
  virtual void warten(const std::string& grund) = 0;
};

struct DownloadBedienelemente {
  Textanzeige* Label2 = nullptr;  // the address being fetched
  Fortschrittsbalken* ProgressBar1 = nullptr;
  Textanzeige* Label1 = nullptr;  // the percentage
  Downloadfenster* fenster = nullptr;
};
