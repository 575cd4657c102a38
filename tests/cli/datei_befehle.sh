#!/usr/bin/env bash
# rwk info, dump, pack and convert on small fixtures: output, round trips,
# exact bytes of a conversion, exit codes and messages.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
fix=$quelle/tests/fixtures/data

# Bytes from a readable description: u8 N, i16 N, i32 N, text STRING, magic STRING.
u8() { printf "\\x$(printf %02x $(($1 & 255)))"; }
i16() { u8 $(($1 & 255)); u8 $((($1 >> 8) & 255)); }
i32() { i16 $(($1 & 65535)); i16 $((($1 >> 16) & 65535)); }
text() { u8 ${#1}; printf '%s' "$1"; }
magic() { printf '%s\0' "$1"; }

# Exit codes and messages.
"$rwk" info >/dev/null 2>&1; pruefe "info ohne Datei: 2" test $? -eq 2
"$rwk" pack "$fix/liga_klein.json" >/dev/null 2>&1; pruefe "pack mit einem Argument: 2" test $? -eq 2
"$rwk" pack --falsch "$fix/liga_klein.json" "$tmp/x.lgd" >/dev/null 2>&1; pruefe "unbekannte Option: 2" test $? -eq 2
"$rwk" gibtsnicht >/dev/null 2>&1; pruefe "unbekannter Befehl: 2" test $? -eq 2
for befehl in info dump; do
  "$rwk" $befehl "$tmp/fehlt.lgd" >/dev/null 2>"$tmp/err"
  pruefe "$befehl einer fehlenden Datei: 1" test $? -eq 1
  pruefe "$befehl: Meldung" grep -q "Fehler beim Einlesen der Datei" "$tmp/err"
done
printf 'kein JSON' >"$tmp/kaputt.json"
"$rwk" pack "$tmp/kaputt.json" "$tmp/x.lgd" 2>"$tmp/err"; pruefe "pack von kaputtem JSON: 1" test $? -eq 1
pruefe "pack von kaputtem JSON: Meldung" grep -q "JSON" "$tmp/err"
pruefe "pack von kaputtem JSON schreibt nichts" test ! -e "$tmp/x.lgd"
"$rwk" pack "$fix/liga_klein.json" "$tmp" 2>"$tmp/err"; pruefe "pack in ein Verzeichnis: 1" test $? -eq 1
pruefe "pack in ein Verzeichnis: Meldung" grep -q "Fehler beim Schreiben der Datei" "$tmp/err"

# info on a packed league.
pruefe "pack" "$rwk" pack "$fix/liga_klein.json" "$tmp/liga.lgd"
"$rwk" info "$tmp/liga.lgd" >"$tmp/info" 2>&1
cat >"$tmp/info.soll" <<'SOLL'
Datei: Ergebnisdatei V0401
Bezeichnung: Kreisliga Süd
Disziplinen: 2
Disziplin 0: "Luftgewehr", Klassen 1, Mannschaften 2, Begegnungen 1
Disziplin 1: "Luftpistole", Klassen 2, Mannschaften 2, Begegnungen 2
Disziplin 2: "", Klassen 0, Mannschaften 0, Begegnungen 0
Vereine: 2
Schützen: 12
Schützenergebnisse: 11
SOLL
pruefe "info" diff "$tmp/info.soll" "$tmp/info"

# dump and pack are inverse: dump of a packed dump is the same JSON, and the bytes agree.
"$rwk" dump "$tmp/liga.lgd" >"$tmp/liga.json"; pruefe "dump" test $? -eq 0
pruefe "pack des dump" "$rwk" pack "$tmp/liga.json" "$tmp/liga2.lgd"
pruefe "pack(dump(pack)) gleiche Bytes" cmp "$tmp/liga.lgd" "$tmp/liga2.lgd"
"$rwk" dump "$tmp/liga2.lgd" >"$tmp/liga2.json"
pruefe "dump stabil" cmp "$tmp/liga.json" "$tmp/liga2.json"
pruefe "dump hat Umlaute als UTF-8" grep -q '"Kreisliga Süd"' "$tmp/liga.json"

# A state file made by pack is recognised and keeps its settings.
pruefe "pack --interndaten" "$rwk" pack --interndaten "$tmp/liga.json" "$tmp/Tavint.rid"
"$rwk" info "$tmp/Tavint.rid" | head -1 >"$tmp/art"
pruefe "info eines Zustands" grep -qx "Datei: Interndaten V1003" "$tmp/art"
"$rwk" dump "$tmp/Tavint.rid" >"$tmp/intern.json"
pruefe "Zustand: gleicher dump" cmp "$tmp/liga.json" "$tmp/intern.json"

# convert of a V1100 file gives the V0401 bytes the writer rules ask for: the
# same items with an empty third contact text, trailing blanks trimmed, ten
# rounds per team, the team digit, shooters without rings without results.
{
  magic LTAV-DatenV1100; text "Liga  "; u8 1; text "LG"; u8 0; u8 2; u8 0; u8 0
  u8 1; text "Jugend"
  text "Hans"; text "Weg 1"; text ""; text "   "; text "a@b.de"
  text "2026/27"; text "01.10.2026"; for r in 2 3 4 5 6 7 8 9 10; do text ""; done
  i16 1; i16 12; text "SV Tell   "
  i16 1; u8 1; text "A"; i16 121; i16 0; i16 0; i16 0; i16 0; i16 0
  i16 1; i16 121; u8 1; i16 1; i16 370; u8 2; u8 0; u8 2; i32 12001; i32 12002
  i16 0
  i16 2
  i32 12001; text "Meier"; u8 0; i16 0; u8 1; u8 1; i16 370; text "A "; u8 13; u8 1
  for r in 2 3 4 5 6 7 8 9 10; do i16 0; done; u8 0; u8 0
  i32 12002; text "Kuhn"; u8 0; i16 0; u8 1; u8 0; u8 0; u8 0
} >"$tmp/alt.lgd"
{
  magic LTAV-DatenV0401; text "Liga"; u8 1; text "LG"; u8 0; u8 2; u8 0; u8 0
  u8 1; text "Jugend"
  text "Hans"; text "Weg 1"; text ""; text ""; text " "; text "a@b.de"
  text "2026/27"; text "01.10.2026"; for r in 2 3 4 5 6 7 8 9 10; do text ""; done
  i16 1; i16 12; text "SV Tell"
  i16 1; u8 1; text "A"; i16 121; i16 0; i16 0; i16 0; i16 0; i16 0
  i16 1; i16 121; u8 1; i16 10; i16 370; u8 2; u8 0; u8 2; i32 12001; i32 12002
  for r in 2 3 4 5 6 7 8 9 10; do i16 0; u8 0; u8 0; u8 0; done
  i16 0
  i16 2
  i32 12001; text "Meier"; u8 0; i16 0; u8 1; u8 1; i16 370; text "A "; u8 3; u8 1
  for r in 2 3 4 5 6 7 8 9 10; do i16 0; done; u8 0; u8 0
  i32 12002; text "Kuhn"; u8 0; i16 0; u8 0
} >"$tmp/neu.soll"
"$rwk" convert "$tmp/alt.lgd" "$tmp/neu.lgd"; pruefe "convert V1100" test $? -eq 0
pruefe "convert V1100 gibt die V0401-Bytes" cmp "$tmp/neu.soll" "$tmp/neu.lgd"
"$rwk" convert "$tmp/fehlt.lgd" "$tmp/neu2.lgd" 2>"$tmp/err"; pruefe "convert einer fehlenden Datei: 1" test $? -eq 1
pruefe "convert einer fehlenden Datei schreibt nichts" test ! -e "$tmp/neu2.lgd"
"$rwk" convert "$tmp/alt.lgd" "$tmp/gibtsnicht/neu.lgd" 2>"$tmp/err"; pruefe "convert in ein fehlendes Verzeichnis: 1" test $? -eq 1
pruefe "convert: Schreibfehler-Meldung" grep -q "Fehler beim Schreiben der Datei" "$tmp/err"

# convert saves the selections as the full refresh left them: selections
# outside their lists are not carried over unchanged, as pack carries them.
cat >"$tmp/auswahl.json" <<'JSON'
{"kopfdaten": {"bezeichnung": "Liga", "disziplin_name": ["LG"], "anz_disziplinen": 1,
               "akt_kampf": [4], "akt_klasse": [7], "akt_verein": [9]},
 "vereins_liste": [{"vereins_nr": 12, "vereins_name": "SV"}],
 "msch_klassen_liste": [[{"klassen_nr": 1, "klassen_name": "A", "mannschaft_nr": [121]}]],
 "mannschafts_erg_liste": [[{"mannschaft_nr": 121, "klassen_nr": 1, "ringe": [300]}]],
 "gegner_liste": [[{}]]}
JSON
auswahl() { "$rwk" dump "$1" | tr -d ' \n' | grep -o "\"$2\":\[[-0-9]*" | cut -d[ -f2; }
pruefe "pack" "$rwk" pack "$tmp/auswahl.json" "$tmp/auswahl.lgd"
pruefe "pack behält akt_klasse" test "$(auswahl "$tmp/auswahl.lgd" akt_klasse)" = 7
pruefe "convert" "$rwk" convert "$tmp/auswahl.lgd" "$tmp/auswahl2.lgd"
pruefe "convert: gültige Runde bleibt" test "$(auswahl "$tmp/auswahl2.lgd" akt_kampf)" = 4
geaendert() { local w; w=$(auswahl "$1" "$2"); [ -n "$w" ] && [ "$w" != "$3" ]; }
pruefe "convert: Klasse wie nach der Auffrischung" geaendert "$tmp/auswahl2.lgd" akt_klasse 7
pruefe "convert: Verein wie nach der Auffrischung" geaendert "$tmp/auswahl2.lgd" akt_verein 9

exit $fehler
