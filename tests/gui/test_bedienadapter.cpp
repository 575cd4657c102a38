// The drop-down lists take many entries at once exactly as one after the
// other: same entries, same selection, and no change handler runs.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "app/bedienadapter.h"
#include "gui_hilfe.h"

class AuswahlfeldTest : public GuiTest {};

TEST_F(AuswahlfeldTest, VieleEintraegeWieEinzeln) {
  struct Fall {
    std::vector<std::string> vorher;
    int auswahl;
    std::vector<std::string> neu;
  };
  // The first case matters most: a plain QComboBox selects its first entry when it is filled from
  // empty, whereas here the selection must stay -1.
  const Fall faelle[] = {
      {{}, -1, {"  101   SV Tell", "  102   SG Mühlheim", ""}},
      {{"a", "b"}, 1, {"c", "d"}},
      {{"a", "b"}, -1, {"c"}},
      {{}, -1, {}},
  };
  for (const Fall& fall : faelle) {
    Auswahlfeld einzeln("einzeln", 10, nullptr);
    Auswahlfeld alle("alle", 10, nullptr);
    for (Auswahlfeld* feld : {&einzeln, &alle}) {
      for (const std::string& text : fall.vorher) feld->eintrag_anhaengen(text);
      feld->item_index_setzen(fall.auswahl);
    }
    // Attached only after the old entries and selection are set, so those changes are not counted.
    QSignalSpy wechsel(&alle, &QComboBox::currentIndexChanged);
    for (const std::string& text : fall.neu) einzeln.eintrag_anhaengen(text);
    alle.eintraege_anhaengen(fall.neu);

    ASSERT_EQ(alle.anzahl(), einzeln.anzahl());
    for (int i = 0; i < alle.anzahl(); ++i) EXPECT_EQ(alle.itemText(i), einzeln.itemText(i)) << i;
    EXPECT_EQ(alle.item_index(), einzeln.item_index());
    // Checked against the table too, since both fields could shift alike. With "a", "b" and
    // selection 1, adding "c", "d" gives four entries and the selection stays 1.
    EXPECT_EQ(alle.item_index(), fall.auswahl);
    EXPECT_EQ(alle.text(), einzeln.text());
    EXPECT_EQ(wechsel.count(), 0);
  }
}
