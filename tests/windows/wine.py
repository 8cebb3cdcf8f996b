"""A Wine prefix made as close to Windows as the checks need, and its
wineserver, which runs for as long as a block runs and is always stopped."""

import glob
import os
import shutil
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

# Programs run the way a Polish learner's Windows runs them.
POLSKI = {"LC_ALL": "pl_PL.UTF-8"}


def _ustaw(sciezka: Path):
    os.environ["WINEPREFIX"] = str(sciezka)
    os.environ["WINEDEBUG"] = "-all"
    # No Mono or Gecko; and no menu entries or file types of the prefix's
    # programs written into the home folder of the machine that runs the tests.
    os.environ["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winemenubuilder.exe=d"
    os.environ["WINEARCH"] = "win64"


def zatrzymaj_serwer():
    """Ends the current prefix's server and waits until it is gone, so that
    its registry is saved to system.reg and user.reg."""
    subprocess.run(["wineserver", "-k"], stderr=subprocess.DEVNULL, check=False)
    subprocess.run(["wineserver", "-w"], stderr=subprocess.DEVNULL, check=False)


def uruchom_serwer():
    subprocess.run(["wineserver", "-p"], check=True)


@contextmanager
def serwer(sciezka: Path):
    """The prefix at sciezka becomes this process's, with a server that
    stays up between programs: with a cold server Wine's background services
    hold a program's output open, and whoever reads it waits for ever."""
    _ustaw(sciezka)
    Path(sciezka).mkdir(parents=True, exist_ok=True)
    # A server left from an earlier step may lack this step's display.
    zatrzymaj_serwer()
    uruchom_serwer()
    try:
        yield Path(sciezka)
    finally:
        zatrzymaj_serwer()


def wine(*argumenty, srodowisko=None, **opcje) -> subprocess.CompletedProcess:
    env = dict(os.environ, **(srodowisko or {}))
    return subprocess.run(["wine", *map(str, argumenty)], env=env, check=False, **opcje)


def wyjscie(*argumenty, srodowisko=None, cwd=None, z_bledami=False) -> tuple[int, bytes]:
    """Runs a program under Wine and returns its exit code and output (with
    its error output when z_bledami). The output goes through a file: Wine's
    services, started by the first program of a prefix, inherit its output
    and may hold a pipe open long after the program ends."""
    with tempfile.TemporaryFile() as plik:
        kod = wine(*argumenty, srodowisko=srodowisko, cwd=cwd, stdout=plik,
                   stderr=subprocess.STDOUT if z_bledami else None).returncode
        plik.seek(0)
        return kod, plik.read()


def reg_add(*argumenty):
    wine("reg", "add", *argumenty, "/f", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


@contextmanager
def prefiks(sciezka: Path):
    """A prefix booted and set up like Windows, with its server running."""
    with serwer(sciezka) as miejsce:
        wine("wineboot", "--init", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Debian's fonts-wine puts Wine's own fonts (Tahoma, the font of
        # Windows' dialogs) where this Wine does not look for them; without
        # them every window shows a serif font. A prefix's Fonts folder is
        # always read.
        czcionki = miejsce / "drive_c" / "windows" / "Fonts"
        for czcionka in glob.glob("/usr/share/wine/fonts/*.ttf"):
            cel = czcionki / Path(czcionka).name
            if czcionki.is_dir() and not cel.exists():
                shutil.copy(czcionka, cel)
        # A program that crashes must end and fail its test, not wait on
        # Wine's crash dialog until the test's time runs out.
        reg_add(r"HKCU\Software\Wine\WineDbg", "/v", "ShowCrashDialog", "/t", "REG_DWORD", "/d", "0")
        # The virtual display has no window manager: Wine draws the windows'
        # frames itself, as Windows does, instead of waiting two seconds at
        # every window shown or hidden for a manager that never answers.
        reg_add(r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N")
        yield miejsce


def sciezka_windows(sciezka) -> str:
    """A path of this machine as Windows programs in the prefix name it."""
    kod, tekst = wyjscie("winepath", "-w", sciezka)
    if kod != 0:
        raise RuntimeError(f"winepath nie zna ścieżki {sciezka}")
    return tekst.decode("utf-8").strip()
