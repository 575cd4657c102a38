#!/usr/bin/env bash
# Times whole commands on the generator's largest league: loading it
# (`rwk info`) against publishing it in every form (`rwk export --csv --xlsx
# --json`). Prints median wall and CPU seconds, peak memory and the ratio.
#   bash bench/export_zeiten.sh [BUILD] [RUNDEN]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runden=${2:-3}
cmake --build "$build" --target rwk rwk_bench -j2 >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bin/rwk_bench" --liga-schreiben "$tmp/liga.lgd"

messen() {  # name, then the command; the median run by wall time
  local name=$1
  shift
  for _ in $(seq "$runden"); do
    rm -rf "$tmp/site"
    /usr/bin/time -f "%e %U %S %M" -o "$tmp/zeit" "$@" >/dev/null
    cat "$tmp/zeit"
  done | sort -n | awk '{ z[NR] = $0 } END { print z[int((NR + 1) / 2)] }' >"$tmp/$name"
  read -r wall user sys peak <"$tmp/$name"
  printf '%-14s wall %7.2f s  cpu %7.2f s  peak %5d MB\n' "$name" "$wall" "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" $((peak / 1024))
}
messen info "$build/bin/rwk" info "$tmp/liga.lgd"
messen export "$build/bin/rwk" export "$tmp/liga.lgd" "$tmp/site" --csv --xlsx --json
rm -rf "$tmp/site"
"$build/bin/rwk" export "$tmp/liga.lgd" "$tmp/site" --csv --xlsx --json
printf 'site: %s files, %s\n' "$(find "$tmp/site" -type f | wc -l)" "$(du -sh "$tmp/site" | cut -f1)"
# The floor of any exporter: only copying the finished site's bytes, from the
# page cache into files beside it.
mv "$tmp/site" "$tmp/fertig"
messen kopie cp -r "$tmp/fertig" "$tmp/site"
read -r kopie_wall _ <"$tmp/kopie"
read -r info_wall _ <"$tmp/info"
read -r export_wall _ <"$tmp/export"
awk -v e="$export_wall" -v i="$info_wall" -v k="$kopie_wall" \
  'BEGIN { printf "export / info (wall): %.1f; copying the site alone / info: %.1f\n", e / i, k / i }'
