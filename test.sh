#!/usr/bin/env bash
# Sets everything up and runs every test: the optimised build and the sanitizer build. Exits non-zero on
# any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
status=0
for config in release asan; do
  "$root/scripts/setup.sh" "$config" -DTESSARAL_WERROR=ON
  echo "== ctest ($config)"
  ctest --test-dir "$root/build/$config" --output-on-failure -j "$jobs" || status=1
done
exit $status
