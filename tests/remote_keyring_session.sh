#!/usr/bin/env bash
# Runs a test program inside a private session bus with its own unlocked gnome-keyring, so the
# Secret Service tests never touch the user's keyring.
set -euo pipefail
if [ -z "${TESSARON_KEYRING_INNER:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  TESSARON_KEYRING_INNER=1 HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
    dbus-run-session -- "$0" "$@"
  exit $?
fi
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(printf '' | gnome-keyring-daemon --unlock --components=secrets)"
export TESSARON_KEYRING_SESSION=1
exec "$@"
