#!/usr/bin/env bash
# The running desktop program as a screen reader sees it: Xvfb, a private
# D-Bus session with the accessibility bus, the program on the demo league,
# then barrierefreiheit.py reads it through AT-SPI and drives it by keyboard.
# Every process started here is stopped by its PID, also when a step fails.
set -euo pipefail
programm=$1
quellen=$(cd "$(dirname "$0")/../.." && pwd)

ordner=$(mktemp -d)
pids=()
aufraeumen() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# A free display: Xvfb names the one it took.
mkfifo "$ordner/anzeige"
exec {anzeige_fd}<>"$ordner/anzeige"
Xvfb -displayfd "$anzeige_fd" -screen 0 1280x1024x24 -nolisten tcp >"$ordner/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 -u "$anzeige_fd" nummer
export DISPLAY=":$nummer"

dbus-daemon --session --nofork --print-address=3 3>"$ordner/bus" >"$ordner/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$ordner/bus" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$ordner/bus")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$ordner/atspi.log" 2>&1 &
pids+=($!)
sleep 1

# The program's preferences and state stay in the scratch folder.
mkdir -p "$ordner/start" "$ordner/config"
cd "$ordner/start"
for teil in neu verlauf; do
  XDG_CONFIG_HOME="$ordner/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$programm" "$quellen/examples/demo-liga.lgd" >"$ordner/programm.log" 2>&1 &
  programm_pid=$!
  pids+=("$programm_pid")
  if ! /usr/bin/python3 "$quellen/tests/gui/barrierefreiheit.py" "$teil"; then
    echo "--- Programm:" >&2
    cat "$ordner/programm.log" >&2
    exit 1
  fi
  kill "$programm_pid"
  wait "$programm_pid" 2>/dev/null || true
done
