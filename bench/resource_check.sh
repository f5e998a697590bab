#!/usr/bin/env bash
# Resource bounds of a load, measured on whole processes: peak resident memory
# must follow the samples a log stores, not the size of the file, and
# `vhreplay-cli samples` must stream what it writes.
#
#   bench/resource_check.sh [BIN_DIR]
#
# Makes, one at a time, and deletes after use:
#   - a log of player blocks from the match generator at 1/8 of the size and
#     at the full size (many samples: memory should grow eightfold);
#   - a log of the full size made mostly of lines that store nothing (a few
#     samples: memory should stay that of an empty log).
# Each runs through `vhreplay-cli summary` and `vhreplay-cli samples | wc -c`
# under /usr/bin/time. `samples` writes about as many bytes as the log holds;
# its peak should stay that of `summary`.
#
# BIN_DIR holds vhreplay-cli and vhr-generate-match (default:
# build/release/bin). Environment: VHR_LOG_MIB, the full size (default 1024);
# VHR_RESOURCE_DIR, where the logs are made (default: $TMPDIR or /tmp).
set -euo pipefail

bin=${1:-$(dirname "$0")/../build/release/bin}
mib=${VHR_LOG_MIB:-1024}
dir=${VHR_RESOURCE_DIR:-${TMPDIR:-/tmp}}
cli=$bin/vhreplay-cli
generate=$bin/vhr-generate-match

for tool in "$cli" "$generate"; do
  [[ -x $tool ]] || { echo "resource_check: $tool not built" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "resource_check: /usr/bin/time missing (package time)" >&2; exit 1; }

bytes=$((mib * 1048576))
free_kib=$(df -Pk "$dir" | awk 'NR == 2 { print $4 }')
if ((free_kib * 1024 < bytes + bytes / 10)); then
  echo "resource_check: $dir has $((free_kib / 1024)) MiB free, $((mib + mib / 10)) MiB needed" >&2
  exit 1
fi

log=$dir/vhr_resource_check.$$.log
timing=$(mktemp)
# No maps: the level's bitmap is a fixed cost that would blur the figure per
# sample, and the tool's note on the missing map is expected.
maps=$(mktemp -d)
trap 'rm -f "$log" "$timing"; rmdir "$maps"' EXIT

# A block of 1000 lines that no rule stores anything for, then one numbered
# position that stores a sample: about 57 KiB per sample.
other_lines_block() {
  local i
  for ((i = 0; i < 1000; ++i)); do
    printf 'Net: packet %06d from 10.0.0.%d acknowledged after %02d ms, window 64\n' \
      "$i" $((i % 16)) $((i % 97))
  done
  printf 'time:12.5\nP3X:1.5\nP3Y:20\nP3Z:-7.25'
}

# run NAME CMD...: runs CMD under /usr/bin/time; sets NAME_wall (s), NAME_rss
# (KiB) and NAME_out (bytes written to standard output).
run() {
  local name=$1
  shift
  local out
  out=$(/usr/bin/time -f '%e %M' -o "$timing" "$@" --maps "$maps" 2> >(quiet_map_note) | wc -c)
  read -r wall rss <"$timing"
  printf -v "${name}_wall" '%s' "$wall"
  printf -v "${name}_rss" '%s' "$rss"
  printf -v "${name}_out" '%s' "$out"
}

quiet_map_note() {
  grep -v 'going on without the map$' >&2 || true
}

samples_of() {
  "$cli" summary "$log" --maps "$maps" 2> >(quiet_map_note) | sed -n 's/^  "samples": \([0-9]*\),$/\1/p'
}

# measure LABEL: summary and samples on $log, one row of the table.
measure() {
  local label=$1 size samples
  size=$(stat -c %s "$log")
  samples=$(samples_of)
  run summary "$cli" summary "$log"
  run stream "$cli" samples "$log"
  awk -v label="$label" -v size="$size" -v samples="$samples" -v sw="$summary_wall" \
    -v sr="$summary_rss" -v tw="$stream_wall" -v tr="$stream_rss" -v out="$stream_out" 'BEGIN {
    printf "%-20s %9.1f %10d %9.2f %9.1f   %9.2f %9.1f %10.1f\n", label, size / 1048576, samples,
      sw, sr / 1024, tw, tr / 1024, out / 1048576
  }'
  rows+=("$label|$samples|$summary_rss|$stream_rss")
}

rows=()
echo "load: $(uptime)"
printf '%-20s %9s %10s %9s %9s   %9s %9s %10s\n' "log" "MiB" "samples" "summary s" "peak MiB" \
  "samples s" "peak MiB" "output MiB"

: >"$log"
measure "empty"

"$generate" --players 16 --format blocks --seed 7 --size $((bytes / 8)) -o "$log"
measure "player blocks 1/8"

"$generate" --players 16 --format blocks --seed 7 --size "$bytes" -o "$log"
measure "player blocks"
rm -f "$log"

block=$(other_lines_block)
{ yes "$block" || true; } | head -c "$bytes" >"$log"  # yes ends on a closed pipe
measure "mostly other lines"
rm -f "$log"

printf '%s\n' "${rows[@]}" | awk -F'|' '
  { label[NR] = $1; samples[NR] = $2; sum[NR] = $3; stream[NR] = $4 }
  END {
    for (i = 2; i <= NR; ++i) {
      extra = (sum[i] - sum[1]) * 1024
      printf "%-20s summary peak over the empty log: %7.1f MiB", label[i], extra / 1048576
      if (label[i] ~ /player/) printf ", %6.1f bytes per stored sample", extra / samples[i]
      printf "; samples peak minus summary peak: %+.1f MiB\n", (stream[i] - sum[i]) / 1024
    }
  }'
