#!/usr/bin/env bash
# Builds everything and runs every test; the window tests run inside a private Xvfb display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DNODRIN_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
xvfb-run -a -s "-screen 0 1280x900x24" ctest --output-on-failure "$@"
