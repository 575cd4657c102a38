/*
 * Builds a fixed-size dialog that shows the help text in a read-only box, with a grey line and an
 * OK button below. The text comes as a list of lines from a free function, and the constructor
 * joins them for the box. The child widgets belong to the dialog and are deleted with it.
 */
#include "app/info_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/schriften.h"
#include "app/hauptfenster.h"
#include "rwk_version.h"

// Each entry becomes one line in the box. Neighbouring literals without a comma between them merge
// into one entry, so a comma lost or added here moves a line break. Only the first entry is put
// together at run time, to fill in the release.
QStringList info_hilfetext() {
  return {
      // The release sits with the program's name; "Version 10/2003:" is the text's own.
      QString("Programmbeschreibung rwk-ergebnisse %1 Version 10/2003:").arg(rwk_version),
      "Mit diesem Programm werden Rundenwettkampf-Ergebnisse angezeigt und ausgedruckt. Die Daten "
      "kommen dabei aus einer ",
      "Datei mit der Endung *.lgd, die vom Wettkampfleiter erstellt wird.",
      "Bedienung:",
      "Nach dem Starten des Programms wird der Inhalt der zuletzt geöffneten Datei dargestellt. ",
      "Menüpunkt 'Datei->Öffnen': Aktualisierung des Datenstandes durch öffnen einer Datei *.lgd "
      "(=Ergebnisdatei).",
      "Menüpunkt 'Datei->Download F2': Der Datenstand wird per Download aktualisiert. Die "
      "Internet-Adresse (URL) wird unter ",
      "'Einstellungen' festgelegt.",
      "Mit 'Datei->Speichern unter' können die Daten zur Übernahme, z.B. in ein vereinseigenes "
      "Wettkampfprogramm, ",
      "gespeichert werden.",
      "Menüpunkt 'Datei->Beenden': Die Daten werden im Programmpfad gespeichert und das Programm "
      "beendet.",
      "Mit dem Menüpunkt 'Disziplin' wird die Waffenart gewählt. ",
      "Menüpunkt 'Drucken': Die angezeigten Daten können ausgedruckt werden. Ausgenommen ist der "
      "unter 'Info' gezeigte Text.",
      "Die Anzeige der Daten erfolgt durch Auswahl der verschiedenen Karteireiter. Mit dem "
      "Menüpunkt 'Drucken' werden die ",
      "gerade angezeigten Daten ausgedruckt.",
      "Die hier dargestellten Daten sind vorläufig und dienen zur Vorab-Information. Evtl Fehler "
      "oder Unstimmigkeiten sollten zwecks ",
      "Korrektur dem Wettkampfleiter mitgeteilt werden.",
      "",
      "Projekt rwk-ergebnisse,",
      "Musterstraße 1,",
      "12345 Musterstadt,",
      "rwk@example.org",
  };
}

TTavInfoDlg::TTavInfoDlg(QWidget* eltern) : QDialog(eltern) {
  setObjectName("TavInfoDlg");
  // CustomizeWindowHint switches off the default title bar buttons, so the close button has to be
  // asked for by name.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The positions below are absolute and count on this size: the box ends at 8 + 313 = 321, the
  // label runs from 331 to 356 and the button from 368 to 393. The button is centred, as (621 -
  // 75) / 2 = 273.
  setFixedSize(621, 410);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(10, 8, 600, 313);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setAccessibleName("Programmbeschreibung");
  // Without scroll bars nothing shows that text continues below the edge, so lines added to the
  // help text count against the height of 313 pixels.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The box takes the colour of buttons as its background, which sets it apart from an input
  // field.
  QPalette farben = Memo1->palette();
  farben.setColor(QPalette::Base, palette().color(QPalette::Button));
  Memo1->setPalette(farben);
  Memo1->setPlainText(info_hilfetext().join('\n'));
  // A text to read: it can be selected and copied, not edited, and Enter
  // reaches "OK".
  Memo1->setReadOnly(true);
  // This has to follow setReadOnly, which replaces the interaction flags with its own choice and
  // would drop selecting by keyboard.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  StaticText2 = new QLabel(this);
  StaticText2->setObjectName("StaticText2");
  StaticText2->setGeometry(10, 331, 600, 25);
  StaticText2->setAlignment(Qt::AlignCenter);
  StaticText2->setFont(schrift_tagline());
  QPalette grau = StaticText2->palette();
  grau.setColor(QPalette::WindowText, QColor(128, 128, 128));
  StaticText2->setPalette(grau);

  // The ampersand makes Alt+K the shortcut.
  Button1 = new QPushButton("O&K", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(273, 368, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  setWindowTitle("Info");
  StaticText2->setText(tagline_start);
}
