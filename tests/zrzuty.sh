#!/usr/bin/env bash
# Writes pictures of every window, with long Polish texts, at 100% and 200%
# scale, for a person to look at.
# Usage: tests/zrzuty.sh BUILD_DIR [OUT_DIR]   (OUT_DIR: BUILD_DIR/zrzuty)
set -euo pipefail
build=${1:?folder kompilacji, np. build/dev}
out=${2:-$build/zrzuty}
mkdir -p "$out"
for skala in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$skala "$build/tests/zrzuty/kwizor-zrzuty" "$out"
done
