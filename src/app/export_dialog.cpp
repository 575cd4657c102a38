/*
 * Asks for the export folder and the additional file formats, but exports nothing itself. The
 * caller presets the folder with ordner_setzen, runs the dialog and, once it is accepted, reads
 * ordner and optionen. The widgets hold the state, so a dialog that is kept and shown again still
 * has the last entries.
 */
#include "app/export_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "xlsx/xlsx_modul.h"

ExportDialog::ExportDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName("ExportDialog");
  setWindowTitle("Exportieren");
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Ordner der Webseiten (ein früherer Export wird ersetzt):", this));
  // Made without a parent; addLayout below hands it to the outer layout, which then owns it.
  auto* zeile = new QHBoxLayout;
  EditOrdner = new QLineEdit(this);
  EditOrdner->setObjectName("EditOrdner");
  EditOrdner->setMinimumWidth(320);
  ButtonOrdner = new QPushButton("Auswählen...", this);
  ButtonOrdner->setObjectName("ButtonOrdner");
  zeile->addWidget(EditOrdner, 1);
  zeile->addWidget(ButtonOrdner);
  layout->addLayout(zeile);

  auto* formate = new QGroupBox("Zusätzlich zu den Webseiten", this);
  auto* formate_layout = new QVBoxLayout(formate);
  CheckCsv = new QCheckBox("CSV-Dateien (Tabellen für Tabellenkalkulationen)", formate);
  CheckCsv->setObjectName("CheckCsv");
  CheckXlsx = new QCheckBox("Arbeitsmappe (XLSX)", formate);
  CheckXlsx->setObjectName("CheckXlsx");
  CheckJson = new QCheckBox("JSON-Datei mit den Daten der Liga", formate);
  CheckJson->setObjectName("CheckJson");
  for (QCheckBox* c : {CheckCsv, CheckXlsx, CheckJson}) formate_layout->addWidget(c);
  layout->addWidget(formate);

  auto* knoepfe = new QDialogButtonBox(this);
  ButtonOK = knoepfe->addButton("Exportieren", QDialogButtonBox::AcceptRole);
  ButtonOK->setObjectName("ButtonOK");
  knoepfe->addButton("&Abbrechen", QDialogButtonBox::RejectRole)->setObjectName("ButtonAbbrechen");
  layout->addWidget(knoepfe);

  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(ButtonOrdner, &QPushButton::clicked, this, &ExportDialog::ordner_waehlen);
  // Runs on typed and on set text alike. Blanks alone trim to nothing and disable the button, in
  // line with the trimmed text ordner returns.
  connect(EditOrdner, &QLineEdit::textChanged, this,
          [this](const QString& text) { ButtonOK->setEnabled(!text.trimmed().isEmpty()); });
}

// Setting an empty one brings back the module's writer, since optionen tests it at each call.
void ExportDialog::xlsx_oeffnen_setzen(XlsxMappeOeffnen oeffnen) { xlsx_oeffnen_ = std::move(oeffnen); }

void ExportDialog::ordner_setzen(const QString& ordner) { EditOrdner->setText(ordner); }

QString ExportDialog::ordner() const { return EditOrdner->text().trimmed(); }

ExportOptionen ExportDialog::optionen() const {
  ExportOptionen o;
  o.csv = CheckCsv->isChecked();
  o.xlsx = CheckXlsx->isChecked();
  o.json = CheckJson->isChecked();
  // Filled in whether or not the workbook is ticked; o.xlsx carries that choice.
  o.xlsx_oeffnen = xlsx_oeffnen_ ? xlsx_oeffnen_ : XlsxMappeOeffnen(xlsx_mappe_aus_modul);
  return o;
}

// Starts in the folder entered so far. Cancelling leaves the field as it is; a chosen folder goes
// through setText, so the check on the export button runs again.
void ExportDialog::ordner_waehlen() {
  QFileDialog dialog(this, "Ordner der Webseiten", ordner());
  dialog.setObjectName("OrdnerDialog");
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    EditOrdner->setText(dialog.selectedFiles().front());
}
