// The windows' style draws what Fusion draws, and the main window comes up
// without loading any of Qt's image plugins.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "app/fenster.h"
#include "app/stil.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

QImage gezeichnet(QWidget& widget, QStyle* stil) {
  widget.setStyle(stil);
  return widget.grab().toImage();
}

bool bildformat_geladen() {
  QFile karte("/proc/self/maps");
  if (!karte.open(QIODevice::ReadOnly)) return false;
  return karte.readAll().contains("/imageformats/");
}

}  // namespace

class StilTest : public GuiTest {};

TEST_F(StilTest, GruppenrahmenWieBeiFusion) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  Stil stil(QStyleFactory::create("Fusion"));
  struct Fall {
    const char* titel;
    bool ankreuzbar;
    bool flach;
  };
  for (const Fall& fall : {Fall{"Wettkampfleiter", false, false}, Fall{"", false, false},
                           Fall{"Druckbereich wählen", true, false}, Fall{"Seiten", false, true},
                           Fall{"", false, true}}) {
    SCOPED_TRACE(fall.titel);
    QGroupBox box(fall.titel);
    box.setCheckable(fall.ankreuzbar);
    box.setFlat(fall.flach);
    box.resize(220, 90);
    const QImage erwartet = gezeichnet(box, fusion.get());
    const QImage bild = gezeichnet(box, &stil);
    box.setStyle(nullptr);
    ASSERT_FALSE(erwartet.isNull());
    EXPECT_TRUE(bild == erwartet);
  }
}

TEST_F(StilTest, UeberlaufknopfZeigtFusionsBild) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  Stil stil(QStyleFactory::create("Fusion"));
  for (const auto art : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    SCOPED_TRACE(art);
    const QIcon erwartet = fusion->standardIcon(art);
    const QIcon icon = stil.standardIcon(art, nullptr, nullptr);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), erwartet.availableSizes());
    for (const QSize groesse : {QSize(16, 16), QSize(32, 32)}) {
      EXPECT_EQ(icon.actualSize(groesse), erwartet.actualSize(groesse));
      for (const auto modus : {QIcon::Normal, QIcon::Disabled})
        EXPECT_TRUE(icon.pixmap(groesse, modus).toImage() == erwartet.pixmap(groesse, modus).toImage());
    }
  }
}

// Each test runs in a process of its own: whatever is mapped came with this window.
TEST_F(StilTest, HauptfensterLaedtKeinBildformat) {
  ASSERT_FALSE(bildformat_geladen());
  ASSERT_TRUE(interndaten_schreiben("Tavint.rid", liga()));
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.Form1));
  f.Form1.grab();
  EXPECT_FALSE(bildformat_geladen());
}
