#!/usr/bin/env bash
# Runs the regular-expression fuzz harness for longer than the test command does.
# Usage: bench/search/regexp_fuzz_long.sh [SECONDS]   (default 600; builds build/fuzz with clang first)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
CC=clang CXX=clang++ "$root/scripts/setup.sh" fuzz
corpus="$root/build/fuzz/fuzz/corpus-regexp_fuzz"
mkdir -p "$corpus"
exec "$root/build/fuzz/fuzz/regexp_fuzz" -max_total_time="${1:-600}" -timeout=10 -rss_limit_mb=2048 \
  -max_len=4096 "$corpus"
