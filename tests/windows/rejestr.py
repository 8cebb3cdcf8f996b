"""The registry of a Wine prefix, read through `wine reg export`: a .reg
file is UTF-16 and keeps every letter, where `reg query` prints in the
console's code page."""

import re
import subprocess
import tempfile
from pathlib import Path

from wine import sciezka_windows, wine


def czytaj_reg(tekst: str) -> dict[str, dict[str, str]]:
    """A .reg file's keys, in their order, each with its values by name ("" for
    the key's default value). Strings are unescaped; other types (dword:,
    hex:) stay as written, with continued lines joined."""
    klucze: dict[str, dict[str, str]] = {}
    wartosci = None
    wiersze = tekst.replace("\r", "").split("\n")
    i = 0
    while i < len(wiersze):
        wiersz = wiersze[i]
        i += 1
        # Only hex: values go on over lines ending in a backslash; a string's
        # line ends in its closing quote.
        while wiersz.endswith("\\") and i < len(wiersze):
            wiersz = wiersz[:-1] + wiersze[i].strip()
            i += 1
        if wiersz.startswith("[") and wiersz.endswith("]"):
            wartosci = klucze.setdefault(wiersz[1:-1], {})
            continue
        if wartosci is None:
            continue
        dopasowanie = re.match(r'^(@|"((?:[^"\\]|\\.)*)")=(.*)$', wiersz)
        if not dopasowanie:
            continue
        nazwa = "" if dopasowanie.group(1) == "@" else re.sub(r"\\(.)", r"\1", dopasowanie.group(2))
        wartosc = dopasowanie.group(3)
        tekstowa = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', wartosc)
        wartosci[nazwa] = re.sub(r"\\(.)", r"\1", tekstowa.group(1)) if tekstowa else wartosc
    return klucze


def eksport(klucz: str) -> dict[str, dict[str, str]]:
    """The key and every key under it; nothing when it is missing."""
    with tempfile.TemporaryDirectory() as tmp:
        plik = Path(tmp) / "eksport.reg"
        wine("reg", "export", klucz, sciezka_windows(plik), "/y",
             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not plik.exists():
            return {}
        return czytaj_reg(plik.read_bytes().decode("utf-16"))


def wartosc(klucz: str, nazwa: str) -> str | None:
    """One value of the key as text ("" names the default value), None when
    the key or the value is missing."""
    klucze = eksport(klucz)
    if not klucze:
        return None
    return next(iter(klucze.values())).get(nazwa)


def jest_klucz(klucz: str, nazwa: str | None = None) -> bool:
    """Whether the key, or its value of this name, exists."""
    argumenty = ["reg", "query", klucz] + (["/v", nazwa] if nazwa is not None else [])
    return wine(*argumenty, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
