#!/usr/bin/env bash
# What loads Qt when: rwk links no Qt at all, the desktop program neither Qt
# Network, Qt Print Support nor Qt Svg, and neither program the workbook
# writer libxlsxwriter. The commands that need one open their module beside
# the program or, installed, in the module folder; without a working module
# they say so and end with 2, and nothing is written.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"
benoetigt() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
enthaelt() { grep -qF -- "$2" "$1"; }
demo=$quelle/examples/demo-liga.lgd

# The libraries each program loads at start.
benoetigt "$rwk" >"$tmp/rwk.needed"
benoetigt "$bin/rwk-ergebnisse" >"$tmp/fenster.needed"
pruefe "rwk: NEEDED gelesen" test -s "$tmp/rwk.needed"
pruefe "rwk braucht keine Qt-Bibliothek ($(grep libQt6 "$tmp/rwk.needed" | tr '\n' ' '))" \
  bash -c "! grep -q libQt6 '$tmp/rwk.needed'"
pruefe "rwk-ergebnisse lädt Qt Widgets" enthaelt "$tmp/fenster.needed" libQt6Widgets
for bibliothek in libQt6Network libQt6PrintSupport libQt6Svg libxlsxwriter; do
  pruefe "rwk-ergebnisse lädt $bibliothek erst bei Bedarf" bash -c "! ldd '$bin/rwk-ergebnisse' | grep -q $bibliothek"
done
pruefe "rwk lädt libxlsxwriter erst bei Bedarf" bash -c "! ldd '$rwk' | grep -q libxlsxwriter"
pruefe "rwk-xlsx.so bringt libxlsxwriter mit" bash -c "readelf -d '$bin/rwk-xlsx.so' | grep -q 'NEEDED.*libxlsxwriter'"

"$rwk" pack "$quelle/tests/fixtures/download/liga.json" "$tmp/liga.lgd" || { echo "FEHLER: pack" >&2; exit 1; }
echo "{\"/liga.lgd\": {\"datei\": \"$tmp/liga.lgd\"}}" >"$tmp/routen.json"
testserver_starten "$tmp/routen.json"

# Installed with DESTDIR: the programs in bin/, their modules in the module
# folder; the commands that need a module work there.
DESTDIR=$tmp/ziel cmake --install "$bin/.." --prefix /usr >"$tmp/install.log" 2>&1
rc=$?; pruefe "cmake --install mit DESTDIR ($(tail -n 2 "$tmp/install.log"))" test $rc -eq 0
installiert=$tmp/ziel/usr/bin/rwk
for modul in rwk-netz rwk-seiten rwk-druck rwk-xlsx; do
  pruefe "installiert: $modul.so" bash -c "ls '$tmp'/ziel/usr/lib*/rwk-ergebnisse/$modul.so '$tmp'/ziel/usr/lib/*/rwk-ergebnisse/$modul.so 2>/dev/null | grep -q ."
done
pruefe "installiert: kein Modul neben dem Programm" bash -c "! ls '$tmp'/ziel/usr/bin/*.so 2>/dev/null | grep -q ."
"$installiert" print "$demo" tabellen --pdf "$tmp/inst.pdf" 2>"$tmp/err"
rc=$?; pruefe "installiert: print --pdf ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "installiert: PDF geschrieben" bash -c "head -c 5 '$tmp/inst.pdf' | grep -q '%PDF-'"
"$installiert" verlauf "$demo" --schuetze 101001 --svg "$tmp/inst.svg" 2>"$tmp/err"
rc=$?; pruefe "installiert: verlauf --svg ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "installiert: SVG geschrieben" grep -q "<svg" "$tmp/inst.svg"
"$installiert" export "$demo" "$tmp/inst-site" --xlsx 2>"$tmp/err"
rc=$?; pruefe "installiert: export --xlsx ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "installiert: Arbeitsmappe geschrieben" bash -c "head -c 4 '$tmp/inst-site/liga.xlsx' | grep -q PK"
mkdir "$tmp/laden"
(cd "$tmp/laden" && "$installiert" download -q --url "$host/liga.lgd" --out "$tmp/laden/geladen.lgd" 2>"$tmp/err")
rc=$?; pruefe "installiert: download ($(cat "$tmp/err"))" test $rc -eq 0
"$rwk" info "$tmp/liga.lgd" >"$tmp/info_erwartet"
"$rwk" info "$tmp/laden/geladen.lgd" >"$tmp/info_geladen"
pruefe "installiert: die geladene Liga ist die des Servers" cmp -s "$tmp/info_erwartet" "$tmp/info_geladen"

# A copy of rwk with no module, a damaged one, or one of another program
# beside it: the commands without Qt work, the others fail clearly.
mkdir "$tmp/ohne" "$tmp/kaputt" "$tmp/fremd"
cp "$rwk" "$tmp/ohne/"
cp "$rwk" "$tmp/kaputt/"
printf 'kein ELF\n' >"$tmp/kaputt/rwk-seiten.so"
printf 'kein ELF\n' >"$tmp/kaputt/rwk-netz.so"
printf 'kein ELF\n' >"$tmp/kaputt/rwk-xlsx.so"
cp "$rwk" "$tmp/fremd/"
cp "$bin/rwk-netz.so" "$tmp/fremd/rwk-seiten.so"
cp "$bin/rwk-seiten.so" "$tmp/fremd/rwk-netz.so"
cp "$bin/rwk-netz.so" "$tmp/fremd/rwk-xlsx.so"
for ort in ohne kaputt fremd; do
  r=$tmp/$ort/rwk
  "$r" info "$demo" >"$tmp/aus" 2>&1
  rc=$?; pruefe "$ort: info ($(cat "$tmp/aus"))" test $rc -eq 0
  "$r" print "$demo" tabellen --ops >/dev/null 2>"$tmp/err"
  rc=$?; pruefe "$ort: print --ops ($(cat "$tmp/err"))" test $rc -eq 0
  # Without --xlsx the export does not touch the workbook's module.
  "$r" export "$demo" "$tmp/$ort/web" --csv --json 2>"$tmp/err"
  rc=$?; pruefe "$ort: export ohne --xlsx ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "$ort: export ohne --xlsx: Webseiten geschrieben" test -s "$tmp/$ort/web/index.html"
done
# place | command | the reason in the message | the file it must not leave
anfragen=$(wc -l <"$tmp/protokoll")
while IFS='|' read -r ort befehl grund datei; do
  (cd "$tmp/$ort" && eval "./rwk $befehl" >/dev/null 2>"$tmp/err")
  rc=$?
  pruefe "$ort: rwk $befehl endet mit 2 (war $rc: $(cat "$tmp/err"))" test $rc -eq 2
  pruefe "$ort: rwk $befehl nennt den Grund ($(cat "$tmp/err"))" enthaelt "$tmp/err" "rwk: Das Modul $grund"
  pruefe "$ort: rwk $befehl: eine Zeile" test "$(wc -l <"$tmp/err")" -eq 1
  pruefe "$ort: rwk $befehl legt $datei nicht an" test ! -e "$tmp/$ort/$datei"
done <<TABELLE
ohne|print "$demo" tabellen --pdf aus.pdf|rwk-seiten.so lässt sich nicht laden: weder neben dem Programm noch in|aus.pdf
ohne|verlauf "$demo" --schuetze 101001 --svg aus.svg|rwk-seiten.so lässt sich nicht laden: weder neben dem Programm noch in|aus.svg
ohne|download --url "$host/liga.lgd" --out geladen.lgd|rwk-netz.so lässt sich nicht laden: weder neben dem Programm noch in|geladen.lgd
kaputt|print "$demo" tabellen --pdf aus.pdf|rwk-seiten.so lässt sich nicht laden: $tmp/kaputt/rwk-seiten.so|aus.pdf
kaputt|verlauf "$demo" --schuetze 101001 --svg aus.svg|rwk-seiten.so lässt sich nicht laden|aus.svg
kaputt|download --url "$host/liga.lgd"|rwk-netz.so lässt sich nicht laden|tempdat.rid
fremd|print "$demo" tabellen --pdf aus.pdf|$tmp/fremd/rwk-seiten.so gehört nicht zu diesem Programm|aus.pdf
fremd|download --url "$host/liga.lgd" --out geladen.lgd|$tmp/fremd/rwk-netz.so gehört nicht zu diesem Programm|geladen.lgd
ohne|export "$demo" site --xlsx|rwk-xlsx.so lässt sich nicht laden: weder neben dem Programm noch in|site
kaputt|export "$demo" site --csv --xlsx --json|rwk-xlsx.so lässt sich nicht laden: $tmp/kaputt/rwk-xlsx.so|site
fremd|export "$demo" site --xlsx|$tmp/fremd/rwk-xlsx.so gehört nicht zu diesem Programm|site
TABELLE
# Over a previous export, the failed --xlsx leaves it exactly as it was and
# nothing beside it.
inhalt() { (cd "$1" && ls -A .. && find . -type f -print0 | sort -z | xargs -0 md5sum); }
for ort in ohne kaputt fremd; do
  inhalt "$tmp/$ort/web" >"$tmp/vorher"
  (cd "$tmp/$ort" && ./rwk export "$demo" web --xlsx >/dev/null 2>"$tmp/err")
  rc=$?
  pruefe "$ort: export --xlsx über einen früheren Export endet mit 2 (war $rc: $(cat "$tmp/err"))" test $rc -eq 2
  inhalt "$tmp/$ort/web" >"$tmp/nachher"
  pruefe "$ort: der frühere Export bleibt unverändert" cmp -s "$tmp/vorher" "$tmp/nachher"
done
pruefe "ohne Modul: keine Anfrage an den Server" test "$(wc -l <"$tmp/protokoll")" -eq "$anfragen"
exit $fehler
