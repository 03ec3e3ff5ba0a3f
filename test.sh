#!/usr/bin/env bash
# Sets everything up and runs every test: the optimised build, the sanitizer build, and a short run of each
# fuzzing harness. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
status=0
for config in release asan; do
  "$root/scripts/setup.sh" "$config" -DTESSARAL_WERROR=ON
  echo "== ctest ($config)"
  ctest --test-dir "$root/build/$config" --output-on-failure -j "$jobs" || status=1
done
if grep -q '^tessaral_fuzzer' "$root/fuzz/CMakeLists.txt"; then
  CC=clang CXX=clang++ "$root/scripts/setup.sh" fuzz -DTESSARAL_WERROR=ON
  echo "== fuzzing harnesses"
  ctest --test-dir "$root/build/fuzz" --output-on-failure -j "$jobs" || status=1
fi
exit $status
