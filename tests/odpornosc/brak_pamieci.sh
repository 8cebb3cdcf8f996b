#!/bin/sh
# kwizor-check under a memory limit (ulimit -v) on a set of one 100 MB
# question followed by a small set: at every limit the big file is either
# checked or reported with the program's message for lack of memory (exit
# code 1, as for any refused file), never a crash, and the small file after
# it is always checked whole. At the lowest limit the memory must run out.
# In every form: the summary, --pokaz and --json.
#
# Usage: brak_pamieci.sh KWIZOR_CHECK
set -u
check=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

{ printf '"'; head -c 104857600 /dev/zero | tr '\0' 'a'; printf '","b","c","d","e",1\r\n'; } >"$tmp/sto_mb.tst"
printf '"Ile to 2+2?","4","5","6","7",1\r\n' >"$tmp/maly.tst"
brak='Nie można wczytać pliku „sto_mb.tst”: za mało pamięci, żeby wczytać ten zestaw.'

bledy=0
zle() {
    echo "BŁĄD (limit $limit MB, tryb '$tryb'): $*"
    head -c 600 "$tmp/wy" | cut -c1-200
    bledy=$((bledy + 1))
}

for limit in 60 150 240 400; do
    for tryb in "" --pokaz --json; do
        # Only the start of each line is kept: the big text is not checked here.
        { (cd "$tmp" && ulimit -v $((limit * 1024)) && exec "$check" $tryb sto_mb.tst maly.tst) 2>"$tmp/bl"
          echo $? >"$tmp/kod"; } | cut -c1-400 >"$tmp/wy"
        kod=$(cat "$tmp/kod")
        if [ "$kod" -ne 0 ] && [ "$kod" -ne 1 ]; then zle "kod wyjścia $kod: $(head -c 300 "$tmp/bl")"; continue; fi
        [ -s "$tmp/bl" ] && zle "coś na wyjściu błędów: $(head -c 300 "$tmp/bl")"
        [ "$limit" -eq 60 ] && [ "$kod" -ne 1 ] && zle "przy 60 MB pamięć musi się skończyć, a kod to $kod"
        if [ "$tryb" = --json ]; then
            if [ "$kod" -eq 1 ]; then
                grep -q "^{\"plik\":\"sto_mb.tst\",.*\"IloscPytan\":0,\"Pytania\":\[\],\"pominieto\":null,\"blad\":\"$brak\",\"ostrzezenia\":\[\]}\$" "$tmp/wy" ||
                    zle "brak obiektu JSON z komunikatem o pamięci"
            else
                head -n 1 "$tmp/wy" | grep -q '^{"plik":"sto_mb.tst","kodowanie":"[a-z0-9-]*","IloscPytan":1,"Pytania":\[{"Tresc":"aaaa' ||
                    zle "brak obiektu JSON zestawu 100 MB"
            fi
            tail -n 1 "$tmp/wy" | grep -q '^{"plik":"maly.tst",.*"IloscPytan":1,"Pytania":\[{"Tresc":"Ile to 2+2?","Odp1":"4",.*"Poprawna":1}\].*\]}$' ||
                zle "małego zestawu nie ma w całości w ostatnim wierszu"
        else
            if [ "$kod" -eq 1 ]; then
                grep -qx "  $brak" "$tmp/wy" && grep -qx "sto_mb.tst: błąd: $brak" "$tmp/wy" ||
                    zle "brak komunikatu o pamięci"
            else
                grep -q '^sto_mb.tst: 1 pytanie, kodowanie' "$tmp/wy" || zle "brak podsumowania zestawu 100 MB"
            fi
            grep -q '^maly.tst: 1 pytanie, kodowanie' "$tmp/wy" || zle "brak podsumowania małego zestawu"
            if [ "$tryb" = --pokaz ]; then
                tail -n 6 "$tmp/wy" | grep -qx 'Pytanie nr 1: Ile to 2+2?' || zle "małego zestawu nie widać w całości"
            fi
        fi
    done
done
[ "$bledy" -eq 0 ] && echo "kwizor-check pod ulimit -v: w porządku"
[ "$bledy" -eq 0 ]
