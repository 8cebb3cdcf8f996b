"""A program running in the background for as long as a block runs; on
leaving the block, also by an exception, it is ended and waited for."""

import subprocess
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
