#!/usr/bin/env bash
# rwk publish to a WebDAV folder of an Apache with mod_dav started by this
# test on 127.0.0.1, over http and https (a test certificate), with the
# password from ~/.netrc: the round trip, a wrong password, a certificate
# that does not verify.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/veroeffentlichen.bash"
apache_pid=
trap '[ -n "$apache_pid" ] && kill "$apache_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

a=$tmp/apache
mkdir -p "$a/dav/liga" "$a/sperre" "$tmp/home"
zertifikat_anlegen "$a/tls" || exit 1
htpasswd -bc "$a/htpasswd" verein richtig 2>/dev/null || exit 1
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

export HOME=$tmp/home
echo "machine 127.0.0.1 login verein password richtig" >"$HOME/.netrc"
chmod 0600 "$HOME/.netrc"

dort=$a/dav/liga
ziel="http://127.0.0.1:$port/liga/"
optionen=()
rundlauf webdav

rm -rf "$a/dav/liga" && mkdir "$a/dav/liga"
[ "$(id -u)" -eq 0 ] && chown www-data:www-data "$a/dav/liga"
ziel="https://127.0.0.1:$tls_port/liga/"
optionen=(--cacert "$a/tls/server.pem")
rundlauf webdavs

veroeffentlichen "$tmp/site_webdavs" "$ziel"
pruefe "https ohne --cacert: Exit 2 ($(cat "$tmp/err"))" test $rc -eq 2
pruefe "https ohne --cacert: Grund" grep -qF "Zertifikat" "$tmp/err"

echo "machine 127.0.0.1 login verein password falsch" >"$HOME/.netrc"
echo "<html>neu</html>" >"$tmp/site_webdavs/index.html"
veroeffentlichen "$tmp/site_webdavs" "$ziel" "${optionen[@]}"
pruefe "falsches Passwort: Exit 1 ($(cat "$tmp/err"))" test $rc -eq 1
pruefe "falsches Passwort: Grund" grep -qF "Anmeldung abgelehnt" "$tmp/err"
pruefe "falsches Passwort: nicht in der Meldung" test -z "$(grep -F falsch "$tmp/err")"
pruefe "falsches Passwort: nichts geändert" grep -qx "<html>Start</html>" "$dort/index.html"
exit $fehler
