#!/bin/sh
# Frames per second of `vhreplay-cli render --until` on the match the render
# benchmark draws (16 players, 80000 seconds, about 1.1 million samples):
# the frames of a run with --until, less a run that opens the log and writes
# one frame, over the frames added. Each frame is a redraw and a 1600 x 1200
# PNG written to disk.
#
#   bench/render_figures.sh [BIN_DIR]
#
# BIN_DIR holds vhreplay-cli and vhr-generate-match (default:
# build/release/bin). Environment: VHR_RENDER_LOG (the log, default
# /tmp/vhr_render_figures.log, generated when missing), VHR_FRAMES (frames
# per run, default 60), VHR_RUNS (runs, default 3; medians are printed).
set -eu

bin=${1:-$(dirname "$0")/../build/release/bin}
log=${VHR_RENDER_LOG:-/tmp/vhr_render_figures.log}
frames=${VHR_FRAMES:-60}
runs=${VHR_RUNS:-3}
time_pos=40000 # the middle of the match
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for tool in vhreplay-cli vhr-generate-match; do
  [ -x "$bin/$tool" ] || { echo "render_figures: $bin/$tool not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "render_figures: /usr/bin/time missing (package time)" >&2; exit 1; }

if [ ! -f "$log" ]; then
  echo "generating $log (16 players in player blocks, 80000 seconds)"
  "$bin/vhr-generate-match" --players 16 --format blocks --seed 7 --seconds 80000 -o "$log"
fi

# median NAME CMD...: runs CMD $runs times and leaves the median wall and
# CPU seconds in $NAME_wall and $NAME_cpu.
median() {
  name=$1
  shift
  : >"$out/times"
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -f "$out"/*.png
    /usr/bin/time -v "$@" >/dev/null 2>"$out/time"
    awk -F': ' '
      /Elapsed \(wall clock\)/ { n = split($2, t, ":"); w = 0; for (k = 1; k <= n; ++k) w = w * 60 + t[k] }
      /User time/ { u = $2 } /System time/ { s = $2 }
      END { printf "%.3f %.3f\n", w, u + s }' "$out/time" >>"$out/times"
    i=$((i + 1))
  done
  eval "${name}_wall=$(cut -d' ' -f1 "$out/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
  eval "${name}_cpu=$(cut -d' ' -f2 "$out/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
}

samples=$("$bin/vhreplay-cli" summary "$log" | sed -n 's/^  "samples": \([0-9]*\),$/\1/p')
cli="$bin/vhreplay-cli"
median one "$cli" render "$log" --time "$time_pos" -o "$out/one.png"
median until "$cli" render "$log" --time "$time_pos" --until $((time_pos + frames - 1)) \
  -o "$out/%05d.png"
written=$(find "$out" -name '[0-9]*.png' | wc -l)
median all "$cli" render "$log" --time "$time_pos" --show-all -o "$out/all.png"

echo "load: $(uptime)"
awk -v samples="$samples" -v written="$written" -v runs="$runs" \
  -v ow="$one_wall" -v oc="$one_cpu" -v uw="$until_wall" -v uc="$until_cpu" \
  -v aw="$all_wall" -v ac="$all_cpu" 'BEGIN {
  printf "log: %d samples; medians of %d runs\n", samples, runs
  printf "render, one frame (open + redraws + 1 PNG): %.2f s wall, %.2f s cpu\n", ow, oc
  printf "render --until, %d frames: %.2f s wall, %.2f s cpu\n", written, uw, uc
  printf "frames per second (frames added / time added): %.1f wall, %.1f cpu\n",
         (written - 1) / (uw - ow), (written - 1) / (uc - oc)
  printf "render --show-all, one frame: %.2f s wall (%.2f s more than one frame)\n", aw, aw - ow
}'
