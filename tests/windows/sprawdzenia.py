"""The base of the Windows checks: each check is reported as it is made
("ok: …") and a failed one does not stop the checks after it."""

import unittest


class Sprawdzenia(unittest.TestCase):
    # The failure says it in Polish, without unittest's own "x != y".
    longMessage = False
    maxDiff = None

    def rowne(self, opis: str, oczekiwane, jest):
        with self.subTest(opis):
            if oczekiwane != jest:
                self.fail(f"{opis}: oczekiwano „{oczekiwane}”, jest „{jest}”")
            print(f"  ok: {opis}", flush=True)

    def prawda(self, opis: str, warunek: bool, szczegoly: str = ""):
        with self.subTest(opis):
            if not warunek:
                self.fail(f"{opis}{': ' + szczegoly if szczegoly else ''}")
            print(f"  ok: {opis}", flush=True)
