#!/usr/bin/env bash
# Times `rwk diff` of two largest leagues against `rwk info` of one, as whole
# commands: bash bench/diff_messen.sh [BUILD] [WIEDERHOLUNGEN]
# The leagues: the generator's largest league after 9 rounds and after 10
# (one round later), and the same league saved again (equal files).
set -euo pipefail
bin=${1:-build}/bin
n=${2:-5}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$bin/rwk_bench" --liga-schreiben "$tmp/neu.lgd" 32000
"$bin/rwk_bench" --liga-schreiben "$tmp/alt.lgd" 32000 9
"$bin/rwk" convert "$tmp/neu.lgd" "$tmp/gleich.lgd" >/dev/null

# The best of n runs in milliseconds; diff exits 1 when the leagues differ.
messen() {
  python3 - "$n" "$@" <<'PY'
import subprocess, sys, time
n = int(sys.argv[1]); befehl = sys.argv[2:]
beste = None
for _ in range(n):
    t = time.perf_counter()
    r = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dauer = (time.perf_counter() - t) * 1000
    if r.returncode not in (0, 1):
        sys.exit(f"{befehl}: Exit {r.returncode}")
    beste = dauer if beste is None else min(beste, dauer)
print(f"{beste:.0f}")
PY
}
info=$(messen "$bin/rwk" info "$tmp/neu.lgd")
diff_runde=$(messen "$bin/rwk" diff "$tmp/alt.lgd" "$tmp/neu.lgd")
diff_gleich=$(messen "$bin/rwk" diff "$tmp/neu.lgd" "$tmp/gleich.lgd")
zeilen=$("$bin/rwk" diff "$tmp/alt.lgd" "$tmp/neu.lgd" | wc -l || true)
echo "rwk info (eine Liga):                 $info ms"
echo "rwk diff (eine Runde später, $zeilen Zeilen): $diff_runde ms"
echo "rwk diff (gleiche Liga):              $diff_gleich ms"
python3 -c "import sys; i,a,b=map(float,sys.argv[1:]); print(f'Verhältnis diff/info: {a/i:.2f} (Runde), {b/i:.2f} (gleich)')" "$info" "$diff_runde" "$diff_gleich"
