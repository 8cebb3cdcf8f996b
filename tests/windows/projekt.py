"""What the Windows checks know of this checkout: its folders, the version
and publisher it is built with, and the main window's title."""

import hashlib
import os
import re
from functools import lru_cache
from pathlib import Path

KORZEN = Path(__file__).resolve().parents[2]

# The title of the program's main window, by which every check finds it.
TYTUL_OKNA = "Test wiedzy o Trelomir"


def budowa() -> Path:
    """The Windows build folder (KWIZOR_BUDOWA, else build/windows)."""
    return Path(os.environ.get("KWIZOR_BUDOWA", KORZEN / "build" / "windows"))


def pamiec_podreczna() -> Path:
    domyslna = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "kwizor-windows"
    return Path(os.environ.get("KWIZOR_WINDOWS_CACHE", domyslna))


def prefiks_checkoutu() -> Path:
    """One Wine prefix per checkout: each step starts by stopping its
    prefix's server, which would end the tests of another checkout."""
    skrot = hashlib.md5(str(KORZEN).encode()).hexdigest()[:10]
    return pamiec_podreczna() / f"wine-{skrot}"


def _cmakelists() -> str:
    return (KORZEN / "CMakeLists.txt").read_text(encoding="utf-8")


@lru_cache(maxsize=None)
def _projekt() -> re.Match:
    dopasowanie = re.search(
        r'project\(\s*\w+\s+VERSION\s+([0-9.]+)\s+DESCRIPTION\s+"([^"]*)"', _cmakelists())
    if not dopasowanie:
        raise RuntimeError("w CMakeLists.txt brak project(… VERSION … DESCRIPTION …)")
    return dopasowanie


def wersja() -> str:
    return _projekt().group(1)


def opis() -> str:
    return _projekt().group(2)


def _ustawienie(nazwa: str) -> str:
    dopasowanie = re.search(rf'set\({nazwa}\s+("([^"]*)"|(\S+?))[\s)]', _cmakelists())
    if not dopasowanie:
        raise RuntimeError(f"w CMakeLists.txt brak set({nazwa} …)")
    return dopasowanie.group(2) if dopasowanie.group(2) is not None else dopasowanie.group(3)


def wydawca() -> str:
    return _ustawienie("KWIZOR_WYDAWCA")


def rok() -> str:
    return _ustawienie("KWIZOR_ROK")


def nazwa_paczki() -> str:
    return f"kwizor-{wersja()}-windows-x64"


def paczka() -> Path:
    """The staged files of the zip (the programs, the sample sets, CZYTAJ.txt)."""
    return budowa() / "paczka" / nazwa_paczki()


def zip_paczki() -> Path:
    return budowa() / f"{nazwa_paczki()}.zip"


def msi() -> Path:
    return budowa() / f"{nazwa_paczki()}.msi"


def wersja_starsza() -> str:
    """A version just below the current one, for the installer's upgrade."""
    glowna, poboczna, poprawka = (int(x) for x in wersja().split("."))
    if poprawka > 0:
        return f"{glowna}.{poboczna}.{poprawka - 1}"
    if poboczna > 0:
        return f"{glowna}.{poboczna - 1}.0"
    return f"{glowna - 1}.0.0"


def pliki_instalatora(folder: Path) -> list[Path]:
    """What the installer installs of the zip's files: the programs and the
    sample sets (CZYTAJ.txt is the zip's own)."""
    return sorted([*folder.glob("*.exe"), *folder.glob("*.tst")], key=lambda p: p.name.encode())


def rozmiar_kb(folder: Path) -> int:
    """The size the installer's entry in "Apps & features" shows, in kilobytes."""
    bajty = sum(p.stat().st_size for p in pliki_instalatora(folder))
    return (bajty + 1023) // 1024


def kwizor_check_linux() -> Path:
    """The Linux kwizor-check, the reference for what the Windows build gives
    (KWIZOR_CHECK_LINUX; scripts/windows builds it when needed)."""
    sciezka = os.environ.get("KWIZOR_CHECK_LINUX")
    if not sciezka:
        raise RuntimeError("KWIZOR_CHECK_LINUX nie wskazuje kwizor-check dla Linuksa")
    return Path(sciezka)


if __name__ == "__main__":
    # For scripts/windows, which names the zip and the installer by these.
    import sys
    if sys.argv[1] == "rozmiar-kb":
        print(rozmiar_kb(Path(sys.argv[2])))
    else:
        print({"wersja": wersja, "wersja-starsza": wersja_starsza, "wydawca": wydawca,
               "nazwa-paczki": nazwa_paczki}[sys.argv[1]]())
