#!/usr/bin/env bash
# Builds the Debian package from a copy of the sources, as dpkg-buildpackage
# does on a packaging machine, and checks it: lintian must report no error
# and no warning, and the files must lie where Debian policy wants them.
# Usage: paczka.sh SOURCE_DIR WORK_DIR
# Exit 77 (skipped) when the packaging tools are missing.
set -euo pipefail
zrodla=$(cd "${1:?folder źródeł}" && pwd)
praca=${2:?folder roboczy}

for narzedzie in lintian dpkg-buildpackage dh; do
    if ! command -v "$narzedzie" >/dev/null; then
        echo "POMINIĘTO: brak programu $narzedzie (pakiety lintian, dpkg-dev, debhelper: scripts/packages.sh)"
        exit 77
    fi
done

wersja=$(dpkg-parsechangelog -l "$zrodla/debian/changelog" -S Version)
rm -rf "$praca"
mkdir -p "$praca/kwizor-$wersja"
# Only what the package is built from: no build folders, no tests.
for czesc in CMakeLists.txt cmake quiz ui tools resources doc debian README.md; do
    cp -a "$zrodla/$czesc" "$praca/kwizor-$wersja/"
done

cd "$praca/kwizor-$wersja"
# A compiler cache, where there is one, makes a second build quick.
if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
echo "== dpkg-buildpackage (dziennik: $praca/budowa.log) =="
if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -b -us -uc >"$praca/budowa.log" 2>&1; then
    tail -n 40 "$praca/budowa.log"
    exit 1
fi
cd "$praca"
deb=$(ls kwizor_"$wersja"_*.deb)

echo "== lintian $deb =="
lintian --fail-on error,warning --display-info "$deb"

echo "== zawartość =="
# Permissions and path only (names may hold spaces).
dpkg-deb -c "$deb" | sed -E 's/^(\S+)(\s+\S+){4}\s+/\1 /' | tee zawartosc.txt
blad=0
wymagane=(./usr/bin/kwizor ./usr/bin/kwizor-check
          "./usr/share/kwizor/Geografia Polski.tst"
          ./usr/share/applications/org.example.Kwizor.desktop
          ./usr/share/metainfo/org.example.Kwizor.metainfo.xml
          ./usr/share/mime/packages/org.example.Kwizor.xml
          ./usr/share/icons/hicolor/scalable/apps/org.example.Kwizor.svg
          ./usr/share/man/pl/man1/kwizor.1.gz ./usr/share/man/man1/kwizor.1.gz
          ./usr/share/man/pl/man1/kwizor-check.1.gz ./usr/share/man/man1/kwizor-check.1.gz
          ./usr/share/man/pl/man5/kwizor-zestaw.5.gz
          ./usr/share/doc/kwizor/copyright ./usr/share/doc/kwizor/changelog.gz)
for n in 16 22 24 32 48 64 128 256; do wymagane+=("./usr/share/icons/hicolor/${n}x${n}/apps/org.example.Kwizor.png"); done
for plik in "${wymagane[@]}"; do
    if ! grep -qxF -- "$plik" <(cut -d' ' -f2- zawartosc.txt); then echo "BRAK: $plik"; blad=1; fi
done
# Executables only in /usr/bin: nothing executable under /usr/lib or /usr/share.
if grep -E '^-..x' zawartosc.txt | grep -v ' ./usr/bin/'; then echo "PLIK WYKONYWALNY POZA /usr/bin"; blad=1; fi
exit $blad
