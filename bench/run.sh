#!/usr/bin/env bash
# Runs Kwizor's benchmarks and prints their figures: the loader against
# reading the bytes, instructions per input byte, memory against the file's
# size, and the program's start against an empty Qt window. Every figure is a
# ratio taken within one run, so that a noisy, shared machine still gives
# comparable numbers. Nothing here is a pass/fail test.
#
# Usage: bench/run.sh
#
# Needs (Debian): libbenchmark-dev valgrind time, and for the start-up
# figures under X also xvfb (xauth). Builds in build/bench (or
# $KWIZOR_BENCH_BUILD), Release, as scripts/run builds the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KWIZOR_BENCH_BUILD:-$root/build/bench}
jobs=${KWIZOR_JOBS:-2}

mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKWIZOR_BENCH=ON &&
       cmake --build "$build" -j"$jobs" --target kwizor-check kwizor-generuj-zestaw kwizor-bench-wczytaj \
           kwizor-bench-pamiec kwizor-bench-swiezy kwizor-bench-start kwizor-bench-start-kwizor kwizor-bench-start-pusty \
           kwizor-bench-start-napis kwizor-bench-dlugi-tekst kwizor-bench-folder-zestawow; } >"$build/budowa.log" 2>&1; then
    tail -30 "$build/budowa.log"
    exit 1
fi
b=$build/bench
check=$build/tools/kwizor-check

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "== Wczytywanie: czas wczytania zestawu / czas samego odczytu bajtów pliku (cel ≤ 8) =="
"$b/kwizor-bench-wczytaj" --benchmark_min_time=0.1 2>/dev/null | sed -n '/^zestaw/,$p'
echo "  (odczyt: open + read do pamięci ze sterty, która w powtórzeniach wraca ciepła; odczyt nowe: to samo do"
echo "   stron nigdy wcześniej nie dotkniętych, jak przy jedynym wczytaniu w procesie; wczytanie: WczytajZestaw;"
echo "   MB/s liczone dla wczytania; mediany z 9 powtórzeń na przemian)"

: >"$tmp/pusty.tst"
# kwizor-check exits 1 for a refused file (the empty one): not an error here.
# Only the load is counted (WczytajZestawZDanych and what it calls: kwizor-check
# reads the file's bytes once and loads them from memory); kwizor-check also
# looks for warnings in the file, which is not the loader's work.
instrukcje() {
    { valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='kwizor::WczytajZestawZDanych(*' "$@" 2>&1 >/dev/null ||
        true; } |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
pusty_ir=$(instrukcje "$check" "$tmp/pusty.tst")
echo
echo "== Instrukcje na bajt: wczytanie w kwizor-check PLIK pod callgrind, minus pusty plik, przez rozmiar (cel: windows-1250 ≤ 6, utf-8 ≤ 4) =="
# The loops written for AVX2 run where the processor has it (valgrind passes
# it on); KWIZOR_WEKTORY=sse2 shows what a processor without it runs.
printf "%-20s %12s %14s %10s %14s\n" zestaw bajty instrukcje "na bajt" "na bajt, SSE2"
for kod in windows-1250 utf-8; do
    for n in 1000 10000 32767; do
        plik=$tmp/$kod-$n.tst
        "$b/kwizor-generuj-zestaw" "$n" "$kod" "$plik"
        ir=$(instrukcje "$check" "$plik")
        ir_sse2=$(KWIZOR_WEKTORY=sse2 instrukcje "$check" "$plik")
        rozmiar=$(stat -c %s "$plik")
        awk -v z="$kod/$n" -v r="$rozmiar" -v i="$ir" -v s="$ir_sse2" -v p="$pusty_ir" \
            'BEGIN { printf "%-20s %12d %14d %10.2f %14.2f\n", z, r, i - p, (i - p) / r, (s - p) / r }'
    done
done

echo
echo "== Pamięć: szczyt pamięci wczytania ponad stan wyjściowy / rozmiar pliku (cel ≤ 1,3) =="
for kod in windows-1250 utf-8; do "$b/kwizor-bench-pamiec" "$tmp/$kod-32767.tst"; done
szczyt() { { /usr/bin/time -v "$@" 2>&1 >/dev/null || true; } | sed -n 's/.*Maximum resident set size (kbytes): //p'; }
head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$tmp/sto_mb.tst"
pusty_kb=$(szczyt "$check" "$tmp/pusty.tst")
echo "kwizor-check pod /usr/bin/time -v (szczyt RSS; pusty plik: ${pusty_kb} KB):"
for plik in windows-1250-32767.tst utf-8-32767.tst sto_mb.tst; do
    kb=$(szczyt "$check" "$tmp/$plik")
    rozmiar=$(stat -c %s "$tmp/$plik")
    awk -v z="$plik" -v r="$rozmiar" -v k="$kb" -v p="$pusty_kb" \
        'BEGIN { printf "  %-24s plik %7.1f MB, szczyt %7.1f MB, ponad pusty plik %7.1f MB = %.2f× pliku\n",
                 z, r / 1e6, k * 1024 / 1e6, (k - p) * 1024 / 1e6, (k - p) * 1024 / r }'
done
rm -f "$tmp/sto_mb.tst"
# One long question: 100 MB of ASCII, and 20 MB of Windows-1250 Polish
# letters, where each byte grows to two in UTF-8 (the worst case for the
# loader's room); in every output form.
{ printf '"'; head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' 'a'; printf '",a,b,c,d,1\r\n'; } >"$tmp/dlugie_ascii.tst"
{ printf '"'; head -c $((20 * 1024 * 1024)) /dev/zero | tr '\0' '\271'; printf '",a,b,c,d,1\r\n'; } >"$tmp/dlugie_a.tst"
echo "kwizor-check na jednym długim pytaniu, każdy sposób wypisania:"
for plik in dlugie_ascii.tst dlugie_a.tst; do
    for tryb in "" --pokaz --json; do
        kb=$(szczyt "$check" $tryb "$tmp/$plik")
        rozmiar=$(stat -c %s "$tmp/$plik")
        awk -v z="$plik ${tryb:-(podsumowanie)}" -v r="$rozmiar" -v k="$kb" -v p="$pusty_kb" \
            'BEGIN { printf "  %-30s plik %7.1f MB, ponad pusty plik %7.1f MB = %.2f× pliku\n",
                     z, r / 1e6, (k - p) * 1024 / 1e6, (k - p) * 1024 / r }'
    done
done
rm -f "$tmp/dlugie_ascii.tst" "$tmp/dlugie_a.tst"

echo
echo "== Świeży proces: jedno wczytanie / jeden odczyt pliku, każde w nowym procesie (cel ≤ 1,5) =="
"$b/kwizor-bench-swiezy" -n 41 "$tmp"/windows-1250-*.tst "$tmp"/utf-8-*.tst
echo "  (mediany z 41 par na przemian; odczyt: open + read do świeżo przydzielonej pamięci)"

echo
echo "== Start: od uruchomienia do pokazania okna (cel: kwizor ≤ 1.1 × puste okno) =="
echo "-- platforma offscreen"
QT_QPA_PLATFORM=offscreen "$b/kwizor-bench-start" -n 41 "$b/kwizor-bench-start-kwizor" \
    "$b/kwizor-bench-start-pusty" "$b/kwizor-bench-start-napis"
if command -v xvfb-run >/dev/null; then
    echo "-- X (xvfb-run)"
    QT_QPA_PLATFORM=xcb xvfb-run -a "$b/kwizor-bench-start" -n 41 "$b/kwizor-bench-start-kwizor" \
        "$b/kwizor-bench-start-pusty" "$b/kwizor-bench-start-napis"
fi

echo
echo "== Długi tekst: okno z pytaniem lub odpowiedzią 2 i 20 MB (od wczytania do narysowania) wobec samego wczytania =="
for gdzie in pytanie odpowiedz; do
    for mb in 2 20; do
        for co in wczytanie okno; do
            QT_QPA_PLATFORM=offscreen "$b/kwizor-bench-dlugi-tekst" "$gdzie" "$mb" "$co"
        done
    done
done

echo
echo "== Folder 100 000 zestawów w oknie wyboru (cel: poniżej sekundy) =="
QT_QPA_PLATFORM=offscreen "$b/kwizor-bench-folder-zestawow" 100000
