"""A virtual display of our own (Xvfb) for the windows under Wine, stopped
whatever happens in the block that uses it."""

import os
import subprocess
import time
from contextlib import contextmanager
from pathlib import Path

from w_tle import w_tle


def _wolny_numer() -> int:
    n = 90
    while Path(f"/tmp/.X{n}-lock").exists() or Path(f"/tmp/.X11-unix/X{n}").exists():
        n += 1
    return n


@contextmanager
def ekran():
    """Starts Xvfb, sets DISPLAY for this process and its children, and
    yields the display's name."""
    n = _wolny_numer()
    polecenie = ["Xvfb", f":{n}", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"]
    poprzedni = os.environ.get("DISPLAY")
    with w_tle(polecenie, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as xvfb:
        gniazdo = Path(f"/tmp/.X11-unix/X{n}")
        for _ in range(100):
            if gniazdo.exists() or xvfb.poll() is not None:
                break
            time.sleep(0.1)
        if not gniazdo.exists():
            raise RuntimeError(f"Xvfb nie wystartował na :{n}")
        os.environ["DISPLAY"] = f":{n}"
        try:
            yield f":{n}"
        finally:
            if poprzedni is None:
                os.environ.pop("DISPLAY", None)
            else:
                os.environ["DISPLAY"] = poprzedni
