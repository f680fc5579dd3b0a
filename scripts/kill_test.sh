#!/usr/bin/env bash
# Kills the real game at random moments, during start-up and during play that saves all the time
# (a race started every few frames), ROUNDS times (default 1000). After every kill the game starts
# again: the record must load whole, need no repair, keep its race count, and every temporary file
# of an interrupted save must be gone. Prints the kills, the losses and the leftovers; fails on any.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-1000}"
game="${QUORVANE_BUILD_DIR:-$root/build}/app/quorvane"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
script="$work/play.script"
for i in $(seq 1 600); do printf 'race %s\nwait 100\ngoto levelselect\nwait 50\n' $(((i % 21) + 1)); done >"$script"
echo quit >>"$script"

races() { sed -n 's/^ *"rittenteller": \([0-9]*\).*/\1/p' "$data/myGameSettings.json" 2>/dev/null || true; }

kills=0 lost=0 left=0 tempFound=0 before=0
for round in $(seq 1 "$rounds"); do
  "$game" --headless --offline --seed "$round" --data-dir "$data" --script "$script" >/dev/null 2>&1 &
  sleep "0.$(printf %03d $((RANDOM % 300)))"
  kill -9 $! 2>/dev/null && kills=$((kills + 1)) || true
  wait $! 2>/dev/null || true
  tempFound=$((tempFound + $(find "$data" -maxdepth 1 -name '.*.json.*' 2>/dev/null | wc -l)))

  out="$("$game" --headless --offline --frames 1 --data-dir "$data" 2>&1)"
  now="$(races)"
  problem=""
  if ! grep -q "settings loaded" <<<"$out"; then
    problem="record not loaded"
    [ "$round" -eq 1 ] && grep -q "Default settings created" <<<"$out" && ! grep -q "cannot" <<<"$out" && problem=""
  fi
  grep "^settings: " <<<"$out" | grep -vq "temporary files" && problem="record needed repair"
  [ -n "$now" ] && [ "$now" -lt "$before" ] && problem="race count fell from $before to $now"
  if [ -n "$problem" ]; then
    lost=$((lost + 1))
    echo "round $round: $problem"
    grep -E "settings|json store" <<<"$out" | head -5
  fi
  leftovers=$(find "$data" -maxdepth 1 -name '.*' | wc -l)
  [ "$leftovers" -eq 0 ] || { left=$((left + leftovers)); echo "round $round: $leftovers temporary files left"; }
  before="${now:-0}"
done
echo "kill test: $rounds rounds, $kills kills, $lost lost, $tempFound temporary files found after kills," \
  "$left left after the next start, $before races in the record"
[ "$lost" -eq 0 ] && [ "$left" -eq 0 ]
