#!/usr/bin/env bash
# Sets up a Debian 12 machine for VH Replay, builds it and runs it or tests it.
#   tools/setup.sh run    install what is missing, build, start the viewer
#   tools/setup.sh test   install what is missing, build, run every test; then
#                         static analysis, the same tests under
#                         AddressSanitizer and UndefinedBehaviorSanitizer,
#                         and a short run of each fuzz target on its seeds
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  clang libclang-rt-14-dev clang-tidy clang-format cppcheck git
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-wine
  libcli11-dev libfast-float-dev libfmt-dev libpng-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth locales
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {  # preset, then targets
  local preset=$1
  shift
  cmake --preset "$preset" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" "$@"
}

run_viewer() {
  build release --target vhreplay vhreplay-cli vhr_placeholder_maps
  local bin=$PWD/build/release/bin
  if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Starting the viewer; File > Open shows the example log."
    cd examples && exec "$bin/vhreplay"
  fi
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the viewer cannot start here."
  echo "Summary of examples/example-match.log instead:"
  "$bin/vhreplay-cli" summary examples/example-match.log
}

# Seconds each fuzz target runs in CI (the two run at once): long enough to
# get past the seeds (thousands of inputs each), short against the rest of
# the test run. Set VHR_FUZZ_SECONDS for a longer hunt.
FUZZ_SECONDS=${VHR_FUZZ_SECONDS:-30}

# The locale tests read logs as a user with a decimal comma would.
ensure_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

run_tests() {
  ensure_comma_locale
  build default
  QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
}

run_sanitized_tests() {
  build asan
  ctest --preset asan -j "$(nproc)"
}

# Fuzzes from the generated seeds into a scratch corpus, both targets at
# once. A crash, a sanitizer report, a leak or an input that takes more than
# 10 s fails the run and leaves the input in build/asan/fuzz-artifacts/.
fuzz_one() {
  local fuzzer=$1 dir=$PWD/build/asan
  local work=$dir/fuzz-work/$fuzzer
  rm -rf "$work"
  mkdir -p "$work" "$dir/fuzz-artifacts"
  QT_QPA_PLATFORM=offscreen "$dir/bin/$fuzzer" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
    -print_final_stats=1 -dict=tests/fuzz/log.dict -artifact_prefix="$dir/fuzz-artifacts/$fuzzer-" \
    "$work" "$dir/tests/fuzz/corpus" >"$work.log" 2>&1
}

run_fuzzers() {
  local fuzzers=(vhr_fuzz_load vhr_fuzz_view) pids=() failed=0
  echo "Fuzzing ${fuzzers[*]} for ${FUZZ_SECONDS} s"
  for fuzzer in "${fuzzers[@]}"; do
    fuzz_one "$fuzzer" &
    pids+=($!)
  done
  for i in "${!fuzzers[@]}"; do
    local log=build/asan/fuzz-work/${fuzzers[$i]}.log
    if wait "${pids[$i]}"; then
      echo "${fuzzers[$i]}: $(grep -E '^stat::number_of_executed_units' "$log" || echo '?')"
    else
      tail -n 60 "$log"
      echo "${fuzzers[$i]} failed; its input is in build/asan/fuzz-artifacts/" >&2
      failed=1
    fi
  done
  return "$failed"
}

# Runs one step and says when it began and how long it took, so that a slow
# CI run shows where its time went, even one stopped in the middle.
step() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name, from $start s"
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

step "packages" install_missing
case "${1:-}" in
  run) run_viewer ;;
  test)
    step "build and tests" run_tests
    step "static analysis" bash tools/static_check.sh
    step "sanitizer build and tests" run_sanitized_tests
    step "fuzzing" run_fuzzers
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
