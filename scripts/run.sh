#!/usr/bin/env bash
# Builds the program and starts it in run/, a working directory that holds the shipped catalogue (the
# program writes nodrin.ini into its working directory, so never the source tree itself).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DNODRIN_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target nodrin nodrin-check
mkdir -p run
cp data/nodrin.cfg run/nodrin.cfg
cd run && exec ../build/nodrin "$@"
