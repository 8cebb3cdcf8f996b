# The Windows installer: built from resources/windows/kwizor.wxs, and tried
# under Wine (tests/windows/test_instalator.py). Sourced by scripts/windows
# after scripts/windows-lib.sh; not part of CI, since it needs kwizor.exe and
# so the Qt for Windows.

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

windows_msi() {
    local dir=$root/build/windows
    local pliki=${1:-} wersja=${2:-} msi=${3:-}
    if [ -z "$pliki" ]; then
        local nazwa
        wersja=$(win_projekt wersja)
        nazwa=$(win_projekt nazwa-paczki)
        pliki=$dir/paczka/$nazwa
        msi=$dir/$nazwa.msi
    fi
    local wydawca
    wydawca=$(win_projekt wydawca)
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
    rozmiar=$(win_projekt rozmiar-kb "$praca/pliki")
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

# The installer's seven steps under Wine, each in a fresh prefix
# (tests/windows/test_instalator.py); pictures of the windows in
# build/windows/instalator. The upgrade step needs an installer of the same
# files with a lower version, built here.
windows_instalator() {
    local dir=$root/build/windows starsza tmp kod=0
    starsza=$(win_projekt wersja-starsza)
    tmp=$(mktemp -d)
    windows_msi "$dir/paczka/$(win_projekt nazwa-paczki)" "$starsza" "$tmp/kwizor-$starsza.msi" >/dev/null
    win_locales
    KWIZOR_MSI_STARSZY=$tmp/kwizor-$starsza.msi win_sprawdz "$dir" "Instalator pod Wine" test_instalator || kod=$?
    rm -rf "$tmp"
    [ "$kod" -eq 0 ] && echo "Obrazy okien instalatora: $dir/instalator"
    return "$kod"
}
