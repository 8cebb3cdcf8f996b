#!/usr/bin/env bash
# Installs the built program into an empty folder, as the package does under
# /usr, and checks it as a desktop would see it there, in an isolated XDG
# data folder: the question set type from its extension, Kwizor as the
# program that opens it, the author's window offered beside it, and the
# chooser opening on the installed sets.
# Usage: instalacja.sh BUILD_DIR WORK_DIR PLUGIN_DIR
set -euo pipefail
budowa=$(cd "${1:?folder kompilacji}" && pwd)
praca=${2:?folder roboczy}
wtyczki=${3:?folder wtyczki podglądu}
rm -rf "$praca"
mkdir -p "$praca/konfiguracja" "$praca/dom"
DESTDIR="$praca/korzen" cmake --install "$budowa" --prefix /usr >"$praca/instalacja.log"
usr="$praca/korzen/usr"
blad=0
zle() { echo "BŁĄD: $*"; blad=1; }

# The types database built from the installed MIME file alone.
XDG_DATA_DIRS="$usr/share" update-mime-database "$usr/share/mime"
for wzor in '*.tst' '*.TST'; do
    grep -qF "application/x-kwizor:$wzor" "$usr/share/mime/globs2" || zle "typ nie ma wzorca $wzor"
done
grep -qxF 'application/x-kwizor text/plain' "$usr/share/mime/subclasses" || zle "typ nie jest odmianą text/plain"

# The desktop's choice of program for the type, with nothing but Kwizor's
# entry installed and no desktop environment's own tools in the way.
update-desktop-database "$usr/share/applications"
domyslny=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_DIRS="$usr/share" XDG_DATA_HOME="$praca/dom" XDG_CONFIG_HOME="$praca/konfiguracja" \
    XDG_CONFIG_DIRS="$praca/konfiguracja" xdg-mime query default application/x-kwizor)
echo "xdg-mime query default application/x-kwizor: $domyslny"
[ "$domyslny" = org.example.Kwizor.desktop ] || zle "domyślny program typu: '$domyslny'"
# The author's window is offered for sets and spreadsheets' CSV ("Open with"),
# and never takes the sets from the main entry.
sprawdzanie="$usr/share/applications/org.example.KwizorSprawdzanie.desktop"
grep -qxF 'Exec=kwizor --sprawdz %f' "$sprawdzanie" || zle "wpis okna sprawdzania nie uruchamia kwizor --sprawdz"
for typ in application/x-kwizor text/csv; do
    grep -q "^$typ=.*org.example.KwizorSprawdzanie.desktop" "$usr/share/applications/mimeinfo.cache" ||
        zle "okno sprawdzania nie jest wśród programów typu $typ"
done

# Executables only in bin/; the sample sets in share/kwizor.
ls "$usr/share/kwizor/"*.tst >/dev/null || zle "brak zestawów w share/kwizor"
if find "$usr" -type f -perm -u+x ! -path "$usr/bin/*" | grep .; then zle "plik wykonywalny poza bin/"; fi

# The installed program: its chooser opens on the installed sample sets.
QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$wtyczki" QT_QPA_GENERIC_PLUGINS=kwizorpodglad \
    KWIZOR_PODGLAD="$praca/podglad.txt" timeout 60 "$usr/bin/kwizor" 2>"$praca/kwizor.err" || zle "kwizor: kod $?"
oczekiwane=$(cd "$usr/share/kwizor" && ls *.tst | LC_ALL=C sort | paste -sd'|')
wybrane=$(grep -P '^wybor\.pliki\t' "$praca/podglad.txt" | cut -f2 | tr '|' '\n' | LC_ALL=C sort | paste -sd'|')
echo "okno wyboru: $wybrane"
[ -n "$wybrane" ] && [ "$wybrane" = "$oczekiwane" ] || zle "okno wyboru nie pokazuje zestawów z share/kwizor"
exit $blad
