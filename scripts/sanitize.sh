#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (leak checks
# included), runs the whole test suite and three minutes of scripted headless play under them, and
# fails on any report. Usage: scripts/sanitize.sh [BUILD_DIR] (default build-sanitize).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# -O1 keeps the instrumented build and its tests quick on small machines, line tables (-g1) keep
# it small on disk and are all the reports need; benchmarks are left out.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DPEGDROP_SANITIZE=ON -DPEGDROP_BENCH=OFF "${launcher[@]}" >/dev/null
# Every report stops its program with an error, so a report fails the test that ran into it. Set
# before the build: the build runs the instrumented art and table tools too.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
cmake --build "$build" -j"$jobs"

ctest --test-dir "$build" -j"$jobs" --output-on-failure

# Three minutes of play: holds and taps over the whole board, the wheel, the views they open.
play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
python3 - "$play/play.script" <<'PY'
import sys
xs = [140, 300, 460, 540, 620, 780, 940]
lines, t, i = [], 2.0, 0
while t < 180:
    x = xs[i % len(xs)]
    lines += [f"{t:.2f} down {x} 620", f"{t + 0.4:.2f} up", f"{t + 1.2:.2f} tap {xs[(i + 3) % len(xs)]} 650"]
    if i % 9 == 8: lines.append(f"{t + 1.6:.2f} key back")
    t += 2.5; i += 1
lines += ["180.00 dump", "180.10 quit"]
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
status=0
"$build/src/app/pegdrop" --headless --seed 7 --size 1080x1920 --settings "$root/tests/program/loopback_settings.json" \
  --script "$play/play.script" --data-dir "$play/data" >"$play/out.txt" 2>"$play/err.txt" || status=$?
if [ "$status" -ne 0 ] || grep -qE "runtime error|AddressSanitizer|LeakSanitizer" "$play/err.txt"; then
  grep -E -A30 "runtime error|AddressSanitizer|LeakSanitizer" "$play/err.txt" | head -60
  echo "the sanitized play failed (exit $status)"
  exit 1
fi
echo "sanitized build: test suite and three minutes of play without a report"
