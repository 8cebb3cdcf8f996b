#!/usr/bin/env bash
# Writes pictures of the windows, with long Polish texts, at 100% and 200%
# scale, for a person to look at.
# Usage: tests/okno/zrzuty.sh BUILD_DIR [OUT_DIR]   (OUT_DIR: BUILD_DIR/zrzuty)
set -euo pipefail
build=${1:?folder kompilacji, np. build/h1}
out=${2:-$build/zrzuty}
mkdir -p "$out"
for skala in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$skala KWIZOR_ZRZUTY="$out" \
        "$build/tests/okno/okno_test_wyglad" zrzuty
done
ls "$out"
