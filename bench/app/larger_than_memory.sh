#!/usr/bin/env bash
# A file four times larger than the memory the viewer may use: the viewer runs in a memory control group
# limited to 512 MiB (cgroup v2 or v1, where this machine lets a folder of the group tree be made), opens a
# 2 GiB log, goes to its end, back to line 999,999 and finds a line near the end. The figure is the viewer's
# anonymous resident memory at the end (what is not the file's pages, which the group's limit takes back as
# it needs) against the 16 MiB the viewer may take above a file, in MiB, for bench/run.sh:
#     name ours reference
# The run fails when the viewer does not end normally or the dump does not show the lines it went to.
# Usage: larger_than_memory.sh PROGRAM (the build's wrapper bench_larger_than_memory passes the viewer); data
# goes to $TESSARAL_BENCH_DATA.
set -euo pipefail
program=$1
data=${TESSARAL_BENCH_DATA:-$(mktemp -d)}
limit_mib=512
lines=37000000 # 58 bytes a line: 2.0 GiB

group=""
cleanup() { [[ -n "$group" ]] && rmdir "$group" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -f /sys/fs/cgroup/cgroup.controllers ]] && mkdir "/sys/fs/cgroup/tessaral-bench-$$" 2>/dev/null; then
  group=/sys/fs/cgroup/tessaral-bench-$$
  echo $((limit_mib << 20)) >"$group/memory.max"
  echo 0 >"$group/memory.swap.max" 2>/dev/null || true
  peak_file=$group/memory.peak
elif [[ -d /sys/fs/cgroup/memory ]] && mkdir "/sys/fs/cgroup/memory/tessaral-bench-$$" 2>/dev/null; then
  group=/sys/fs/cgroup/memory/tessaral-bench-$$
  echo $((limit_mib << 20)) >"$group/memory.limit_in_bytes"
  peak_file=$group/memory.max_usage_in_bytes
else
  echo "# no memory control group can be made here: the larger-than-memory run is left out"
  exit 0
fi

awk -v n=$lines 'BEGIN { for (i = 1; i <= n; i++) printf "request %012d at 2027-01-03 12:00:00 from host app\n", i }' \
  >"$data/big.log"
# The file's pages leave the page cache, so the viewer reads them inside its group.
dd if="$data/big.log" iflag=nocache count=0 status=none
cat >"$data/script" <<SCRIPT
wait 100
key Ctrl+End
wait 100
menu Edit > Goto Line
type 999999
key Enter
wait 100
dump
key Ctrl+Home
key Ctrl+F
type request 000036999990
key Enter
wait 100
dump
memory
SCRIPT
mkdir -p "$data/sys"
set +e
sh -c 'echo $$ >"$1/cgroup.procs" && shift && exec "$@"' group "$group" env TESSARAL_SYSDIR="$data/sys" \
  "$program" --headless --script "$data/script" "$data/big.log" >"$data/out" 2>&1
status=$?
set -e
if ((status != 0)) || ! grep -q 'Line 999999/37000000' "$data/out" ||
  ! grep -q '"request 000036999990 at' "$data/out"; then
  echo "the viewer did not view the file within the group's limit (exit $status)" >&2
  exit 1
fi
anonymous=$(awk '$1 == "memory" { for (i = 2; i < NF; i++) if ($i == "anonymous") print $(i + 1) }' "$data/out")
echo "viewer_2GiB_in_512MiB_group_anonymous_MiB_vs_16MiB $((anonymous >> 20)) 16"
echo "# the group's peak: $(($(cat "$peak_file") >> 20)) MiB of its $limit_mib"
rm -f "$data/big.log"
