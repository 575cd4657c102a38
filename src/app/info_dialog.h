#pragma once
// TTavInfoDlg: the info dialog with a short description of the program and
// how to operate it.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help text, line by line.
QStringList info_hilfetext();

class TTavInfoDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TTavInfoDlg(QWidget* eltern = nullptr);

 private:
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QPushButton* Button1 = nullptr;
};
