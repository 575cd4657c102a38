#!/usr/bin/env bash
# rwk dump writes as it goes: its peak memory is that of loading the file,
# however long the JSON. A state file of 32,000 shooter results (small as a
# file, 16 MB as JSON) shows it; a dump held whole would add its size.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"

python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" - "$tmp/liga.json" <<'PY'
import json, sys
erg = [{"schuetzen_nr": 1001 + i, "ringe": [[300 + i % 90]]} for i in range(32000)]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    json.dump({"schuetz_erg_liste": erg}, f)
PY
"$rwk" pack --interndaten "$tmp/liga.json" "$tmp/Tavint.rid" || { echo "FEHLER: pack" >&2; exit 1; }

spitze() {  # peak resident set in KB of a command, its stdout discarded
  /usr/bin/time -f %M -o "$tmp/zeit" "$@" >/dev/null || return 1
  cat "$tmp/zeit"
}
laden=$(spitze "$rwk" info "$tmp/Tavint.rid") || { echo "FEHLER: info" >&2; exit 1; }
dump=$(spitze "$rwk" dump "$tmp/Tavint.rid") || { echo "FEHLER: dump" >&2; exit 1; }
groesse=$("$rwk" dump "$tmp/Tavint.rid" | wc -c)
pruefe "dump ist groß genug für die Messung ($groesse Bytes)" test "$groesse" -gt 15000000
# Well below the 16 MB a dump held in memory would add.
pruefe "dump braucht nicht mehr als das Laden (info $laden KB, dump $dump KB)" test "$dump" -lt $((laden + 8192))
exit $fehler
