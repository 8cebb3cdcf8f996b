#!/usr/bin/env bash
# Records what kwizor-check says today about every file of the fuzz corpus,
# the test fixtures and the sample sets: one JSON line per file (--json) and
# the summary, each in its own file. The test tools.wzorce compares the
# current kwizor-check against them byte for byte, so a rewrite of the
# loader proves that it loads exactly what the old one loaded.
#
# Usage: tests/tools/wzorce/zapisz.sh PATH/TO/kwizor-check
# Run it again only when a change is meant to alter what the program loads,
# and say which files changed and why in the commit.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
check=$(realpath "$1")
cd "$root"
# Paths as given, relative to the project's root, so that the records do not
# depend on where the project lies.
mapfile -t pliki < <(find fuzz/corpus tests/quiz/dane tests/okno/dane tests/tools/dane tests/wybor/dane \
    resources/zestawy -type f | LC_ALL=C sort)
"$check" --json "${pliki[@]}" >tests/tools/wzorce/wyniki.jsonl || true
"$check" "${pliki[@]}" >tests/tools/wzorce/podsumowania.txt || true
echo "Zapisano wzorce dla ${#pliki[@]} plików."
