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

# The three commands in turns, n rounds, so that all see the same state of
# the machine; the best of each in milliseconds. diff exits 1 when the
# leagues differ.
read -r info diff_runde diff_gleich < <(python3 - "$n" "$bin/rwk" "$tmp" <<'PY'
import subprocess, sys, time
n, rwk, tmp = int(sys.argv[1]), sys.argv[2], sys.argv[3]
befehle = [[rwk, "info", f"{tmp}/neu.lgd"],
           [rwk, "diff", f"{tmp}/alt.lgd", f"{tmp}/neu.lgd"],
           [rwk, "diff", f"{tmp}/neu.lgd", f"{tmp}/gleich.lgd"]]
beste = [None] * len(befehle)
for _ in range(n):
    for i, befehl in enumerate(befehle):
        t = time.perf_counter()
        r = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dauer = (time.perf_counter() - t) * 1000
        if r.returncode not in (0, 1):
            sys.exit(f"{befehl}: Exit {r.returncode}")
        beste[i] = dauer if beste[i] is None else min(beste[i], dauer)
print(" ".join(f"{b:.0f}" for b in beste))
PY
)
zeilen=$("$bin/rwk" diff "$tmp/alt.lgd" "$tmp/neu.lgd" | wc -l || true)
echo "rwk info (eine Liga):                 $info ms"
echo "rwk diff (eine Runde später, $zeilen Zeilen): $diff_runde ms"
echo "rwk diff (gleiche Liga):              $diff_gleich ms"
python3 -c "import sys; i,a,b=map(float,sys.argv[1:]); print(f'Verhältnis diff/info: {a/i:.2f} (Runde), {b/i:.2f} (gleich)')" "$info" "$diff_runde" "$diff_gleich"
