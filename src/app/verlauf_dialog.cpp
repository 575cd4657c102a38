#include "app/verlauf_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPdfWriter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/drucken.h"
#include "app/meldung.h"
#include "qt/qt_leinwand.h"

namespace {

// The page on screen: A4 at 100 dpi, so the layout's point sizes keep their proportions.
QImage seitenbild(const std::function<void(Leinwand&)>& zeichnen) {
  QImage bild(827, 1169, QImage::Format_RGB32);
  bild.fill(Qt::white);
  bild.setDotsPerMeterX(3937);
  bild.setDotsPerMeterY(3937);
  QtLeinwand leinwand(bild);
  zeichnen(leinwand);
  return bild;
}

}  // namespace

VerlaufDialog::VerlaufDialog(QWidget* eltern, const QString& titel, std::function<void(Leinwand&)> zeichnen)
    : QDialog(eltern), zeichnen_(std::move(zeichnen)) {
  setObjectName("VerlaufDialog");
  setWindowTitle("Verlauf – " + titel);
  Seite = new QLabel;
  Seite->setObjectName("Seite");
  Seite->setPixmap(QPixmap::fromImage(seitenbild(zeichnen_)));
  auto* flaeche = new QScrollArea(this);
  flaeche->setWidget(Seite);
  flaeche->setAlignment(Qt::AlignHCenter);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
  DruckenKnopf = knoepfe->addButton("Drucken", QDialogButtonBox::ActionRole);
  DruckenKnopf->setObjectName("DruckenKnopf");
  PdfKnopf = knoepfe->addButton("Als PDF speichern...", QDialogButtonBox::ActionRole);
  PdfKnopf->setObjectName("PdfKnopf");
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(DruckenKnopf, &QPushButton::clicked, this, &VerlaufDialog::Drucken);
  connect(PdfKnopf, &QPushButton::clicked, this, &VerlaufDialog::PdfSpeichern);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flaeche);
  layout->addWidget(knoepfe);
  resize(880, 760);
}

void VerlaufDialog::Drucken() {
  Drucker* drucker = drucker_laden(this);
  if (drucker == nullptr || !drucker->dialog_zeigen(windowTitle(), this)) return;
  if (drucker->pdf_ausgabe() && drucker->ausgabedatei().isEmpty()) {
    fehler_melden(this, "Kein Drucker und keine Ausgabedatei gewählt.");
    return;
  }
  QtLeinwand leinwand(drucker->geraet());
  zeichnen_(leinwand);
  if (!leinwand.fehlerfrei())
    fehler_melden(this, drucker->pdf_ausgabe()
                            ? QString("Die Datei %1 kann nicht geschrieben werden.").arg(drucker->ausgabedatei())
                            : QString("Der Druck konnte nicht ausgeführt werden."));
}

void VerlaufDialog::PdfSpeichern() {
  QFileDialog dialog(this, "Verlauf als PDF speichern");
  dialog.setObjectName("PdfDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("PDF-Dateien (*.pdf)");
  dialog.setDefaultSuffix("pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString pfad = dialog.selectedFiles().front();
  bool fehlerfrei = false;
  {
    const auto schreiber = a4_pdf_schreiber(pfad);
    QtLeinwand leinwand(*schreiber);
    zeichnen_(leinwand);
    fehlerfrei = leinwand.fehlerfrei();
  }
  if (!fehlerfrei) fehler_melden(this, QString("Die Datei %1 kann nicht geschrieben werden.").arg(pfad));
}
