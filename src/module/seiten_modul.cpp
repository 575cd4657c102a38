// Module rwk-seiten: PDF and SVG files through the Qt canvas, with the GUI
// application the writers need.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <functional>
#include <memory>

#include "qt/qt_leinwand.h"
#include "module/modul.h"
#include "module/seiten_modul.h"

namespace {

// An SVG file of an A4 page at 150 dpi (1240 x 1754 device pixels). Only this
// module writes SVG through Qt, so the window does not load Qt Svg.
std::unique_ptr<QSvgGenerator> a4_svg_schreiber(QIODevice* geraet, const QString& titel) {
  auto schreiber = std::make_unique<QSvgGenerator>();
  schreiber->setOutputDevice(geraet);
  schreiber->setResolution(150);
  schreiber->setSize(QSize(1240, 1754));
  schreiber->setViewBox(QRect(0, 0, 1240, 1754));
  schreiber->setTitle(titel);
  return schreiber;
}

// The writers need a GUI application; the platform is the one `rwk` chose
// at start (offscreen unless the user set QT_QPA_PLATFORM).
std::unique_ptr<QGuiApplication> gui_anwendung() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  static int argc = 1;
  static char name[] = "rwk";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// The writers draw into memory and we write the file: they ignore failed
// writes and a short write (a size limit) counts as done for them, so the
// count of what reached the file is checked here, after they put out all
// they kept (their painter ended, the writer gone).
template <typename Schreiber>
class QtSeitendatei : public Seitendatei {
 public:
  QtSeitendatei(std::unique_ptr<QGuiApplication> anwendung, const char* pfad_utf8,
                const std::function<std::unique_ptr<Schreiber>(QIODevice*)>& erzeugen)
      : anwendung_(std::move(anwendung)), datei_(QString::fromUtf8(pfad_utf8)),
        offen_(datei_.open(QIODevice::WriteOnly | QIODevice::Truncate) && puffer_.open(QIODevice::WriteOnly)),
        schreiber_(erzeugen(&puffer_)), leinwand_(*schreiber_) {}
  Leinwand& leinwand() override { return leinwand_; }
  bool fehlerfrei() const override {
    if (!abgeschlossen_) {
      abgeschlossen_ = true;
      leinwand_.druck_beenden();
      schreiber_.reset();
      const QByteArray& inhalt = puffer_.data();
      gut_ = offen_ && leinwand_.fehlerfrei() && datei_.write(inhalt) == inhalt.size() && datei_.flush() &&
             datei_.error() == QFileDevice::NoError;
    }
    return gut_;
  }

 private:
  std::unique_ptr<QGuiApplication> anwendung_;
  mutable QFile datei_;
  QBuffer puffer_;
  bool offen_;
  mutable std::unique_ptr<Schreiber> schreiber_;
  mutable QtLeinwand leinwand_;
  mutable bool abgeschlossen_ = false;
  mutable bool gut_ = false;
};

}  // namespace

RWK_MODUL_EINTRAG Seitendatei* rwk_pdf_datei_erzeugen(const char* pfad_utf8) {
  auto anwendung = gui_anwendung();
  return new QtSeitendatei<QPdfWriter>(std::move(anwendung), pfad_utf8,
                                       [](QIODevice* geraet) { return a4_pdf_schreiber(geraet); });
}

RWK_MODUL_EINTRAG Seitendatei* rwk_svg_datei_erzeugen(const char* pfad_utf8, const char* titel_utf8) {
  auto anwendung = gui_anwendung();
  const QString titel = QString::fromUtf8(titel_utf8);
  return new QtSeitendatei<QSvgGenerator>(std::move(anwendung), pfad_utf8,
                                          [&titel](QIODevice* geraet) { return a4_svg_schreiber(geraet, titel); });
}
