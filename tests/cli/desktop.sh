#!/usr/bin/env bash
# The desktop program on a Linux desktop: its command line without a display,
# one German line when no display can be reached, and what `cmake --install`
# writes (desktop entry, metainfo, MIME type, icons, man pages, completion)
# validated and registered in a test prefix.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
gui=$bin/rwk-ergebnisse
demo=$quelle/examples/demo-liga.lgd
id=io.github.rwk_ergebnisse.RwkErgebnisse
ohne_anzeige=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# --help and --version need no display.
"${ohne_anzeige[@]}" "$gui" --help >"$tmp/aus" 2>"$tmp/err"
pruefe "rwk-ergebnisse --help: Exit 0" test $? -eq 0
pruefe "rwk-ergebnisse --help: Aufruf" grep -q "^Aufruf: rwk-ergebnisse \[OPTIONEN\] \[DATEI\]" "$tmp/aus"
pruefe "rwk-ergebnisse --help: stderr leer" test ! -s "$tmp/err"
"${ohne_anzeige[@]}" "$gui" --version >"$tmp/aus"
pruefe "rwk-ergebnisse --version" grep -qx "rwk-ergebnisse [0-9.]*" "$tmp/aus"
"${ohne_anzeige[@]}" "$gui" --gibtsnicht >"$tmp/aus" 2>"$tmp/err"
pruefe "unbekannte Option: Exit 2" test $? -eq 2
pruefe "unbekannte Option: Meldung" grep -q "^rwk-ergebnisse: Unbekannte Option: gibtsnicht" "$tmp/err"
"${ohne_anzeige[@]}" "$gui" a.lgd b.lgd >"$tmp/aus" 2>"$tmp/err"
pruefe "zwei Dateien: Exit 2" test $? -eq 2

# No display: one German line and exit 1, instead of Qt's abort; the state
# file of the directory stays untouched.
mkdir "$tmp/start"
for anzeige in "DISPLAY=:99" "WAYLAND_DISPLAY=gibtsnicht-0" ""; do
  (cd "$tmp/start" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $anzeige XDG_RUNTIME_DIR="$tmp" \
    timeout 30 "$gui" "$demo" >"$tmp/aus" 2>"$tmp/err")
  code=$?
  pruefe "keine Anzeige ($anzeige): Exit 1 (war $code)" test $code -eq 1
  pruefe "keine Anzeige ($anzeige): eine Zeile ($(cat "$tmp/err"))" test "$(wc -l <"$tmp/err")" -eq 1
  pruefe "keine Anzeige ($anzeige): Meldung" grep -q "^rwk-ergebnisse: Keine Anzeige erreichbar" "$tmp/err"
  pruefe "keine Anzeige ($anzeige): kein Tavint.rid" test ! -e "$tmp/start/Tavint.rid"
done

# Installed into a prefix of its own.
prefix=$tmp/prefix
cmake --install "$bin/.." --prefix "$prefix" >"$tmp/install.log" 2>&1
rc=$?; pruefe "cmake --install ($(tail -n 3 "$tmp/install.log"))" test $rc -eq 0
daten=$prefix/share
for datei in bin/rwk bin/rwk-ergebnisse share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/man/man1/rwk.1 share/man/man1/rwk-ergebnisse.1 \
  share/bash-completion/completions/rwk; do
  pruefe "installiert: $datei" test -s "$prefix/$datei"
done
pruefe "LICENSE liegt bei" grep -q "GNU GENERAL PUBLIC LICENSE" "$quelle/LICENSE"

desktop-file-validate "$daten/applications/$id.desktop" >"$tmp/aus" 2>&1
rc=$?; pruefe "desktop-file-validate ($(cat "$tmp/aus"))" test $rc -eq 0 -a ! -s "$tmp/aus"
pruefe "Desktop-Eintrag nimmt %f" grep -qx "Exec=rwk-ergebnisse %f" "$daten/applications/$id.desktop"
pruefe "Desktop-Eintrag nennt den Typ" grep -qx "MimeType=application/x-rwk-ergebnisdatei;" \
  "$daten/applications/$id.desktop"
appstreamcli validate --no-net "$daten/metainfo/$id.metainfo.xml" >"$tmp/aus" 2>&1
rc=$?; pruefe "appstreamcli validate ($(cat "$tmp/aus"))" test $rc -eq 0
pruefe "SVG-Symbol ist SVG" grep -q "<svg" "$daten/icons/hicolor/scalable/apps/$id.svg"
for seite in rwk rwk-ergebnisse; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$daten/man/man1/$seite.1" >"$tmp/man" 2>"$tmp/err"
  pruefe "man $seite: lesbar" test $? -eq 0 -a -s "$tmp/man"
  pruefe "man $seite: ohne Warnung ($(cat "$tmp/err"))" test ! -s "$tmp/err"
done

# The MIME type: by name and by the magic at the start.
update-mime-database "$daten/mime" >/dev/null 2>&1
pruefe "update-mime-database" test -s "$daten/mime/mime.cache"
cp "$demo" "$tmp/ohne-endung.bin"
printf 'kein Rundenwettkampf' >"$tmp/fremd.bin"
typ() {
  XDG_DATA_HOME=$daten XDG_DATA_DIRS=$daten XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1" 2>/dev/null
}
pruefe "xdg-mime: demo-liga.lgd" test "$(typ "$demo")" = "application/x-rwk-ergebnisdatei"
pruefe "xdg-mime: nach dem Inhalt" test "$(typ "$tmp/ohne-endung.bin")" = "application/x-rwk-ergebnisdatei"
pruefe "xdg-mime: fremde Datei nicht" test "$(typ "$tmp/fremd.bin")" != "application/x-rwk-ergebnisdatei"

# Bash completion: commands, views, options.
vervollstaendigen() {  # words of the command line; prints the offers
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _rwk; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$daten/bash-completion/completions/rwk" "$@"
}
pruefe "Vervollständigung: Befehle" test "$(vervollstaendigen rwk sh)" = "show"
pruefe "Vervollständigung: Ansichten" test "$(vervollstaendigen rwk show liga.lgd ei)" = "einzel"
pruefe "Vervollständigung: Optionen von print" test "$(vervollstaendigen rwk print liga.lgd tabellen --p)" = "--pdf"
pruefe "Vervollständigung: download -q" bash -c "grep -qx -- -q <<<\"\$1\"" _ "$(vervollstaendigen rwk download -)"
exit $fehler
