#!/usr/bin/env bash
# Checks that every C++ source of the repository is laid out as clang-format lays it out with the
# repository's .clang-format; names the files that differ and exits non-zero when there is one.
# `clang-format -i FILE` makes a file agree.
# Usage: scripts/check_format.sh [ROOT]   (ROOT defaults to the repository this script is in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 1; }

report=$(find app view search framework platform tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --style=file --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*-Wclang-format-violations.*/\1/p' |
  sort -u)
if [[ -n "$report" ]]; then
  sed 's/$/: not laid out as .clang-format says (clang-format -i makes it agree)/' <<<"$report" >&2
  exit 1
fi
