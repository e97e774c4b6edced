#!/usr/bin/env bash
# Tessaron Slides beside LibreOffice Impress, one table (not part of the test command).
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/tessaron-slides ] && [ -x build/test/tessaron-slides ] || ./scripts/build.sh
exec dbus-run-session -- node bench/side-by-side/run.mjs "$@"
