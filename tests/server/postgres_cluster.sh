#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the leaderboard's tests, on 127.0.0.1 and a free port:
#   postgres_cluster.sh start DIR   writes its address into DIR/uri (nothing when PostgreSQL is absent)
#   postgres_cluster.sh stop DIR    stops it and removes DIR
set -euo pipefail
action="$1" dir="$(realpath -m "$2")"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
as=()
[ "$(id -u)" = 0 ] && as=(runuser -u postgres --)  # initdb refuses to run as root

free_port() {
  for _ in $(seq 50); do
    local port=$((20000 + RANDOM % 40000))
    if ! (echo > "/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return; fi
  done
  return 1
}

case "$action" in
  start)
    rm -rf "$dir" && mkdir -p "$dir"
    if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
      echo "PostgreSQL is not installed: the leaderboard's PostgreSQL tests will skip"
      exit 0
    fi
    # The cluster lives in a temporary folder of its own: as root it runs as postgres, who may not
    # be able to enter the folders above the build.
    cluster="$(mktemp -d /tmp/quorvane-postgres.XXXXXX)"
    echo "$cluster" > "$dir/cluster"
    [ "$(id -u)" = 0 ] && chown postgres "$cluster"
    "${as[@]}" "$bin/initdb" -D "$cluster/data" -U quorvane --auth=trust >/dev/null
    # A port found free may be taken before the server binds it: try another.
    for attempt in 1 2 3; do
      port="$(free_port)"
      if "${as[@]}" "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/log" -w start \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $cluster -c fsync=off -c max_connections=200" >/dev/null; then
        break
      fi
      echo "PostgreSQL did not start on port $port (attempt $attempt):"
      tail -n 5 "$cluster/log"
      [ "$attempt" = 3 ] && exit 1
    done
    echo "postgresql://quorvane@127.0.0.1:$port/postgres" > "$dir/uri"
    echo "PostgreSQL test cluster on 127.0.0.1:$port"
    ;;
  stop)
    cluster="$(cat "$dir/cluster" 2>/dev/null || true)"
    if [ -n "$cluster" ] && [ -f "$cluster/data/PG_VERSION" ]; then
      "${as[@]}" "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null
    fi
    [ -n "$cluster" ] && rm -rf "$cluster"
    rm -rf "$dir"
    ;;
esac
