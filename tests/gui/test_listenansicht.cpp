// The result lists' model: it keeps the rows as the builders made them and
// makes Qt strings for the cells a view asks for. Rows of every shape come
// back cell by cell, the new-row checker sees them byte for byte, and a
// refill under the paint lock reaches the view as one reset. Rows on call
// read as rows appended would, and are made only when asked for.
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

// Rows on call from a table, counting the rows made.
class Tafelabruf : public Zeilenabruf {
 public:
  explicit Tafelabruf(std::vector<Zeile> zeilen) : zeilen_(std::move(zeilen)) {}
  std::size_t anzahl() const override { return zeilen_.size(); }
  void zeile(std::size_t index, std::vector<std::string>& texte, int& zeilenmarke) const override {
    ++gemacht;
    texte = zeilen_[index].zellen;
    zeilenmarke = zeilen_[index].zeilenmarke;
  }
  mutable int gemacht = 0;

 private:
  std::vector<Zeile> zeilen_;
};

// `anzahl` rows "Zeile k" / k, every seventh marked.
std::vector<Zeile> viele_zeilen(int anzahl) {
  std::vector<Zeile> zeilen;
  for (int k = 0; k < anzahl; ++k)
    zeilen.push_back({{"Zeile " + std::to_string(k), std::to_string(k)}, k % 7 == 0 ? zeile_markiert : zeile_normal});
  return zeilen;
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

// However the rows came in, appended one by one, on call, on call after rows
// or rows after rows on call: every cell and role reads the same.
TEST_F(ListenZeilen, ZeilenAufAbrufLesenSichWieAngehaengte) {
  ListenModell angehaengt(Zeilenmalerei::Trennzeilen);
  for (int s = 0; s < 7; ++s) angehaengt.spalte_setzen(s, QString("Spalte %1").arg(s));
  for (const Zeile& z : zeilen_aller_art) angehaengt.zeile_anhaengen(z.zellen, z.zeilenmarke);

  const auto teil = [](std::size_t von, std::size_t bis) {
    return std::vector<Zeile>(zeilen_aller_art.begin() + static_cast<std::ptrdiff_t>(von),
                              zeilen_aller_art.begin() + static_cast<std::ptrdiff_t>(bis));
  };
  const std::size_t alle = zeilen_aller_art.size();
  struct Fall {
    const char* name;
    std::size_t davor, abruf_bis;  // appended before, then on call up to, then appended
  };
  for (const Fall& fall : {Fall{"nur auf Abruf", 0, alle}, Fall{"Zeilen davor", 3, alle},
                           Fall{"Zeilen danach", 0, 5}, Fall{"davor und danach", 2, 6}}) {
    SCOPED_TRACE(fall.name);
    modell_.sperren();
    modell_.alle_loeschen();
    for (const Zeile& z : teil(0, fall.davor)) modell_.zeile_anhaengen(z.zellen, z.zeilenmarke);
    modell_.zeilen_abrufen(std::make_shared<Tafelabruf>(teil(fall.davor, fall.abruf_bis)));
    for (const Zeile& z : teil(fall.abruf_bis, alle)) modell_.zeile_anhaengen(z.zellen, z.zeilenmarke);
    modell_.freigeben();

    ASSERT_EQ(modell_.rowCount(), angehaengt.rowCount());
    for (int z = 0; z < modell_.rowCount(); ++z) {
      SCOPED_TRACE(z);
      EXPECT_EQ(modell_.zellen(z), angehaengt.zellen(z));
      EXPECT_EQ(modell_.zeilenmarke(z), angehaengt.zeilenmarke(z));
      for (int s = 0; s < modell_.columnCount(); ++s)
        for (const int rolle : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::FontRole), int(Qt::ToolTipRole)})
          EXPECT_EQ(modell_.index(z, s).data(rolle), angehaengt.index(z, s).data(rolle)) << s << " " << rolle;
    }
  }
}

// Without marks for rows, a source's rows are made only as they are read,
// once for all the cells and roles of a row; with marks every row is made
// to be checked, as appended rows are.
TEST_F(ListenZeilen, AbrufOhneZeilenmarkenMachtNurGeleseneZeilen) {
  int gefragt = 0;
  modell_.neu_pruefer_setzen([&gefragt](const std::vector<std::string>& zellen, int) {
    ++gefragt;
    return zellen.size() > 1 && zellen[1].back() == '3';
  });
  modell_.neu_pruefen("neu seit 15.12.2026 20:14", false);

  auto abruf = std::make_shared<Tafelabruf>(viele_zeilen(32000));
  modell_.sperren();
  modell_.alle_loeschen();
  modell_.zeilen_abrufen(abruf);
  modell_.freigeben();
  EXPECT_EQ(modell_.rowCount(), 32000);
  EXPECT_EQ(abruf->gemacht, 0);
  EXPECT_EQ(text(modell_, 31999, 0), "Zeile 31999");
  for (int s = 0; s < 3; ++s)
    for (const int rolle : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ToolTipRole)})
      modell_.index(700, s).data(rolle);
  EXPECT_EQ(text(modell_, 700, 1), "700");
  EXPECT_EQ(modell_.zeilenmarke(700), zeile_markiert);
  EXPECT_EQ(abruf->gemacht, 2);
  EXPECT_EQ(gefragt, 0);
  EXPECT_FALSE(modell_.zeile_neu(13));

  // Marks arrive: every row is checked, and so is every row of a refill.
  modell_.neu_pruefen("neu seit 15.12.2026 20:14", true);
  EXPECT_EQ(gefragt, 32000);
  EXPECT_TRUE(modell_.zeile_neu(13));
  EXPECT_FALSE(modell_.zeile_neu(14));
  EXPECT_EQ(text(modell_, 13, 0), "● Zeile 13");

  EXPECT_EQ(text(modell_, 0, 1), "0");
  auto zweite = std::make_shared<Tafelabruf>(std::vector<Zeile>{{{"x", "3"}, zeile_normal}, {{"y", "4"}, zeile_normal}});
  modell_.sperren();
  modell_.alle_loeschen();
  modell_.zeilen_abrufen(zweite);
  modell_.freigeben();
  EXPECT_EQ(gefragt, 32002);
  EXPECT_TRUE(modell_.zeile_neu(0));
  // Row 0 of the new source, not the old one's row 0 made before.
  EXPECT_EQ(text(modell_, 0, 0), "● x");
  EXPECT_EQ(text(modell_, 1, 1), "4");
}

// A list on screen makes only the rows it shows of 32,000 on call.
TEST_F(ListenZeilen, EineGezeigteListeMachtNurIhreSichtbarenZeilen) {
  QWidget fenster;
  fenster.resize(620, 400);
  Listenansicht liste("ListView3", Zeilenmalerei::Trennzeilen, true, &fenster);
  liste.setGeometry(9, 35, 595, 345);
  liste.spalte_setzen(0, "Name", 130);
  liste.spalte_setzen(1, "SNr", 50);
  auto abruf = std::make_shared<Tafelabruf>(viele_zeilen(32000));
  liste.zeichnen_sperren();
  liste.alle_loeschen();
  liste.zeilen_abrufen(abruf);
  liste.zeichnen_freigeben();
  fenster.show();
  const QImage bild = fenster.grab().toImage();
  EXPECT_FALSE(bild.isNull());
  EXPECT_GT(abruf->gemacht, 0);
  EXPECT_LT(abruf->gemacht, 100);
  EXPECT_EQ(liste.model()->rowCount(), 32000);
}
