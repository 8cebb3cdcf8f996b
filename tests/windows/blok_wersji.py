"""The strings of an executable's version block (VS_VERSIONINFO), the
Details that Explorer shows in a file's Properties."""

import struct


def _wyrownaj(poz: int) -> int:
    return (poz + 3) & ~3


def _wezel(dane: bytes, poz: int):
    """One node: (key, type, value bytes, children), and where it ends."""
    dlugosc, dlugosc_wartosci, typ = struct.unpack_from("<HHH", dane, poz)
    koniec = poz + dlugosc
    i = j = poz + 6
    while dane[j:j + 2] != b"\0\0":
        j += 2
    klucz = dane[i:j].decode("utf-16-le")
    i = _wyrownaj(j + 2)
    # A text value's length is in characters, a binary one's in bytes.
    bajty = dlugosc_wartosci * 2 if typ == 1 else dlugosc_wartosci
    wartosc = dane[i:i + bajty]
    i = _wyrownaj(i + bajty)
    dzieci = []
    while i < koniec:
        dziecko, koniec_dziecka = _wezel(dane, i)
        if koniec_dziecka <= i:
            break
        dzieci.append(dziecko)
        i = _wyrownaj(koniec_dziecka)
    return (klucz, typ, wartosc, dzieci), koniec


def napisy(dane: bytes) -> dict[str, str]:
    """Name to value of every string of the block's StringFileInfo."""
    (_, _, _, dzieci), _ = _wezel(dane, 0)
    wynik = {}
    for klucz, _, _, tabele in dzieci:
        if klucz != "StringFileInfo":
            continue
        for _, _, _, wpisy in tabele:
            for nazwa, _, wartosc, _ in wpisy:
                wynik[nazwa] = wartosc.decode("utf-16-le").rstrip("\0")
    return wynik
