"""The .reg reader the installer's checks read Wine's registry with."""

import unittest

from rejestr import czytaj_reg

EKSPORT = (
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CLASSES_ROOT\\Kwizor.Zestaw]\r\n"
    "@=\"Zestaw pytań Kwizora\"\r\n"
    "\"Ścieżka\"=\"C:\\\\Program Files\\\\Kwizor\\\\\"\r\n"
    "\"Cytat\"=\"\\\"%1\\\"\"\r\n"
    "\"Size\"=dword:00000a2b\r\n"
    "\"Dane\"=hex:01,02,\\\r\n  03,04\r\n\r\n"
    "[HKEY_CLASSES_ROOT\\Kwizor.Zestaw\\shell\\open\\command]\r\n"
    "@=\"\\\"C:\\\\Kwizor\\\\kwizor.exe\\\" \\\"%1\\\"\"\r\n"
)


class TestCzytajReg(unittest.TestCase):
    def test_klucze_w_kolejnosci(self):
        self.assertEqual(list(czytaj_reg(EKSPORT)), [
            "HKEY_CLASSES_ROOT\\Kwizor.Zestaw", "HKEY_CLASSES_ROOT\\Kwizor.Zestaw\\shell\\open\\command"])

    def test_wartosci(self):
        klucze = czytaj_reg(EKSPORT)
        zestaw = klucze["HKEY_CLASSES_ROOT\\Kwizor.Zestaw"]
        for nazwa, oczekiwana in [("", "Zestaw pytań Kwizora"), ("Ścieżka", "C:\\Program Files\\Kwizor\\"),
                                  ("Cytat", '"%1"'), ("Size", "dword:00000a2b"), ("Dane", "hex:01,02,03,04")]:
            with self.subTest(nazwa=nazwa):
                self.assertEqual(zestaw[nazwa], oczekiwana)
        self.assertEqual(klucze["HKEY_CLASSES_ROOT\\Kwizor.Zestaw\\shell\\open\\command"][""],
                         '"C:\\Kwizor\\kwizor.exe" "%1"')

    def test_pusty(self):
        self.assertEqual(czytaj_reg("Windows Registry Editor Version 5.00\r\n"), {})


if __name__ == "__main__":
    unittest.main()
