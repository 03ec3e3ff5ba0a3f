#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the missing Debian packages of deps.txt, then configures and
# builds one configuration. Usage: scripts/setup.sh CONFIG [cmake-args...], CONFIG being release or asan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

install_missing() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$root/deps.txt"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
}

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

install_missing
configure_and_build "$@"
