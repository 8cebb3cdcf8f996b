# Steps of the Windows build, sourced by scripts/windows and scripts/test.
# Expects $root (the repository) to be set.

win_cache=${KWIZOR_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kwizor-windows}
win_jobs=${KWIZOR_JOBS:-$(nproc)}
win_toolchain=$root/cmake/mingw-w64.cmake
win_qt_version=6.4.2
# The modules and features of Qt the program needs; a change here builds a new Qt.
win_qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_opengl=OFF
    -DFEATURE_zstd=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF
    # Debian's source has no wintab headers.
    -DFEATURE_tabletevent=OFF
    # Without direct2d Qt still links directwrite3 and fails.
    -DFEATURE_directwrite3=OFF
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
)
# Needed only for this source to build at all: with the opengl feature off,
# Qt 6.4 still turns on dynamic OpenGL for Windows and its platform plugin
# then fails to compile; -no-opengl of Qt's configure says the same. No Qt was
# ever built without it, so it stays out of the cache's name.
win_qt_build_fixes=(-DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF)
win_qt_id=$(printf '%s\n' "$win_qt_version" "${win_qt_options[@]}" | sha1sum | cut -c1-10)
win_qt=$win_cache/qt-$win_qt_version-$win_qt_id

# Adds a deb-src line for the suites the machine already uses, so that
# apt-get source finds qt6-base.
win_add_deb_src() {
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        return
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    local list=/etc/apt/sources.list.d/kwizor-deb-src.sources
    . /etc/os-release
    echo "Dodaję źródła deb-src dla $VERSION_CODENAME: $list"
    "${sudo[@]}" tee "$list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    "${sudo[@]}" apt-get update -q
}

# Builds static Qt for x86_64-w64-mingw32 from Debian's qt6-base source, once.
windows_qt() {
    if [ -f "$win_qt/.kwizor-ready" ]; then
        echo "== Qt dla Windows: $win_qt (z pamięci podręcznej) =="
        return
    fi
    mkdir -p "$win_cache"
    # One build at a time; a second run waits and then finds it done.
    exec 9>"$win_cache/qt.lock"
    flock 9
    if [ -f "$win_qt/.kwizor-ready" ]; then
        exec 9>&-
        return
    fi
    echo "== Qt dla Windows: budowanie do $win_qt (pierwszy raz trwa do godziny) =="
    local src=$win_cache/src
    if [ ! -f "$src/.kwizor-ready" ]; then
        win_add_deb_src
        rm -rf "$src" && mkdir -p "$src"
        (cd "$src" && apt-get source -q "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" \
            || apt-get source -q qt6-base)
        touch "$src/.kwizor-ready"
    fi
    local qtsrc
    qtsrc=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -n "$qtsrc" ] || { echo "Brak rozpakowanego qt6-base w $src" >&2; return 1; }
    local build=$win_cache/qt-build-$win_qt_id
    cmake -G Ninja -S "$qtsrc" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" \
        -DCMAKE_INSTALL_PREFIX="$win_qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${win_qt_options[@]}" "${win_qt_build_fixes[@]}"
    cmake --build "$build" -j"$win_jobs"
    cmake --install "$build"
    touch "$win_qt/.kwizor-ready"
    rm -rf "$build"
    exec 9>&-
}

# GoogleTest for mingw-w64 from Debian's /usr/src/googletest, and
# nlohmann-json's headers in a prefix of their own (its Debian prefix is
# /usr, whose glibc headers must stay out of a Windows build).
win_deps() {
    local gtest=$win_cache/googletest-$(dpkg-query -W -f='${Version}' googletest)
    if [ ! -f "$gtest/.kwizor-ready" ]; then
        echo "== GoogleTest dla Windows =="
        rm -rf "$gtest-build"
        cmake -G Ninja -S /usr/src/googletest -B "$gtest-build" \
            -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
        cmake --build "$gtest-build" -j"$win_jobs"
        cmake --install "$gtest-build"
        rm -rf "$gtest-build"
        touch "$gtest/.kwizor-ready"
    fi
    local json=$win_cache/nlohmann-json
    rm -rf "$json" && mkdir -p "$json/include" "$json/share/cmake"
    cp -r /usr/include/nlohmann "$json/include/"
    cp -r /usr/share/cmake/nlohmann_json "$json/share/cmake/"
    win_prefixes="$gtest;$json"
}

# A Wine prefix of our own, started once and kept running while the tests
# run: with a cold wineserver Wine's background services hold a test's
# output open and ctest waits for ever. No Mono or Gecko is offered.
# One prefix per checkout: each step starts by stopping its prefix's Wine
# server, which would end the tests of another checkout sharing it.
win_wine() {
    win_wine_prefix "$win_cache/wine-$(printf '%s' "$root" | md5sum | cut -c1-10)"
}

win_wine_prefix() {
    export WINEPREFIX=$1
    export WINEDEBUG=-all
    # No Mono or Gecko; and no menu entries or file types of the prefix's
    # programs written into the home folder of the machine that runs the tests.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEARCH=win64
    mkdir -p "$WINEPREFIX"
    # A server left from an earlier step may lack this step's display.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wineserver -p
    wine wineboot --init >/dev/null 2>&1 || true
    # Debian's fonts-wine puts Wine's own fonts (Tahoma, the font of Windows'
    # dialogs) where this Wine does not look for them; without them every
    # window shows a serif font. A prefix's Fonts folder is always read.
    cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # A program that crashes must end and fail its test, not wait on Wine's
    # crash dialog until the test's time runs out.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
    # The virtual display has no window manager: Wine draws the windows' frames
    # itself, as Windows does, instead of waiting two seconds at every window
    # shown or hidden for a manager that never answers.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    trap 'wineserver -k 2>/dev/null || true' EXIT
}

# The Polish and a Western locale, for the code page Wine gives a program.
win_locales() {
    local l
    for l in pl_PL en_US; do
        locale -a 2>/dev/null | grep -ix "$l.utf-\?8" >/dev/null || localedef -i "$l" -f UTF-8 "$l.UTF-8"
    done
}

# The core, kwizor-check and their tests, built with mingw-w64 and run under Wine.
windows_core() {
    win_deps
    local dir=$root/build/windows-core launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    echo "== Rdzeń i kwizor-check dla Windows =="
    cmake -G Ninja -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKWIZOR_GUI=OFF \
        -DCMAKE_FIND_ROOT_PATH="$win_prefixes" -DCMAKE_PREFIX_PATH="$win_prefixes" "${launcher[@]}"
    win_locales
    win_wine
    cmake --build "$dir" -j"$win_jobs"
    (cd "$dir" && ctest --output-on-failure -j"$win_jobs" --timeout 120)
    win_polska_nazwa "$dir"
}

# The Linux kwizor-check, the reference the Windows results are compared with.
win_linux_check() {
    local linux=$root/build/test-normal/tools/kwizor-check
    if [ ! -x "$linux" ]; then
        linux=$root/build/linux-check/tools/kwizor-check
        cmake -S "$root" -B "$root/build/linux-check" -DKWIZOR_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
        cmake --build "$root/build/linux-check" -j"$win_jobs" --target kwizor-check >/dev/null
    fi
    echo "$linux"
}

# kwizor-check.exe on a set with a Polish file name gives the same JSON as
# the Linux build, under the Polish (1250) and the Western (1252) code page;
# the test of that case runs under both too.
win_polska_nazwa() {
    local dir=$1 linux
    linux=$(win_linux_check)
    local tmp nazwa="Zażółć gęślą.tst" l strona
    tmp=$(mktemp -d)
    cp "$root/tests/quiz/dane/trzy_cp1250.tst" "$tmp/$nazwa"
    (cd "$tmp" && "$linux" --json "$nazwa") >"$tmp/linux.json"
    for l in pl_PL.UTF-8:1250 en_US.UTF-8:1252; do
        strona=${l#*:} l=${l%:*}
        (cd "$tmp" && LC_ALL=$l wine "$dir/tools/kwizor-check.exe" --json "$nazwa") | tr -d '\r' >"$tmp/wine.json"
        if ! cmp -s "$tmp/linux.json" "$tmp/wine.json"; then
            echo "kwizor-check.exe pod $l daje inny JSON niż na Linuksie:" >&2
            diff "$tmp/linux.json" "$tmp/wine.json" >&2
            return 1
        fi
        LC_ALL=$l wine "$dir/tests/tools/test_kwizor_check.exe" --gtest_filter='*PolskaNazwa*' >"$tmp/test.txt" 2>&1 || {
            cat "$tmp/test.txt" >&2
            return 1
        }
        grep -q "Strona kodowa ANSI: $strona" "$tmp/test.txt" || {
            echo "Wine pod $l nie dał strony kodowej $strona:" >&2
            cat "$tmp/test.txt" >&2
            return 1
        }
        echo "kwizor-check.exe \"$nazwa\" pod stroną kodową $strona ($l): ten sam JSON co na Linuksie"
    done
    rm -rf "$tmp"
}

# A virtual display of our own for the windows under Wine.
win_xvfb() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
    win_xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return; sleep 0.1; done
    echo "Xvfb nie wystartował na :$n" >&2
    return 1
}

# Every DLL a program imports must come with Windows itself: no Qt, no
# C++ runtime, nothing to ship next to it.
win_tylko_dll_systemu() {
    local exe=$1 dll obce=()
    while read -r dll; do
        case ${dll,,} in
            kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|shell32.dll|ole32.dll|oleaut32.dll|comdlg32.dll| \
            imm32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|version.dll|netapi32.dll|userenv.dll| \
            shlwapi.dll|setupapi.dll|mpr.dll|msvcrt.dll|d3d9.dll|d3d11.dll|dxgi.dll|dwrite.dll|wtsapi32.dll| \
            authz.dll|uiautomationcore.dll|api-ms-win-*|shcore.dll|ntdll.dll|rpcrt4.dll|crypt32.dll| \
            secur32.dll|bcrypt.dll|comctl32.dll|opengl32.dll|winspool.drv|cfgmgr32.dll|propsys.dll) ;;
            *) obce+=("$dll") ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
    if [ ${#obce[@]} -gt 0 ]; then
        echo "$exe potrzebuje bibliotek spoza Windows: ${obce[*]}" >&2
        return 1
    fi
}

# The resources Explorer reads from an executable: the version block
# (Properties, Details), and for kwizor.exe its icons (the program's, 16 to
# 256 px, then the set's) and the manifest (DPI, common controls, Windows
# 10/11). $1: the executable, $2: its description (a pattern).
win_zasoby_exe() {
    local exe=$1 opis=$2 nazwa tmp wersja wydawca
    nazwa=$(basename "$exe")
    tmp=$(mktemp -d)
    wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root/build/windows/CMakeCache.txt")
    wydawca=$(sed -n 's/^KWIZOR_WYDAWCA:INTERNAL=//p' "$root/build/windows/CMakeCache.txt")
    # The block's strings are UTF-16: name, value, name, value...
    wrestool -x --raw -t 16 "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr '\0' '\n' | grep -a . >"$tmp/wersja.txt"
    local klucz wartosc jest blad=0
    while IFS='|' read -r klucz wartosc; do
        # A name's line begins with the entry's lengths, read as letters.
        jest=$(grep -a -A1 -e "$klucz\$" "$tmp/wersja.txt" | sed -n 2p)
        # shellcheck disable=SC2053  # the expected value may be a pattern
        if [[ $jest != $wartosc ]]; then
            echo "$nazwa: w bloku wersji $klucz = „$jest”, oczekiwano „$wartosc”" >&2
            blad=1
        fi
    done <<EOT
ProductName|Kwizor
FileDescription|$opis
FileVersion|$wersja
ProductVersion|$wersja
CompanyName|$wydawca
LegalCopyright|© $(sed -n 's/^set(KWIZOR_ROK \([0-9]*\))/\1/p' "$root/CMakeLists.txt") $wydawca
OriginalFilename|$nazwa
EOT
    if [ "$nazwa" = kwizor.exe ]; then
        local grupa
        for grupa in 1 2; do
            wrestool -x -t 14 --name=$grupa "$exe" >"$tmp/$grupa.ico"
            if [ "$(icotool -l "$tmp/$grupa.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')" \
                != "16 24 32 48 256 " ]; then
                echo "$nazwa: ikona $grupa nie ma obrazów 16, 24, 32, 48 i 256 px" >&2
                blad=1
            fi
        done
        # Taken out of the program, an icon keeps the padding of its images.
        local ico
        for ico in 1:kwizor.ico 2:zestaw.ico; do
            cmp -s -n "$(stat -c %s "$root/resources/windows/${ico#*:}")" "$tmp/${ico%%:*}.ico" \
                "$root/resources/windows/${ico#*:}" || { echo "$nazwa: ikona ${ico%%:*} to nie ${ico#*:}" >&2; blad=1; }
        done
        wrestool -x --raw -t 24 --name=1 "$exe" >"$tmp/manifest.xml"
        xmllint --noout "$tmp/manifest.xml" || blad=1
        for wymog in '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
                     '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' 'level="asInvoker"'; do
            grep -q -e "$wymog" "$tmp/manifest.xml" || { echo "$nazwa: w manifeście brak $wymog" >&2; blad=1; }
        done
    fi
    rm -rf "$tmp"
    [ "$blad" = 0 ] && echo "$nazwa: blok wersji$([ "$nazwa" = kwizor.exe ] && echo ', ikony i manifest') w porządku"
    return "$blad"
}

# kwizor.exe and the window tests, built against the static Qt for Windows
# and run under Wine on a virtual display; then pictures of the windows at
# 100% and 200% in build/windows/zrzuty.
windows_gui() {
    win_deps
    local dir=$root/build/windows launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    echo "== kwizor.exe i testy okien dla Windows =="
    cmake -G Ninja -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$win_toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKWIZOR_GUI=ON -DKWIZOR_TEST_QPA=windows \
        -DCMAKE_FIND_ROOT_PATH="$win_qt;$win_prefixes" -DCMAKE_PREFIX_PATH="$win_qt;$win_prefixes" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${launcher[@]}"
    cmake --build "$dir" -j"$win_jobs"
    win_tylko_dll_systemu "$dir/ui/kwizor.exe"
    win_tylko_dll_systemu "$dir/tools/kwizor-check.exe"
    win_zasoby_exe "$dir/ui/kwizor.exe" "$(sed -n 's/^CMAKE_PROJECT_DESCRIPTION:STATIC=//p' "$dir/CMakeCache.txt")"
    win_zasoby_exe "$dir/tools/kwizor-check.exe" "kwizor-check: ?*"
    win_locales
    win_xvfb
    win_wine
    trap 'wineserver -k 2>/dev/null || true; kill "$win_xvfb_pid" 2>/dev/null || true' EXIT
    (cd "$dir" && LC_ALL=pl_PL.UTF-8 ctest --output-on-failure -j"$win_jobs" --timeout 300)
    local zrzuty=$dir/zrzuty skala
    rm -rf "$zrzuty" && mkdir -p "$zrzuty"
    for skala in 1 2; do
        # Wine passes no "QT_" variable on; Windows reads "Qt_" as the same name.
        LC_ALL=pl_PL.UTF-8 Qt_QPA_PLATFORM=windows Qt_SCALE_FACTOR=$skala KWIZOR_ZRZUTY="$(winepath -w "$zrzuty")" \
            wine "$dir/tests/okno/okno_test_wyglad.exe" zrzuty >/dev/null
    done
    echo "Zrzuty okien spod Wine: $zrzuty"
    win_polska_nazwa "$dir"
}

# build/windows/kwizor-<version>-windows-x64.zip: the program, kwizor-check,
# the sample sets next to the program (the chooser opens there) and CZYTAJ.txt.
windows_zip() {
    local dir=$root/build/windows wersja nazwa
    wersja=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
    nazwa=kwizor-$wersja-windows-x64
    local stage=$dir/paczka/$nazwa
    rm -rf "$dir/paczka" "$dir/$nazwa.zip" && mkdir -p "$stage"
    x86_64-w64-mingw32-strip -o "$stage/kwizor.exe" "$dir/ui/kwizor.exe"
    x86_64-w64-mingw32-strip -o "$stage/kwizor-check.exe" "$dir/tools/kwizor-check.exe"
    cp "$root"/resources/zestawy/*.tst "$stage/"
    # Notepad reads UTF-8 with a byte order mark and Windows line ends best.
    { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$root/resources/windows/CZYTAJ.txt"; } >"$stage/CZYTAJ.txt"
    (cd "$dir/paczka" && zip -q -X -r "$dir/$nazwa.zip" "$nazwa")
    echo "Gotowe: $dir/$nazwa.zip"
    unzip -l "$dir/$nazwa.zip"
}

# The zip as a learner gets it: unpacked into a fresh Wine prefix, kwizor.exe
# starts, the chooser opens on the sample sets next to it, the first of them
# plays to the end by keys 1-4 (each right answer changes the window, a key
# after the last changes nothing), and F12 ends the program with exit code 0.
# A picture of each step goes to build/windows/proba, for a person to look at.
windows_proba() {
    local dir=$root/build/windows zip tmp obrazy=$root/build/windows/proba
    zip=$(ls "$dir"/kwizor-*-windows-x64.zip)
    tmp=$(mktemp -d)
    rm -rf "$obrazy" && mkdir -p "$obrazy"
    unzip -q "$zip" -d "$tmp"
    local folder
    folder=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -name 'kwizor-*')
    local pierwszy
    pierwszy=$(cd "$folder" && LC_ALL=C ls -1 -- *.tst | head -n1)
    local -a poprawne
    mapfile -t poprawne < <("$(win_linux_check)" --json "$folder/$pierwszy" | grep -o '"Poprawna":[0-9]*' | cut -d: -f2)
    echo "== Próba paczki w świeżym prefiksie Wine: $pierwszy, ${#poprawne[@]} pytań =="
    win_xvfb
    win_wine_prefix "$tmp/prefix"
    trap 'wineserver -k 2>/dev/null || true; kill "$win_xvfb_pid" 2>/dev/null || true' EXIT
    (cd "$folder" && LC_ALL=pl_PL.UTF-8 wine kwizor.exe; echo $? >"$tmp/kod") &
    local okno wybor
    okno=$(win_czekaj_na_okno "Test wiedzy o Trelomir") || return 1
    win_zrzut "$okno" "$obrazy/1-start.png"
    xdotool windowfocus --sync "$okno" key ctrl+o
    wybor=$(win_czekaj_na_okno "Wybierz zestaw pytań") || return 1
    win_zrzut "$wybor" "$obrazy/2-wybor.png"
    # The chooser opens on the folder list with the first set chosen and has
    # no default button: Tab to OK (folders, sets, drives, OK) and press it.
    xdotool windowfocus --sync "$wybor" key Tab Tab Tab space
    local i
    for i in $(seq 50); do
        xdotool search --onlyvisible --name "^Wybierz zestaw pytań$" >/dev/null 2>&1 || break
        sleep 0.2
    done
    sleep 1
    win_zrzut "$okno" "$obrazy/3-pytanie-1.png"
    local n=0 p przed="$obrazy/3-pytanie-1.png" po
    for p in "${poprawne[@]}"; do
        n=$((n + 1))
        xdotool windowfocus --sync "$okno" key "$p"
        sleep 0.7
        po=$obrazy/4-po-odpowiedzi-$n.png
        win_zrzut "$okno" "$po"
        if cmp -s "$przed" "$po"; then
            echo "Odpowiedź nr $n (klawisz $p) nie zmieniła okna: zestaw się nie wczytał albo klawisz nie działa" >&2
            return 1
        fi
        przed=$po
    done
    xdotool windowfocus --sync "$okno" key 1
    sleep 0.7
    win_zrzut "$okno" "$obrazy/5-po-koncu.png"
    if ! cmp -s "$przed" "$obrazy/5-po-koncu.png"; then
        echo "Klawisz po ostatnim pytaniu zmienił okno: przyciski nie wyłączyły się" >&2
        return 1
    fi
    xdotool windowfocus --sync "$okno" key F12
    for i in $(seq 100); do [ -f "$tmp/kod" ] && break; sleep 0.2; done
    if [ "$(cat "$tmp/kod" 2>/dev/null)" != 0 ]; then
        echo "kwizor.exe nie zakończył się po F12 z kodem 0 (kod: $(cat "$tmp/kod" 2>/dev/null || echo brak))" >&2
        return 1
    fi
    echo "Paczka działa w świeżym prefiksie: wybór, ${#poprawne[@]} odpowiedzi klawiszami, F12 z kodem 0. Obrazy: $obrazy"
    wineserver -k 2>/dev/null || true
    rm -rf "$tmp"
}

# Waits for a visible window with exactly this title and prints its id; a
# minute, for a machine busy with other builds.
win_czekaj_na_okno() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { sleep 0.5; echo "$id"; return; }
        sleep 0.2
    done
    echo "Okno „$1” nie pokazało się" >&2
    return 1
}

# A picture of one window, as PNG.
win_zrzut() {
    # xwdtopnm cannot read from a pipe.
    xwd -silent -id "$1" >"$2.xwd"
    xwdtopnm "$2.xwd" 2>/dev/null | pnmtopng >"$2"
    rm -f "$2.xwd"
}
