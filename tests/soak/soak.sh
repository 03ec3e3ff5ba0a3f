#!/usr/bin/env bash
# The long soak run: random scripts run by the sanitizer build of the viewer for a given time, each judged
# for a live program, its windows on screen, no sanitizer or leak report and no memory kept after closing
# the files. A failing seed is printed with the command that replays it. ./test.sh runs the short form, the
# ctest test soak_short of the sanitizer build.
#
# Usage: tests/soak/soak.sh SECONDS [FIRST_SEED [ACTIONS [live]]]
#        (the first seed defaults to one taken from the clock; live adds a writer that appends to, rotates,
#        truncates and deletes a log between the actions, and switches Follow on and off)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if (($# < 1)) || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: tests/soak/soak.sh SECONDS [FIRST_SEED [ACTIONS [live]]]" >&2
  exit 2
fi
duration=$1
seed=${2:-$(date +%s)}
actions=${3:-1000}
live=$([[ ${4:-} == live ]] && echo 1 || echo 0)
"$root/scripts/setup.sh" asan -DTESSARAL_WERROR=ON
build="$root/build/asan"
cmake --build "$build" --target tessaral_soak >&2
echo "soak: $duration s from seed $seed, $actions actions a script" >&2
exec "$build/tests/soak/tessaral_soak" --program "$build/app/tessaral" --folder "$build/tests/soak/long-runs" \
  --seed "$seed" --steps "$actions" --duration "$duration" --live "$live"
