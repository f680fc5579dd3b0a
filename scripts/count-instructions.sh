#!/usr/bin/env bash
# Instructions of whole game processes, every thread counted, under callgrind: this machine has
# no hardware counters, and the counts come out the same run after run, whatever else the
# machine is doing. For each build given, in turn: a headless race of level 1 from launch past
# the finish (race/scripts/level1-timed.script), with the share of its frames' work that is Box2D's
# step and the share that is the finish photo (and of that, the pictures it is the first to draw,
# decoded and made textures), and the dynamic loader's work at launch; and a launch that runs one
# frame.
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

# inclusive PROFILE FUNCTION: the instructions of a function and all it calls.
inclusive() {
  callgrind_annotate --inclusive=yes "$1" 2> /dev/null | grep -F "$2" | head -n 1 | awk '{ gsub(",", "", $1); print $1 }'
}

# The frames' work against Box2D's step, and the photo, from the race's profile.
shares() {
  local profile="$profiles/callgrind.out.$(basename "$1")-race" frames physics photo pictures loader
  frames=$(inclusive "$profile" "platform::App::frame()")
  physics=$(inclusive "$profile" "b2World::Step(")
  photo=$(inclusive "$profile" "platform::App::capture(")
  pictures=$(inclusive "$profile" "platform::Texture::ready() const")
  loader=$(inclusive "$profile" "rtld.c:_dl_start ")
  awk -v f="$frames" -v p="$physics" -v c="$photo" -v d="${pictures:-0}" -v l="${loader:-0}" -v b="$1" 'BEGIN {
    printf "         frames %d M: Box2D step %d M, finish photo %d M (its pictures decoded %d M), the rest %d M; loader %d M; update / physics %.2f   %s\n",
      f / 1e6, p / 1e6, c / 1e6, d / 1e6, (f - p - c) / 1e6, l / 1e6, (f - c) / p, b }'
}

for build in "${builds[@]}"; do
  count race "$build" --bot perfect --script "$root/race/scripts/level1-timed.script"
  shares "$build"
done
for build in "${builds[@]}"; do
  count frame "$build" --frames 1
done
