"""The Polish counts in the checks' summaries."""

import unittest

from liczebnik import bledy


class TestLiczebnik(unittest.TestCase):
    def test_formy(self):
        for n, tekst in [(0, "0 błędów"), (1, "1 błąd"), (2, "2 błędy"), (4, "4 błędy"),
                         (5, "5 błędów"), (11, "11 błędów"), (12, "12 błędów"), (14, "14 błędów"),
                         (21, "21 błędów"), (22, "22 błędy"), (101, "101 błędów"),
                         (112, "112 błędów"), (124, "124 błędy")]:
            with self.subTest(n=n):
                self.assertEqual(bledy(n), tekst)


if __name__ == "__main__":
    unittest.main()
