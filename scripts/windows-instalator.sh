# The Windows installer: built from resources/windows/kwizor.wxs, and tried
# under Wine. Sourced by scripts/windows after scripts/windows-lib.sh; not
# part of CI, since it needs kwizor.exe and so the Qt for Windows.

# build/windows/kwizor-<version>-windows-x64.msi, or with arguments
#   windows_msi FOLDER VERSION MSI
# an installer of the files in FOLDER (the zip's: kwizor.exe, kwizor-check.exe
# and the sample sets; CZYTAJ.txt is the zip's own) under another version
# number, for the upgrade test.
# resources/windows/kwizor.wxs describes it; wixl of Debian's msitools builds
# it. wixl 0.101 (Debian 12) lacks two things that the same msitools' msibuild
# then writes into the database:
# - it leaves the database's code page unset and crashes on any letter
#   outside ASCII: the letters go through wixl as "{U+0144}", and afterwards
#   the code page is set to 1250 and the tables that hold them are put back
#   with the letters (the summary, in <Package>, it writes well itself);
# - it ignores a component's <Condition>: the condition is taken out of the
#   .wxs before wixl and set in the Component table afterwards.
# The size of the programs and sample sets in folder $1, in kilobytes.
win_msi_rozmiar() {
    local bajty
    bajty=$(cat -- "$1"/*.exe "$1"/*.tst | wc -c)
    echo $(((bajty + 1023) / 1024))
}

windows_msi() {
    local dir=$root/build/windows
    local pliki=${1:-} wersja=${2:-} msi=${3:-}
    if [ -z "$pliki" ]; then
        wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
        pliki=$dir/paczka/kwizor-$wersja-windows-x64
        msi=$dir/kwizor-$wersja-windows-x64.msi
    fi
    local wydawca
    wydawca=$(sed -n 's/^KWIZOR_WYDAWCA:INTERNAL=//p' "$dir/CMakeCache.txt")
    local praca
    praca=$(mktemp -d)
    # wixl finds files only by paths relative to where it runs.
    mkdir -p "$praca/pliki" "$praca/zasoby"
    cp "$pliki"/*.exe "$pliki"/*.tst "$praca/pliki/"
    cp "$root/resources/windows/kwizor.ico" "$praca/zasoby/"
    # The .wxs as wixl can read it, and warunki.sql: its components' conditions.
    (cd "$praca" && perl -CSD -0777 -ne '
        my @warunki;
        s{<Component\s+Id="(\w+)"([^>]*)>\s*<Condition>(.*?)</Condition>}{
            push @warunki, [$1, $3]; "<Component Id=\"$1\"$2>"
        }gse;
        s{(<Package\b.*?/>)|([^\x00-\x7f])}{defined $1 ? $1 : sprintf("{U+%04X}", ord($2))}gse;
        print;
        open(my $sql, ">", "warunki.sql") or die "warunki.sql: $!";
        for (@warunki) {
            my ($id, $w) = @$_;
            $w =~ s/&lt;/</g; $w =~ s/&gt;/>/g; $w =~ s/&quot;/"/g; $w =~ s/&amp;/&/g; $w =~ s/\x27/\x27\x27/g;
            print $sql "UPDATE `Component` SET `Condition` = \x27$w\x27 WHERE `Component` = \x27$id\x27\n";
        }' "$root/resources/windows/kwizor.wxs" >kwizor.wxs)
    rm -f "$msi"
    local rozmiar
    rozmiar=$(win_msi_rozmiar "$praca/pliki")
    (cd "$praca" && wixl -a x64 -D "Wersja=$wersja" -D "Wydawca=$wydawca" -D "Rozmiar=$rozmiar" \
        -D Pliki=pliki -D Zasoby=zasoby \
        -o "$praca/kwizor.msi" kwizor.wxs)
    printf '\r\n\r\n1250\t_ForceCodepage\r\n' >"$praca/_ForceCodepage.idt"
    msibuild "$praca/kwizor.msi" -i "$praca/_ForceCodepage.idt"
    local tabela
    for tabela in $(msiinfo tables "$praca/kwizor.msi"); do
        msiinfo export "$praca/kwizor.msi" "$tabela" >"$praca/$tabela.idt" 2>/dev/null || continue
        grep -q '{U+[0-9A-F]*}' "$praca/$tabela.idt" || continue
        perl -CSD -pi -e 's/\{U\+([0-9A-F]+)\}/chr(hex($1))/ge' "$praca/$tabela.idt"
        msibuild "$praca/kwizor.msi" -i "$praca/$tabela.idt"
    done
    local zapytanie
    while IFS= read -r zapytanie; do
        msibuild "$praca/kwizor.msi" -q "$zapytanie"
    done <"$praca/warunki.sql"
    mv "$praca/kwizor.msi" "$msi"
    rm -rf "$praca"
    echo "Gotowe: $msi"
}

# --- The installer under Wine -------------------------------------------------
#
# Each step starts from a fresh prefix: a copy of one prefix booted once for
# these tests, whose Documents, Desktop and the like are folders of its own
# (Wine links them to the home folder of the machine). Wine differs from
# Windows in a few places that these steps meet, and each is said where it is:
# its msiexec always keeps the "Apps & features" entry under HKLM and writes
# no DisplayIcon; the classes under HKCR are the machine's, so a per-user
# install's file type lands there too (Windows puts it under HKCU); and a
# per-machine install's Start menu shortcut goes to the user's Start menu.

win_msi_bledy=0

# A check: "opis" passes when the expected and actual texts are equal.
win_msi_rowne() {
    if [ "$2" == "$3" ]; then
        echo "  ok: $1"
    else
        echo "  BŁĄD: $1: oczekiwano „$2”, jest „$3”" >&2
        win_msi_bledy=$((win_msi_bledy + 1))
    fi
}

# A check that passes when the command succeeds.
win_msi_prawda() {
    local opis=$1
    shift
    if "$@"; then
        echo "  ok: $opis"
    else
        echo "  BŁĄD: $opis" >&2
        win_msi_bledy=$((win_msi_bledy + 1))
    fi
}

# A registry value as text ("" for the key's default value), nothing when
# the key or the value is missing. reg query prints in the console's code
# page; an export is UTF-16 and keeps every letter.
win_msi_wartosc() {
    local klucz=$1 nazwa=$2 plik=$win_msi_tmp/wartosc.reg
    rm -f "$plik"
    wine reg export "$klucz" "$(winepath -w "$plik")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$plik" | tr -d '\r' | NAZWA=$nazwa perl -ne '
        BEGIN { $szukana = $ENV{NAZWA} eq "" ? "@" : "\"" . $ENV{NAZWA} . "\"" }
        if (/^\[/) { $sekcji++; next }
        next unless $sekcji == 1;
        if (/^\Q$szukana\E=(.*)$/) {
            my $w = $1;
            if ($w =~ /^"(.*)"$/) { $w = $1; $w =~ s/\\(.)/$1/g }
            print $w; exit
        }'
}

# Whether a registry key exists.
win_msi_klucz() { wine reg query "$1" >/dev/null 2>&1; }

# The uninstall entries named Kwizor, one "KEY<TAB>version" line each.
win_msi_wpisy() {
    local galaz klucz
    for galaz in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
                 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
        wine reg query "$galaz" 2>/dev/null | tr -d '\r' | grep '^HKEY' | while read -r klucz; do
            [ "$(win_msi_wartosc "$klucz" DisplayName)" = Kwizor ] || continue
            printf '%s\t%s\n' "$klucz" "$(win_msi_wartosc "$klucz" DisplayVersion)"
        done || true
    done
}

# A fresh prefix for one step, running until the next one starts.
win_msi_prefiks() {
    wineserver -k 2>/dev/null || true
    rm -rf "$win_msi_tmp/$1"
    cp -a "$win_msi_tmp/wzor" "$win_msi_tmp/$1"
    export WINEPREFIX=$win_msi_tmp/$1
    wineserver -p
    win_msi_uzytkownik=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n1)
    win_msi_dom=$WINEPREFIX/drive_c/users/$win_msi_uzytkownik
    echo "== Instalator pod Wine: $2 =="
}

# Installs or removes silently; the exit code is the check's.
win_msi_msiexec() {
    local kod=0
    LC_ALL=pl_PL.UTF-8 wine msiexec "$@" /qn || kod=$?
    win_msi_rowne "msiexec $(printf '%s ' "$1" "${2##*\\}" "${@:3}")kończy się kodem 0" 0 "$kod"
}

# The files and registry keys of one install, checked; $1 is the install
# folder as Windows names it, $2 as this machine does.
win_msi_sprawdz_instalacje() {
    local folder=$1 folder_unix=$2 exe
    exe="$folder\\kwizor.exe"
    win_msi_rowne "pliki w $folder: programy i przykładowe zestawy z paczki" "$(win_msi_lista "$win_msi_pliki")" \
        "$(cd "$folder_unix" 2>/dev/null && ls | sort)"
    local plik rozne=0
    while IFS= read -r plik; do
        cmp -s "$win_msi_pliki/$plik" "$folder_unix/$plik" || rozne=1
    done < <(win_msi_lista "$win_msi_pliki")
    win_msi_rowne "pliki w $folder takie jak w paczce" 0 "$rozne"
    win_msi_rowne "opis typu pliku" "Zestaw pytań Kwizora" "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw' '')"
    win_msi_rowne "ikona typu pliku: druga ikona kwizor.exe" "$exe,1" \
        "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\DefaultIcon' '')"
    win_msi_rowne "czasownik domyślny" "open" "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell' '')"
    win_msi_rowne "otwieranie w Kwizorze" "\"$exe\" \"%1\"" \
        "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\open\command' '')"
    win_msi_rowne "czasownik Edytuj" "&Edytuj" "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\edit' '')"
    win_msi_rowne "Edytuj otwiera Notatnik" '"C:\windows\system32\notepad.exe" "%1"' \
        "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\edit\command' '')"
    win_msi_rowne "czasownik Sprawdź zestaw" "&Sprawdź zestaw" \
        "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\sprawdz' '')"
    win_msi_rowne "Sprawdź zestaw uruchamia kwizor.exe --sprawdz" "\"$exe\" --sprawdz \"%1\"" \
        "$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\sprawdz\command' '')"
    win_msi_prawda "Kwizor w „Otwórz za pomocą” plików .tst" win_msi_klucz_z_wartoscia \
        'HKCR\.tst\OpenWithProgids' Kwizor.Zestaw
    local wpisy klucz
    wpisy=$(win_msi_wpisy)
    win_msi_rowne "jeden wpis Kwizora w „Aplikacje i funkcje”, wersja $win_msi_wersja" "1 $win_msi_wersja" \
        "$(printf '%s' "$wpisy" | grep -c .) $(printf '%s' "$wpisy" | cut -f2)"
    klucz=$(printf '%s' "$wpisy" | head -n1 | cut -f1)
    win_msi_rowne "wydawca we wpisie" "$win_msi_wydawca" "$(win_msi_wartosc "$klucz" Publisher)"
    win_msi_rowne "rozmiar we wpisie (KB)" "$(win_msi_rozmiar "$win_msi_pliki")" \
        "$(win_msi_wartosc "$klucz" Size)"
    # Windows names the icon in DisplayIcon; Wine's msiexec writes no
    # DisplayIcon, so the icon the entry shows is checked where Windows
    # Installer keeps it, under the product's code.
    local kod=${klucz##*\\} ikona
    ikona=$(find "$WINEPREFIX/drive_c" -path "*Installer/$kod/kwizor.ico" 2>/dev/null | head -n1)
    win_msi_prawda "ikona wpisu ($kod\\kwizor.ico) to ikona programu" \
        cmp -s "$root/resources/windows/kwizor.ico" "$ikona"
}

# What the installer installs of the zip's files.
win_msi_lista() { (cd "$1" && ls -- *.exe *.tst | sort); }

win_msi_klucz_z_wartoscia() {
    wine reg query "$1" /v "$2" >/dev/null 2>&1
}

# The Start menu shortcut: exactly one Kwizor.lnk, pointing at kwizor.exe in
# the install folder $1. $2: the Start menus where it may lie.
win_msi_sprawdz_skrot() {
    local exe="$1\\kwizor.exe" skroty
    shift
    skroty=$(find "$@" -name 'Kwizor.lnk' 2>/dev/null || true)
    win_msi_rowne "jeden skrót Kwizor w menu Start" 1 "$(printf '%s' "$skroty" | grep -c .)"
    [ -n "$skroty" ] || return 0
    echo "  skrót: ${skroty#"$WINEPREFIX"/}"
    # The link's target is in it as text; an advertised shortcut would hold
    # the product's code instead.
    win_msi_prawda "skrót wskazuje na $exe" grep -q -F "$exe" <(strings -a "$skroty")
}

# Starts what `wine start` gets (a double-click in Explorer does the same)
# and waits for Kwizor's window; prints its id.
win_msi_start() {
    (LC_ALL=pl_PL.UTF-8 wine start "$1" >/dev/null 2>&1 &)
    win_czekaj_na_okno "Test wiedzy o Trelomir"
}

# Ends Kwizor by F12 and waits until its window is gone.
win_msi_zamknij() {
    xdotool windowfocus --sync "$1" key F12 2>/dev/null || true
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Test wiedzy o Trelomir$' >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    echo "  BŁĄD: Kwizor nie zamknął się po F12" >&2
    win_msi_bledy=$((win_msi_bledy + 1))
}

# A set opened by its file type starts Kwizor with that set: the window
# shows question 1 and the right answer's key changes it; without a set the
# keys would do nothing. $1: the set as Windows names it, $2: its answer,
# $3: the name of the pictures.
win_msi_otworz_zestaw() {
    local okno przed=$win_msi_obrazy/$3-1.png po=$win_msi_obrazy/$3-2.png
    okno=$(win_msi_start "$1") || { win_msi_bledy=$((win_msi_bledy + 1)); return 0; }
    win_zrzut "$okno" "$przed"
    xdotool windowfocus --sync "$okno" key "$2"
    sleep 0.7
    win_zrzut "$okno" "$po"
    win_msi_prawda "„$1” otwarty przez typ pliku: Kwizor zaczyna ten zestaw (odpowiedź $2 zmienia okno)" \
        bash -c '! cmp -s "$1" "$2"' _ "$przed" "$po"
    win_msi_zamknij "$okno"
}

# The set's "Sprawdź zestaw" verb: the command the file type holds, run for
# the set as Explorer runs it, opens the author's window for that file.
# $1: the set as Windows names it, $2: the name of the picture.
win_msi_sprawdz_zestaw() {
    local polecenie exe okno nazwa=${1##*\\}
    polecenie=$(win_msi_wartosc 'HKCR\Kwizor.Zestaw\shell\sprawdz\command' '')
    exe=$(sed -n 's/^"\([^"]*\)" --sprawdz "%1"$/\1/p' <<<"$polecenie")
    if [ -z "$exe" ]; then
        win_msi_rowne "polecenie „Sprawdź zestaw”" '"…\kwizor.exe" --sprawdz "%1"' "$polecenie"
        return 0
    fi
    (LC_ALL=pl_PL.UTF-8 wine "$exe" --sprawdz "$1" >/dev/null 2>&1 &)
    if ! okno=$(win_czekaj_na_okno "Sprawdzanie zestawu — $nazwa"); then
        win_msi_bledy=$((win_msi_bledy + 1))
        return 0
    fi
    sleep 1
    win_zrzut "$okno" "$win_msi_obrazy/$2.png"
    win_msi_prawda "„Sprawdź zestaw” na „$1” otwiera okno sprawdzania tego pliku" test -s "$win_msi_obrazy/$2.png"
    wine taskkill /f /im kwizor.exe >/dev/null 2>&1 || true
}

# A refused set opened by its file type: the usual message, naming the file.
# Qt's message box copies its text with Ctrl+C; Wine hands it to the X
# clipboard.
win_msi_odmowa() {
    local okno komunikat tekst
    (LC_ALL=pl_PL.UTF-8 wine start "$1" >/dev/null 2>&1 &)
    if ! komunikat=$(win_czekaj_na_okno "Nie można wczytać zestawu"); then
        win_msi_bledy=$((win_msi_bledy + 1))
        return 0
    fi
    win_zrzut "$komunikat" "$win_msi_obrazy/$2.png"
    xdotool windowfocus --sync "$komunikat" key ctrl+c
    sleep 0.5
    tekst=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
    printf '%s\n' "$tekst" | sed 's/^/    | /'
    win_msi_prawda "okno „Nie można wczytać zestawu” podaje plik $1" grep -q -F "$1" <<<"$tekst"
    xdotool windowfocus --sync "$komunikat" key Return
    okno=$(win_czekaj_na_okno "Test wiedzy o Trelomir") && win_msi_zamknij "$okno"
}

# What Kwizor leaves after it is removed: nothing of its own. $1: the list of
# files before the install, $2: files the user made meanwhile (they stay).
# Windows Installer's own folders (C:\windows\Installer, the user's
# Microsoft\Installer) and %LOCALAPPDATA%\Programs, which every per-user
# program shares, may stay empty.
win_msi_sprawdz_usuniecie() {
    local przed=$1 zostaja=$2 po
    po=$(cd "$WINEPREFIX/drive_c" && find . | sort)
    local nowe
    nowe=$(comm -13 "$przed" <(printf '%s\n' "$po") | grep -v -x -F \
        -e "./windows/Installer" -e "./users/$win_msi_uzytkownik/AppData/Roaming/Microsoft/Installer" \
        -e "./users/$win_msi_uzytkownik/AppData/Local/Programs" || true)
    win_msi_rowne "po usunięciu z plików zostają tylko te użytkownika" "$zostaja" "$nowe"
    for klucz in 'HKCR\Kwizor.Zestaw' 'HKLM\Software\Classes\Kwizor.Zestaw' 'HKCU\Software\Classes\Kwizor.Zestaw'; do
        win_msi_prawda "brak klucza $klucz" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$klucz"
    done
    win_msi_rowne "brak wpisu w „Aplikacje i funkcje”" "" "$(win_msi_wpisy)"
    # Everything else: the registry as Wine saves it, searched for the
    # program's name and for the upgrade code, which Windows Installer
    # keeps in its packed form.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    local kod spakowany
    kod=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' "$root/resources/windows/kwizor.wxs")
    spakowany=$(perl -e '$g = shift; $g =~ s/-//g;
        print scalar reverse(substr($g, 0, 8)), scalar reverse(substr($g, 8, 4)), scalar reverse(substr($g, 12, 4)),
              map { scalar reverse substr($g, 16 + 2 * $_, 2) } 0 .. 7' "$kod")
    win_msi_rowne "w rejestrze nie ma „Kwizor” ani kodu $kod ($spakowany)" "" \
        "$(grep -i -e kwizor -e "$spakowany" -e "$kod" "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg || true)"
    wineserver -p
}

windows_instalator() {
    local dir=$root/build/windows
    win_msi_wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
    win_msi_wydawca=$(sed -n 's/^KWIZOR_WYDAWCA:INTERNAL=//p' "$dir/CMakeCache.txt")
    win_msi_pliki=$dir/paczka/kwizor-$win_msi_wersja-windows-x64
    local msi=$dir/kwizor-$win_msi_wersja-windows-x64.msi
    win_msi_obrazy=$dir/instalator
    win_msi_tmp=$(mktemp -d)
    win_msi_bledy=0
    rm -rf "$win_msi_obrazy" && mkdir -p "$win_msi_obrazy"
    win_locales
    win_xvfb
    echo "== Instalator pod Wine: prefiks wzorcowy =="
    win_wine_prefix "$win_msi_tmp/wzor"
    trap 'wineserver -k 2>/dev/null || true; kill "$win_xvfb_pid" 2>/dev/null || true' EXIT
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    local folder
    for folder in "$WINEPREFIX/drive_c/users"/*/*; do
        [ -L "$folder" ] && rm "$folder" && mkdir "$folder"
    done
    mkdir -p "$WINEPREFIX/drive_c/Moje zestawy"
    local pierwszy odpowiedz
    pierwszy=$(cd "$win_msi_pliki" && LC_ALL=C ls -1 -- *.tst | head -n1)
    cp "$win_msi_pliki/$pierwszy" "$WINEPREFIX/drive_c/Moje zestawy/Mój zestaw.TST"
    odpowiedz=$("$(win_linux_check)" --json "$win_msi_pliki/$pierwszy" | grep -o '"Poprawna":[0-9]*' | head -n1 | cut -d: -f2)
    printf '"Pytanie bez odpowiedzi"\r\n' >"$WINEPREFIX/drive_c/Moje zestawy/Zepsuty zestaw.tst"
    local msi_w
    msi_w=$(winepath -w "$msi")
    local u

    # 1. For one person, silently, without administrator rights.
    win_msi_prefiks jedna-osoba "instalacja dla jednej osoby (msiexec /i … /qn)"
    u=$win_msi_uzytkownik
    win_msi_msiexec /i "$msi_w"
    win_msi_sprawdz_instalacje "C:\\users\\$u\\AppData\\Local\\Programs\\Kwizor" \
        "$win_msi_dom/AppData/Local/Programs/Kwizor"
    win_msi_rowne "pliki .tst otwiera Kwizor (nikt inny ich nie otwierał)" Kwizor.Zestaw \
        "$(win_msi_wartosc 'HKCR\.tst' '')"
    win_msi_sprawdz_skrot "C:\\users\\$u\\AppData\\Local\\Programs\\Kwizor" \
        "$win_msi_dom/AppData/Roaming/Microsoft/Windows/Start Menu"
    win_msi_prawda "nic w Program Files" bash -c '! [ -e "$1" ]' _ "$WINEPREFIX/drive_c/Program Files/Kwizor"

    # 2. A set opened by its file type, as a double-click opens it.
    win_msi_prefiks typ-pliku "otwieranie zestawu przez typ pliku (wine start)"
    win_msi_msiexec /i "$msi_w"
    win_msi_otworz_zestaw 'C:\Moje zestawy\Mój zestaw.TST' "$odpowiedz" typ-pliku
    win_msi_odmowa 'C:\Moje zestawy\Zepsuty zestaw.tst' odmowa
    win_msi_sprawdz_zestaw 'C:\Moje zestawy\Mój zestaw.TST' sprawdz-zestaw
    win_msi_sprawdz_zestaw 'C:\Moje zestawy\Zepsuty zestaw.tst' sprawdz-odmowa

    # 3. An upgrade: an installer of a lower version, then the current one.
    win_msi_prefiks aktualizacja "aktualizacja ze starszej wersji"
    local starsza
    starsza=$(awk -F. '{ if ($3 > 0) print $1 "." $2 "." $3 - 1; else if ($2 > 0) print $1 "." $2 - 1 ".0";
                         else print $1 - 1 ".0.0" }' <<<"$win_msi_wersja")
    windows_msi "$win_msi_pliki" "$starsza" "$win_msi_tmp/kwizor-$starsza.msi" >/dev/null
    local przed_aktualizacja=$win_msi_tmp/przed-aktualizacja.txt
    (cd "$WINEPREFIX/drive_c" && find . | sort) >"$przed_aktualizacja"
    win_msi_msiexec /i "$(winepath -w "$win_msi_tmp/kwizor-$starsza.msi")"
    win_msi_rowne "po starszej: jej wpis, wersja $starsza" "$starsza" "$(win_msi_wpisy | cut -f2)"
    win_msi_msiexec /i "$msi_w"
    win_msi_sprawdz_instalacje "C:\\users\\$u\\AppData\\Local\\Programs\\Kwizor" \
        "$win_msi_dom/AppData/Local/Programs/Kwizor"
    win_msi_rowne "pliki .tst nadal otwiera Kwizor" Kwizor.Zestaw "$(win_msi_wartosc 'HKCR\.tst' '')"
    win_msi_sprawdz_skrot "C:\\users\\$u\\AppData\\Local\\Programs\\Kwizor" \
        "$win_msi_dom/AppData/Roaming/Microsoft/Windows/Start Menu"
    win_msi_msiexec /x "$msi_w"
    win_msi_sprawdz_usuniecie "$przed_aktualizacja" ""

    # 4. Removal: nothing of Kwizor's stays; the user's sets do, also one
    # saved beside the sample sets, where the chooser opens.
    win_msi_prefiks usuwanie "usunięcie (msiexec /x … /qn)"
    local przed=$win_msi_tmp/przed-usunieciem.txt
    (cd "$WINEPREFIX/drive_c" && find . | sort) >"$przed"
    win_msi_msiexec /i "$msi_w"
    local wlasny="$win_msi_dom/AppData/Local/Programs/Kwizor/Mój własny.tst"
    cp "$WINEPREFIX/drive_c/Moje zestawy/Mój zestaw.TST" "$wlasny"
    win_msi_msiexec /x "$msi_w"
    win_msi_prawda "zestaw użytkownika w C:\\Moje zestawy został" cmp -s "$win_msi_pliki/$pierwszy" \
        "$WINEPREFIX/drive_c/Moje zestawy/Mój zestaw.TST"
    win_msi_prawda "zestaw użytkownika obok programu został" cmp -s "$win_msi_pliki/$pierwszy" "$wlasny"
    win_msi_sprawdz_usuniecie "$przed" "$(printf '%s\n' "./users/$u/AppData/Local/Programs/Kwizor" \
        "./users/$u/AppData/Local/Programs/Kwizor/Mój własny.tst" | sort)"

    # 5. Another program opens .tst files: it keeps them.
    win_msi_prefiks inny-program "pliki .tst otwiera już inny program"
    wine reg add 'HKCR\.tst' /ve /d Inny.Program /f >/dev/null 2>&1
    wine reg add 'HKCR\Inny.Program\shell\open\command' /ve /d 'notepad.exe "%1"' /f >/dev/null 2>&1
    win_msi_msiexec /i "$msi_w"
    win_msi_rowne "pliki .tst nadal otwiera inny program" Inny.Program "$(win_msi_wartosc 'HKCR\.tst' '')"
    win_msi_prawda "Kwizor w „Otwórz za pomocą” plików .tst" win_msi_klucz_z_wartoscia \
        'HKCR\.tst\OpenWithProgids' Kwizor.Zestaw
    win_msi_msiexec /x "$msi_w"
    win_msi_rowne "po usunięciu pliki .tst otwiera inny program" Inny.Program "$(win_msi_wartosc 'HKCR\.tst' '')"
    win_msi_prawda "po usunięciu Kwizora nie ma w „Otwórz za pomocą”" \
        bash -c '! wine reg query "HKCR\.tst\OpenWithProgids" /v Kwizor.Zestaw >/dev/null 2>&1'

    # 6. For every user of the machine, as an administrator installs a room.
    win_msi_prefiks dla-wszystkich "instalacja dla wszystkich (msiexec /i … /qn ALLUSERS=1)"
    (cd "$WINEPREFIX/drive_c" && find . | sort) >"$przed"
    win_msi_msiexec /i "$msi_w" ALLUSERS=1
    win_msi_sprawdz_instalacje 'C:\Program Files\Kwizor' "$WINEPREFIX/drive_c/Program Files/Kwizor"
    win_msi_prawda "typ pliku w klasach komputera (HKLM)" win_msi_klucz 'HKLM\Software\Classes\Kwizor.Zestaw'
    win_msi_prawda "nic w folderze programów użytkownika" \
        bash -c '! [ -e "$1" ]' _ "$win_msi_dom/AppData/Local/Programs/Kwizor"
    win_msi_sprawdz_skrot 'C:\Program Files\Kwizor' "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" \
        "$win_msi_dom/AppData/Roaming/Microsoft/Windows/Start Menu"
    win_msi_otworz_zestaw 'C:\Moje zestawy\Mój zestaw.TST' "$odpowiedz" dla-wszystkich
    win_msi_msiexec /x "$msi_w"
    win_msi_sprawdz_usuniecie "$przed" ""

    # 7. --help and --version through cmd.exe, with their exit codes.
    win_msi_prefiks wiersz-polecen "kwizor.exe --help i --version w cmd.exe"
    win_msi_msiexec /i "$msi_w"
    local exe="C:\\users\\$u\\AppData\\Local\\Programs\\Kwizor\\kwizor.exe" kod wyjscie
    for opcja in --help --version --nieznana; do
        kod=0
        wyjscie=$(LC_ALL=pl_PL.UTF-8 wine cmd /c "$exe" "$opcja" 2>&1 | tr -d '\r') || kod=$?
        printf '%s\n' "$wyjscie" | head -n3 | sed 's/^/    | /'
        case $opcja in
            --help) win_msi_rowne "cmd /c kwizor.exe --help: kod" 0 "$kod"
                    win_msi_prawda "cmd /c kwizor.exe --help: pomoc" grep -q '^Użycie: kwizor \[opcje\] \[plik\]$' <<<"$wyjscie" ;;
            --version) win_msi_rowne "cmd /c kwizor.exe --version: kod i wersja" "0 Kwizor, wersja $win_msi_wersja" "$kod $wyjscie" ;;
            *) win_msi_rowne "cmd /c kwizor.exe --nieznana: kod" 2 "$kod"
               win_msi_prawda "cmd /c kwizor.exe --nieznana: co jest nie tak" grep -q 'nieznana opcja „--nieznana”' <<<"$wyjscie" ;;
        esac
    done

    wineserver -k 2>/dev/null || true
    kill "$win_xvfb_pid" 2>/dev/null || true
    rm -rf "$win_msi_tmp"
    if [ "$win_msi_bledy" -gt 0 ]; then
        echo "Instalator pod Wine: $win_msi_bledy błędów" >&2
        return 1
    fi
    echo "Instalator pod Wine: wszystkie kroki przeszły. Obrazy: $win_msi_obrazy"
}
