# Starts tests/server/http_testserver.py on 127.0.0.1 with the routes of a
# JSON file (sourced after pruefen.bash). Sets $host to 127.0.0.1:PORT; the
# server is stopped when the test exits, and the scratch folder removed.
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
testserver_starten() {  # the routes file; the server logs its requests to $tmp/protokoll
  local python=python3
  [ -x /usr/bin/python3 ] && python=/usr/bin/python3
  "$python" "$quelle/tests/server/http_testserver.py" "$1" "$tmp/protokoll" >"$tmp/port" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$tmp/port" ] && break; sleep 0.05; done
  local port
  port=$(head -n1 "$tmp/port")
  [ -n "$port" ] || { echo "FEHLER: Testserver startet nicht" >&2; exit 1; }
  host=127.0.0.1:$port
}
