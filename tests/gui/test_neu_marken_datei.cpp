// Tavint.neu beside the state file: read like every other file (a pipe or a
// device is refused at once, never waited on), and written only by the
// window that owns the folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "app/fenster.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "format/verzeichnissperre.h"
#include "gui_hilfe.h"

class NeuMarkenDatei : public GuiTest {};

TEST_F(NeuMarkenDatei, PipeOderGeraetWirdNichtGelesenUndGenannt) {
  ASSERT_TRUE(interndaten_schreiben("Tavint.rid", liga()));
  struct Fall {
    const char* art;
    std::function<bool()> anlegen;
  } faelle[] = {
      {"FIFO", [] { return ::mkfifo("Tavint.neu", 0600) == 0; }},
      {"/dev/zero", [] { return ::symlink("/dev/zero", "Tavint.neu") == 0; }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.art);
    ::unlink("Tavint.neu");
    ASSERT_TRUE(fall.anlegen());
    programmstart(tav_win_daten);
    Fenster f;
    f.Form1.show();
    EXPECT_EQ(f.Form1.statuszeile(), "Tavint.neu wird nicht verwendet (keine gewöhnliche Datei).");
    f.Form1.close();
  }
}

TEST_F(NeuMarkenDatei, ZweitesFensterImGesperrtenOrdnerSchreibtSieNicht) {
  ASSERT_TRUE(interndaten_schreiben("Tavint.rid", liga()));
  const QString neu = lgd_schreiben("neu.lgd", liga());
  {
    QFile marken(pfad("Tavint.neu"));
    ASSERT_TRUE(marken.open(QIODevice::WriteOnly));
    marken.write("RWK-Neu 1\nliga\tdes ersten Fensters\n");
  }
  Verzeichnissperre erstes_fenster(QDir::currentPath().toStdString());
  programmstart(tav_win_daten);
  ASSERT_TRUE(interndaten_gesperrt);
  {
    Fenster f;
    f.Form1.show();
    // "Öffnen" compares the loaded league with the one before: new marks.
    waechter_.antworten([neu](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(neu);
      static_cast<QDialog*>(d)->accept();
    });
    f.Form1.findChild<QAction*>("ffnen1")->trigger();
    f.Form1.close();
  }
  QFile marken(pfad("Tavint.neu"));
  ASSERT_TRUE(marken.open(QIODevice::ReadOnly));
  EXPECT_EQ(marken.readAll(), QByteArray("RWK-Neu 1\nliga\tdes ersten Fensters\n"));
}
