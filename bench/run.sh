#!/usr/bin/env bash
# Host benchmarks through the real window (not part of the test command).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tessaron-slides ] || ./scripts/build.sh
exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/host-bench.mjs
