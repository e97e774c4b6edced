#!/usr/bin/env bash
# The main road's start and save figures in the real window (not part of the test command).
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -x build/tessaron-slides ] || ./scripts/build.sh
exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/main-road/main-road.bench.mjs
