#!/usr/bin/env bash
# rwk publish over SFTP against an OpenSSH sshd of this test on 127.0.0.1
# (own configuration, generated host and user keys): the round trip, host
# keys unknown and changed, a connection cut in the middle of an upload.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/veroeffentlichen.bash"
sshd_pid=
trap '[ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

ssh=$tmp/ssh
mkdir -p "$ssh" "$tmp/home/.ssh"
ssh-keygen -q -t ed25519 -N '' -f "$ssh/host_ed25519" || exit 1
ssh-keygen -q -t ed25519 -N '' -f "$tmp/home/.ssh/id_ed25519" || exit 1
cp "$tmp/home/.ssh/id_ed25519.pub" "$ssh/authorized_keys"
port=$(freier_port)
cat >"$ssh/sshd_config" <<CONF
Port $port
ListenAddress 127.0.0.1
HostKey $ssh/host_ed25519
PidFile $ssh/sshd.pid
AuthorizedKeysFile $ssh/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
Subsystem sftp internal-sftp
LogLevel ERROR
CONF
# sshd run by root wants its privilege separation folder.
[ "$(id -u)" -eq 0 ] && mkdir -p /run/sshd
sshd_starten() {  # optional: another configuration file
  /usr/sbin/sshd -D -e -f "${1:-$ssh/sshd_config}" 2>>"$ssh/log" &
  sshd_pid=$!
  for _ in $(seq 100); do
    /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && return
    sleep 0.05
  done
  echo "FEHLER: sshd startet nicht: $(cat "$ssh/log")" >&2
  exit 1
}
sshd_starten
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$ssh/host_ed25519.pub")" >"$ssh/known_hosts"

export HOME=$tmp/home
dort=$tmp/webspace/liga
ziel="sftp://$(id -un)@127.0.0.1:$port$dort"
optionen=(--known-hosts "$ssh/known_hosts")
rundlauf sftp

# Host keys: unknown, and changed since known_hosts was written.
abdruck=$(ssh-keygen -lf "$ssh/host_ed25519.pub" | cut -d' ' -f2)
: >"$tmp/leer_known_hosts"
veroeffentlichen "$tmp/site_sftp" "$ziel" --known-hosts "$tmp/leer_known_hosts"
pruefe "unbekannter Host-Schlüssel: Exit 2" test $rc -eq 2
pruefe "unbekannter Host-Schlüssel: Fingerabdruck $abdruck ($(cat "$tmp/err"))" grep -qF "unbekannt ($abdruck)" "$tmp/err"
ssh-keygen -q -t ed25519 -N '' -f "$tmp/anderer" || exit 1
echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$tmp/anderer.pub")" >"$tmp/falsch_known_hosts"
veroeffentlichen "$tmp/site_sftp" "$ziel" --known-hosts "$tmp/falsch_known_hosts"
pruefe "geänderter Host-Schlüssel: Exit 2" test $rc -eq 2
pruefe "geänderter Host-Schlüssel: Meldung ($(cat "$tmp/err"))" grep -qF "geändert ($abdruck)" "$tmp/err"

# A server killed after 2 MB of a large file, wherever the upload is then (a
# kill timed from outside lost the race against a fast loopback): its SFTP
# side ends and its session process dies, which drops the connection. Every
# file at the target is old or new, and the next run completes the upload.
cat >"$ssh/sftp_bricht_ab" <<'SKRIPT'
#!/bin/sh
# dd passes each block on as it comes (head would hold small packets back).
dd bs=65536 iflag=count_bytes count=2000000 status=none | /usr/lib/openssh/sftp-server
kill -9 $PPID
SKRIPT
chmod +x "$ssh/sftp_bricht_ab"
sed "s|^Subsystem sftp .*|Subsystem sftp $ssh/sftp_bricht_ab|" "$ssh/sshd_config" >"$ssh/sshd_config_abbruch"
kill "$sshd_pid"
wait "$sshd_pid" 2>/dev/null
sshd_starten "$ssh/sshd_config_abbruch"
site=$tmp/site_sftp
head -c 6000000 /dev/urandom >"$site/gross.bin"
echo "<html>Start neu</html>" >"$site/index.html"
veroeffentlichen -q "$site" "$ziel" "${optionen[@]}"
kill "$sshd_pid"
wait "$sshd_pid" 2>/dev/null
sshd_pid=
pruefe "abgebrochen: Exit 1 ($(cat "$tmp/err"))" test $rc -eq 1
pruefe "abgebrochen: mitten in der großen Datei" test -s "$dort/.rwk-neu.gross.bin"
pruefe "abgebrochen: keine halbe Datei unter ihrem Namen" test ! -e "$dort/gross.bin"
pruefe "abgebrochen: Startseite noch die alte" grep -qx "<html>Start</html>" "$dort/index.html"
sshd_starten
veroeffentlichen "$site" "$ziel" "${optionen[@]}"
pruefe "nächster Lauf: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "nächster Lauf: vollständig" gleich_dort "$site"
pruefe "nächster Lauf: keine temporären Namen" test -z "$(find "$dort" -name '.rwk-neu.*')"

# Wrong use: a path that leaves its folder, a password on the command line.
for falsch in "sftp://127.0.0.1:$port$dort/../x" "sftp://127.0.0.1:$port/a/%2E%2e/b" \
  "sftp://ich:geheim@127.0.0.1:$port$dort" "gopher://127.0.0.1/x"; do
  veroeffentlichen "$site" "$falsch" "${optionen[@]}"
  pruefe "$falsch: Exit 2" test $rc -eq 2
  pruefe "$falsch: kein Passwort in der Meldung" test -z "$(grep -F geheim "$tmp/err")"
done
exit $fehler
