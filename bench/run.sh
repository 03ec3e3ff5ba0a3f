#!/usr/bin/env bash
# Builds the optimised configuration and runs every benchmark of the project, then prints one table:
# benchmark, our figure, the reference figure from the same run, and the ratio ours / reference (below 1:
# ours is faster or smaller).
#
# Usage: bench/run.sh [WORD...]   runs only the benchmark programs whose names contain one of the words.
#
# A benchmark is any executable bench_* under build/release/bench. It finds a folder of its own for
# generated data in $TESSARAL_BENCH_DATA (removed after it ran) and prints its figures as lines
#     NAME OURS REFERENCE [anything]
# with both figures in the same unit; every other line of its output (comments starting with "#", Google
# Benchmark's own table) only goes to the log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench_dir="$root/build/release/bench"
log="$bench_dir/run.log"

# The Debian packages of the reference tools the benchmarks compare with (wc, rg).
reference_packages=(coreutils ripgrep)

selected() {
  local name=$1 word
  (($# == 1)) && return 0
  shift
  for word in "$@"; do [[ "$name" == *"$word"* ]] && return 0; done
  return 1
}

"$root/scripts/setup.sh" release
"$root/scripts/install_packages.sh" "${reference_packages[@]}"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
results="$data/results"
: >"$results"
: >"$log"
status=0

mapfile -t programs < <(find "$bench_dir" -type f -name 'bench_*' -perm -u+x | sort)
for program in "${programs[@]}"; do
  name=$(basename "$program")
  selected "$name" "$@" || continue
  echo "== $name" | tee -a "$log" >&2
  mkdir -p "$data/$name"
  if ! TESSARAL_BENCH_DATA="$data/$name" "$program" >"$data/output" 2>>"$log"; then
    echo "$name FAILED" >>"$results"
    status=1
  fi
  cat "$data/output" >>"$log"
  awk '$1 !~ /^#/ && NF >= 3 && $2 ~ /^[0-9.eE+-]+$/ && $3 ~ /^[0-9.eE+-]+$/ { print $1, $2, $3 }' \
    "$data/output" >>"$results"
  rm -rf "${data:?}/$name"
done

echo
awk 'BEGIN { printf "%-48s %14s %14s %9s\n", "benchmark", "ours", "reference", "ratio" }
     $2 == "FAILED" { printf "%-48s %14s\n", $1, "FAILED"; next }
     { ratio = $3 > 0 ? sprintf("%.3g", $2 / $3) : "-"
       printf "%-48s %14.6g %14.6g %9s\n", $1, $2, $3, ratio }' "$results"
echo
echo "Full output: $log"
exit $status
