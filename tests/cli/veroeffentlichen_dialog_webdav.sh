#!/usr/bin/env bash
# "Datei > Veröffentlichen..." with the password typed into the dialog, to a
# WebDAV folder of an Apache started by this test on 127.0.0.1 (no ~/.netrc):
# a wrong password is refused and changes nothing, the right one sends the
# export; the password stands in no message and no preferences file.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/veroeffentlichen.bash"
apache_pid=
trap '[ -n "$apache_pid" ] && kill "$apache_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

apache_dav_starten || exit 1
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
export RWK_TEST_DAV="http://verein@127.0.0.1:$port/liga/" RWK_TEST_DAV_ORDNER=$a/dav/liga
QT_QPA_PLATFORM=offscreen "$bin/test_gui" --gtest_filter='VeroeffentlichenWebdav.*' >"$tmp/aus" 2>&1
rc=$?
pruefe "Dialog gegen WebDAV ($(grep -E 'Failure|Expected|Which|Value|FAILED' "$tmp/aus" | head -n 12))" test $rc -eq 0
pruefe "Dialog gegen WebDAV: lief" grep -q "OK \] VeroeffentlichenWebdav" "$tmp/aus"
exit $fehler
