#!/usr/bin/env bash
# Every file rwk writes is written safely: a PDF or SVG killed halfway or
# written to a full disk leaves the old file whole, pipes and devices are
# refused at once in and out, a file size limit is a message, input is
# bounded, and what killed runs left behind is removed by the next run.
# Links in a folder anyone may write are followed only as the kernel would.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"
demo=$quelle/examples/demo-liga.lgd
enthaelt() { grep -qF -- "$2" "$1"; }

# A PDF killed at any moment: the old one stays whole, or the new one is whole.
"$rwk" print "$demo" einzel --pdf "$tmp/alt.pdf" || exit 1
# (A PDF carries its time of creation: a whole new one is one that reads.)
ganz_neu() { pdfinfo "$1" >/dev/null 2>&1 && pdftotext "$1" - 2>/dev/null | grep -q Mannschaftstabellen; }
for warten in 0.05 0.1 0.15 0.2 0.3 0.4 0.6; do
  cp "$tmp/alt.pdf" "$tmp/ziel.pdf"
  "$rwk" print "$demo" tabellen --pdf "$tmp/ziel.pdf" 2>/dev/null &
  pid=$!
  sleep "$warten"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pruefe "SIGKILL nach $warten s: altes oder ganzes neues PDF" \
    bash -c "cmp -s '$tmp/alt.pdf' '$tmp/ziel.pdf' || { pdfinfo '$tmp/ziel.pdf' && pdftotext '$tmp/ziel.pdf' - | grep -q Mannschaftstabellen; } >/dev/null 2>&1"
done
"$rwk" print "$demo" tabellen --pdf "$tmp/ziel.pdf"
pruefe "nach den Abbrüchen: neues PDF" ganz_neu "$tmp/ziel.pdf"
pruefe "Reste getöteter Läufe entfernt" test -z "$(find "$tmp" -maxdepth 1 -name '.rwk-speichern-*')"

# A file size limit: a message and exit 1 instead of SIGXFSZ; the old file stays.
for aufruf in "print $demo einzel --pdf $tmp/ziel.pdf" \
  "verlauf $demo --schuetze 101001 --svg $tmp/ziel.pdf" \
  "export $demo $tmp/site"; do
  cp "$tmp/alt.pdf" "$tmp/ziel.pdf"
  # shellcheck disable=SC2086
  (ulimit -f 8; exec "$rwk" $aufruf) >/dev/null 2>"$tmp/err"
  rc=$?
  pruefe "$aufruf unter ulimit -f: Exit 1 (war $rc)" test $rc -eq 1
  pruefe "$aufruf unter ulimit -f: Meldung" grep -q "^rwk: " "$tmp/err"
  pruefe "$aufruf unter ulimit -f: altes PDF ganz" cmp -s "$tmp/alt.pdf" "$tmp/ziel.pdf"
done
pruefe "ulimit -f: kein halber Export" test ! -e "$tmp/site"
pruefe "ulimit -f: keine Reste" test -z "$(find "$tmp" -maxdepth 1 -name '.rwk-speichern-*' -o -maxdepth 1 -name '.site.*')"

# Pipes and devices: refused at once, never waited on.
mkfifo "$tmp/fifo"
while IFS='|' read -r name aufruf grund; do
  # shellcheck disable=SC2086
  timeout 20 "$rwk" $aufruf >/dev/null 2>"$tmp/err"
  rc=$?
  pruefe "$name: Exit 1, kein Warten (war $rc)" test $rc -eq 1
  pruefe "$name: Grund ($(cat "$tmp/err"))" enthaelt "$tmp/err" "$grund"
done <<FAELLE
print --pdf FIFO|print $demo tabellen --pdf $tmp/fifo|keine gewöhnliche Datei
verlauf --svg FIFO|verlauf $demo --schuetze 101001 --svg $tmp/fifo|keine gewöhnliche Datei
pack FIFO|pack $tmp/fifo $tmp/x.lgd|keine gewöhnliche Datei
pack /dev/zero|pack /dev/zero $tmp/x.lgd|keine gewöhnliche Datei
FAELLE
pruefe "FIFO bleibt" test -p "$tmp/fifo"

# Standard input: a write that fails ends the copy (it no longer runs on).
(ulimit -f 100; exec timeout 20 "$rwk" info - </dev/zero) >/dev/null 2>"$tmp/err"
rc=$?
pruefe "info - < /dev/zero unter ulimit -f: Exit 1 (war $rc)" test $rc -eq 1
pruefe "info - < /dev/zero: Grund ($(cat "$tmp/err"))" enthaelt "$tmp/err" "Standardeingabe nicht zwischenzuspeichern"

# Left by killed exports: removed by the next one; one still being written
# (its lock held) stays, as does a folder someone merely named alike.
mkdir -p "$tmp/.site.neu-abc123/luftgewehr" "$tmp/.site.neu-laeuft" "$tmp/.site.neu-zu-lang"
echo halb >"$tmp/.site.neu-abc123/luftgewehr/index.html"
flock "$tmp/.site.neu-laeuft" sleep 60 &
halter=$!
sleep 0.2
"$rwk" export "$demo" "$tmp/site" >/dev/null 2>"$tmp/err"
rc=$?
pruefe "export neben Resten: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "Rest eines getöteten Exports entfernt" test ! -e "$tmp/.site.neu-abc123"
pruefe "gesperrter Ordner bleibt" test -d "$tmp/.site.neu-laeuft"
pruefe "fremder Ordner bleibt" test -d "$tmp/.site.neu-zu-lang"
kill "$halter" 2>/dev/null
wait "$halter" 2>/dev/null

# A killed download's tempdat.rid is removed by the next download.
cat >"$tmp/routen.json" <<JSON
{"/liga/tav_d1.lgd": {"datei": "$demo"}}
JSON
testserver_starten "$tmp/routen.json"
mkdir "$tmp/temp"
echo "halb geladen" >"$tmp/temp/tempdat.rid"
echo "halb geladen" >"$tmp/temp/tempdat-Ab12Cd.rid"
TMPDIR=$tmp/temp "$rwk" download --url "$host/liga/tav_d1.lgd" >/dev/null 2>"$tmp/err"
rc=$?
pruefe "download neben Resten: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "Reste getöteter Downloads entfernt" test -z "$(ls -A "$tmp/temp")"

# diff: "-" is standard input, and a damaged state file is named as info names it.
"$rwk" dump "$demo" >"$tmp/demo.json"
"$rwk" pack --interndaten "$tmp/demo.json" "$tmp/Tavint.rid" || exit 1
head -c 5000 "$tmp/Tavint.rid" >"$tmp/kurz.rid"
"$rwk" diff "$demo" - <"$demo" >/dev/null 2>"$tmp/err"
rc=$?
pruefe "diff DATEI -: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
"$rwk" diff - - <"$demo" >/dev/null 2>"$tmp/err"
pruefe "diff - -: Exit 2" test $? -eq 2
"$rwk" info "$tmp/kurz.rid" >/dev/null 2>"$tmp/info_err"
"$rwk" diff "$tmp/Tavint.rid" "$tmp/kurz.rid" >/dev/null 2>"$tmp/err"
pruefe "diff einer gekürzten Tavint.rid: Exit 1" test $? -eq 1
pruefe "diff: Hinweis wie bei info ($(cat "$tmp/err"))" enthaelt "$tmp/err" "$(sed -n 's/^rwk: //p' "$tmp/info_err")"

# A state file whose club count was changed is damaged, not whole: info and
# diff say so, whatever count it is (bytes over, or running out).
for anzahl in 0 1 3 4; do
  cp "$tmp/Tavint.rid" "$tmp/geaendert.rid"
  printf "\\x$(printf %02x $anzahl)\\x00" | dd of="$tmp/geaendert.rid" bs=1 seek=3628 conv=notrunc status=none
  "$rwk" info "$tmp/geaendert.rid" >/dev/null 2>"$tmp/err"
  pruefe "Vereinszahl $anzahl: Hinweis ($(cat "$tmp/err"))" enthaelt "$tmp/err" "Hinweis: $tmp/geaendert.rid: Datei"
done
pruefe "Tavint.rid des Tests hat 6 Vereine" bash -c "'$rwk' info '$tmp/Tavint.rid' 2>&1 | grep -q 'Vereine: 6'"

# export: a link to an earlier export and an empty name are wrong use (2).
"$rwk" export "$demo" "$tmp/frueher" >/dev/null 2>&1 || exit 1
ln -s "$tmp/frueher" "$tmp/verweis"
while IFS='|' read -r name ordner grund; do
  "$rwk" export "$demo" "$ordner" >/dev/null 2>"$tmp/err"
  rc=$?
  pruefe "export $name: Exit 2 (war $rc)" test $rc -eq 2
  pruefe "export $name: Grund ($(cat "$tmp/err"))" enthaelt "$tmp/err" "$grund"
done <<FAELLE
verweis/|$tmp/verweis/|keinen früheren Export
verweis|$tmp/verweis|keinen früheren Export
leer||Kein Ordner für den Export angegeben
FAELLE
pruefe "Verknüpfung bleibt" test -L "$tmp/verweis"

# Links in a folder anyone may write with the sticky bit, as /tmp is: the
# user's own link is followed, another user's is not, for root neither.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  als() { local uid=$1; shift; setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"; }
  offen=$tmp/offen
  mkdir -m 1777 "$offen" "$tmp/geheim"
  chmod 755 "$tmp"
  chmod 700 "$tmp/geheim"
  echo "gehört root" >"$tmp/geheim/root.lgd"
  # The checkout may lie in a folder only root may enter: nobody reads a copy.
  install -m 644 "$demo" "$tmp/demo.lgd"
  mkdir -m 755 "$tmp/niemand" && chown 65534:65534 "$tmp/niemand"
  als 65533 ln -s "$tmp/niemand/ziel.lgd" "$offen/fremd.lgd"
  als 65534 ln -s "$tmp/niemand/ziel.lgd" "$offen/eigen.lgd"
  als 65533 ln -s "$tmp/geheim/root.lgd" "$offen/fuer_root.lgd"
  als 65534 "$rwk" convert "$tmp/demo.lgd" "$offen/fremd.lgd" 2>"$tmp/err"
  rc=$?
  pruefe "nobody durch fremde Verknüpfung: Exit 1 (war $rc)" test $rc -eq 1
  pruefe "fremde Verknüpfung: Grund ($(cat "$tmp/err"))" enthaelt "$tmp/err" "symbolische Verknüpfung eines anderen Benutzers"
  pruefe "fremde Verknüpfung: nichts geschrieben" test ! -e "$tmp/niemand/ziel.lgd"
  als 65534 "$rwk" convert "$tmp/demo.lgd" "$offen/eigen.lgd" 2>"$tmp/err"
  rc=$?
  pruefe "nobody durch eigene Verknüpfung: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "eigene Verknüpfung: Ziel geschrieben" cmp -s "$demo" "$tmp/niemand/ziel.lgd"
  pruefe "eigene Verknüpfung bleibt" test -L "$offen/eigen.lgd"
  "$rwk" convert "$demo" "$offen/fuer_root.lgd" 2>"$tmp/err"
  pruefe "root durch fremde Verknüpfung: Exit 1" test $? -eq 1
  pruefe "root: Datei unberührt" test "$(cat "$tmp/geheim/root.lgd")" = "gehört root"
  "$rwk" print "$demo" tabellen --pdf "$offen/fuer_root.lgd" 2>/dev/null
  pruefe "root: print durch fremde Verknüpfung: Exit 1" test $? -eq 1
  pruefe "root: Datei auch nach print unberührt" test "$(cat "$tmp/geheim/root.lgd")" = "gehört root"
  # A folder along the path is followed even when another user's link: the
  # kernel's protected_symlinks guards only the last part of a path, too.
  als 65533 ln -s "$tmp/niemand" "$offen/fremder_ordner"
  "$rwk" convert "$demo" "$offen/fremder_ordner/durch_ordner.lgd" 2>"$tmp/err"
  rc=$?
  pruefe "root durch fremde Ordner-Verknüpfung: Exit 0 (war $rc: $(cat "$tmp/err"))" test $rc -eq 0
  pruefe "fremde Ordner-Verknüpfung: Ziel im Ordner geschrieben" cmp -s "$demo" "$tmp/niemand/durch_ordner.lgd"
fi

exit $fehler
