#!/usr/bin/env bash
# The cloud figures in one run (not part of the test command): opening from the cloud against disk,
# 30 MiB through the page against curl, the service under concurrent clients.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/tessaron-slides ] && [ -x build/tessaron-service ] || ./scripts/build.sh tessaron-slides tessaron-service
exec dbus-run-session -- node bench/cloud/run.mjs "$@"
