#!/usr/bin/env bash
# No function of src is longer than 80 lines; the check sees one of 81 and
# lets one of 80 pass.
set -uo pipefail
source "$(dirname "$0")/../cli/gemeinsam/pruefen.bash"
laenge=$quelle/scripts/funktionslaenge_pruefen.py
cp -r "$quelle/src" "$tmp/sauber"
/usr/bin/python3 "$laenge" "$tmp/sauber" >"$tmp/aus"
rc=$?; pruefe "Funktionslänge sauber ($(cat "$tmp/aus"))" test $rc -eq 0
for n in 80 81; do
  rm -rf "$tmp/kopie"
  cp -r "$tmp/sauber" "$tmp/kopie"
  { echo 'int lang() {'; for _ in $(seq "$n"); do echo '  f("{");'; done; echo '}'; } >>"$tmp/kopie/views/tabs.cpp"
  /usr/bin/python3 "$laenge" "$tmp/kopie" >"$tmp/aus"
  rc=$?
  if [ "$n" -eq 80 ]; then
    pruefe "80 Zeilen erlaubt ($(cat "$tmp/aus"))" test $rc -eq 0
  else
    pruefe "81 Zeilen gemeldet ($(cat "$tmp/aus"))" grep -qF "views/tabs.cpp" "$tmp/aus"
    pruefe "81 Zeilen: Exit 1" test $rc -eq 1
  fi
done
exit $fehler
