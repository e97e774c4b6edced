#!/usr/bin/env bash
# Builds everything and runs every test layer: host units, editor units, the page in chromium,
# and the whole program in a real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
./scripts/install-test-deps.sh

echo "== host unit tests"
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== editor type check"
(cd frontend && npx tsc -p . --noEmit)

echo "== editor unit tests"
(cd frontend && npx vitest run)

if [ -f frontend/e2e-browser/run.mjs ]; then
  echo "== editor in chromium"
  (cd frontend && node e2e-browser/run.mjs)
fi

if [ -x e2e/run.sh ]; then
  echo "== whole program under Xvfb"
  ./e2e/run.sh
fi
echo "all tests passed"
