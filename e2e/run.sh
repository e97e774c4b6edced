#!/usr/bin/env bash
# Whole-program tests: the real executable on a virtual display with a private session bus, driven
# through WebKitWebDriver. Each test starts from a fresh data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/test/tessaron-slides ]; then
  echo "build/test/tessaron-slides is missing: run ./scripts/build.sh first" >&2
  exit 1
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  dbus-run-session -- \
  node --test --test-concurrency=1 --test-timeout=600000 e2e/harness.test.mjs e2e/builds.test.mjs e2e/process.test.mjs e2e/window.test.mjs e2e/page-assets.test.mjs e2e/main-road.test.mjs e2e/editing.test.mjs e2e/screens-pictures.test.mjs e2e/mcp.test.mjs e2e/panes.test.mjs e2e/languages.test.mjs e2e/recovery-crash.test.mjs e2e/print.test.mjs e2e/update.test.mjs e2e/account.test.mjs e2e/ai.test.mjs
