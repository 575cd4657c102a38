# The round trip of `rwk publish` against one server (sourced after
# pruefen.bash): a first upload, an unchanged second run, one changed page, a
# removed file. The caller sets $ziel (the TARGET) and $dort (the folder the
# server serves it from) and may add options in $optionen.
freier_port() {
  /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}
export_anlegen() {  # a small site, as an export writes one
  local ordner=$1
  mkdir -p "$ordner/luftgewehr"
  echo "<html>Start</html>" >"$ordner/index.html"
  echo "<html>Tabelle</html>" >"$ordner/luftgewehr/tabelle.html"
  echo "<html>Einzel</html>" >"$ordner/luftgewehr/einzel mit ü.html"
  echo "<html>Index LG</html>" >"$ordner/luftgewehr/index.html"
  printf 'RWK\0\1\2' >"$ordner/luftgewehr/tav_d1.lgd"
  echo "a;b" >"$ordner/daten.csv"
}
veroeffentlichen() {  # exit code into $rc, stdout into $tmp/aus, stderr into $tmp/err
  "$rwk" publish "$@" >"$tmp/aus" 2>"$tmp/err"
  rc=$?
}
gleich_dort() {  # the served folder holds exactly the export, and the manifest
  diff -r -x .rwk-manifest.json "$1" "$dort" >/dev/null && test -s "$dort/.rwk-manifest.json"
}
rundlauf() {
  local name=$1
  export_anlegen "$tmp/site_$name"
  local site=$tmp/site_$name
  veroeffentlichen "$site" "$ziel" "${optionen[@]}"
  pruefe "$name: erste Übertragung Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "$name: alles dort" gleich_dort "$site"
  pruefe "$name: Zusammenfassung" grep -qx "6 Dateien übertragen, 0 entfernt, 0,0 MB" "$tmp/err"
  # The index pages from the deepest up, then the results file, last.
  pruefe "$name: Reihenfolge ($(grep -o 'senden: .*' "$tmp/err" | tr '\n' ' '))" \
    test "$(grep -o 'senden: .*' "$tmp/err" | tail -n3 | tr '\n' '|')" = \
    "senden: luftgewehr/index.html|senden: index.html|senden: luftgewehr/tav_d1.lgd|"
  pruefe "$name: keine temporären Namen" test -z "$(find "$dort" -name '.rwk-neu.*')"

  veroeffentlichen "$site" "$ziel" "${optionen[@]}"
  pruefe "$name: unverändert Exit 0" test $rc -eq 0
  pruefe "$name: unverändert nichts gesendet ($(cat "$tmp/err"))" grep -qx "0 Dateien übertragen, 0 entfernt, 0,0 MB" "$tmp/err"

  echo "<html>Tabelle nach Kampf 4</html>" >"$site/luftgewehr/tabelle.html"
  rm "$site/daten.csv"
  veroeffentlichen "$site" "$ziel" --dry-run "${optionen[@]}"
  pruefe "$name: --dry-run listet ($(cat "$tmp/aus"))" test "$(cat "$tmp/aus")" = \
    "$(printf 'senden: luftgewehr/tabelle.html\nentfernen: daten.csv')"
  pruefe "$name: --dry-run ändert nichts" test -e "$dort/daten.csv"
  veroeffentlichen "$site" "$ziel" "${optionen[@]}"
  pruefe "$name: geändert Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "$name: nur die geänderte Seite" grep -qx "1 Datei übertragen, 1 entfernt, 0,0 MB" "$tmp/err"
  pruefe "$name: entfernte Datei fort" test ! -e "$dort/daten.csv"
  pruefe "$name: danach gleich" gleich_dort "$site"

  veroeffentlichen -q "$site" "$ziel" "${optionen[@]}"
  pruefe "$name: -q schweigt" test ! -s "$tmp/err"
}
zertifikat_anlegen() {  # a self-signed certificate for 127.0.0.1 in $1/server.pem and server.key
  mkdir -p "$1"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$1/server.key" -out "$1/server.pem" 2>/dev/null
}
warten_auf_port() {  # port, log file of the server
  for _ in $(seq 100); do
    /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $1), 0.2)" 2>/dev/null && return
    sleep 0.05
  done
  echo "FEHLER: Server auf Port $1 startet nicht: $(cat "$2" 2>/dev/null)" >&2
  exit 1
}

# Apache with mod_dav on 127.0.0.1: the folder $a/dav (user "verein", password
# "richtig") over http on $port and https on $tls_port (certificate
# $a/tls/server.pem); sets a, port, tls_port and apache_pid, which the caller
# ends by its PID.
apache_dav_starten() {
  a=$tmp/apache
  mkdir -p "$a/dav/liga" "$a/sperre" "$tmp/home"
  zertifikat_anlegen "$a/tls" || return 1
  htpasswd -bc "$a/htpasswd" verein richtig 2>/dev/null || return 1
  port=$(freier_port)
  tls_port=$(freier_port)
  module=/usr/lib/apache2/modules
  benutzer=
  if [ "$(id -u)" -eq 0 ]; then
    # Apache will not serve as root: its children run as www-data, which must
    # reach the folders of this test.
    benutzer="User www-data
Group www-data"
    chmod 0711 "$tmp"
    chown -R www-data:www-data "$a/dav" "$a/sperre"
    chmod 0644 "$a/htpasswd" "$a/tls/server.key"
  fi
  cat >"$a/httpd.conf" <<CONF
ServerRoot $a
ServerName 127.0.0.1
$benutzer
PidFile $a/httpd.pid
ErrorLog $a/error.log
LogLevel warn
LoadModule mpm_event_module $module/mod_mpm_event.so
LoadModule authz_core_module $module/mod_authz_core.so
LoadModule authn_core_module $module/mod_authn_core.so
LoadModule authn_file_module $module/mod_authn_file.so
LoadModule authz_user_module $module/mod_authz_user.so
LoadModule auth_basic_module $module/mod_auth_basic.so
LoadModule dav_module $module/mod_dav.so
LoadModule dav_fs_module $module/mod_dav_fs.so
LoadModule ssl_module $module/mod_ssl.so
LoadModule socache_shmcb_module $module/mod_socache_shmcb.so
Listen 127.0.0.1:$port
Listen 127.0.0.1:$tls_port
DavLockDB $a/sperre/DavLock
DocumentRoot $a/dav
<Directory $a/dav>
  Dav On
  AuthType Basic
  AuthName webspace
  AuthUserFile $a/htpasswd
  Require valid-user
</Directory>
<VirtualHost 127.0.0.1:$tls_port>
  SSLEngine on
  SSLCertificateFile $a/tls/server.pem
  SSLCertificateKeyFile $a/tls/server.key
</VirtualHost>
CONF
  /usr/sbin/apache2 -f "$a/httpd.conf" -DFOREGROUND 2>"$a/start.log" &
  apache_pid=$!
  warten_auf_port "$port" "$a/start.log"
  warten_auf_port "$tls_port" "$a/start.log"
}
