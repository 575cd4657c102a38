#!/usr/bin/env bash
# The long fuzz run: each target of a fuzz build, one after the other, for a
# set time on its corpus. Inputs that reach new code are merged (minimised)
# into fuzz/corpus/NAME; a crash, leak, timeout or memory overrun stops the
# run with the input shown. Prints one line of figures per target.
# Usage: scripts/fuzz-lang.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
bau=$1
sekunden=${2:-600}
cd "$(dirname "$0")/.."
for ziel in "$bau"/bin/fuzz_*; do
  [ -x "$ziel" ] || continue
  name=$(basename "$ziel")
  korpus=fuzz/corpus/${name#fuzz_}
  mkdir -p "$korpus"
  arbeit=$(mktemp -d)
  protokoll=$arbeit/protokoll
  mkdir "$arbeit/neu"
  vorher=$(find "$korpus" -type f | wc -l)
  if ! "$ziel" -max_total_time="$sekunden" -max_len=65536 -rss_limit_mb=4096 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$arbeit/" "$arbeit/neu" "$korpus" >"$protokoll" 2>&1; then
    grep -v '^#' "$protokoll" | tail -n 40
    for fund in "$arbeit"/crash-* "$arbeit"/leak-* "$arbeit"/timeout-* "$arbeit"/oom-*; do
      [ -e "$fund" ] || continue
      echo "Fund: $(basename "$fund"), als Hex:"
      xxd "$fund" | head -n 40
    done
    echo "FEHLER: $name hat einen Fund gemacht (Protokoll: $protokoll)"
    exit 1
  fi
  # Only what adds coverage to the corpus stays, and nothing large.
  "$ziel" -set_cover_merge=1 -max_len=4096 "$korpus" "$arbeit/neu" >>"$protokoll" 2>&1
  nachher=$(find "$korpus" -type f | wc -l)
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | head -n1)
  kanten=$(grep -o 'cov: [0-9]*' "$protokoll" | tail -n1 | cut -d' ' -f2)
  echo "$name: $sekunden s, $laeufe Läufe, Abdeckung $kanten Kanten, Korpus $vorher -> $nachher, keine Funde"
  rm -rf "$arbeit"
done
