#!/usr/bin/env bash
# Builds and starts the editor (build/tessaron-slides, without test hooks); extra arguments are passed
# on (presentation paths, --mcp).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh tessaron-slides
exec ./build/tessaron-slides "$@"
