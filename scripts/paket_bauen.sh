#!/usr/bin/env bash
# make deb: the Debian package, built the Debian way (dpkg-buildpackage with
# debian/) from a copy of the tree in ZIEL, where the .deb, .changes and
# .buildinfo land too, so the checkout stays clean.
# Arguments: ZIEL (default build-deb), parallel jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=$(realpath -m "${1:-build-deb}")
jobs=${2:-2}
version=$(dpkg-parsechangelog -S Version)
quelle=$ziel/rwk-ergebnisse-$version

rm -rf "$ziel"
mkdir -p "$quelle"
# What git tracks, as it is in the work tree (changes not yet committed
# included), and new files git does not ignore; outside git the whole folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' datei; do [ -e "$datei" ] && printf '%s\0' "$datei"; done |
    tar --null -T - -cf - | tar -xf - -C "$quelle"
else
  tar --exclude='./build*' -cf - . | tar -xf - -C "$quelle"
fi

# The tests ran in `make test` on this very tree; no debug symbol package.
export DEB_BUILD_OPTIONS="nocheck noddebs parallel=$jobs"
# The compiler cache of the other builds. dh moves HOME, so the cache is
# named; the prefix map makes the objects independent of the folder, so it
# need not tell two checkouts apart.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR CCACHE_BASEDIR=$quelle CCACHE_NOHASHDIR=1 CCACHE_IGNOREOPTIONS='-ffile-prefix-map=*'
  # emscripten's own hook for it: the clang inside em++ runs through ccache.
  export EM_COMPILER_WRAPPER=ccache
fi
(cd "$quelle" && dpkg-buildpackage -b -us -uc) >"$ziel/bauen.log" 2>&1 || {
  tail -n 40 "$ziel/bauen.log" >&2
  echo "make deb: dpkg-buildpackage ist gescheitert (ganzes Protokoll: $ziel/bauen.log)" >&2
  exit 1
}
rm -rf "$quelle"
ls "$ziel"/*.deb
