/*
 * Shows one drawn page and can send it to a printer or a PDF file. All three outputs call the same
 * stored drawing function, each time on a fresh QtLeinwand over a different device, so a change to
 * the drawing affects screen and paper alike. Both output paths report errors in a box and success
 * through the optional status line callback.
 */
#include "app/verlauf_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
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
#include "app/vorlieben.h"
#include "format/programmstart.h"
#include "qt/qt_leinwand.h"

namespace {

// The page on screen: A4 at 100 dpi, so the layout's point sizes keep their proportions.
QImage seitenbild(const std::function<void(Leinwand&)>& zeichnen) {
  // A4 is 8.27 by 11.69 inches, which makes 827 by 1169 pixels at 100 dpi.
  QImage bild(827, 1169, QImage::Format_RGB32);
  bild.fill(Qt::white);
  // 100 dots per inch divided by 0.0254 metres per inch gives 3937 dots per metre. Set before the
  // canvas is created on the image.
  bild.setDotsPerMeterX(3937);
  bild.setDotsPerMeterY(3937);
  QtLeinwand leinwand(bild);
  zeichnen(leinwand);
  return bild;
}

// A name as part of a file name: no folder separators.
QString dateiname_tauglich(QString name) {
  // "Nord/Süd" becomes "Nord-Süd"; the window title keeps the name as given.
  name.replace('/', '-');
  return name.trimmed();
}

}  // namespace

VerlaufDialog::VerlaufDialog(QWidget* eltern, const QString& name, std::function<void(Leinwand&)> zeichnen)
    : QDialog(eltern), zeichnen_(std::move(zeichnen)), dokumentname_("Verlauf " + dateiname_tauglich(name)) {
  setObjectName("VerlaufDialog");
  setWindowTitle("Verlauf – " + name);
  Seite = new QLabel;
  Seite->setObjectName("Seite");
  // Draws through the member, as the parameter has been moved from.
  Seite->setPixmap(QPixmap::fromImage(seitenbild(zeichnen_)));
  auto* flaeche = new QScrollArea(this);
  // The scroll area takes ownership of the label and sizes it from its size hint, so the pixmap
  // has to be set by now.
  flaeche->setWidget(Seite);
  flaeche->setAlignment(Qt::AlignHCenter);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role keeps the dialog open after a click; only Close rejects it.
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

// Printed like a tab: a PDF named after the course in the folder of the
// last print, the job titled so, and a line in the status bar where it went.
void VerlaufDialog::Drucken() {
  Drucker* drucker = drucker_laden(this);
  if (drucker == nullptr) return;
  pdf_name_vorschlagen(*drucker, dokumentname_ + ".pdf");
  drucker->dokumentname_setzen(dokumentname_);
  if (!drucker->dialog_zeigen(dokumentname_, this)) return;
  // PDF output without a file has nowhere to go, so this stops before a canvas is opened on the
  // device.
  if (drucker->pdf_ausgabe() && drucker->ausgabedatei().isEmpty()) {
    fehler_melden(this, "Kein Drucker und keine Ausgabedatei gewählt.");
    return;
  }
  QtLeinwand leinwand(drucker->geraet());
  zeichnen_(leinwand);
  // Errors are asked for after drawing, and the confirmation below is reached only without one.
  if (!leinwand.fehlerfrei()) {
    fehler_melden(this, drucker->pdf_ausgabe()
                            ? QString("Die Datei %1 kann nicht geschrieben werden.").arg(drucker->ausgabedatei())
                            : QString("Der Druck konnte nicht ausgeführt werden."));
    return;
  }
  const QString bestaetigung = druck_bestaetigung(*drucker);
  if (!bestaetigung.isEmpty() && statuszeile_) statuszeile_(bestaetigung);
}

void VerlaufDialog::PdfSpeichern() {
  QFileDialog dialog(this, "Verlauf als PDF speichern",
                     QDir(letzter_ordner(Ordnerart::drucken, QString::fromStdString(startverzeichnis)))
                         .filePath(dokumentname_ + ".pdf"));
  dialog.setObjectName("PdfDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("PDF-Dateien (*.pdf)");
  dialog.setDefaultSuffix("pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString pfad = dialog.selectedFiles().front();
  // Declared outside the block because the canvas it is read from ends there. Leaving the block
  // destroys the canvas before the writer it draws on, and both are gone before success is
  // reported.
  bool fehlerfrei = false;
  {
    const auto schreiber = a4_pdf_schreiber(pfad);
    schreiber->setTitle(dokumentname_);
    QtLeinwand leinwand(*schreiber);
    zeichnen_(leinwand);
    fehlerfrei = leinwand.fehlerfrei();
  }
  if (!fehlerfrei) {
    fehler_melden(this, QString("Die Datei %1 kann nicht geschrieben werden.").arg(pfad));
    return;
  }
  // Only a successful save changes the remembered folder, which printing shares.
  ordner_merken(Ordnerart::drucken, pfad);
  if (statuszeile_) statuszeile_(QString("Verlauf gespeichert in %1").arg(QDir::toNativeSeparators(pfad)));
}
