"""The resources Explorer reads from the executables: the version block
(Properties, Details), and for kwizor.exe its icons (the program's and the
set's, 16 to 256 px) and the manifest (DPI, common controls, Windows 10/11,
no elevation). wrestool of icoutils takes them out of the files."""

import re
import struct
import subprocess
import unittest
import xml.etree.ElementTree as ET

import projekt
from blok_wersji import napisy
from sprawdzenia import Sprawdzenia

ZASOBY = projekt.KORZEN / "resources" / "windows"


def zasob(exe, typ: int, nazwa=None, surowy=True) -> bytes:
    polecenie = ["wrestool", "-x", "-t", str(typ), str(exe)]
    if surowy:
        polecenie.insert(2, "--raw")
    if nazwa is not None:
        polecenie.append(f"--name={nazwa}")
    return subprocess.run(polecenie, capture_output=True, check=True).stdout


def rozmiary_ikony(ico: bytes) -> list[int]:
    """The widths of an .ico's images; 0 in the directory means 256."""
    _, _, liczba = struct.unpack_from("<HHH", ico, 0)
    return sorted(ico[6 + 16 * i] or 256 for i in range(liczba))


class TestZasoby(Sprawdzenia):
    def blok_wersji(self, exe, opis):
        """opis: the expected description, or a pattern of it."""
        wersja, wydawca = projekt.wersja(), projekt.wydawca()
        jest = napisy(zasob(exe, 16))
        for klucz, oczekiwane in [
                ("ProductName", "Kwizor"), ("FileDescription", opis),
                ("FileVersion", wersja), ("ProductVersion", wersja), ("CompanyName", wydawca),
                ("LegalCopyright", f"© {projekt.rok()} {wydawca}"), ("OriginalFilename", exe.name)]:
            wartosc = jest.get(klucz, "")
            if isinstance(oczekiwane, re.Pattern):
                self.prawda(f"{exe.name}: w bloku wersji {klucz} pasuje do „{oczekiwane.pattern}”",
                            oczekiwane.fullmatch(wartosc) is not None, f"jest „{wartosc}”")
            else:
                self.rowne(f"{exe.name}: w bloku wersji {klucz}", oczekiwane, wartosc)

    def test_kwizor_check(self):
        self.blok_wersji(projekt.budowa() / "tools" / "kwizor-check.exe", re.compile("kwizor-check: .+"))

    def test_kwizor(self):
        exe = projekt.budowa() / "ui" / "kwizor.exe"
        self.blok_wersji(exe, projekt.opis())
        for grupa, plik in [(1, "kwizor.ico"), (2, "zestaw.ico")]:
            ico = zasob(exe, 14, grupa, surowy=False)
            self.rowne(f"{exe.name}: rozmiary ikony {grupa}", [16, 24, 32, 48, 256], rozmiary_ikony(ico))
            # Taken out of the program, an icon keeps the padding of its images.
            wzor = (ZASOBY / plik).read_bytes()
            self.prawda(f"{exe.name}: ikona {grupa} to {plik}", ico[:len(wzor)] == wzor)
        manifest = zasob(exe, 24, 1).decode("utf-8")
        try:
            ET.fromstring(manifest)
            poprawny = ""
        except ET.ParseError as blad:
            poprawny = str(blad)
        self.prawda(f"{exe.name}: manifest to poprawny XML", not poprawny, poprawny)
        for wymog in [r"<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>",
                      r'name="Microsoft\.Windows\.Common-Controls" version="6\.0\.0\.0"',
                      r'<supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"/>',
                      r'level="asInvoker"']:
            self.prawda(f"{exe.name}: w manifeście {wymog}", re.search(wymog, manifest) is not None)


if __name__ == "__main__":
    unittest.main()
