#!/usr/bin/env bash
# The viewer's Open against the bare load, as whole processes: open-first-paint
# (the main window, offscreen, opening LOG as `vhreplay LOG` does and quitting
# at the first frame painted after the load) against `vhreplay-cli summary
# LOG`, on a generated log of 16 players in player blocks. Each round runs
# both in turn, so that other work on a shared machine weighs on both alike;
# the ratio of each round's pair is taken, and the medians over the rounds are
# printed. The Open alone, as the program's own clock takes it from the
# start of the Open to the end of the first paint, and the time from the
# program's start to the end of that paint, its exit left out, are set
# against the same summary runs. So is the Open alone of the same log opened
# as the Open command opens it (open-first-paint --menu), which reads
# nothing before the Open: a log named at start-up starts loading while the
# window is built, and its Open waits only for the rest.
#
#   bench/open_figures.sh [BIN_DIR [BEFORE_BIN_DIR]]
#
# BIN_DIR holds open-first-paint, vhreplay-cli and vhr-generate-match
# (default: build/release/bin). BEFORE_BIN_DIR, if given, holds an earlier
# build's open-first-paint (with the maps beside it, as a build leaves
# them), whose start to the first paint joins the turns, before or after
# this build's by turns, for a before and after. Environment: VHR_LOG_DIR
# (where the log is kept and generated when missing, default $TMPDIR or
# /tmp), VHR_LOG_BYTES (its size, default 150000000), VHR_RUNS (rounds,
# default 9), VHR_COLD (when 1, the system's file cache is emptied before
# each run, as after a restart: needs root).
set -euo pipefail

bin=${1:-$(dirname "$0")/../build/release/bin}
before=${2:-}
dir=${VHR_LOG_DIR:-${TMPDIR:-/tmp}}
bytes=${VHR_LOG_BYTES:-150000000}
runs=${VHR_RUNS:-9}
log=$dir/vhr_open_figures_${bytes}.log

for tool in open-first-paint vhreplay-cli vhr-generate-match; do
  [[ -x $bin/$tool ]] || { echo "open_figures: $bin/$tool not built" >&2; exit 1; }
done
if [[ -n $before && ! -x $before/open-first-paint ]]; then
  echo "open_figures: $before/open-first-paint not built" >&2
  exit 1
fi
if [[ ! -f $log ]]; then
  echo "generating $log"
  "$bin/vhr-generate-match" --seed 7 --players 16 --size "$bytes" -o "$log"
fi

# wall CMD...: runs CMD with its output kept in $out; prints its wall time
# in seconds.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
wall() {
  local TIMEFORMAT='%3R' t
  if [[ ${VHR_COLD:-} == 1 ]]; then
    sync
    echo 3 >/proc/sys/vm/drop_caches
  fi
  t=$({ time "$@" >"$out" 2>&1; } 2>&1)
  echo "$t"
}

# paintedAt: the wall clock at the end of the first paint of the run just
# made, as that run printed it.
paintedAt() { sed -n 's/^first paint at: \([0-9.]*\) s$/\1/p' "$out"; }

# toPaint BIN: from the start of BIN's open-first-paint on the log to the
# end of its first paint, in seconds.
toPaint() {
  local started=$EPOCHREALTIME
  wall env QT_QPA_PLATFORM=offscreen "$1/open-first-paint" "$log" >/dev/null
  awk "BEGIN { print $(paintedAt) - $started }"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

rows=""
echo "load: $(uptime)"
for ((round = 1; round <= runs; ++round)); do
  # The earlier build's run goes before this build's in odd rounds, after
  # it in even ones.
  beforePainted=0
  if [[ -n $before ]] && ((round % 2)); then beforePainted=$(toPaint "$before"); fi
  started=$EPOCHREALTIME
  ow=$(wall env QT_QPA_PLATFORM=offscreen "$bin/open-first-paint" "$log")
  painted=$(paintedAt)
  # The Open alone, from the program's own clock: the process less the
  # viewer's start-up and its exit.
  om=$(sed -n 's/^open to first paint: \([0-9.]*\) ms$/\1/p' "$out")
  if [[ -n $before ]] && ! ((round % 2)); then beforePainted=$(toPaint "$before"); fi
  sw=$(wall "$bin/vhreplay-cli" summary "$log")
  menuStarted=$EPOCHREALTIME
  wall env QT_QPA_PLATFORM=offscreen "$bin/open-first-paint" --menu "$log" >/dev/null
  menuPainted=$(paintedAt)
  mm=$(sed -n 's/^open to first paint: \([0-9.]*\) ms$/\1/p' "$out")
  rows+="$ow $sw $(awk "BEGIN { print $om / 1000, $painted - $started, $mm / 1000,
    $menuPainted - $menuStarted }") $beforePainted"$'\n'
done
echo "load: $(uptime)"
column() { awk "{ print $1 }" <<<"$rows" | sed '/^$/d' | median; }
printf 'medians of %d rounds, %s bytes; ratio = open / summary, per round\n' "$runs" \
  "$(stat -c %s "$log")"
printf '%-22s %9s %6s\n' "" seconds ratio
row() { printf '%-22s %9.3f %6.2f\n' "$1" "$(column "\$$2")" "$(column "\$$2 / \$2")"; }
printf '%-22s %9.3f\n' "summary" "$(column '$2')"
row "open" 1
row "to paint" 4
row "open alone" 3
row "menu: to paint" 6
row "menu: open alone" 5
if [[ -n $before ]]; then
  row "before: to paint" 7
  printf '%-22s %9s %6.3f\n' "to paint / before" "" "$(column '$4 / $7')"
fi
echo "goal: ratio <= 1.2. open: the whole viewer process; to paint: from its start to the end"
echo "of the first paint, its exit left out; open alone: from the Open to the paint; menu: the"
echo "same log opened as the Open command opens it, with nothing read before the Open"
