#pragma once
// TForm3: the print-range dialog ("Druckbereich") of the individual results:
// total rows, 55 rows a page, the first and last row to print and the
// resulting page count.

#include <QDialog>
#include <string>

#include "print/druck_anzeige.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm3 : public QDialog, public DruckbereichDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* eltern = nullptr);

  // DruckbereichDialog: fills the fields and shows the dialog modally.
  bool zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int seiten) override;
  std::string von_text() const override;
  std::string bis_text() const override;

  // The rows of the ranking shown, which bound the range; zeigen sets it.
  int32_t druck_zeilen_gesamt = 0;

  // Run when Edit1 or Edit2 loses the focus: correct the range, show the pages.
  void Edit1Exit();
  void Edit2Exit();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // Runs one of the core's exit handlers on the fields' texts.
  void verlassen(std::string (*handler)(std::string&, std::string&, int32_t, int&));

  QGroupBox* GroupBox1 = nullptr;
  QLabel* StaticText6 = nullptr;  // "Zeilen gesamt:"
  QLabel* StaticText1 = nullptr;  // total rows
  QLabel* StaticText4 = nullptr;  // "Zeilen pro Seite: "
  QLabel* StaticText7 = nullptr;  // "55"
  QLabel* StaticText2 = nullptr;  // "Druck von Nr."
  QLineEdit* Edit1 = nullptr;     // first row to print
  QLabel* StaticText3 = nullptr;  // "bis einschließlich Nr."
  QLineEdit* Edit2 = nullptr;     // last row to print
  QLabel* StaticText5 = nullptr;  // "ergibt Anzahl Seiten: "
  QLabel* StaticText8 = nullptr;  // page count
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCancel = nullptr;
};
