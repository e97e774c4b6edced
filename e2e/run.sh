#!/usr/bin/env bash
# Whole-program tests: the real executable on a virtual display with a private session bus, driven
# through WebKitWebDriver. Each test starts from a fresh data folder.
# The files run in two groups of about equal length, each on its own display and bus, side by side
# where there are two cores or more (a test spends much of its time waiting on the window); each
# group's output is printed whole when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/test/tessaron-slides ]; then
  echo "build/test/tessaron-slides is missing: run ./scripts/build.sh first" >&2
  exit 1
fi

first=(e2e/update.test.mjs e2e/languages.test.mjs e2e/main-road.test.mjs e2e/harness.test.mjs e2e/builds.test.mjs
  e2e/process.test.mjs e2e/page-assets.test.mjs)
second=(e2e/window.test.mjs e2e/account.test.mjs e2e/ai.test.mjs e2e/panes.test.mjs e2e/screens-pictures.test.mjs
  e2e/mcp.test.mjs e2e/editing.test.mjs e2e/print.test.mjs e2e/recovery-crash.test.mjs)

# Every test file belongs to one group: a new one left out of both would never run.
for file in e2e/*.test.mjs; do
  case " ${first[*]} ${second[*]} " in
    *" $file "*) ;;
    *) echo "$file is in neither group of e2e/run.sh" >&2; exit 1 ;;
  esac
done

# Displays are searched from different numbers, so two groups starting together never pick the same.
group() {
  local from=$1
  shift
  xvfb-run -a -n "$from" -s "-screen 0 1920x1080x24" \
    dbus-run-session -- \
    node --test --test-concurrency=1 --test-timeout=600000 "$@"
}

if [ "$(nproc)" -lt 2 ]; then
  group 99 "${first[@]}" "${second[@]}"
  exit
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
group 99 "${first[@]}" >"$logs/first" 2>&1 &
first_pid=$!
group 150 "${second[@]}" >"$logs/second" 2>&1 &
second_pid=$!
status=0
wait "$first_pid" || status=1
echo "== whole program, first group"
cat "$logs/first"
wait "$second_pid" || status=1
echo "== whole program, second group"
cat "$logs/second"
exit "$status"
