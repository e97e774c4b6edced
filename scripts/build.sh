#!/usr/bin/env bash
# Installs what is missing, builds the editor page and the executable build/tessaron-slides.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Bundled web fonts, the generated stand-in template photos and empty-state pictures (all skip work
# already done).
node tools/fonts/bundle.mjs >/dev/null
node tools/photos/generate.mjs
node tools/illustrations/generate.mjs
# Quiet when it works; the whole log when it does not. Type checking is a test step (scripts/test.sh).
if ! log=$(cd frontend && npx vite build 2>&1); then
  echo "$log" >&2
  echo "the editor page did not build" >&2
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j "$(nproc)"
