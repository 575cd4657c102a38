#!/bin/bash
# Checks the layers of the core on the sources: which folder may include which,
# no Qt in the core, no path that climbs out of a folder, and no view or page
# layout that reaches for the program-wide store or a shared ranking.
# Usage: schichten_pruefen.sh SRC_DIR. Exit 1 and one line per violation.
set -u
src=${1:?Aufruf: schichten_pruefen.sh SRC-VERZEICHNIS}
cd "$src" || exit 2

# The folders each core folder may include, its own among them.
declare -A erlaubt=(
  [data]="data"
  [bedienung]="bedienung data"
  [views]="views bedienung data"
  [print]="print views bedienung data"
  [net]="net bedienung data"
  [verlauf]="verlauf print views bedienung data"
  [export]="export verlauf print views bedienung data"
)

fehler=0
melden() {
  echo "$1"
  fehler=1
}

for ordner in "${!erlaubt[@]}"; do
  [ -d "$ordner" ] || { melden "$ordner: Ordner fehlt"; continue; }
  while IFS= read -r treffer; do
    datei=${treffer%%:*}
    rest=${treffer#*:}
    zeile=${rest%%:*}
    text=${rest#*:}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<Q ]]; then
      melden "$datei:$zeile: Qt im Kern: $text"
      continue
    fi
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      pfad=${BASH_REMATCH[1]}
      if [[ $pfad == *..* ]]; then
        melden "$datei:$zeile: Pfad verlässt den Ordner: $pfad"
        continue
      fi
      ziel=${pfad%%/*}
      [ "$ziel" = "$pfad" ] && { melden "$datei:$zeile: Include ohne Ordner: $pfad"; continue; }
      if [[ " ${erlaubt[$ordner]} " != *" $ziel "* ]]; then
        melden "$datei:$zeile: $ordner darf $ziel nicht einbinden: $pfad"
      fi
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$ordner"/*.h "$ordner"/*.cpp 2>/dev/null)
done

# Views and page layouts take the league as an argument and return their order.
while IFS= read -r treffer; do
  melden "$treffer: Ansicht oder Druck nennt den globalen Speicher oder eine globale Rangfolge"
done < <(grep -n -w -E 'tav_win_daten|rangfolge' views/*.h views/*.cpp print/*.h print/*.cpp 2>/dev/null |
  grep -v -E '^[^:]*:[0-9]+:[[:space:]]*(//|#[[:space:]]*include)')

exit $fehler
