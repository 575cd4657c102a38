#pragma once
// "Was ist neu?": what the last load brought, as `rwk diff` lists it.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
struct NeuMarken;

class NeuDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NeuDialog(QWidget* eltern);
  // Fills the dialog from the marks and shows it modally.
  void zeigen(const NeuMarken& marken);
  void fuellen(const NeuMarken& marken);

 private:
  QLabel* Kopf = nullptr;
  QPlainTextEdit* Bericht = nullptr;
};
