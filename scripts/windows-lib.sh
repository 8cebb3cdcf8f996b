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

# The checks of the Windows build are Python's unittest modules in
# tests/windows; these run them. tests/windows/pod_wine.py runs one command
# (ctest) under this checkout's Wine prefix, on a virtual display when given
# --ekran, and stops the prefix's server and the display afterwards.
win_pod_wine() {
    PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/windows/pod_wine.py" "$@"
}

# What tests/windows/projekt.py knows of this checkout: wersja, wydawca,
# nazwa-paczki, wersja-starsza, or rozmiar-kb FOLDER.
win_projekt() {
    PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/windows/projekt.py" "$@"
}

# win_sprawdz BUILD NAME MODULE...: the check modules on that build, summed
# up under NAME.
win_sprawdz() {
    local dir=$1 nazwa=$2 linux
    shift 2
    linux=$(win_linux_check)
    KWIZOR_BUDOWA=$dir KWIZOR_CHECK_LINUX=$linux PYTHONDONTWRITEBYTECODE=1 \
        python3 "$root/tests/windows/sprawdz.py" "$nazwa" "$@"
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
    cmake --build "$dir" -j"$win_jobs"
    win_pod_wine -- ctest --test-dir "$dir" --output-on-failure -j"$win_jobs" --timeout 120
    # The checks' own parts that need no Wine: the Polish plural, the .reg reader.
    win_sprawdz "$dir" "Narzędzia sprawdzeń" test_liczebnik test_rejestr
    win_sprawdz "$dir" "Polska nazwa pliku pod Wine" test_polska_nazwa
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
    # The programs need nothing but Windows' own DLLs and carry the
    # resources Explorer shows (tests/windows/test_dll.py, test_zasoby.py).
    win_sprawdz "$dir" "Programy dla Windows" test_dll test_zasoby
    win_locales
    local zrzuty=$dir/zrzuty
    rm -rf "$zrzuty" && mkdir -p "$zrzuty"
    # Wine passes no "QT_" variable on; Windows reads "Qt_" as the same name.
    LC_ALL=pl_PL.UTF-8 win_pod_wine --ekran -- bash -c '
        set -e
        ctest --test-dir "$1" --output-on-failure -j"$2" --timeout 300
        for skala in 1 2; do
            Qt_QPA_PLATFORM=windows Qt_SCALE_FACTOR=$skala \
                wine "$1/tests/zrzuty/kwizor-zrzuty.exe" "$(winepath -w "$3")" >/dev/null
        done' _ "$dir" "$win_jobs" "$zrzuty"
    echo "Zrzuty okien spod Wine: $zrzuty"
    win_sprawdz "$dir" "Polska nazwa pliku pod Wine" test_polska_nazwa
}

# build/windows/kwizor-<version>-windows-x64.zip: the program, kwizor-check,
# the sample sets next to the program (the chooser opens there) and CZYTAJ.txt.
windows_zip() {
    local dir=$root/build/windows nazwa
    nazwa=$(win_projekt nazwa-paczki)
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

# The zip as a learner gets it, played in a fresh Wine prefix
# (tests/windows/test_proba.py); pictures of each step in build/windows/proba.
windows_proba() {
    win_locales
    win_sprawdz "$root/build/windows" "Próba paczki" test_proba
}
