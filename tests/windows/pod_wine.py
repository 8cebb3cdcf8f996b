"""Runs one command (ctest, a test program) under this checkout's Wine
prefix, on a virtual display of its own when asked; the server and the
display are stopped afterwards, also when the command fails.

    python3 tests/windows/pod_wine.py [--ekran] -- POLECENIE...
"""

import argparse
import subprocess
import sys
from contextlib import ExitStack

import projekt
from ekran import ekran
from w_tle import sprzataj_po_sigterm
from wine import prefiks


def main() -> int:
    sprzataj_po_sigterm()
    parser = argparse.ArgumentParser()
    parser.add_argument("--ekran", action="store_true", help="z wirtualnym ekranem (Xvfb)")
    parser.add_argument("polecenie", nargs="+")
    args = parser.parse_args()
    with ExitStack() as stos:
        if args.ekran:
            stos.enter_context(ekran())
        stos.enter_context(prefiks(projekt.prefiks_checkoutu()))
        return subprocess.run(args.polecenie, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
