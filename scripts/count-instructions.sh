#!/usr/bin/env bash
# Instructions of whole game processes, every thread counted, under callgrind: this machine has
# no hardware counters, and the counts come out the same run after run, whatever else the
# machine is doing. For each build given, in turn: a headless race of level 1 from launch past
# the finish (race/tools/level1-timed.script), and a launch that runs one frame.
#
#   scripts/count-instructions.sh [BUILD_DIR ...]      (default: build-release)
#   QUORVANE_PROFILES=DIR scripts/count-instructions.sh ...   (keeps each callgrind.out in DIR,
#                                                             for callgrind_annotate)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=("$@")
[ ${#builds[@]} -eq 0 ] && builds=("$root/build-release")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profiles="${QUORVANE_PROFILES:-$work}"
mkdir -p "$profiles"

# count NAME BUILD ARGS...: prints the instructions of one process.
count() {
  local name=$1 build=$2
  shift 2
  local tag
  tag="$(basename "$build")-$name"
  rm -rf "$work/data"
  valgrind --tool=callgrind --callgrind-out-file="$profiles/callgrind.out.$tag" \
    "$build/app/quorvane" --headless --seed 1 --data-dir "$work/data" "$@" > /dev/null 2> "$work/log"
  local collected
  collected=$(grep -o "Collected : [0-9]*" "$work/log" | grep -o "[0-9]*$")
  printf "%-8s %'15d instructions   %s\n" "$name" "$collected" "$build"
}

for build in "${builds[@]}"; do
  count race "$build" --bot perfect --script "$root/race/tools/level1-timed.script"
done
for build in "${builds[@]}"; do
  count frame "$build" --frames 1
done
