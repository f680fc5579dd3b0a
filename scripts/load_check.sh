#!/usr/bin/env bash
# Load check of the leaderboard service, on 127.0.0.1 only: the service on SQLite, then on a
# throwaway PostgreSQL cluster, each taking the submissions and board reads of
# build/server/quorvane-leaderboard-load from 50 clients. Not part of CI.
#   scripts/load_check.sh [--submissions N] [--reads N] [--clients N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVANE_BUILD_DIR:-$root/build}"
work="$(mktemp -d)"
chmod 755 "$work"
cleanup() {
  for pidfile in "$work"/*.pid; do [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true; done
  "$root/tests/server/postgres_cluster.sh" stop "$work/postgres" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
cmake --build "$build" --target quorvane-leaderboard quorvane-leaderboard-load >/dev/null

# Prints the port; the service's process id goes into $work/NAME.pid. A request thread for each
# client, and the rate limits raised: every request comes from the one address.
serve() {
  local name="$1"
  shift
  "$build/server/quorvane-leaderboard" --port 0 --threads 64 --submits-per-minute 100000 \
    --posts-per-minute 10000000 "$@" > "$work/$name.out" 2>&1 &
  echo $! > "$work/$name.pid"
  for _ in $(seq 100); do grep -q "listening on" "$work/$name.out" && break; sleep 0.1; done
  grep -o "127.0.0.1:[0-9]*" "$work/$name.out" | cut -d: -f2
}

echo "== SQLite"
port="$(serve sqlite --data "$work/sqlite")"
"$build/server/quorvane-leaderboard-load" --port "$port" "$@"
kill "$(cat "$work/sqlite.pid")" && rm "$work/sqlite.pid"

"$root/tests/server/postgres_cluster.sh" start "$work/postgres"
if [ -f "$work/postgres/uri" ]; then
  echo "== PostgreSQL"
  port="$(serve postgresql --database "$(cat "$work/postgres/uri")")"
  "$build/server/quorvane-leaderboard-load" --port "$port" "$@"
fi
