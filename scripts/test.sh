#!/usr/bin/env bash
# Fresh machine to a green (or red) test run: install what is missing, build, run every test.
# `--full` adds the reliability checks, with warnings as errors in both builds: a soak and a
# kill test, the sanitizer build with the tests and a short soak, and a short fuzz run of each
# target. `--quick` is the plain run, kept for older habits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVANE_BUILD_DIR:-$root/build}"
asan="${QUORVANE_ASAN_BUILD_DIR:-$root/build-asan}"
step() { echo "== $* ($(date -u +%H:%M:%S))"; }

mode="${1:-}"
case "$mode" in
  "" | --quick) full=false ;;
  --full) full=true ;;
  *) echo "usage: scripts/test.sh [--full]" >&2; exit 2 ;;
esac
build_options=()
$full && build_options=(-DQUORVANE_WERROR=ON)

"$root/scripts/setup.sh"
step "build and tests"
"$root/scripts/build.sh" "${build_options[@]}"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
$full || exit 0

step "soak"
"$build/tools/soak/quorvane-soak" --races 1000 --seed 1 | grep -E "^soak|^warm|^end|^race [0-9]+: [^0-9]"
step "kill test"
"$root/scripts/kill_test.sh" 100 | tail -n 3

# A sanitizer finding fails the run rather than scrolling past.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
step "sanitizer build and tests"
QUORVANE_BUILD_DIR="$asan" "$root/scripts/build.sh" -DQUORVANE_SANITIZE=ON "${build_options[@]}"
ctest --test-dir "$asan" --output-on-failure -j"$(nproc)" --timeout 600
step "sanitizer soak"
"$asan/tools/soak/quorvane-soak" --races 40 --warm-up 0 --seed 2 --max-growth-mb -1 |
  grep -E "^soak|^warm|^end|^race [0-9]+: [^0-9]"
step "fuzzing"
"$root/scripts/fuzz.sh" 60
step "all passed"
