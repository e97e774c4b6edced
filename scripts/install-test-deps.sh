#!/usr/bin/env bash
# Installs what only the tests need (independent readers of our files and real peers), on top of
# install-deps.sh. Idempotent and quiet when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  libreoffice-impress libxml2-utils poppler-utils curl libsecret-tools
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The impress package without the desktop parts serves the tests as well.
if dpkg-query -W -f='${Status}' libreoffice-impress-nogui 2>/dev/null | grep -q 'install ok installed'; then
  missing=("${missing[@]/libreoffice-impress}")
  kept=()
  for p in "${missing[@]}"; do [ -n "$p" ] && kept+=("$p"); done
  missing=("${kept[@]}")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
