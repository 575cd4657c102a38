#pragma once
// TForm2: the settings dialog. It edits the download address, the one setting
// of the program.

#include <QDialog>

#include "data/tav_win_daten.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  // Edits the address in the settings block of `liga`.
  explicit TForm2(TavWinDaten& liga, QWidget* eltern = nullptr);

  void ButtonOKClick();
  void ButtonCancelClick();

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void FormKeyPress(QKeyEvent* ereignis);
  void adresse_anzeigen();

  QGroupBox* GroupBox1 = nullptr;
  TavWinDaten& liga_;
  QLineEdit* Edit1 = nullptr;  // the address being edited
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCancel = nullptr;
};
