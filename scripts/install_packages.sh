#!/usr/bin/env bash
# Installs those of the named Debian packages that are not installed yet, with apt-get (through sudo when
# not run as root). Without names, the packages deps.txt lists: what building, running, testing and
# benchmarking Tessaral needs.
# Usage: scripts/install_packages.sh [PACKAGE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=("$@")
if ((${#packages[@]} == 0)); then
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    packages+=("$pkg")
  done <"$root/deps.txt"
fi

missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
