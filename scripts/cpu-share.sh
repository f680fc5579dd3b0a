#!/usr/bin/env bash
# The game's CPU share in a window under Xvfb, of one core, with every thread of the process
# counted: a still screen (the options), the idle main menu, and a race of level 1 played by the
# perfect bot. Each build given is measured in turn, screen by screen, so that figures of two
# builds sit side by side from one run.
#
#   scripts/cpu-share.sh [-s SECONDS] [-g WxH] [-f] [BUILD_DIR ...]   (default: build-release)
#   SDL_RENDER_DRIVER=software scripts/cpu-share.sh ...                (SDL's software renderer)
#
# The share is the change of utime + stime (fields 14 and 15 of /proc/PID/stat) over SECONDS
# (default 10), sampled once the screen has settled; after it, how many of the run's frames
# were drawn (a build that draws every frame prints no such count), and for the race, its
# frames' longest and median times and how many took longer than a frame. -g gives the X
# screen's size (default 1280x800), -f runs the game fullscreen on it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=10
screen_size=1280x800
fullscreen=()
while getopts "s:g:f" option; do
  case $option in
    s) seconds=$OPTARG ;;
    g) screen_size=$OPTARG ;;
    f) fullscreen=(--fullscreen) ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
builds=("$@")
[ ${#builds[@]} -eq 0 ] && builds=("$root/build-release")
tick=$(getconf CLK_TCK)
work=$(mktemp -d)

# A display of our own, so that nothing else on the machine draws into it.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure BUILD SCREEN SETTLE_SECONDS: prints the share and the frames drawn a second.
measure() {
  local build=$1 screen=$2 settle=$3 data="$work/data-$RANDOM"
  mkdir -p "$data"
  "$build/app/quorvane" --seed 1 --bot perfect --offline --frame-times "${fullscreen[@]}" --data-dir "$data" \
    --script "$root/scripts/measure/$screen.script" > "$work/out" 2>&1 &
  local game=$!
  sleep "$settle"
  local before after
  before=$(cpu_ticks $game)
  sleep "$seconds"
  after=$(cpu_ticks $game)
  kill -TERM $game
  wait $game 2> /dev/null || true
  local drawn
  drawn=$(grep -o "[0-9]* of [0-9]* frames drawn" "$work/out" || echo "every frame drawn")
  awk -v b="$before" -v a="$after" -v t="$tick" -v s="$seconds" -v screen="$screen" -v build="$build" \
    -v drawn="$drawn" 'BEGIN { printf "%-6s %5.1f %% of a core   %-26s %s\n", screen, 100 * (a - b) / t / s, drawn, build }'
  if [ "$screen" = race ]; then
    grep -o "level1 [0-9]*-[0-9]* longest [^;]*" "$work/out" | sed 's/^/         /' || true
  fi
}

for screen in still menu race; do
  settle=12
  [ "$screen" = race ] && settle=14  # the race starts at 8 s and its count-down ends about 4 s later
  for build in "${builds[@]}"; do measure "$build" "$screen" "$settle"; done
done
