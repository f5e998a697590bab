#!/bin/sh
# Load figures as whole processes: `vhreplay-cli summary LOG` against a plain
# newline count of the same file, and the peak resident memory the load adds
# per stored sample (summary on LOG less summary on an empty log).
#
#   bench/load_figures.sh [BIN_DIR]
#
# BIN_DIR holds vhreplay-cli, vhr-generate-match and count-newlines (default:
# build/release/bin). Environment: VHR_LOG (the log, default
# /tmp/vhr_load_figures.log, generated when missing), VHR_LOG_MIB (its size,
# default 150), VHR_RUNS (runs per program, default 3; medians are printed).
set -eu

bin=${1:-$(dirname "$0")/../build/release/bin}
log=${VHR_LOG:-/tmp/vhr_load_figures.log}
mib=${VHR_LOG_MIB:-150}
runs=${VHR_RUNS:-3}
empty=${TMPDIR:-/tmp}/vhr_load_figures_empty.log
timing=$(mktemp)
trap 'rm -f "$timing" "$timing.all"' EXIT

for tool in vhreplay-cli vhr-generate-match count-newlines; do
  [ -x "$bin/$tool" ] || { echo "load_figures: $bin/$tool not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "load_figures: /usr/bin/time missing (package time)" >&2; exit 1; }

bytes=$((mib * 1048576))
if [ ! -f "$log" ] || [ "$(stat -c %s "$log")" -lt "$bytes" ]; then
  echo "generating $log ($mib MiB, 16 players in player blocks)"
  "$bin/vhr-generate-match" --players 16 --format blocks --seed 7 --size "$bytes" -o "$log"
fi
: >"$empty"

# run NAME CMD...: runs CMD $runs times under /usr/bin/time -v and leaves
# "wall cpu rss_kib" medians in $NAME_wall, $NAME_cpu, $NAME_rss.
run() {
  name=$1
  shift
  : >"$timing.all"
  i=0
  while [ "$i" -lt "$runs" ]; do
    /usr/bin/time -v "$@" >/dev/null 2>"$timing"
    awk -F': ' '
      /Elapsed \(wall clock\)/ { n = split($2, t, ":"); w = 0; for (k = 1; k <= n; ++k) w = w * 60 + t[k] }
      /User time/ { u = $2 } /System time/ { s = $2 } /Maximum resident/ { m = $2 }
      END { printf "%.3f %.3f %d\n", w, u + s, m }' "$timing" >>"$timing.all"
    i=$((i + 1))
  done
  for column in 1 2 3; do
    value=$(cut -d' ' -f"$column" "$timing.all" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    case $column in
      1) eval "${name}_wall=$value" ;;
      2) eval "${name}_cpu=$value" ;;
      3) eval "${name}_rss=$value" ;;
    esac
  done
}

size=$(stat -c %s "$log")
lines=$("$bin/count-newlines" "$log")
samples=$("$bin/vhreplay-cli" summary "$log" | sed -n 's/^  "samples": \([0-9]*\),$/\1/p')

run scan "$bin/count-newlines" "$log"
run load "$bin/vhreplay-cli" summary "$log"
run base "$bin/vhreplay-cli" summary "$empty"

echo "load: $(uptime)"
awk -v size="$size" -v lines="$lines" -v samples="$samples" -v runs="$runs" \
  -v sw="$scan_wall" -v sc="$scan_cpu" -v lw="$load_wall" -v lc="$load_cpu" \
  -v lr="$load_rss" -v br="$base_rss" 'BEGIN {
  mb = size / 1e6
  printf "log: %.1f MB, %d lines, %d samples; medians of %d runs\n", mb, lines, samples, runs
  printf "count-newlines:       %6.3f s wall %6.0f MB/s   %6.3f s cpu %6.0f MB/s\n", sw, mb / sw, sc, mb / sc
  printf "vhreplay-cli summary: %6.3f s wall %6.0f MB/s   %6.3f s cpu %6.0f MB/s\n", lw, mb / lw, lc, mb / lc
  printf "ratio summary / newline count: %.2f wall, %.2f cpu (goal <= 4)\n", lw / sw, lc / sc
  printf "peak RSS: %d KiB on the log, %d KiB on an empty log\n", lr, br
  printf "peak RSS per sample: %.1f bytes (goal <= 128)\n", (lr - br) * 1024 / samples
}'
