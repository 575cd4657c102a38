/*
 * Draws the text and lines of page layouts on a Qt paint device and creates A4 PDF writers to
 * serve as such devices. The setters store font, pen width, colour and dash style in members and
 * hand them to the painter through einstellen(). Drawing works only between druck_beginnen() and
 * druck_beenden(); outside that span text, lines and page breaks are dropped silently, while
 * settings are kept.
 */
#include "qt/qt_leinwand.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>

namespace {

// Metric-compatible stand-ins for the Windows fonts the layouts name.
struct Ersatz {
  const char* windows;
  const char* ersatz;
};
constexpr Ersatz ersatzschriften[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

}  // namespace

QFont druckschrift(const std::string& name) {
  QString familie = QString::fromStdString(name);
  if (!QFontDatabase::hasFamily(familie)) {
    for (const Ersatz& e : ersatzschriften) {
      // The match is exact, case included. Without an installed replacement the requested name
      // stays, and Qt picks a font by the style hint.
      if (familie == QLatin1String(e.windows) && QFontDatabase::hasFamily(QLatin1String(e.ersatz))) {
        familie = QLatin1String(e.ersatz);
        break;
      }
    }
  }
  QFont schrift(familie);
  schrift.setStyleHint(QFont::Serif);
  // Positions are exact device pixels; no hinting that shifts glyph widths.
  schrift.setHintingPreference(QFont::PreferNoHinting);
  return schrift;
}

// The device is held by reference and must outlive the canvas.
QtLeinwand::QtLeinwand(QPaintDevice& geraet) : geraet_(geraet), schrift_(druckschrift("Times New Roman")) {}

int QtLeinwand::seitenbreite() const { return geraet_.width(); }
int QtLeinwand::seitenhoehe() const { return geraet_.height(); }

void QtLeinwand::schriftart_setzen(const std::string& name) {
  const QFont neu = druckschrift(name);
  // The new font brings only its family, so size and weight are carried over: 9 point bold stays 9
  // point bold.
  const int punkte = schrift_.pointSize();
  const bool fett = schrift_.bold();
  schrift_ = neu;
  if (punkte > 0) schrift_.setPointSize(punkte);
  schrift_.setBold(fett);
  einstellen();
}

void QtLeinwand::schriftgroesse_setzen(int punkte) {
  if (punkte > 0) schrift_.setPointSize(punkte);
  einstellen();
}

void QtLeinwand::fett_setzen(bool fett) {
  schrift_.setBold(fett);
  einstellen();
}

void QtLeinwand::stiftbreite_setzen(int pixel) {
  stift_ = pixel;
  einstellen();
}

void QtLeinwand::farbe_setzen(unsigned farbe) {
  farbe_ = farbe;
  einstellen();
}

void QtLeinwand::strich_setzen(Strich strich) {
  strich_ = strich;
  einstellen();
}

void QtLeinwand::einstellen() {
  if (!maler_.isActive()) return;
  maler_.setFont(schrift_);
  // QColor ignores the top byte of a QRgb, so 0 is opaque black and 0xff0000 opaque red.
  QPen stift{QColor(QRgb(farbe_))};
  stift.setWidth(stift_);
  stift.setStyle(strich_ == Strich::gestrichelt  ? Qt::DashLine
                 : strich_ == Strich::gepunktet ? Qt::DotLine
                                                : Qt::SolidLine);
  maler_.setPen(stift);
}

void QtLeinwand::text(int x, int y, const std::string& text) {
  if (!maler_.isActive() || text.empty()) return;
  // The layouts place a text by its top left corner; Qt draws on the baseline.
  maler_.drawText(x, y + maler_.fontMetrics().ascent(), QString::fromStdString(text));
}

void QtLeinwand::linie(int x1, int y1, int x2, int y2) {
  if (!maler_.isActive()) return;
  maler_.drawLine(x1, y1, x2, y2);
}

void QtLeinwand::druck_beginnen() {
  // begin() resets the painter's font and pen, hence einstellen() below. Colour and dash style
  // start afresh with each job; font and pen width carry over.
  fehlerfrei_ = maler_.begin(&geraet_);
  farbe_ = 0;
  strich_ = Strich::durchgehend;
  einstellen();
}

void QtLeinwand::neue_seite() {
  if (!maler_.isActive()) return;
  // Null for a device without pages, such as an image; that is no error.
  auto* seiten = dynamic_cast<QPagedPaintDevice*>(&geraet_);
  if (seiten != nullptr && !seiten->newPage()) fehlerfrei_ = false;
  einstellen();
}

void QtLeinwand::druck_beenden() {
  if (maler_.isActive()) maler_.end();
}

namespace {

std::unique_ptr<QPdfWriter> a4_einrichten(std::unique_ptr<QPdfWriter> schreiber) {
  schreiber->setResolution(600);
  // Set before any painter begins, so the first page has it too. Width: (210 - 10) mm / 25.4 * 600
  // = 4724 pixels.
  schreiber->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
  schreiber->setCreator(QStringLiteral("rwk"));
  return schreiber;
}

}  // namespace

std::unique_ptr<QPdfWriter> a4_pdf_schreiber(const QString& pfad) {
  return a4_einrichten(std::make_unique<QPdfWriter>(pfad));
}

std::unique_ptr<QPdfWriter> a4_pdf_schreiber(QIODevice* geraet) {
  return a4_einrichten(std::make_unique<QPdfWriter>(geraet));
}
