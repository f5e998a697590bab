#!/usr/bin/env bash
# Static analysis of our code, every finding an error: clang-tidy with the
# checks of .clang-tidy, then cppcheck, then the layout of .clang-format.
# Exits 1 on any finding.
#
#   tools/static_check.sh [BUILD_DIR]
#
# BUILD_DIR (default build/tidy) is configured with CMake for its compile
# database; nothing is compiled. Environment: VHR_STATIC_JOBS (parallel
# runs, default 2), CLANG_TIDY (default clang-tidy-14), RUN_CLANG_TIDY
# (default run-clang-tidy-14).
#
# clang-tidy and cppcheck read src/ (the Qt window included), cli/ and
# tools/. Tests are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/tidy}
jobs=${VHR_STATIC_JOBS:-2}
tidy=${CLANG_TIDY:-clang-tidy-14}
run_tidy=${RUN_CLANG_TIDY:-run-clang-tidy-14}

for tool in "$tidy" "$run_tidy" cppcheck "${CLANG_FORMAT:-clang-format}" cmake git; do
  command -v "$tool" >/dev/null || {
    echo "static_check: $tool not found (Debian: clang-tidy-14, cppcheck, clang-format, cmake, git)" >&2
    exit 2
  }
done

cmake -S . -B "$build" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DVHR_BUILD_TESTS=OFF \
  -DVHR_BUILD_BENCH=OFF -DVHR_FUZZ=OFF -DVHR_COMBINE_UNITS=OFF >/dev/null

# Our translation units in the compile database, as anchored patterns.
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
  grep -E "^$root/(src|cli|tools)/" | sort -u | sed 's/.*/^&$/')
((${#units[@]})) || { echo "static_check: no sources in $build/compile_commands.json" >&2; exit 2; }

# The analyzer follows each function of ours into what it calls, until a
# budget of explored states runs out. At the default budget (225,000) it
# spends half of clang-tidy's time deep in CLI11's, fmt's and Qt's templates,
# which our code calls. A fifth of that budget still follows our own
# functions into each other, and the whole check takes two thirds of the
# time.
analyzer=(-extra-arg=-Xclang -extra-arg=-analyzer-config -extra-arg=-Xclang
  -extra-arg=max-nodes=50000)

status=0
start=$SECONDS
echo "clang-tidy: ${#units[@]} files, $jobs at a time"
tidy_out=$(mktemp)
trap 'rm -f "$tidy_out"' EXIT
"$run_tidy" -clang-tidy-binary "$(command -v "$tidy")" -p "$build" -j "$jobs" -quiet "${analyzer[@]}" \
  "${units[@]}" \
  >"$tidy_out" 2>&1 || status=1
# Only the findings: not the counts of warnings hidden in other people's
# headers, nor the list of files run.
grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Running clang-tidy|^(/usr/bin/)?clang-tidy' \
  "$tidy_out" || true
echo "clang-tidy: $((SECONDS - start)) s"

start=$SECONDS
echo "cppcheck: src cli tools"
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
  --suppressions-list=tools/cppcheck_suppressions.txt --suppress=missingIncludeSystem \
  --std=c++20 --language=c++ --library=qt -I src -I . -j "$jobs" --quiet \
  --template='{file}:{line}: {severity}: {message} [{id}]' src cli tools || status=1
echo "cppcheck: $((SECONDS - start)) s"

start=$SECONDS
echo "clang-format: every C++ file follows .clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" --dry-run -Werror || status=1
echo "clang-format: $((SECONDS - start)) s"

((status == 0)) && echo "static_check: clean" || echo "static_check: findings above" >&2
exit "$status"
