#!/bin/sh
# Throughput of `vhreplay-cli stats` over many generated logs, as whole
# processes: with --jobs 1 and --jobs 2, against the load alone (one
# `vhreplay-cli summary` per log, with no map directory so that no map is
# read, as stats reads none, less as many summaries of an empty log, which
# is what starting the processes costs). As a control of what two cores
# give on the machine at the time, two `stats --jobs 1` processes side by
# side, each over half the logs. The five are run in turns, VHR_RUNS times
# each; medians are printed.
#
#   bench/stats_figures.sh [BIN_DIR]
#
# BIN_DIR holds vhreplay-cli and vhr-generate-match (default:
# build/release/bin). Environment: VHR_STATS_DIR (the logs, default
# /tmp/vhr_stats_figures, generated when missing), VHR_LOGS (how many,
# default 16), VHR_LOG_MIB (size of each, default 16), VHR_RUNS (default 5).
set -eu

bin=${1:-$(dirname "$0")/../build/release/bin}
dir=${VHR_STATS_DIR:-/tmp/vhr_stats_figures}
count=${VHR_LOGS:-16}
mib=${VHR_LOG_MIB:-16}
runs=${VHR_RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in vhreplay-cli vhr-generate-match; do
  [ -x "$bin/$tool" ] || { echo "stats_figures: $bin/$tool not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "stats_figures: /usr/bin/time missing (package time)" >&2; exit 1; }

mkdir -p "$dir"
i=1
while [ "$i" -le "$count" ]; do
  log="$dir/match$i.log"
  if [ ! -f "$log" ] || [ "$(stat -c %s "$log")" -lt $((mib * 1048576)) ]; then
    echo "generating $log ($mib MiB, 16 players)"
    "$bin/vhr-generate-match" --players 16 --seed "$i" --size $((mib * 1048576)) -o "$log"
  fi
  i=$((i + 1))
done
logs=$(i=1; while [ "$i" -le "$count" ]; do printf '%s ' "$dir/match$i.log"; i=$((i + 1)); done)
bytes=$(cat $logs | wc -c)

cli="$bin/vhreplay-cli"
# The load alone, one process per log as stats reads them one after another.
cat >"$work/summaries.sh" <<SCRIPT
for log in $logs; do "$cli" summary --maps "$work/no-maps" "\$log"; done
SCRIPT
: >"$work/empty.log"
first=$(echo $logs | cut -d' ' -f1-$((count / 2)))
second=$(echo $logs | cut -d' ' -f$((count / 2 + 1))-)
cat >"$work/halves.sh" <<SCRIPT
"$cli" stats --jobs 1 $first >/dev/null &
"$cli" stats --jobs 1 $second >/dev/null
wait
SCRIPT
cat >"$work/starts.sh" <<SCRIPT
for log in $logs; do "$cli" summary "$work/empty.log"; done
SCRIPT

# timed NAME CMD...: runs CMD once and appends "wall cpu" to $work/NAME.
timed() {
  name=$1
  shift
  /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>"$work/stderr"
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time" >>"$work/$name"
}

median() {
  cut -d' ' -f"$2" "$work/$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

r=0
while [ "$r" -lt "$runs" ]; do
  timed jobs1 "$cli" stats --jobs 1 $logs
  timed jobs2 "$cli" stats --jobs 2 $logs
  timed load sh "$work/summaries.sh"
  timed starts sh "$work/starts.sh"
  timed halves sh "$work/halves.sh"
  r=$((r + 1))
done

echo "load: $(uptime)"
awk -v n="$count" -v mb="$(echo "$bytes" | awk '{ print $1 / 1e6 }')" -v runs="$runs" \
  -v w1="$(median jobs1 1)" -v c1="$(median jobs1 2)" -v w2="$(median jobs2 1)" \
  -v c2="$(median jobs2 2)" -v wl="$(median load 1)" -v cl="$(median load 2)" \
  -v ws="$(median starts 1)" -v cs="$(median starts 2)" -v wh="$(median halves 1)" 'BEGIN {
  printf "%d logs, %.1f MB in all; medians of %d runs in turns\n", n, mb, runs
  printf "stats --jobs 1:           %6.2f s wall %6.1f logs/s %6.0f MB/s   %6.2f s cpu\n", w1, n / w1, mb / w1, c1
  printf "stats --jobs 2:           %6.2f s wall %6.1f logs/s %6.0f MB/s   %6.2f s cpu\n", w2, n / w2, mb / w2, c2
  printf "summary per log (load):   %6.2f s wall %6.1f logs/s %6.0f MB/s   %6.2f s cpu\n", wl, n / wl, mb / wl, cl
  printf "summary per empty log:    %6.2f s wall                             %6.2f s cpu\n", ws, cs
  printf "two processes, half each:  %6.2f s wall %6.1f logs/s\n", wh, n / wh
  printf "throughput --jobs 2 / --jobs 1: %.2f wall (goal close to 2; two processes: %.2f)\n", w1 / w2, w1 / wh
  printf "stats --jobs 1 / the load alone: %.2f wall, %.2f cpu (goal close to 1)\n", w1 / (wl - ws), c1 / (cl - cs)
}'
