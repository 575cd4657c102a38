#!/usr/bin/env bash
# The layer check on a copy of src with one fault each: every kind of wrong
# include, and a use of the program-wide store where the league must come by
# argument. The clean copy passes; each fault alone fails, naming its file.
set -uo pipefail
source "$(dirname "$0")/../cli/gemeinsam/pruefen.bash"
schichten=$quelle/scripts/schichten_pruefen.sh

cp -r "$quelle/src" "$tmp/sauber"
bash "$schichten" "$tmp/sauber" >"$tmp/aus"
rc=$?; pruefe "sauber: Exit 0 ($(cat "$tmp/aus"))" test $rc -eq 0

# file | line added | part of the message
while IFS='|' read -r datei zeile erwartet; do
  rm -rf "$tmp/kopie"
  cp -r "$tmp/sauber" "$tmp/kopie"
  printf '%s\n' "$zeile" >>"$tmp/kopie/$datei"
  bash "$schichten" "$tmp/kopie" >"$tmp/aus"
  rc=$?
  pruefe "$datei + $zeile: Exit 1" test $rc -eq 1
  pruefe "$datei + $zeile: Meldung „$erwartet“ ($(cat "$tmp/aus"))" grep -qF "$datei:" "$tmp/aus"
  pruefe "$datei + $zeile: Meldung „$erwartet“" grep -qF "$erwartet" "$tmp/aus"
done <<'FAELLE'
views/tabs.cpp|#include "print/druck_rahmen.h"|views darf print nicht einbinden
data/text_feld.cpp|#include "format/lesedatei.h"|data darf format nicht einbinden
format/lesedatei.cpp|#include "views/tab.h"|format darf views nicht einbinden
net/sha256.cpp|#include "export/tabelle.h"|net darf export nicht einbinden
verlauf/verlauf.cpp|#include "vergleich/liga_stand.h"|verlauf darf vergleich nicht einbinden
print/druck_texte.cpp|#include <QString>|Qt in print
cli/befehl_show.cpp|#include <QString>|Qt in cli
views/tabs.cpp|#include "../app/meldung.h"|Pfad verlässt den Ordner
views/tabs.cpp|#include "tab.h"|Include ohne Ordner
app/meldung.cpp|#include "cli/befehl.h"|app darf cli nicht einbinden
cli/befehl_show.cpp|#include "app/meldung.h"|cli darf app nicht einbinden
cli/befehl_show.cpp|#include "qt/qt_leinwand.h"|cli darf qt nicht einbinden
qt/qt_leinwand.cpp|#include "app/meldung.h"|qt darf app nicht einbinden
module/modul_laden.cpp|#include "cli/befehl.h"|module darf cli nicht einbinden
xlsx/xlsx_modul.cpp|#include "qt/qt_leinwand.h"|xlsx darf qt nicht einbinden
curl/curl_modul.cpp|#include "app/meldung.h"|curl darf app nicht einbinden
web/seiten_svg.cpp|#include "app/meldung.h"|web darf app nicht einbinden
start/heap_vorrat.cpp|#include "data/tav_win_daten.h"|start darf data nicht einbinden
export/tabelle.cpp|int f() { return tav_win_daten.kopfdaten.anz_disziplinen; }|nennt den globalen Speicher
net/sha256.cpp|void g(TavWinDaten& d = tav_win_daten);|nennt den globalen Speicher
app/drucken.cpp|void h() { tav_win_daten.vereins_liste.clear(); }|nennt den globalen Speicher
FAELLE

# A new folder without a rule is no way around the check.
rm -rf "$tmp/kopie"
cp -r "$tmp/sauber" "$tmp/kopie"
mkdir "$tmp/kopie/neu" && echo '#include "app/meldung.h"' >"$tmp/kopie/neu/x.cpp"
bash "$schichten" "$tmp/kopie" >"$tmp/aus"
rc=$?; pruefe "neuer Ordner: Exit 1 ($(cat "$tmp/aus"))" test $rc -eq 1 -a -n "$(grep -F 'neu: Ordner ohne Regel' "$tmp/aus")"

exit $fehler
