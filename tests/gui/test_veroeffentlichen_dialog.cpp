// "Datei > Veröffentlichen...": an export folder goes to a target folder in
// a thread of its own with a bar per file; "Abbrechen" stops between files
// and leaves every file old or new; bad input is named in the dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <memory>

#include "app/fenster.h"
#include "app/veroeffentlichen_dialog.h"
#include "app/vorlieben.h"
#include "gui_hilfe.h"

namespace {

class Veroeffentlichen : public GuiTest {
 protected:
  // An export of `anzahl` pages of some size, so that a run takes several steps.
  QString export_anlegen(int anzahl) {
    QDir(ordner_.path()).mkpath("site/seiten");
    for (int i = 0; i < anzahl; ++i) {
      QFile f(pfad(QString("site/seiten/s%1.html").arg(i)));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(20000 + i, 'a' + i % 26));
    }
    QFile index(pfad("site/index.html"));
    EXPECT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<!doctype html><title>Liga</title>");
    return pfad("site");
  }
  QString ziel_adresse() const { return QUrl::fromLocalFile(pfad("ziel")).toString(); }
  // The dialog, shown, for that export and an empty target folder.
  std::unique_ptr<VeroeffentlichenDialog> dialog(const QString& site) {
    QDir().mkpath(pfad("ziel"));
    auto d = std::make_unique<VeroeffentlichenDialog>();
    d->ordner_setzen(site);
    d->ziel_setzen(ziel_adresse());
    d->show();
    return d;
  }

  // Runs the dialog's transfer and waits for its end.
  static bool laufen(VeroeffentlichenDialog& d) {
    QSignalSpy ende(&d, &VeroeffentlichenDialog::beendet);
    d.findChild<QPushButton*>("ButtonStart")->click();
    EXPECT_TRUE(d.laeuft());
    EXPECT_TRUE(ende.wait(20000));
    EXPECT_FALSE(d.laeuft());
    return !ende.isEmpty() && ende.first().first().toBool();
  }

  // Files under `ordner`, relative, the temporary names of a transfer included.
  static QStringList dateien(const QString& ordner) {
    QStringList liste;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) liste << QDir(ordner).relativeFilePath(it.next());
    liste.sort();
    return liste;
  }
};

TEST_F(Veroeffentlichen, SendetAllesDannNichtsDannNurGeaendertes) {
  const QString site = export_anlegen(5);
  const auto dialog_ = dialog(site);
  VeroeffentlichenDialog& d = *dialog_;

  ASSERT_TRUE(laufen(d)) << d.stand().toStdString();
  EXPECT_EQ(d.stand().toStdString(), "6 Dateien übertragen, 0 entfernt, 0,1 MB");
  for (const QString& datei : dateien(site)) {
    QFile a(site + "/" + datei), b(pfad("ziel/" + datei));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << datei.toStdString();
    EXPECT_EQ(a.readAll(), b.readAll()) << datei.toStdString();
  }
  EXPECT_EQ(d.findChild<QProgressBar*>("Fortschritt")->value(), 1);

  ASSERT_TRUE(laufen(d));
  EXPECT_EQ(d.stand().toStdString(), "0 Dateien übertragen, 0 entfernt, 0,0 MB");

  QFile::remove(site + "/seiten/s4.html");
  QFile neu(site + "/seiten/s0.html");
  ASSERT_TRUE(neu.open(QIODevice::WriteOnly));
  neu.write("geändert");
  neu.close();
  ASSERT_TRUE(laufen(d));
  EXPECT_EQ(d.stand().toStdString(), "1 Datei übertragen, 1 entfernt, 0,0 MB");
  EXPECT_FALSE(QFile::exists(pfad("ziel/seiten/s4.html")));
}

TEST_F(Veroeffentlichen, AbbrechenHaeltZwischenDateienUndDerNaechsteLaufVollendet) {
  const QString site = export_anlegen(40);
  const auto dialog_ = dialog(site);
  VeroeffentlichenDialog& d = *dialog_;
  // "Abbrechen" as the third file begins: that file still goes up whole, the
  // fourth no more.
  QObject::connect(&d, &VeroeffentlichenDialog::datei_begonnen, &d, [&d](int nr, int) {
    if (nr == 3) d.findChild<QPushButton*>("ButtonAbbrechen")->click();
  });
  EXPECT_FALSE(laufen(d));
  EXPECT_EQ(d.stand().toStdString(), "Abgebrochen\n3 Dateien übertragen, 0 entfernt, 0,1 MB");
  EXPECT_TRUE(d.isVisible()) << "Abbrechen während der Übertragung schließt den Dialog nicht";
  const QStringList dort = dateien(pfad("ziel"));
  EXPECT_EQ(dort.size(), 3) << dort.join(' ').toStdString();
  for (const QString& datei : dort) {
    EXPECT_FALSE(datei.contains(".rwk-neu.")) << "halbe Datei: " << datei.toStdString();
    EXPECT_NE(datei, ".rwk-manifest.json") << "das Manifest erst nach dem letzten Schritt";
  }

  QObject::disconnect(&d, &VeroeffentlichenDialog::datei_begonnen, nullptr, nullptr);
  ASSERT_TRUE(laufen(d)) << d.stand().toStdString();
  QStringList erwartet = dateien(site);
  erwartet << ".rwk-manifest.json";
  erwartet.sort();
  EXPECT_EQ(dateien(pfad("ziel")), erwartet);
}

TEST_F(Veroeffentlichen, FalscheEingabenWerdenImDialogBenannt) {
  const QString site = export_anlegen(1);
  QFile netrc(pfad("home/.netrc"));
  QDir().mkpath(pfad("home"));
  ASSERT_TRUE(netrc.open(QIODevice::WriteOnly));
  netrc.write("machine 127.0.0.1 login a password b\n");
  netrc.close();
  netrc.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", pfad("home").toUtf8());

  struct Fall {
    QString ordner, ziel, meldung;
  };
  const std::vector<Fall> faelle = {
      {pfad("fehlt"), ziel_adresse(), "Kein Ordner: " + pfad("fehlt")},
      {site, "", "Kein Ziel angegeben."},
      {site, "sftp://a:geheim@127.0.0.1/x", "Kein Passwort im Ziel"},
      {site, "gopher://127.0.0.1/x", "Unbekanntes Protokoll \"gopher\""},
      {site, "file:///a/../../etc", "verlässt seinen Ordner"},
      {site, "ftp://127.0.0.1/x", "(Modus 0644)"},
  };
  for (const Fall& f : faelle) {
    VeroeffentlichenDialog d;
    d.ordner_setzen(f.ordner);
    d.ziel_setzen(f.ziel);
    d.findChild<QPushButton*>("ButtonStart")->click();
    EXPECT_FALSE(d.laeuft()) << f.ziel.toStdString();
    EXPECT_FALSE(d.stand().isEmpty()) << f.ziel.toStdString();
    EXPECT_TRUE(d.stand().contains(f.meldung)) << d.stand().toStdString();
  }
  EXPECT_FALSE(QDir(pfad("ziel")).exists());
  qputenv("HOME", home);
}

TEST_F(Veroeffentlichen, MenuepunktNachExportierenMerktSichDasZiel) {
  const QString site = export_anlegen(2);
  QDir().mkpath(pfad("ziel"));
  Fenster f;
  f.Form1.show();
  auto* datei = f.Form1.findChild<QMenu*>("Exit1");
  auto* punkt = f.Form1.findChild<QAction*>("Veroeffentlichen1");
  ASSERT_NE(punkt, nullptr);
  EXPECT_EQ(punkt->text(), "Veröffentlichen...");
  const auto aktionen = datei->actions();
  EXPECT_EQ(aktionen.indexOf(punkt), aktionen.indexOf(f.Form1.findChild<QAction*>("Exportieren1")) + 1);

  const QString adresse = ziel_adresse();
  waechter_.antworten([&](QWidget* w) {
    auto* d = qobject_cast<VeroeffentlichenDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Veröffentlichen");
    d->ordner_setzen(site);
    d->ziel_setzen(adresse);
    EXPECT_TRUE(laufen(*d));
    d->findChild<QPushButton*>("ButtonAbbrechen")->click();  // now "Schließen"
  });
  punkt->trigger();
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_EQ(veroeffentlichungsziel(), adresse);
  EXPECT_TRUE(QFile::exists(pfad("ziel/index.html")));
}

// Started by tests/cli/veroeffentlichen_dialog_webdav.sh, which runs Apache
// with WebDAV (user "verein", password "richtig") and names it here; not part
// of the discovered tests.
class VeroeffentlichenWebdav : public Veroeffentlichen {};

TEST_F(VeroeffentlichenWebdav, PasswortAusDemDialogNirgendsGezeigtNochGespeichert) {
  const QString adresse = qEnvironmentVariable("RWK_TEST_DAV");
  const QString dort = qEnvironmentVariable("RWK_TEST_DAV_ORDNER");
  ASSERT_FALSE(adresse.isEmpty() || dort.isEmpty()) << "nur aus tests/cli/veroeffentlichen_dialog_webdav.sh";
  const QString site = export_anlegen(3);
  Fenster f;
  struct Fall {
    QString passwort;
    bool erfolg;
    std::string stand;
  };
  const std::vector<Fall> faelle = {
      {"", false, "Anmeldung abgelehnt"},
      {"falschgeheim", false, "Anmeldung abgelehnt"},
      {"richtig", true, "4 Dateien übertragen, 0 entfernt, 0,1 MB"},
  };
  for (const Fall& fall : faelle) {
    waechter_.antworten([&](QWidget* w) {
      auto* d = qobject_cast<VeroeffentlichenDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->ordner_setzen(site);
      d->ziel_setzen(adresse);
      d->passwort_setzen(fall.passwort);
      EXPECT_EQ(laufen(*d), fall.erfolg) << d->stand().toStdString();
      EXPECT_NE(d->stand().toStdString().find(fall.stand), std::string::npos) << d->stand().toStdString();
      if (!fall.passwort.isEmpty()) {
        EXPECT_FALSE(d->stand().contains(fall.passwort)) << d->stand().toStdString();
      }
      d->findChild<QPushButton*>("ButtonAbbrechen")->click();
    });
    f.Form1.findChild<QAction*>("Veroeffentlichen1")->trigger();
    ASSERT_EQ(waechter_.offene_antworten(), 0);
    EXPECT_EQ(QFile::exists(dort + "/index.html"), fall.erfolg) << fall.passwort.toStdString();
  }
  EXPECT_EQ(dateien(dort), [&] {
    QStringList l = dateien(site);
    l << ".rwk-manifest.json";
    l.sort();
    return l;
  }());
  // The target is kept for the next time, the password nowhere.
  EXPECT_EQ(veroeffentlichungsziel(), adresse);
  QDirIterator it(ordner_.path() + "/einstellungen", QDir::Files, QDirIterator::Subdirectories);
  int gelesen = 0;
  while (it.hasNext()) {
    QFile datei(it.next());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_FALSE(datei.readAll().contains("richtig")) << datei.fileName().toStdString();
    ++gelesen;
  }
  EXPECT_GT(gelesen, 0);
}

}  // namespace
