"""The windows of programs under Wine, as a person sees them on the virtual
display: found by title, pictured, and given keys (xdotool, xwd)."""

import subprocess
import time
from pathlib import Path


def _szukaj(tytul: str) -> list[str]:
    wynik = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{tytul}$"],
                           capture_output=True, text=True, check=False)
    return wynik.stdout.split()


def widoczne(tytul: str) -> bool:
    return bool(_szukaj(tytul))


def czekaj_na_okno(tytul: str) -> str:
    """A visible window with exactly this title; a minute, for a machine
    busy with other builds."""
    for _ in range(300):
        okna = _szukaj(tytul)
        if okna:
            time.sleep(0.5)
            return okna[0]
        time.sleep(0.2)
    raise AssertionError(f"Okno „{tytul}” nie pokazało się")


def czekaj_az_zniknie(tytul: str, sekundy: float = 20) -> bool:
    koniec = time.monotonic() + sekundy
    while time.monotonic() < koniec:
        if not widoczne(tytul):
            return True
        time.sleep(0.2)
    return False


def klawisze(okno: str, *nazwy: str):
    subprocess.run(["xdotool", "windowfocus", "--sync", okno, "key", *nazwy],
                   stderr=subprocess.DEVNULL, check=False)


def zrzut(okno: str, plik: Path):
    """A picture of one window, as PNG."""
    # xwdtopnm cannot read from a pipe.
    xwd = Path(f"{plik}.xwd")
    with open(xwd, "wb") as wyjscie:
        subprocess.run(["xwd", "-silent", "-id", okno], stdout=wyjscie, check=True)
    try:
        pnm = subprocess.run(["xwdtopnm", str(xwd)], capture_output=True, check=True).stdout
        Path(plik).write_bytes(subprocess.run(["pnmtopng"], input=pnm, capture_output=True,
                                              check=True).stdout)
    finally:
        xwd.unlink()


def schowek() -> str:
    """The text in the X clipboard, where Wine hands what a program copies."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, check=False).stdout.replace("\r", "")
