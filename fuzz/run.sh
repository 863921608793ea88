#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (address and undefined-behaviour sanitizers) in
# build-fuzz/ and runs one of them on its corpus, seeded from the examples and the catalogue.
#   fuzz/run.sh HARNESS [SECONDS] [more libFuzzer options]    HARNESS: xml, joint or catalogue
# The corpus grows in build-fuzz/corpus/HARNESS; faults land in build-fuzz/findings/HARNESS.
set -euo pipefail
cd "$(dirname "$0")/.."
harness=${1:?"harness: xml, joint or catalogue"}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz harnesses" >&2; exit 1; }

CXX=clang++ cmake -S . -B build-fuzz -DNODRIN_FUZZ=ON -DNODRIN_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 --target "fuzz_$harness"

corpus=build-fuzz/corpus/$harness
findings=build-fuzz/findings/$harness
mkdir -p "$corpus" "$findings"
case $harness in
  catalogue) cp -n data/nodrin.cfg "$corpus/seed_nodrin.cfg"; dict=fuzz/catalogue.dict; maxlen=16384 ;;
  xml|joint) for f in examples/*.xml; do cp -n "$f" "$corpus/seed_$(basename "$f")"; done
             dict=fuzz/joint.dict; maxlen=8192 ;;
  *) echo "unknown harness $harness" >&2; exit 1 ;;
esac

# A fault stops nothing: fork mode keeps fuzzing and keeps every faulting input.
cd build-fuzz
exec nice -n 19 "./fuzz_$harness" "corpus/$harness" -dict="../$dict" -max_total_time="$seconds" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=1024 -max_len="$maxlen" \
  -artifact_prefix="findings/$harness/" -print_final_stats=1 "$@"
