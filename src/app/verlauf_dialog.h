#pragma once
// "Verlauf": the course of a shooter or a team as its page shows it, with
// printing and PDF through the program's print path.

#include <QDialog>
#include <functional>

class Leinwand;
class QLabel;
class QPushButton;

class VerlaufDialog : public QDialog {
  Q_OBJECT
 public:
  // `zeichnen` draws the page on any canvas: screen, printer, PDF file.
  VerlaufDialog(QWidget* eltern, const QString& titel, std::function<void(Leinwand&)> zeichnen);

  void Drucken();
  void PdfSpeichern();

 private:
  std::function<void(Leinwand&)> zeichnen_;
  QLabel* Seite = nullptr;
  QPushButton* DruckenKnopf = nullptr;
  QPushButton* PdfKnopf = nullptr;
};
