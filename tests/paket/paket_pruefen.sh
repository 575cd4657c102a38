#!/usr/bin/env bash
# make test-deb: the package that `make deb` left in ZIEL, as a user gets it.
# lintian on the .changes and the .deb, then apt installs it on this machine:
# the programs' version, the file type and its program, the man page and an
# export with the modules from /usr/lib; then it is purged again and none of
# its files may stay. Needs root; the package is installed only between the
# install and the trap that purges it, also when a check fails.
set -uo pipefail
cd "$(dirname "$0")/../.."
ziel=${1:-build-deb}
paket=rwk-ergebnisse
id=io.github.rwk_ergebnisse.RwkErgebnisse
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=$(realpath "$ziel/${paket}_${version}_$arch.deb")
changes=$ziel/${paket}_${version}_$arch.changes
demo=$PWD/examples/demo-liga.lgd
tmp=$(mktemp -d)
fehler=0
pruefe() {  # description, then a command that must succeed
  local was=$1
  shift
  if ! "$@"; then
    echo "FEHLER: $was" >&2
    fehler=1
  fi
}
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"; }

if [ "$(id -u)" -ne 0 ]; then
  echo "make test-deb: installiert das Paket mit apt und braucht dazu root." >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "installed"; then
  echo "make test-deb: $paket ist schon installiert; der Test entfernt sein Paket am Ende wieder." >&2
  echo "Erst entfernen: apt-get purge $paket" >&2
  exit 1
fi

# What the package is built from must be what a fresh machine installs.
for bedarf in $(sed -n '/^Build-Depends:/,/^[^ ]/{s/^ \([a-z0-9.+-]*\).*/\1/p}' debian/control); do
  [ "$bedarf" = debhelper-compat ] && bedarf=debhelper
  pruefe "Build-Depends: $bedarf fehlt in scripts/install-deps.sh" grep -qw -- "$bedarf" scripts/install-deps.sh
done
# ... and every library the build links is in Build-Depends, so a clean build
# machine has it; only the tests' own libraries (and dpkg-dev, a tool) stay out.
for bibliothek in $(grep -o '[a-z0-9.+-]*-dev\b' scripts/install-deps.sh); do
  case $bibliothek in libgtest-dev | libgmock-dev | libbenchmark-dev | libclang-rt-*-dev | dpkg-dev) continue ;; esac
  pruefe "Build-Depends: $bibliothek fehlt in debian/control" grep -qx " $bibliothek," debian/control
done

lintian --fail-on error,warning --tag-display-limit 0 "$changes" "$deb" >"$tmp/lintian" 2>&1
code=$?
pruefe "lintian ($(cat "$tmp/lintian"))" test $code -eq 0
pruefe "lintian: ohne Befund ($(cat "$tmp/lintian"))" bash -c "! grep -q '^[EW]: ' '$tmp/lintian'"

purgen() {
  apt_get purge "$paket" >"$tmp/purge.log" 2>&1 || cat "$tmp/purge.log" >&2
}
trap 'purgen; rm -rf "$tmp"' EXIT
apt_get install --no-install-recommends "$deb" >"$tmp/install.log" 2>&1
code=$?
pruefe "apt-get install ($(tail -n 5 "$tmp/install.log"))" test $code -eq 0
dpkg -L "$paket" >"$tmp/dateien"
pruefe "dpkg -L nennt die Programme" grep -qx "/usr/bin/rwk" "$tmp/dateien"

pruefe "rwk --version" test "$(/usr/bin/rwk --version)" = "rwk $version"
pruefe "rwk-ergebnisse --version" \
  test "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/rwk-ergebnisse --version)" = "rwk-ergebnisse $version"

# The system's databases, as the triggers of the package left them; the
# user's own folders stay out.
mkdir -p "$tmp/leer"
xdg() {
  env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$tmp/leer" XDG_CONFIG_HOME="$tmp/leer" \
    XDG_DATA_DIRS=/usr/share xdg-mime "$@" 2>/dev/null
}
pruefe "xdg-mime query filetype" test "$(xdg query filetype "$demo")" = "application/x-rwk-ergebnisdatei"
pruefe "xdg-mime query default" test "$(xdg query default application/x-rwk-ergebnisdatei)" = "$id.desktop"

LC_ALL=C.UTF-8 MANWIDTH=80 man rwk >"$tmp/man" 2>"$tmp/err"
code=$?
pruefe "man rwk ($(cat "$tmp/err"))" test $code -eq 0 -a ! -s "$tmp/err"
pruefe "man rwk: Abschnitt NAME" grep -Eq "rwk +- +Ergebnisse eines Rundenwettkampfs" "$tmp/man"

# The workbook is written by a module the program opens from /usr/lib.
(cd "$tmp" && /usr/bin/rwk export "$demo" seite --xlsx --csv --json) >"$tmp/export.log" 2>&1
code=$?
pruefe "rwk export ($(tail -n 3 "$tmp/export.log"))" test $code -eq 0
pruefe "rwk export: index.html" test -s "$tmp/seite/index.html"
arbeitsmappe=$(find "$tmp/seite" -name '*.xlsx' | head -n 1)
pruefe "rwk export: Arbeitsmappe" test -n "$arbeitsmappe"
pruefe "rwk export: Arbeitsmappe ist ZIP" test "$(head -c 2 "$arbeitsmappe" 2>/dev/null)" = "PK"

# The viewer built into the package, in the site the installed rwk exports,
# read by Chromium against the installed rwk show.
pruefe "dpkg -L nennt den Viewer" grep -qx "/usr/share/rwk-ergebnisse/viewer/rwk-modul.wasm" "$tmp/dateien"
/usr/bin/python3 tests/web/viewer_test.py --nur-export /usr/bin . >"$tmp/viewer.log" 2>&1
code=$?
pruefe "Viewer des Pakets in Chromium ($(tail -n 5 "$tmp/viewer.log"))" test $code -eq 0

trap 'rm -rf "$tmp"' EXIT
purgen
pruefe "purge" bash -c "! dpkg-query -W -f='\${Status}' $paket 2>/dev/null | grep -q installed"
# No file stays; a folder only where another package or other files keep it.
while IFS= read -r pfad; do
  if [ -d "$pfad" ] && [ ! -L "$pfad" ]; then
    if ! dpkg -S "$pfad" >/dev/null 2>&1 && [ -z "$(ls -A "$pfad")" ]; then
      pruefe "nach purge: leerer Ordner $pfad" false
    fi
  elif [ -e "$pfad" ] || [ -L "$pfad" ]; then
    pruefe "nach purge: $pfad" false
  fi
done <"$tmp/dateien"
pruefe "nach purge: Module" test ! -e "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/rwk-ergebnisse"

if [ $fehler -eq 0 ]; then echo "make test-deb: $paket $version gebaut, geprüft, installiert und entfernt"; fi
exit $fehler
