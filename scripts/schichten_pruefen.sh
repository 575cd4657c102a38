#!/bin/bash
# Checks the layers on the sources: which folder of src may include which, no
# Qt in the core, no path that climbs out of a folder, no view or page layout
# that reaches for a shared ranking, and the program-wide store named only
# where a program starts or loads into it for the user.
# Usage: schichten_pruefen.sh SRC_DIR. Exit 1 and one line per violation.
set -u
src=${1:?Aufruf: schichten_pruefen.sh SRC-VERZEICHNIS}
cd "$src" || exit 2

kern="data format bedienung views print net vergleich verlauf export"
# The folders each folder may include, its own among them.
declare -A erlaubt=(
  [data]="data"
  [format]="format data"
  [bedienung]="bedienung data"
  [views]="views bedienung data"
  [print]="print views bedienung format data"
  [net]="net format bedienung data"
  [vergleich]="vergleich views bedienung format data"
  [verlauf]="verlauf print views bedienung format data"
  [export]="$kern"
  [start]="start"
  [qt]="qt $kern"
  [xlsx]="xlsx module $kern"
  [module]="module qt xlsx $kern"
  [curl]="curl module $kern"
  [web]="web $kern"
  [app]="app qt module xlsx curl start $kern"
  [cli]="cli module xlsx curl start $kern"
)
# Folders that are plain C++: no Qt header.
ohne_qt=" $kern start xlsx curl web cli "

fehler=0
melden() {
  echo "$1"
  fehler=1
}

for ordner in *; do
  [ -d "$ordner" ] || continue
  [ -n "${erlaubt[$ordner]+x}" ] || { melden "$ordner: Ordner ohne Regel in schichten_pruefen.sh"; continue; }
done
for ordner in "${!erlaubt[@]}"; do
  [ -d "$ordner" ] || { melden "$ordner: Ordner fehlt"; continue; }
  while IFS= read -r treffer; do
    datei=${treffer%%:*}
    rest=${treffer#*:}
    zeile=${rest%%:*}
    text=${rest#*:}
    if [[ $ohne_qt == *" $ordner "* && $text =~ \#[[:space:]]*include[[:space:]]*\<Q ]]; then
      melden "$datei:$zeile: Qt in $ordner: $text"
      continue
    fi
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      pfad=${BASH_REMATCH[1]}
      [ "$pfad" = rwk_version.h ] && [[ " app cli " == *" $ordner "* ]] && continue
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
  melden "$treffer: Ansicht oder Druck nennt eine globale Rangfolge"
done < <(grep -n -w -E 'rangfolge' views/*.h views/*.cpp print/*.h print/*.cpp 2>/dev/null |
  grep -v -E '^[^:]*:[0-9]+:[[:space:]]*(//|#[[:space:]]*include)')

# The program-wide store: defined in data/tav_win_daten, named by the entry
# points (the desktop program's main, the commands of rwk) and by the main
# window (hauptfenster*.cpp), which loads the file the user opens or
# downloads into it. Everything else gets the league by argument.
store_erlaubt='^(data/tav_win_daten\.(h|cpp)|app/main\.cpp|app/hauptfenster(_[a-z_]+)?\.cpp|cli/[a-z_]+\.(h|cpp)):'
while IFS= read -r treffer; do
  melden "$treffer: nennt den globalen Speicher tav_win_daten; die Liga kommt als Argument"
done < <(grep -n -w 'tav_win_daten' */*.h */*.cpp 2>/dev/null |
  grep -v -E '^[^:]*:[0-9]+:[[:space:]]*(//|#[[:space:]]*include)' | grep -v -E "$store_erlaubt")

exit $fehler
