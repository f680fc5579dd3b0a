#!/usr/bin/env bash
# Fuzzes the save record, the level file and the drag race's ghost file: builds the libFuzzer targets with clang into
# build-fuzz/, runs each on generated huge and deeply nested files, then fuzzes each for SECONDS
# (default 60) from the seeds in fuzz/corpus/. A finding stops the script; it is kept in
# build-fuzz/findings/ and replays with: build-fuzz/fuzz/TARGET FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${QUORVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=OFF \
  -DQUORVANE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target save_record_fuzz level_file_fuzz ghost_file_fuzz

repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# Too big for the fuzzer to grow into: 200,000 levels deep, an 8 MB name, a million entries, and
# for the ghost file a run 8 MB long (its format's largest is under 1 MB).
generated() {
  local dir="$1" prefix="$2"
  mkdir -p "$dir"
  { printf "$prefix"'{"geld": 1, "deep": '; repeat '[' 200000; repeat ']' 200000; printf '}'; } >"$dir/nested"
  { printf "$prefix"'{"playerName": "'; repeat x 8000000; printf '"}'; } >"$dir/long_text"
  { printf "$prefix"'{"vrij1": [0'; head -c 2000000 /dev/zero | tr '\0' '\n' | sed 's/^/,1/' | tr -d '\n'; printf ']}'; } \
    >"$dir/long_list"
  { cat "$root/fuzz/corpus/ghost_file/start_of_a_run"; head -c 8000000 /dev/zero; } >"$dir/huge_run"
}

# Runs a fuzzer with its output in a log; on a finding shows the log's end and stops.
run() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "finding: see $log and $build/findings/"
    exit 1
  fi
}

mkdir -p "$build/findings" "$build/logs"
for target in save_record level_file ghost_file; do
  fuzzer="$build/fuzz/${target}_fuzz"
  prefix=""
  [ "$target" = level_file ] && prefix='\000'  # the level file's fuzzer reads the level from byte 1
  generated "$build/generated/$target" "$prefix"
  echo "== $target: generated huge inputs"
  run "$build/logs/$target-generated.log" "$fuzzer" "$build/generated/$target"/*
  grep -E "^Executed" "$build/logs/$target-generated.log"
  echo "== $target: fuzzing for $seconds s"
  mkdir -p "$build/corpus/$target"
  run "$build/logs/$target.log" "$fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "$build/corpus/$target" "$root/fuzz/corpus/$target"
  grep -E "^stat::number_of_executed_units|^stat::peak_rss" "$build/logs/$target.log"
done
