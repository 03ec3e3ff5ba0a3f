#!/usr/bin/env bash
# Shared set-up of run.sh, test.sh and the longer runs (bench/run.sh, fuzz/run.sh, tests/soak/soak.sh):
# installs the missing Debian packages of deps.txt, then configures and builds one configuration.
# Usage: scripts/setup.sh CONFIG [cmake-args...], CONFIG being release, asan or fuzz (fuzz wants CC=clang
# CXX=clang++).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

configure_and_build() {
  local config=$1; shift
  local dir="$root/build/$config"
  local type=Release sanitize=OFF
  [[ "$config" == asan ]] && { type=RelWithDebInfo; sanitize=ON; }
  local fuzz=OFF
  [[ "$config" == fuzz ]] && { type=RelWithDebInfo; fuzz=ON; }
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=$type -DTESSARAL_SANITIZE=$sanitize -DTESSARAL_FUZZ=$fuzz "$@" >&2
  elif (($#)); then
    cmake "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" >&2
}

"$root/scripts/install_packages.sh"
configure_and_build "$@"
