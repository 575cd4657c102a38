#pragma once
// The program's windows. The main window is made at start-up; each dialog is
// made when first shown, so their creation order is the order of first use,
// and then kept for the run. The main window shows them modally from its
// menu commands.

#include <functional>
#include <memory>
#include <type_traits>

#include "app/einstellungen_dialog.h"
#include "app/info_dialog.h"
#include "app/hauptfenster.h"
#include "app/druckbereich_dialog.h"
#include "app/download_dialog.h"

// A dialog made the first time it is asked for, then kept; made by
// `machen` where it needs more than its parent.
template <typename Dialog>
class BeiBedarf {
 public:
  using Machen = std::function<std::unique_ptr<Dialog>(QWidget*)>;
  explicit BeiBedarf(QWidget* eltern, Machen machen = {}) : eltern_(eltern), machen_(std::move(machen)) {}
  Dialog& operator*() {
    if (!dialog_) {
      if constexpr (std::is_constructible_v<Dialog, QWidget*>)
        dialog_ = machen_ ? machen_(eltern_) : std::make_unique<Dialog>(eltern_);
      else
        dialog_ = machen_(eltern_);
    }
    return *dialog_;
  }
  Dialog* operator->() { return &**this; }
  bool erzeugt() const { return dialog_ != nullptr; }

 private:
  QWidget* eltern_;
  Machen machen_;
  std::unique_ptr<Dialog> dialog_;
};

struct Fenster {
  TForm1 Form1;
  // The settings dialog and the download work on the main window's league.
  BeiBedarf<TForm2> Form2{&Form1, [this](QWidget* e) { return std::make_unique<TForm2>(Form1.liga(), e); }};
  BeiBedarf<TForm3> Form3{&Form1};
  BeiBedarf<TDownloadBox> DownloadBox{&Form1,
                                      [this](QWidget* e) { return std::make_unique<TDownloadBox>(Form1.liga(), e); }};
  BeiBedarf<TTavInfoDlg> TavInfoDlg{&Form1};

  Fenster();
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;
};
