#!/usr/bin/env bash
# make dist: the source tarball for distributions that build the program
# themselves, written by `git archive` from the commit tagged v<version>
# (the version of CMakeLists.txt) into ZIEL as rwk-ergebnisse-<version>.tar.gz.
# A HEAD without that tag is archived too, named with its commit
# (rwk-ergebnisse-1.1.0-gabc1234.tar.gz) and said to be no release; changes
# not committed are never in the tarball.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-build-dist}
version=$(sed -n 's/^project(rwk_ergebnisse VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ -z "$version" ]; then
  echo "make dist: keine Version in project(... VERSION ...) von CMakeLists.txt gefunden" >&2
  exit 1
fi
if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
  echo "make dist: kein Git-Stand; der Quellball wird mit git archive geschrieben" >&2
  exit 1
fi
tag=v$version
if [ "$(git rev-parse -q --verify "refs/tags/$tag^{commit}" 2>/dev/null)" = "$(git rev-parse HEAD)" ]; then
  name=rwk-ergebnisse-$version
else
  name=rwk-ergebnisse-$version-g$(git rev-parse --short HEAD)
  echo "make dist: HEAD trägt nicht den Tag $tag; $name.tar.gz ist kein Release (erst: git tag -a $tag)" >&2
fi
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "make dist: Änderungen, die nicht committet sind, fehlen im Quellball" >&2
fi
mkdir -p "$ziel"
git archive --format=tar.gz --prefix="$name/" -o "$ziel/$name.tar.gz" HEAD
echo "$ziel/$name.tar.gz"
