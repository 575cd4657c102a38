#!/usr/bin/env bash
# make dist in a small repository of its own: the tagged commit gives
# rwk-ergebnisse-<version>.tar.gz with the committed files under one folder;
# a later commit is archived under its commit's name and said to be no release.
# Arguments: the folder of the built programs (unused), the source.
set -uo pipefail
source "$(dirname "$0")/../cli/gemeinsam/pruefen.bash"
repo=$tmp/repo
mkdir -p "$repo/scripts"
cp "$quelle/CMakeLists.txt" "$repo/"
cp "$quelle/scripts/dist.sh" "$repo/scripts/"
version=$(sed -n 's/^project(rwk_ergebnisse VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
git() { command git -C "$repo" -c user.name=Test -c user.email=test@example.org "$@"; }
git init -q
git add -A
git commit -qm eins
git tag -a "v$version" -m "$version"
echo "nicht committet" >"$repo/neu.txt"

bash "$repo/scripts/dist.sh" "$tmp/aus" >"$tmp/stdout" 2>"$tmp/err"
code=$?
pruefe "dist am Tag: Exit 0 ($(cat "$tmp/err"))" test $code -eq 0
ball=$tmp/aus/rwk-ergebnisse-$version.tar.gz
pruefe "dist am Tag: Name" test "$(cat "$tmp/stdout")" = "$tmp/aus/rwk-ergebnisse-$version.tar.gz"
pruefe "dist am Tag: keine Warnung ($(cat "$tmp/err"))" test ! -s "$tmp/err"
tar -tzf "$ball" | sort >"$tmp/inhalt"
printf '%s\n' "rwk-ergebnisse-$version/" "rwk-ergebnisse-$version/CMakeLists.txt" \
  "rwk-ergebnisse-$version/scripts/" "rwk-ergebnisse-$version/scripts/dist.sh" | sort >"$tmp/soll"
pruefe "dist am Tag: Inhalt ($(tr '\n' ' ' <"$tmp/inhalt"))" cmp -s "$tmp/soll" "$tmp/inhalt"

git add neu.txt
git commit -qm zwei
bash "$repo/scripts/dist.sh" "$tmp/aus" >"$tmp/stdout" 2>"$tmp/err"
pruefe "dist nach dem Tag: Exit 0" test $? -eq 0
kurz=$(git rev-parse --short HEAD)
pruefe "dist nach dem Tag: Name" test "$(cat "$tmp/stdout")" = "$tmp/aus/rwk-ergebnisse-$version-g$kurz.tar.gz"
pruefe "dist nach dem Tag: kein Release ($(cat "$tmp/err"))" grep -q "trägt nicht den Tag v$version" "$tmp/err"
exit $fehler
