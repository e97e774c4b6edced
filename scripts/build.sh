#!/usr/bin/env bash
# Installs what is missing, builds the editor page and the executable build/tessaron-slides.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
(cd frontend && npm run --silent build >/dev/null)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j "$(nproc)"
