"""The sample sets as the checks play them: which comes first in the
chooser, and the right answers' keys, as the Linux kwizor-check reads them."""

import json
import subprocess
from pathlib import Path

import projekt


def pierwszy(folder: Path) -> Path:
    """The first set by name, as the chooser lists them."""
    zestawy = sorted(folder.glob("*.tst"), key=lambda p: p.name.encode())
    if not zestawy:
        raise AssertionError(f"W {folder} nie ma żadnego zestawu")
    return zestawy[0]


def poprawne(zestaw: Path) -> list[int]:
    """The number of each question's right answer, which is also its key."""
    wyjscie = subprocess.run([str(projekt.kwizor_check_linux()), "--json", str(zestaw)],
                             capture_output=True, check=False).stdout
    return [pytanie["Poprawna"] for pytanie in json.loads(wyjscie)["Pytania"]]
