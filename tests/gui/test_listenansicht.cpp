// The result lists' model: it keeps the rows as the builders made them and
// makes Qt strings for the cells a view asks for. Rows of every shape come
// back cell by cell, the new-row checker sees them byte for byte, and a
// refill under the paint lock reaches the view as one reset.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/listenansicht.h"
#include "gui_hilfe.h"
#include "views/zeilenmarke.h"

namespace {

struct Zeile {
  std::vector<std::string> zellen;
  int zeilenmarke;
};

// Rows of all shapes one after the other: empty cells first, last and alone,
// a row without cells, rows shorter and longer than the columns, multi-byte
// texts at cell borders, cells whose lengths take one, two and three bytes.
const std::vector<Zeile> zeilen_aller_art = {
    {{"", "12345", "Müller, Jürgen", "SV Tell Großenhain", "Schüler A", "287", ""}, zeile_normal},
    {{}, zeile_markiert},
    {{"", "", ""}, zeile_normal},
    {{"Kreisliga Süd"}, zeile_markiert},
    {{"●", "ß", "€", "a"}, zeile_normal},
    {{"1.", "2", "3", "4", "5", "6", "7", "8 (mehr Zellen als Spalten)"}, zeile_normal},
    {{"  7.", "  101001", "Vogel, Sabine", "", "Damen", " 291", "  96,3"}, zeile_markiert},
    {{std::string(127, 'a'), std::string(128, 'b'), "c", std::string(16384, 'd') + "ä", "e"}, zeile_normal},
    {{"x", std::string(300, 'y')}, zeile_normal},
};

QString text(const ListenModell& m, int zeile, int spalte, int rolle = Qt::DisplayRole) {
  return m.index(zeile, spalte).data(rolle).toString();
}

}  // namespace

class ListenZeilen : public GuiTest {
 protected:
  ListenZeilen() : modell_(Zeilenmalerei::Trennzeilen) {
    for (int s = 0; s < 7; ++s) modell_.spalte_setzen(s, QString("Spalte %1").arg(s));
  }
  void fuellen(const std::vector<Zeile>& zeilen) {
    modell_.sperren();
    modell_.alle_loeschen();
    for (const Zeile& z : zeilen) modell_.zeile_anhaengen(z.zellen, z.zeilenmarke);
    modell_.freigeben();
  }

  ListenModell modell_;
};

TEST_F(ListenZeilen, JedeZelleKommtWieGebautZurueck) {
  fuellen(zeilen_aller_art);
  ASSERT_EQ(modell_.rowCount(), static_cast<int>(zeilen_aller_art.size()));
  for (std::size_t z = 0; z < zeilen_aller_art.size(); ++z) {
    SCOPED_TRACE(z);
    const Zeile& erwartet = zeilen_aller_art[z];
    const int zeile = static_cast<int>(z);
    EXPECT_EQ(modell_.zellen(zeile), erwartet.zellen);
    EXPECT_EQ(modell_.zeilenmarke(zeile), erwartet.zeilenmarke);
    for (int s = 0; s < modell_.columnCount(); ++s) {
      const std::string zelle = static_cast<std::size_t>(s) < erwartet.zellen.size() ? erwartet.zellen[s] : "";
      EXPECT_EQ(text(modell_, zeile, s), QString::fromStdString(zelle)) << s;
    }
    EXPECT_FALSE(modell_.index(zeile, 0).data(Qt::ToolTipRole).isValid());
  }
  EXPECT_TRUE(modell_.zellen(-1).empty());
  EXPECT_TRUE(modell_.zellen(modell_.rowCount()).empty());
}

TEST_F(ListenZeilen, NeuePrueferSiehtDieZellenByteGenauUndMarkiertNurSpalteNull) {
  fuellen(zeilen_aller_art);
  std::vector<Zeile> gesehen;
  // New: every row whose third cell ends in a multi-byte character or that has none.
  modell_.neu_pruefer_setzen([&gesehen](const std::vector<std::string>& zellen, int zeilenmarke) {
    gesehen.push_back({zellen, zeilenmarke});
    return zellen.size() < 3 || (!zellen[2].empty() && static_cast<unsigned char>(zellen[2].back()) >= 0x80);
  });
  QSignalSpy geaendert(&modell_, &QAbstractItemModel::dataChanged);
  modell_.neu_pruefen("neu seit 15.12.2026 20:14");
  EXPECT_EQ(geaendert.count(), 1);

  ASSERT_EQ(gesehen.size(), zeilen_aller_art.size());
  for (std::size_t z = 0; z < gesehen.size(); ++z) {
    EXPECT_EQ(gesehen[z].zellen, zeilen_aller_art[z].zellen) << z;
    EXPECT_EQ(gesehen[z].zeilenmarke, zeilen_aller_art[z].zeilenmarke) << z;
  }
  const std::vector<bool> neu = {false, true, false, true, true, false, false, false, true};
  for (int z = 0; z < modell_.rowCount(); ++z) {
    SCOPED_TRACE(z);
    const std::vector<std::string>& zellen = zeilen_aller_art[static_cast<std::size_t>(z)].zellen;
    const QString erste = QString::fromStdString(zellen.empty() ? "" : zellen[0]);
    EXPECT_EQ(modell_.zeile_neu(z), neu[static_cast<std::size_t>(z)]);
    EXPECT_EQ(text(modell_, z, 0), neu[static_cast<std::size_t>(z)] ? "● " + erste : erste);
    EXPECT_EQ(text(modell_, z, 0, Qt::ToolTipRole), neu[static_cast<std::size_t>(z)] ? "neu seit 15.12.2026 20:14" : "");
    if (zellen.size() > 1) {
      EXPECT_EQ(text(modell_, z, 1), QString::fromStdString(zellen[1]));
    }
  }

  // Rows added later are checked as they come; a refill drops the old marks.
  gesehen.clear();
  fuellen({{{"x", "y", "Fuß"}, zeile_normal}, {{"x", "y", "z"}, zeile_normal}});
  EXPECT_EQ(gesehen.size(), 2u);
  EXPECT_TRUE(modell_.zeile_neu(0));
  EXPECT_FALSE(modell_.zeile_neu(1));
  EXPECT_EQ(text(modell_, 0, 0), "● x");
  EXPECT_EQ(text(modell_, 1, 2), "z");
}

TEST_F(ListenZeilen, NeuesFuellenUnterSperreIstEinReset) {
  fuellen(zeilen_aller_art);
  QSignalSpy zurueckgesetzt(&modell_, &QAbstractItemModel::modelReset);
  QSignalSpy eingefuegt(&modell_, &QAbstractItemModel::rowsInserted);
  fuellen({{{"a", "b"}, zeile_normal}});
  EXPECT_EQ(zurueckgesetzt.count(), 1);
  EXPECT_EQ(eingefuegt.count(), 0);
  ASSERT_EQ(modell_.rowCount(), 1);
  EXPECT_EQ(modell_.zellen(0), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(text(modell_, 0, 2), "");

  // Without the lock each row is announced on its own, after the ones before.
  modell_.zeile_anhaengen({"c", "Straße"}, zeile_markiert);
  EXPECT_EQ(eingefuegt.count(), 1);
  EXPECT_EQ(eingefuegt.at(0).at(1).toInt(), 1);
  EXPECT_EQ(text(modell_, 1, 1), "Straße");
  EXPECT_EQ(text(modell_, 0, 1), "b");
  modell_.alle_loeschen();
  EXPECT_EQ(zurueckgesetzt.count(), 2);
  EXPECT_EQ(modell_.rowCount(), 0);
}
