#!/usr/bin/env bash
# Builds everything and runs every test layer: build tools, host units, editor units, the page in
# chromium, and the whole program in a real window under Xvfb. Ends with each layer's time.
set -euo pipefail
cd "$(dirname "$0")/.."

names=()
times=()
results=()
summary() {
  local status=$?
  echo
  echo "== time by layer"
  local total=0
  for i in "${!names[@]}"; do
    printf '  %-32s %6ss  %s\n' "${names[$i]}" "${times[$i]}" "${results[$i]}"
    total=$((total + times[i]))
  done
  printf '  %-32s %6ss\n' "total" "$total"
  exit "$status"
}
trap summary EXIT

# Runs one layer (a command and its arguments) and records its time and outcome.
layer() {
  local name=$1
  shift
  echo "== $name"
  local start=$SECONDS
  names+=("$name")
  times+=(0)
  results+=("failed")
  local i=$((${#names[@]} - 1))
  local code=0
  "$@" || code=$?
  times[i]=$((SECONDS - start))
  results[i]=$([ "$code" -eq 0 ] && echo passed || echo failed)
  return "$code"
}

layer "build" ./scripts/build.sh
layer "test dependencies" ./scripts/install-test-deps.sh
layer "build tools" node --test tools/tests/
layer "host unit tests" ctest --test-dir build --output-on-failure -j "$(nproc)"
layer "editor type check" bash -c 'cd frontend && npx tsc -p . --noEmit'
layer "editor unit tests" bash -c 'cd frontend && npx vitest run'
if [ -f frontend/e2e-browser/run.mjs ]; then
  layer "editor in chromium" bash -c 'cd frontend && node e2e-browser/run.mjs'
fi
if [ -x e2e/run.sh ]; then
  layer "whole program under Xvfb" ./e2e/run.sh
fi
echo "all tests passed"
