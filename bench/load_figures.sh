#!/usr/bin/env bash
# Load figures as whole processes: `vhreplay-cli summary LOG` against a plain
# newline count of the same file (count-newlines), on three generated logs:
#   blocks    16 players in player blocks ("pNr:" blocks);
#   numbered  10 players in numbered position lines ("P3X:");
#   mixed     16 players, both forms, and several engine lines that match no
#             key after each player's state (--chatter).
# Each round runs, for every log in turn, the newline count and then the
# summary, so that other work on a shared machine weighs on both alike. The
# ratio of each round's pair is taken, and the median over the rounds is
# printed, with the median times. Also the peak resident memory that a load
# adds per stored sample (summary on the log less summary on an empty log).
#
#   bench/load_figures.sh [BIN_DIR]
#
# BIN_DIR holds vhreplay-cli, vhr-generate-match and count-newlines (default:
# build/release/bin). Environment: VHR_LOG_DIR (where the logs are kept and
# generated when missing, default $TMPDIR or /tmp), VHR_LOG_MIB (their size,
# default 150), VHR_CHATTER (engine lines per player in the mixed log,
# default 4), VHR_RUNS (rounds, default 7).
set -euo pipefail

bin=${1:-$(dirname "$0")/../build/release/bin}
dir=${VHR_LOG_DIR:-${TMPDIR:-/tmp}}
mib=${VHR_LOG_MIB:-150}
chatter=${VHR_CHATTER:-4}
runs=${VHR_RUNS:-7}
empty=$dir/vhr_load_figures_empty.log
rss=$(mktemp)
trap 'rm -f "$rss"' EXIT

for tool in vhreplay-cli vhr-generate-match count-newlines; do
  [[ -x $bin/$tool ]] || { echo "load_figures: $bin/$tool not built" >&2; exit 1; }
done
[[ -x /usr/bin/time ]] || { echo "load_figures: /usr/bin/time missing (package time)" >&2; exit 1; }

bytes=$((mib * 1048576))
names=(blocks numbered mixed)
declare -A options=(
  [blocks]="--players 16 --format blocks"
  [numbered]="--players 10 --format numbered"
  [mixed]="--players 16 --format mixed --chatter $chatter"
)
log_of() { echo "$dir/vhr_load_figures_${1}_${mib}mib${2:+_$2}.log"; }
declare -A logs=([blocks]=$(log_of blocks) [numbered]=$(log_of numbered)
  [mixed]=$(log_of mixed "chatter$chatter"))
for name in "${names[@]}"; do
  log=${logs[$name]}
  if [[ ! -f $log ]]; then
    echo "generating $log"
    # shellcheck disable=SC2086 # the options are words
    "$bin/vhr-generate-match" ${options[$name]} --seed 7 --size "$bytes" -o "$log"
  fi
done
: >"$empty"

# timed CMD...: runs CMD with its output discarded; prints "wall cpu" in
# seconds (user + system, to the millisecond) and leaves the peak resident
# memory in KiB in $rss.
timed() {
  local TIMEFORMAT='%3R %3U %3S' t
  t=$({ time /usr/bin/time -f %M -o "$rss" "$@" >/dev/null 2>&1; } 2>&1)
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$t"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A rows
for name in "${names[@]}"; do rows[$name]=""; done
echo "load: $(uptime)"
for ((round = 1; round <= runs; ++round)); do
  for name in "${names[@]}"; do
    read -r sw sc < <(timed "$bin/count-newlines" "${logs[$name]}")
    read -r lw lc < <(timed "$bin/vhreplay-cli" summary "${logs[$name]}")
    rows[$name]+="$sw $sc $lw $lc $(cat "$rss")"$'\n'
  done
done
timed "$bin/vhreplay-cli" summary "$empty" >/dev/null
empty_rss=$(cat "$rss")
echo "load: $(uptime)"

printf 'medians of %d rounds; ratio = summary / newline count, per round\n' "$runs"
printf '%-9s %7s %9s %9s %11s %8s %9s %9s %9s %9s %9s\n' log MB lines samples "count s" \
  "cpu s" "summary s" "cpu s" "ratio" "cpu ratio" "B/sample"
for name in "${names[@]}"; do
  log=${logs[$name]}
  size=$(stat -c %s "$log")
  lines=$("$bin/count-newlines" "$log")
  samples=$("$bin/vhreplay-cli" summary "$log" 2>/dev/null |
    sed -n 's/^  "samples": \([0-9]*\),$/\1/p')
  column() { awk "{ print $1 }" <<<"${rows[$name]}" | sed '/^$/d' | median; }
  printf '%-9s %7.1f %9d %9d %11.3f %8.3f %9.3f %9.3f %9.2f %9.2f %9.1f\n' "$name" \
    "$(awk -v s="$size" 'BEGIN { print s / 1e6 }')" "$lines" "$samples" "$(column '$1')" "$(column '$2')" \
    "$(column '$3')" "$(column '$4')" "$(column '$3 / $1')" "$(column '$4 / $2')" \
    "$(awk -v r="$(column '$5')" -v e="$empty_rss" -v n="$samples" 'BEGIN { print (r - e) * 1024 / n }')"
done
echo "goal: ratio <= 2 on each log; peak memory per stored sample about 112 bytes or less"
