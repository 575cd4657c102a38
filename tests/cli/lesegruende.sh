#!/usr/bin/env bash
# rwk says why a file is refused, and looking at a file leaves it as it was.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
fix=$quelle/tests/fixtures/data

pruefe "pack" "$rwk" pack "$fix/liga_klein.json" "$tmp/liga.lgd"
head -c 40 "$tmp/liga.lgd" >"$tmp/kurz.lgd"
printf 'kein Rundenwettkampf' >"$tmp/fremd.lgd"
mkfifo "$tmp/fifo.lgd"
mkdir "$tmp/ordner.lgd"

# file, then the reason rwk must give
while IFS='|' read -r datei grund; do
  for befehl in info dump "show@tabellen"; do
    IFS=@ read -r -a teile <<<"$befehl"
    timeout 20 "$rwk" "${teile[0]}" "$tmp/$datei" "${teile[@]:1}" >/dev/null 2>"$tmp/err"
    code=$?
    pruefe "$befehl $datei: Exit 1 (war $code)" test $code -eq 1
    pruefe "$befehl $datei: Meldung" grep -q "Fehler beim Einlesen der Datei" "$tmp/err"
    pruefe "$befehl $datei: Grund '$grund'" grep -qF "$grund" "$tmp/err"
  done
done <<'FAELLE'
fehlt.lgd|Datei nicht gefunden
kurz.lgd|Datei endet vorzeitig bei Eintrag
fremd.lgd|keine Ergebnisdatei
fifo.lgd|keine gewöhnliche Datei
ordner.lgd|ist ein Verzeichnis
FAELLE

# Read-only commands do not make a write-protected file writable.
chmod 0444 "$tmp/liga.lgd"
pruefe "info" "$rwk" info "$tmp/liga.lgd" >/dev/null
pruefe "dump" "$rwk" dump "$tmp/liga.lgd" >/dev/null
pruefe "show" "$rwk" show "$tmp/liga.lgd" tabellen >/dev/null
pruefe "print --ops" "$rwk" print "$tmp/liga.lgd" tabellen --ops >/dev/null
pruefe "Rechte unverändert" test "$(stat -c %a "$tmp/liga.lgd")" = 444

exit $fehler
