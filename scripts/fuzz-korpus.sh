#!/usr/bin/env bash
# Rebuilds the fuzz targets' seed corpora from the JSON fixtures with `rwk pack`.
# Usage: scripts/fuzz-korpus.sh [BIN_DIR]   (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
rwk=${1:-build/bin}/rwk
rm -rf fuzz/corpus/ergebnisdatei fuzz/corpus/interndaten fuzz/corpus/json
mkdir -p fuzz/corpus/ergebnisdatei fuzz/corpus/interndaten fuzz/corpus/json
for json in tests/fixtures/data/*.json fuzz/seeds/*.json; do
  [ -f "$json" ] || continue
  name=$(basename "$json" .json)
  "$rwk" pack "$json" "fuzz/corpus/ergebnisdatei/$name.lgd"
  "$rwk" pack --interndaten "$json" "fuzz/corpus/interndaten/$name.rid"
  cp "$json" "fuzz/corpus/json/$name.json"
done
echo "Korpus neu erzeugt: $(find fuzz/corpus -type f | wc -l) Dateien"
