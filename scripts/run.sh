#!/usr/bin/env bash
# Builds and starts the editor; extra arguments are passed on (presentation paths, --mcp).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/tessaron-slides "$@"
