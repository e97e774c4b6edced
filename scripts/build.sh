#!/usr/bin/env bash
# Installs what is missing, builds the editor page and, in one CMake tree from the same objects, the
# editor a user runs (build/tessaron-slides, no test hooks), the build the whole-program tests drive
# (build/test/tessaron-slides, with them) and the host unit tests.
# Arguments name the CMake targets to build instead of all of them (scripts/run.sh: the editor only).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Bundled web fonts and the empty-state pictures: from the build cache
# outside the checkout when their generators and inputs have not changed.
node tools/generateAssets.mjs
# Quiet when it works; the whole log when it does not. Type checking is a test step (scripts/test.sh).
if ! log=$(cd frontend && npx vite build 2>&1); then
  echo "$log" >&2
  echo "the editor page did not build" >&2
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
