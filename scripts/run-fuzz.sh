#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds on a copy of its corpus.
set -euo pipefail
bau=$1
sekunden=${2:-40}
gefunden=0
for ziel in "$bau"/bin/fuzz_*; do
  [ -x "$ziel" ] || continue
  name=$(basename "$ziel")
  korpus=fuzz/corpus/${name#fuzz_}
  arbeit=$(mktemp -d)
  [ -d "$korpus" ] && cp -r "$korpus"/. "$arbeit"/
  echo "== $name ($sekunden s)"
  protokoll=$(mktemp)
  if ! "$ziel" -max_total_time="$sekunden" -max_len=65536 -rss_limit_mb=4096 -print_final_stats=0 \
      -artifact_prefix="$arbeit/" "$arbeit" >"$protokoll" 2>&1; then
    grep -v '^#' "$protokoll" | tail -n 40
    for fund in "$arbeit"/crash-* "$arbeit"/leak-* "$arbeit"/timeout-* "$arbeit"/oom-*; do
      [ -e "$fund" ] || continue
      echo "Fund: $(basename "$fund"), als Hex:"
      xxd "$fund" | head -n 40
    done
    echo "FEHLER: $name hat einen Fund gemacht"
    exit 1
  fi
  tail -n 1 "$protokoll"
  rm -rf "$arbeit" "$protokoll"
  gefunden=$((gefunden + 1))
done
echo "$gefunden Fuzz-Ziele gelaufen"
