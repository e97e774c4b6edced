#!/usr/bin/env bash
# Runs a test program inside a private session bus with its own unlocked gnome-keyring, so the
# Secret Service tests never touch the user's keyring.
set -euo pipefail
if [ -z "${TESSARON_KEYRING_INNER:-}" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/data" "$home/run"
  chmod 700 "$home/run"
  TESSARON_KEYRING_INNER=1 HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
    dbus-run-session -- "$0" "$@" 2> >(grep -v -e 'fd limit' -e 'transient service' >&2)
  exit $?
fi
# A keyring made and unlocked with a throw-away password; no prompt is ever shown.
eval "$(printf 'keyring-test' | gnome-keyring-daemon --unlock --components=secrets)"
export TESSARON_KEYRING_SESSION=1
exec "$@"
