#!/usr/bin/env bash
# Kills the real game at random moments, during start-up and during play that saves all the time
# (a race started every few frames), ROUNDS times (default 1000). After every kill the game starts
# again: the record must load whole, need no repair, keep its race count, and every temporary file
# of an interrupted save must be gone. Prints the kills, the losses and the leftovers; fails on any.
# Then ROUNDS / 10 (at least one) rounds of a drag race record beaten: the good bot sets a record,
# the perfect bot beats it and is killed the moment its ghost reaches the disk, or a few
# milliseconds later, while the record is being saved. The next drag race must find the ghost of
# the record on disk, whole.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-1000}"
game="${QUORVANE_BUILD_DIR:-$root/build}/app/quorvane"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
# Made beforehand: a game killed before it made the folder would leave the count below to fail.
mkdir -p "$data"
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

  out="$("$game" --headless --offline --frames 1 --data-dir "$data" 2>&1)" ||
    { echo "round $round: the game exited with $? at its start"; echo "$out" | tail -n 5; exit 1; }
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

drag() { printf 'bot %s\ngoto dragrace\nwait 60000\nquit\n' "$1" >"$work/$1.script"; }
drag good
drag perfect
printf 'goto dragrace\nwait 100\nquit\n' >"$work/look.script"
# Any ghost file put in place since the reference file was made.
ghostWritten() {
  for f in "$data"/dragghost*.bin; do [ "$f" -nt "$work/ref" ] && return 0; done
  return 1
}
ghostRounds=$((rounds / 10 > 0 ? rounds / 10 : 1))
ghostKills=0 ghostLost=0
for round in $(seq 1 "$ghostRounds"); do
  rm -rf "$data"
  "$game" --headless --offline --seed "$round" --data-dir "$data" --script "$work/good.script" >/dev/null 2>&1 ||
    { echo "ghost round $round: the record's race exited with $?"; exit 1; }
  touch "$work/ref"
  "$game" --headless --offline --seed "$round" --data-dir "$data" --script "$work/perfect.script" >/dev/null 2>&1 &
  pid=$!
  until ghostWritten || ! kill -0 "$pid" 2>/dev/null; do :; done
  [ $((round % 2)) -eq 0 ] && sleep "0.00$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null && ghostKills=$((ghostKills + 1)) || true
  wait "$pid" 2>/dev/null || true
  out="$("$game" --headless --offline --data-dir "$data" --script "$work/look.script" 2>&1)" ||
    { echo "ghost round $round: the game exited with $? after the kill"; echo "$out" | tail -n 5; exit 1; }
  problems="$(grep -E "^ghost: |^settings: " <<<"$out" | grep -v "temporary files" || true)"
  if [ -n "$problems" ]; then
    ghostLost=$((ghostLost + 1))
    echo "ghost round $round: $(head -3 <<<"$problems")"
  fi
done
echo "kill test: $ghostRounds record drag races, $ghostKills killed as the ghost was saved, $ghostLost ghosts lost"
[ "$lost" -eq 0 ] && [ "$left" -eq 0 ] && [ "$ghostLost" -eq 0 ]
