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
#   bench/open_figures.sh [BIN_DIR]
#
# BIN_DIR holds open-first-paint, vhreplay-cli and vhr-generate-match
# (default: build/release/bin). Environment: VHR_LOG_DIR (where the log is
# kept and generated when missing, default $TMPDIR or /tmp), VHR_LOG_BYTES
# (its size, default 150000000), VHR_RUNS (rounds, default 9).
set -euo pipefail

bin=${1:-$(dirname "$0")/../build/release/bin}
dir=${VHR_LOG_DIR:-${TMPDIR:-/tmp}}
bytes=${VHR_LOG_BYTES:-150000000}
runs=${VHR_RUNS:-9}
log=$dir/vhr_open_figures_${bytes}.log

for tool in open-first-paint vhreplay-cli vhr-generate-match; do
  [[ -x $bin/$tool ]] || { echo "open_figures: $bin/$tool not built" >&2; exit 1; }
done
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
  t=$({ time "$@" >"$out" 2>&1; } 2>&1)
  echo "$t"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

rows=""
echo "load: $(uptime)"
for ((round = 1; round <= runs; ++round)); do
  started=$EPOCHREALTIME
  ow=$(wall env QT_QPA_PLATFORM=offscreen "$bin/open-first-paint" "$log")
  painted=$(sed -n 's/^first paint at: \([0-9.]*\) s$/\1/p' "$out")
  # The Open alone, from the program's own clock: the process less the
  # viewer's start-up and its exit.
  om=$(sed -n 's/^open to first paint: \([0-9.]*\) ms$/\1/p' "$out")
  sw=$(wall "$bin/vhreplay-cli" summary "$log")
  menuStarted=$EPOCHREALTIME
  wall env QT_QPA_PLATFORM=offscreen "$bin/open-first-paint" --menu "$log" >/dev/null
  menuPainted=$(sed -n 's/^first paint at: \([0-9.]*\) s$/\1/p' "$out")
  mm=$(sed -n 's/^open to first paint: \([0-9.]*\) ms$/\1/p' "$out")
  rows+="$ow $sw $(awk "BEGIN { print $om / 1000, $painted - $started, $mm / 1000,
    $menuPainted - $menuStarted }")"$'\n'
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
echo "goal: ratio <= 1.2. open: the whole viewer process; to paint: from its start to the end"
echo "of the first paint, its exit left out; open alone: from the Open to the paint; menu: the"
echo "same log opened as the Open command opens it, with nothing read before the Open"
