#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop program need,
# but only those that are missing, so a second run costs nothing.
set -euo pipefail

pakete=(
  build-essential cmake make pkg-config ccache
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  libxlsxwriter-dev
  clang libclang-rt-14-dev
  poppler-utils
  python3 python3-openpyxl python3-websocket python3-jsonschema time
  chromium tidy emscripten
  desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin man-db
  fonts-liberation2 fonts-dejavu-core
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  libcurl4-openssl-dev openssh-server openssh-client vsftpd apache2 apache2-utils openssl
  python3-feedparser python3-icalendar systemd
  debhelper dpkg-dev fakeroot lintian
)

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${fehlend[*]}"
# As root (a container, CI) apt-get runs directly; otherwise through sudo.
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Fehlende Pakete, aber weder root noch sudo: bitte als root installieren: apt-get install ${fehlend[*]}" >&2
    exit 1
  fi
  als_root=(sudo)
fi
${als_root[@]+"${als_root[@]}"} apt-get update -qq
${als_root[@]+"${als_root[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${fehlend[@]}"
