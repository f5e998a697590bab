#!/bin/sh
# Frames per second of `vhreplay-cli render --until` on the match the render
# benchmark draws (16 players, 80000 seconds, about 1.1 million samples),
# written as a PNG sequence and as MP4, WebM and GIF clips of 1600 x 1200
# frames. Each kind runs once per round, the kinds in turns, so that the
# machine's load falls on all of them alike. A kind's time per frame is,
# in each round, its run less that round's run that opens the log and
# writes one PNG, over the frames added; the figures are medians over the
# rounds, and each ratio is the median of ratios taken within a round.
# Show All's one frame runs in the turns too.
#
#   bench/render_figures.sh [BIN_DIR [BEFORE_BIN_DIR]]
#
# BIN_DIR holds vhreplay-cli and vhr-generate-match (default:
# build/release/bin). BEFORE_BIN_DIR, if given, holds an earlier build's
# vhreplay-cli, whose PNG runs join the turns for a before and after.
# Environment: VHR_RENDER_LOG (the log, default /tmp/vhr_render_figures.log,
# generated when missing), VHR_FRAMES (frames per run, default 60),
# VHR_RUNS (rounds, default 5), VHR_KINDS (default "png mp4 webm gif").
set -eu

bin=${1:-$(dirname "$0")/../build/release/bin}
before=${2:-}
log=${VHR_RENDER_LOG:-/tmp/vhr_render_figures.log}
frames=${VHR_FRAMES:-60}
runs=${VHR_RUNS:-5}
kinds=${VHR_KINDS:-png mp4 webm gif}
time_pos=40000 # the middle of the match
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for tool in vhreplay-cli vhr-generate-match; do
  [ -x "$bin/$tool" ] || { echo "render_figures: $bin/$tool not built" >&2; exit 1; }
done
if [ -n "$before" ] && [ ! -x "$before/vhreplay-cli" ]; then
  echo "render_figures: $before/vhreplay-cli not built" >&2
  exit 1
fi

if [ ! -f "$log" ]; then
  echo "generating $log (16 players in player blocks, 80000 seconds)"
  "$bin/vhr-generate-match" --players 16 --format blocks --seed 7 --seconds 80000 -o "$log"
fi

# run NAME CLI OUTPUT [OPTIONS...]: one run, its wall seconds appended to
# $out/NAME.
run() {
  name=$1 cli=$2 output=$3
  shift 3
  rm -rf "$out/frames"
  mkdir "$out/frames"
  start=$(date +%s.%N)
  "$cli" render "$log" --time "$time_pos" -o "$out/frames/$output" "$@" >/dev/null
  end=$(date +%s.%N)
  echo "$start $end" | awk '{ printf "%.4f\n", $2 - $1 }' >>"$out/$name"
}

median() {
  sort -n "$out/$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

until_pos=$((time_pos + frames - 1))
round=0
while [ "$round" -lt "$runs" ]; do
  run one "$bin/vhreplay-cli" one.png
  run all "$bin/vhreplay-cli" all.png --show-all
  for kind in $kinds; do
    case $kind in
    png) run png "$bin/vhreplay-cli" '%05d.png' --until "$until_pos" ;;
    *) run "$kind" "$bin/vhreplay-cli" "clip.$kind" --until "$until_pos" ;;
    esac
  done
  if [ -n "$before" ]; then
    run before_one "$before/vhreplay-cli" one.png
    run before_png "$before/vhreplay-cli" '%05d.png' --until "$until_pos"
  fi
  round=$((round + 1))
done

# frame_ms KIND ONE: per round, the milliseconds a frame of KIND took over
# that round's run of ONE, one line a round.
frame_ms() {
  paste "$out/$1" "$out/$2" | awk -v n="$frames" '{ printf "%.3f\n", 1000 * ($1 - $2) / (n - 1) }'
}

# median_of: the median of the numbers on stdin.
median_of() {
  sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# ratio_median A B: the median over the rounds of A's frame time over B's,
# both taken in the same round.
ratio_median() {
  paste "$out/$1.ms" "$out/$2.ms" | awk '{ print $1 / $2 }' | median_of
}

samples=$("$bin/vhreplay-cli" summary "$log" | sed -n 's/^  "samples": \([0-9]*\),$/\1/p')
echo "load: $(uptime)"
echo "log: $samples samples; $frames frames of 1600 x 1200 per run; medians of $runs rounds"
one=$(median one)
printf 'render, one frame (open + redraws + 1 PNG): %.2f s wall\n' "$one"
all=$(median all)
printf 'render --show-all, one frame: %.2f s wall (%.2f s more than one frame)\n' "$all" \
  "$(awk -v a="$all" -v o="$one" 'BEGIN { print a - o }')"
for kind in $kinds; do
  frame_ms "$kind" one >"$out/$kind.ms"
  ms=$(median_of <"$out/$kind.ms")
  printf '%-5s %.1f ms a frame, %.1f frames/s' "$kind" "$ms" \
    "$(awk -v m="$ms" 'BEGIN { print 1000 / m }')"
  case " $kinds " in
  *" png "*) [ "$kind" != png ] && printf ', %.2fx the PNG sequence'"'"'s speed' \
    "$(ratio_median png "$kind")" ;;
  esac
  echo
done
if [ -n "$before" ]; then
  frame_ms before_png before_one >"$out/before_png.ms"
  ms=$(median_of <"$out/before_png.ms")
  printf 'before: png %.1f ms a frame, %.1f frames/s' "$ms" "$(awk -v m="$ms" 'BEGIN { print 1000 / m }')"
  case " $kinds " in
  *" png "*) printf '; a frame takes %.2fx as long after' "$(ratio_median png before_png)" ;;
  esac
  echo
fi
