#!/usr/bin/env bash
# Fresh machine to a running game: install what is missing, build, start in a window.
# Arguments go to the game, e.g. `./scripts/play.sh --headless --frames 60`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${QUORVANE_BUILD_DIR:-$root/build}/app/quorvane" "$@"
