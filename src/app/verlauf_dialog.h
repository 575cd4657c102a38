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
  // `name` is the shooter's or team's, as the page names them.
  VerlaufDialog(QWidget* eltern, const QString& name, std::function<void(Leinwand&)> zeichnen);

  void Drucken();
  void PdfSpeichern();
  // Where a line for the status bar goes: where a printout or PDF went.
  void statuszeile_setzen(std::function<void(const QString&)> melden) { statuszeile_ = std::move(melden); }
  // "Verlauf Vogel, Sabine": the printout's title and the PDF's name.
  const QString& dokumentname() const { return dokumentname_; }

 private:
  std::function<void(Leinwand&)> zeichnen_;
  std::function<void(const QString&)> statuszeile_;
  QString dokumentname_;
  QLabel* Seite = nullptr;
  QPushButton* DruckenKnopf = nullptr;
  QPushButton* PdfKnopf = nullptr;
};
