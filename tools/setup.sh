#!/usr/bin/env bash
# Sets up a Debian 12 machine for VH Replay, builds it and runs it or tests it.
#   tools/setup.sh run    install what is missing, build, start the viewer
#   tools/setup.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev fonts-dejavu-core
  libcli11-dev libfast-float-dev libfmt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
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

run_tests() {
  build default
  QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
}

install_missing
case "${1:-}" in
  run) run_viewer ;;
  test) run_tests ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
