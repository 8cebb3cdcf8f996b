#!/usr/bin/env bash
# Fuzzes the set reader, the loader and the quiz steps with libFuzzer, under
# AddressSanitizer and UndefinedBehaviorSanitizer, for a bounded time.
#
# Usage: fuzz/run.sh [SECONDS]        (default 600, ten minutes)
#
# Needs clang and libFuzzer (Debian: clang libclang-rt-14-dev). Builds in
# build/fuzz (or $KWIZOR_FUZZ_BUILD). Inputs that reach new code are kept in
# fuzz/findings/korpus, inputs that break a check in fuzz/findings/crash-*;
# neither is committed. Once a finding is fixed, copy it into fuzz/corpus/:
# the test suite replays that folder on every run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sekundy=${1:-600}
build=${KWIZOR_FUZZ_BUILD:-$root/build/fuzz}
wyniki=$root/fuzz/findings

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKWIZOR_FUZZ=ON -DKWIZOR_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target kwizor-fuzz-wczytaj
mkdir -p "$wyniki/korpus"

# One worker in fork mode: a crash is saved and fuzzing goes on, so one
# session finds every fault it can in its time.
"$build/fuzz/kwizor-fuzz-wczytaj" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$sekundy" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/wczytaj.dict" -artifact_prefix="$wyniki/" -print_final_stats=1 \
    "$wyniki/korpus" "$root/fuzz/corpus"

echo "Znaleziska (pliki crash-*, timeout-*, oom-*):"
ls "$wyniki" | grep -E '^(crash|timeout|oom|leak)-' || echo "  brak"
