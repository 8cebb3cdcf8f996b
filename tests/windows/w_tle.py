"""A program running in the background for as long as a block runs; on
leaving the block, also by an exception, it is ended and waited for."""

import signal
import subprocess
import sys
from contextlib import contextmanager


@contextmanager
def w_tle(polecenie, **opcje):
    proces = subprocess.Popen(polecenie, **opcje)
    try:
        yield proces
    finally:
        if proces.poll() is None:
            proces.terminate()
            try:
                proces.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proces.kill()
                proces.wait()


def sprzataj_po_sigterm():
    """A run stopped by SIGTERM (a timeout, a killed job) still leaves every
    block it is in, so the displays, servers and programs it started stop."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
