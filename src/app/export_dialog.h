#pragma once
// "Exportieren...": asks for the folder of the league's web site and for the
// data files to write beside the pages.

#include <QDialog>

#include "export/liga_export.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class ExportDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExportDialog(QWidget* eltern = nullptr);

  void ordner_setzen(const QString& ordner);
  QString ordner() const;
  ExportOptionen optionen() const;
  // The workbook's writer the export gets; unset, the module rwk-xlsx's.
  // The tests put a failing one here to see what the user is told.
  void xlsx_oeffnen_setzen(XlsxMappeOeffnen oeffnen);

 private:
  void ordner_waehlen();

  QLineEdit* EditOrdner = nullptr;
  QPushButton* ButtonOrdner = nullptr;
  QCheckBox* CheckCsv = nullptr;
  QCheckBox* CheckXlsx = nullptr;
  QCheckBox* CheckJson = nullptr;
  QPushButton* ButtonOK = nullptr;
  XlsxMappeOeffnen xlsx_oeffnen_;
};
