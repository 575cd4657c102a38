#!/usr/bin/env bash
# rwk publish to a WebDAV folder of an Apache with mod_dav started by this
# test on 127.0.0.1, over http and https (a test certificate), with the
# password from ~/.netrc: the round trip, a wrong password, a certificate
# that does not verify.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/veroeffentlichen.bash"
apache_pid=
trap '[ -n "$apache_pid" ] && kill "$apache_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

apache_dav_starten || exit 1

export HOME=$tmp/home
echo "machine 127.0.0.1 login verein password richtig" >"$HOME/.netrc"
chmod 0600 "$HOME/.netrc"

dort=$a/dav/liga
ziel="http://127.0.0.1:$port/liga/"
optionen=()
rundlauf webdav

rm -rf "$a/dav/liga" && mkdir "$a/dav/liga"
[ "$(id -u)" -eq 0 ] && chown www-data:www-data "$a/dav/liga"
ziel="https://127.0.0.1:$tls_port/liga/"
optionen=(--cacert "$a/tls/server.pem")
rundlauf webdavs

veroeffentlichen "$tmp/site_webdavs" "$ziel"
pruefe "https ohne --cacert: Exit 2 ($(cat "$tmp/err"))" test $rc -eq 2
pruefe "https ohne --cacert: Grund" grep -qF "Zertifikat" "$tmp/err"

echo "machine 127.0.0.1 login verein password falsch" >"$HOME/.netrc"
echo "<html>neu</html>" >"$tmp/site_webdavs/index.html"
veroeffentlichen "$tmp/site_webdavs" "$ziel" "${optionen[@]}"
pruefe "falsches Passwort: Exit 1 ($(cat "$tmp/err"))" test $rc -eq 1
pruefe "falsches Passwort: Grund" grep -qF "Anmeldung abgelehnt" "$tmp/err"
pruefe "falsches Passwort: nicht in der Meldung" test -z "$(grep -F falsch "$tmp/err")"
pruefe "falsches Passwort: nichts geändert" grep -qx "<html>Start</html>" "$dort/index.html"
exit $fehler
