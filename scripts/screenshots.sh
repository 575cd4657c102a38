#!/usr/bin/env bash
# Renders each tab of the main window and each dialog with the demo league into
# docs/screenshots/, on the offscreen platform: bash scripts/screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target rwk_screenshots -j2 >/dev/null
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build/bin/rwk_screenshots" examples/demo-liga.lgd docs/screenshots

# Two pages of the demo league's exported site in a headless browser: a
# team table on a phone, the individual ranking on a desktop screen.
cmake --build "$build" --target rwk -j2 >/dev/null
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
"$build/bin/rwk" export examples/demo-liga.lgd "$site/site"
aufnahme() {  # page, width, height, picture
  chromium --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$site/profil" \
    --hide-scrollbars --window-size="$2,$3" --screenshot="docs/screenshots/$4" "file://$site/site/$1" 2>/dev/null
}
aufnahme luftgewehr/ergebnisse_tabelle.html 375 700 web-tabelle-375.png
aufnahme luftgewehr/ergebnisse_einzelergebnisse_schnitt.html 1280 900 web-einzel-1280.png
