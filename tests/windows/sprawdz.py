"""Runs Windows check modules and sums up in Polish, as scripts/windows
shows them:

    python3 tests/windows/sprawdz.py "Instalator pod Wine" test_instalator [...]

Each failed check is reported when it fails; the last line counts them
("Instalator pod Wine: 2 błędy"). The exit code is 1 when any failed.
"""

import sys
import unittest

from liczebnik import bledy
from w_tle import sprzataj_po_sigterm


class Wynik(unittest.TestResult):
    """Prints each failure as it happens: a check's own message, or the
    whole traceback of an error in the check itself."""

    def _zglos(self, test, err):
        if issubclass(err[0], getattr(test, "failureException", AssertionError)):
            print(f"  BŁĄD: {err[1]}", file=sys.stderr, flush=True)
        else:
            print(f"  BŁĄD w {test.id()}:\n{self._exc_info_to_string(err, test)}",
                  file=sys.stderr, flush=True)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._zglos(test, err)

    def addError(self, test, err):
        super().addError(test, err)
        self._zglos(test, err)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._zglos(subtest, err)


def main() -> int:
    sprzataj_po_sigterm()
    if len(sys.argv) < 3:
        print("Użycie: sprawdz.py NAZWA MODUŁ...", file=sys.stderr)
        return 2
    nazwa, moduly = sys.argv[1], sys.argv[2:]
    zestaw = unittest.defaultTestLoader.loadTestsFromNames(moduly)
    wynik = Wynik()
    zestaw.run(wynik)
    liczba = len(wynik.failures) + len(wynik.errors)
    if liczba:
        print(f"{nazwa}: {bledy(liczba)}", file=sys.stderr)
        return 1
    if wynik.testsRun == 0:
        print(f"{nazwa}: nie znaleziono żadnego sprawdzenia", file=sys.stderr)
        return 1
    print(f"{nazwa}: wszystko w porządku")
    return 0


if __name__ == "__main__":
    sys.exit(main())
