#!/usr/bin/env bash
# Sets everything up and runs every test: the layers' include rules and the formatting, the optimised
# build, the sanitizer build (with the short soak), and a short run of each fuzzing harness. Exits non-zero
# on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
status=0
"$root/scripts/install_packages.sh"
echo "== layers and formatting"
"$root/scripts/check_layers.sh" || status=1
"$root/scripts/check_format.sh" || status=1
for config in release asan; do
  "$root/scripts/setup.sh" "$config" -DTESSARAL_WERROR=ON
  echo "== ctest ($config)"
  ctest --test-dir "$root/build/$config" --output-on-failure -j "$jobs" || status=1
done
CC=clang CXX=clang++ "$root/scripts/setup.sh" fuzz -DTESSARAL_WERROR=ON
echo "== fuzzing harnesses"
ctest --test-dir "$root/build/fuzz" -L fuzz --no-tests=error --output-on-failure -j "$jobs" || status=1
exit $status
