#!/usr/bin/env bash
# Host benchmarks through the real window (not part of the test command).
# `./bench/run.sh all [parts] [--repeats N]`: Tessaron Slides beside LibreOffice Impress, one table.
# `./bench/run.sh cloud [open] [transfers] [service] [--repeats N] [--seconds S] [--clients C]`: the cloud and service figures.
# `./bench/run.sh fidelity [--only names]`: our drawing of opened and written files beside LibreOffice's.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = fidelity ]; then
  shift
  exec node bench/fidelity/run.mjs "$@"
fi
if [ "${1:-}" = all ]; then
  shift
  exec ./bench/side-by-side/run.sh "$@"
fi
if [ "${1:-}" = cloud ]; then
  shift
  exec ./bench/cloud/run.sh "$@"
fi
[ -x build/tessaron-slides ] || ./scripts/build.sh
exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/host-bench.mjs
