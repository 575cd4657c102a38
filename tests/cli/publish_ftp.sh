#!/usr/bin/env bash
# rwk publish over FTP and FTP with explicit TLS against a vsftpd of this
# test on 127.0.0.1 (anonymous writing into its own folder, a test certificate).
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/veroeffentlichen.bash"
ftp_pid=
trap '[ -n "$ftp_pid" ] && kill "$ftp_pid" 2>/dev/null; rm -rf "$tmp"' EXIT

zertifikat_anlegen "$tmp/tls" || exit 1
mkdir -p "$tmp/ftp" "$tmp/leer" "$tmp/home"
port=$(freier_port)
cat >"$tmp/vsftpd.conf" <<CONF
listen=YES
listen_address=127.0.0.1
listen_port=$port
background=NO
run_as_launching_user=YES
anonymous_enable=YES
no_anon_password=YES
local_enable=NO
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_umask=022
anon_root=$tmp/ftp
secure_chroot_dir=$tmp/leer
seccomp_sandbox=NO
isolate=NO
isolate_network=NO
pasv_enable=YES
pasv_address=127.0.0.1
xferlog_enable=NO
ssl_enable=YES
allow_anon_ssl=YES
force_anon_logins_ssl=NO
force_anon_data_ssl=NO
require_ssl_reuse=NO
ssl_ciphers=HIGH
rsa_cert_file=$tmp/tls/server.pem
rsa_private_key_file=$tmp/tls/server.key
CONF
/usr/sbin/vsftpd "$tmp/vsftpd.conf" 2>"$tmp/vsftpd.log" &
ftp_pid=$!
warten_auf_port "$port" "$tmp/vsftpd.log"
export HOME=$tmp/home

dort=$tmp/ftp/liga
ziel="ftp://127.0.0.1:$port/liga"
optionen=()
rundlauf ftp

rm -rf "$tmp/ftp/liga"
ziel="ftps://127.0.0.1:$port/liga"
optionen=(--cacert "$tmp/tls/server.pem")
rundlauf ftps
# Without the private CA the certificate is not trusted.
veroeffentlichen "$tmp/site_ftps" "$ziel"
pruefe "ftps ohne --cacert: Exit 2 ($(cat "$tmp/err"))" test $rc -eq 2
pruefe "ftps ohne --cacert: Grund" grep -qF "Zertifikat" "$tmp/err"

# A password file others may read is refused before anything connects.
echo "machine 127.0.0.1 login anonymous password x" >"$HOME/.netrc"
chmod 0644 "$HOME/.netrc"
veroeffentlichen "$tmp/site_ftps" "$ziel" "${optionen[@]}"
pruefe ".netrc 0644: Exit 2" test $rc -eq 2
pruefe ".netrc 0644: Grund ($(cat "$tmp/err"))" grep -qF "Modus 0644" "$tmp/err"
exit $fehler
