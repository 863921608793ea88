#!/usr/bin/env bash
# Builds everything and runs every test; the window tests run inside a private Xvfb display.
# Then the headless tests and the checker run once more under AddressSanitizer (with leak
# detection) and UndefinedBehaviorSanitizer, from a build of their own in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DNODRIN_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
(cd build && xvfb-run -a -s "-screen 0 1280x900x24" ctest --output-on-failure "$@")

cmake -S . -B build-asan -DNODRIN_TESTS=ON -DNODRIN_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)" --target nodrin_tests nodrin-check
cd build-asan
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/../scripts/lsan.supp
DISPLAY= ./nodrin_tests --gtest_brief=1
# Every example is read and checked; a failing variant (status 1) is an answer, not a fault.
status=0
./nodrin-check --cfg ../data/nodrin.cfg ../examples/*.xml >/dev/null || status=$?
if [ "$status" -gt 1 ]; then
  echo "nodrin-check under the sanitizers ended with status $status" >&2
  exit 1
fi
