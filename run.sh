#!/usr/bin/env bash
# Sets everything up (packages, configure, build) and runs the viewer with the given files.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" release
exec "$root/build/release/app/tessaral" "$@"
