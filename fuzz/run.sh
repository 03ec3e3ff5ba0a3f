#!/usr/bin/env bash
# Runs every libFuzzer harness for longer than the test command does, one after the other, each on its own
# corpus in the build tree, and stops at the first that finds a fault (its crash file is named in the log).
# Usage: fuzz/run.sh [SECONDS]   (seconds per harness, default 600; builds build/fuzz with clang first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
CC=clang CXX=clang++ "$root/scripts/setup.sh" fuzz
fuzz_dir="$root/build/fuzz/fuzz"
export TESSARAL_SYSDIR="$fuzz_dir/sysdir"
# An undefined-behaviour report stops the harness like a crash, instead of scrolling past in the log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
mkdir -p "$TESSARAL_SYSDIR"
harnesses=$(sed -n 's/^tessaral_fuzzer(\([a-z_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
for name in $harnesses; do
  corpus="$fuzz_dir/corpus-$name"
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s" >&2
  (cd "$fuzz_dir" && "./$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 "$corpus")
done
echo "All harnesses ran ${seconds}s each without a finding." >&2
