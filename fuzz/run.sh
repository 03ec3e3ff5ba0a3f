#!/usr/bin/env bash
# Runs the libFuzzer harnesses for longer than the test command does, one after the other, each on its own
# corpus in the build tree, and stops at the first that finds a fault (its crash file is named in the log).
# The harnesses are the ctest tests labelled fuzz of build/fuzz.
# Usage: fuzz/run.sh [SECONDS [HARNESS...]]   (seconds per harness, default 600; every harness unless some
#        are named, e.g. regexp_fuzz; builds build/fuzz with clang first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
(($#)) && shift
CC=clang CXX=clang++ "$root/scripts/setup.sh" fuzz
fuzz_dir="$root/build/fuzz/fuzz"
export TESSARAL_SYSDIR="$fuzz_dir/sysdir"
# An undefined-behaviour report stops the harness like a crash, instead of scrolling past in the log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
mkdir -p "$TESSARAL_SYSDIR"
if (($#)); then
  harnesses=("$@")
else
  mapfile -t harnesses < <(ctest --test-dir "$root/build/fuzz" -N -L fuzz | sed -n 's/^ *Test *#[0-9]*: fuzz\.//p')
fi
((${#harnesses[@]})) || { echo "fuzz/run.sh: no harness found in build/fuzz" >&2; exit 1; }
for name in "${harnesses[@]}"; do
  corpus="$fuzz_dir/corpus-$name"
  mkdir -p "$corpus"
  echo "== $name for ${seconds}s" >&2
  (cd "$fuzz_dir" && "./$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 "$corpus")
done
echo "${#harnesses[@]} harnesses ran ${seconds}s each without a finding." >&2
