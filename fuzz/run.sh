#!/usr/bin/env bash
# Fuzzes the set reader, the loader and the quiz steps with libFuzzer, under
# AddressSanitizer and UndefinedBehaviorSanitizer, for a bounded time.
#
# Usage: fuzz/run.sh [SECONDS] [duze]   (default 600, ten minutes)
#
# With "duze" the inputs may grow to 8 MB, seeded with large files of the
# shapes that once made loading slow (a long run of blank lines, one item
# filling the file, a file of tiny items), and an input that takes more than
# 10 seconds counts as a finding: a load that is not linear in the file's
# size shows up as such a timeout. Without it inputs stay under 16 KB, where
# the fuzzer tries far more of them.
#
# Needs clang and libFuzzer (Debian: clang libclang-rt-14-dev). Builds in
# build/fuzz (or $KWIZOR_FUZZ_BUILD). Inputs that reach new code are kept in
# fuzz/findings/korpus, inputs that break a check in fuzz/findings/crash-*;
# neither is committed. Once a finding is fixed, copy it into fuzz/corpus/:
# the test suite replays that folder on every run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sekundy=${1:-600}
duze=${2:-}
build=${KWIZOR_FUZZ_BUILD:-$root/build/fuzz}
wyniki=$root/fuzz/findings

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKWIZOR_FUZZ=ON -DKWIZOR_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target kwizor-fuzz-wczytaj
mkdir -p "$wyniki/korpus"
dlugosc=16384
korpusy=("$wyniki/korpus" "$root/fuzz/corpus")
if [ "$duze" = duze ]; then
    dlugosc=8388608
    mkdir -p "$wyniki/duze"
    python3 - "$wyniki/duze" <<'PY'
import sys, os
k = sys.argv[1]
mb = 4 << 20
open(os.path.join(k, "puste_wiersze"), "wb").write(b"q,a,b,c,d,1\r\n" + b"\r\n" * (mb // 2) + b"x")
open(os.path.join(k, "jedna_pozycja"), "wb").write(b'"' + b"a" * mb + b'",a,b,c,d,1\r\n')
open(os.path.join(k, "drobne_pozycje"), "wb").write(b"a," * (mb // 2))
open(os.path.join(k, "puste_wiersze_lf"), "wb").write(b"q,a,b,c,d,1\n" + b" \n" * (mb // 2) + b"x,")
PY
    korpusy=("$wyniki/duze" "${korpusy[@]}")
fi

# One worker in fork mode: a crash is saved and fuzzing goes on, so one
# session finds every fault it can in its time.
"$build/fuzz/kwizor-fuzz-wczytaj" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$sekundy" -max_len="$dlugosc" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/wczytaj.dict" -artifact_prefix="$wyniki/" -print_final_stats=1 \
    "${korpusy[@]}"

echo "Znaleziska (pliki crash-*, timeout-*, oom-*):"
ls "$wyniki" | grep -E '^(crash|timeout|oom|leak)-' || echo "  brak"
