#!/usr/bin/env bash
# Lists the C++ files that clang-format, with the repository's .clang-format, would change, and
# fails if there are any. `clang-format -i FILE` formats one.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is missing (scripts/setup.sh)" >&2; exit 2; }
# Each change clang-format would make is one "FILE:LINE:COLUMN: error: ..." line.
unformatted="$(git ls-files -z -- '*.cpp' '*.h' '*.hpp' |
  { xargs -0 clang-format --style=file --dry-run --Werror 2>&1 || true; } |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)"
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "check-format: $(wc -l <<<"$unformatted") files are not formatted as .clang-format says" >&2
  exit 1
fi
echo "check-format: every C++ file is formatted"
