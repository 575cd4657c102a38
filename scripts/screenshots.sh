#!/usr/bin/env bash
# Renders each tab of the main window and each dialog with the demo league into
# docs/screenshots/, on the offscreen platform: bash scripts/screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target rwk_screenshots -j2 >/dev/null
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build/bin/rwk_screenshots" examples/demo-liga.lgd docs/screenshots
