// The new-row mark "● " has room of its own: with every row marked, no
// first cell of any tab is cut short, for the demo league and for a
// generated league with the longest numbers the files allow.
#include <gtest/gtest.h>

#include <QStyle>
#include <QTabWidget>

#include "../../bench/liga_generator.h"
#include "../core/liga_runden.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

class Markenbreite : public GuiTest {};

// The rows whose marked first cell does not fit its column.
QStringList abgeschnittene(Listenansicht& liste) {
  ListenModell& m = *liste.modell();
  m.neu_pruefer_setzen([](const std::vector<std::string>&, int) { return true; });
  m.neu_pruefen("neu seit heute");
  // The room the item delegate leaves for a cell's text.
  const int rand = 2 * (liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1);
  const int platz = liste.columnWidth(0) - rand;
  QStringList zu_breit;
  for (int z = 0; z < m.rowCount(); ++z) {
    const QString text = m.index(z, 0).data().toString();
    if (!text.startsWith("● ")) return {"nicht markiert: " + text};
    if (liste.fontMetrics().horizontalAdvance(text) > platz) zu_breit << text;
  }
  return zu_breit;
}

TEST_F(Markenbreite, KeineMarkierteZelleWirdAbgeschnitten) {
  TavWinDaten erzeugt;
  liga_erzeugen(erzeugt, LigaGroesse{1, 999, 3000, 20, 6, 4, 8});
  const struct {
    const char* name;
    TavWinDaten liga;
  } ligen[] = {{"Demo", liga_runden::demo_liga()}, {"erzeugt", erzeugt}};
  for (const auto& liga : ligen) {
    SCOPED_TRACE(liga.name);
    programmstart(tav_win_daten);
    tav_win_daten = liga.liga;
    Fenster f;
    f.Form1.show();
    for (const Tab tab : alle_tabs) {
      f.Form1.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab_index(tab));
      static const char* const namen[] = {"ListView1", "ListView2", "ListView5", "ListView3", "ListView4"};
      auto* liste = f.Form1.findChild<Listenansicht*>(namen[tab_index(tab)]);
      ASSERT_GT(liste->modell()->rowCount(), 0) << namen[tab_index(tab)];
      EXPECT_EQ(abgeschnittene(*liste), QStringList()) << namen[tab_index(tab)];
      const int breite = liste->columnWidth(0);
      // Without marks the column has its laid-out width again.
      liste->modell()->neu_pruefen("", false);
      EXPECT_LT(liste->columnWidth(0), breite) << namen[tab_index(tab)];
    }
  }
}

}  // namespace
