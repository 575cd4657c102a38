#!/usr/bin/env bash
# The shipped systemd user service and timer: systemd-analyze accepts them,
# and the service's command runs the whole round trip against the test
# server and a file:// web space, stopping at "nothing new".
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"
einheiten=$quelle/desktop/systemd

pruefe "systemd-analyze verify ($(systemd-analyze verify "$einheiten/rwk-rundlauf.service" \
  "$einheiten/rwk-rundlauf.timer" 2>&1))" \
  systemd-analyze verify "$einheiten/rwk-rundlauf.service" "$einheiten/rwk-rundlauf.timer"

cp "$quelle/examples/demo-liga.lgd" "$tmp/server.lgd"
cat >"$tmp/routen.json" <<JSON
{"/liga/tav_d1.lgd": {"datei": "$tmp/server.lgd", "etag": "\"eins\"", "zuletzt_geaendert": "Tue, 15 Sep 2026 18:30:00 GMT"}}
JSON
testserver_starten "$tmp/routen.json"
befehl=$(sed -n "s/^ExecStart=\/bin\/sh -c '\(.*\)'$/\1/p" "$einheiten/rwk-rundlauf.service")
pruefe "ExecStart gefunden" test -n "$befehl"
erfolg=$(sed -n 's/^SuccessExitStatus=//p' "$einheiten/rwk-rundlauf.service")
mkdir -p "$tmp/home/liga"
lauf() {  # the service's command with the variables of rundlauf.conf
  (cd "$tmp/home" && env PATH="$bin:$PATH" RWK_URL="http://$host/liga/tav_d1.lgd" RWK_DATEI=liga/tav_d1.lgd \
    RWK_EXPORT=liga/seiten RWK_ZIEL="file://$tmp/webspace/liga" /bin/sh -c "$befehl" >"$tmp/aus" 2>"$tmp/err")
  rc=$?
}
lauf
pruefe "erster Lauf: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "erster Lauf: veröffentlicht" test -s "$tmp/webspace/liga/index.html" -a -s "$tmp/webspace/liga/neu.xml"
lauf
pruefe "zweiter Lauf: Exit $erfolg, für systemd ein Erfolg (Exit $rc)" test "$rc" = "$erfolg"
exit $fehler
