#!/usr/bin/env bash
# Publishing the generator's largest league, against its floor: `rwk export`
# with the pages alone and with every format, each timed beside `cp -r` of
# its own finished output (page cache warm), in turns in one run. Prints the
# median wall and CPU seconds, the ratios, and the site's size and files
# against the results file.
#   bash bench/export_zeiten.sh [BUILD] [RUNDEN]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runden=${2:-3}
cmake --build "$build" --target rwk rwk_bench -j2 >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bin/rwk_bench" --liga-schreiben "$tmp/liga.lgd"

lauf() {  # name, then the command: appends "wall cpu" of one run to $tmp/name
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S" -o "$tmp/zeit" "$@" >/dev/null
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$tmp/zeit" >>"$tmp/zeiten-$name"
}
median() { sort -n "$tmp/zeiten-$1" | awk '{ z[NR] = $0 } END { print z[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runden"); do
  rm -rf "$tmp/html" "$tmp/alle" "$tmp/kopie"
  lauf html "$build/bin/rwk" export "$tmp/liga.lgd" "$tmp/html"
  lauf html_kopie cp -r "$tmp/html" "$tmp/kopie"
  rm -rf "$tmp/kopie"
  lauf alle "$build/bin/rwk" export "$tmp/liga.lgd" "$tmp/alle" --csv --xlsx --json
  lauf alle_kopie cp -r "$tmp/alle" "$tmp/kopie"
done

for name in html html_kopie alle alle_kopie; do
  read -r wall cpu < <(median $name)
  printf '%-11s wall %7.2f s  cpu %7.2f s\n' "$name" "$wall" "$cpu"
done
read -r html _ < <(median html)
read -r html_kopie _ < <(median html_kopie)
read -r alle _ < <(median alle)
read -r alle_kopie _ < <(median alle_kopie)
datei=$(stat -c %s "$tmp/liga.lgd")
groesse() { find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }'; }
printf 'results file: %d bytes\n' "$datei"
for name in html alle; do
  printf '%-4s site: %d files, %d bytes = %.1f x the results file; largest page %d bytes\n' "$name" \
    "$(find "$tmp/$name" -type f | wc -l)" "$(groesse "$tmp/$name")" \
    "$(awk -v g="$(groesse "$tmp/$name")" -v d="$datei" 'BEGIN { print g / d }')" \
    "$(find "$tmp/$name" -name '*.html' -printf '%s\n' | sort -n | tail -1)"
done
# Where the bytes of the site with every format go.
find "$tmp/alle" -type f -printf '%s %f\n' | awk '
  { art = $2 ~ /\.html$/ ? "pages" : $2 ~ /\.csv$/ ? "csv" : $2 ~ /\.xlsx$/ ? "xlsx" : $2 ~ /\.json$/ ? "json" : \
          $2 ~ /\.lgd$/ ? "results file" : "other"; s[art] += $1; n[art]++ }
  END { for (a in s) printf "  %-12s %11d bytes in %5d files\n", a, s[a], n[a] }' | sort -k2 -nr
awk -v h="$html" -v hk="$html_kopie" -v a="$alle" -v ak="$alle_kopie" \
  'BEGIN { printf "export / cp -r of its output (wall): pages alone %.1f, every format %.1f\n", h / hk, a / ak }'
