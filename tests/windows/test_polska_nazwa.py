"""kwizor-check.exe on a set with a Polish file name gives the same JSON as
the Linux build, under the Polish (1250) and the Western (1252) code page;
the test of that case runs under both too. The build is KWIZOR_BUDOWA's
(build/windows-core or build/windows), run in this checkout's Wine prefix."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import projekt
from sprawdzenia import Sprawdzenia
from wine import prefiks, wyjscie

NAZWA = "Zażółć gęślą.tst"
STRONY = [("pl_PL.UTF-8", "1250"), ("en_US.UTF-8", "1252")]


class TestPolskaNazwa(Sprawdzenia):
    @classmethod
    def setUpClass(cls):
        cls.tmp = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        shutil.copy(projekt.KORZEN / "tests" / "quiz" / "dane" / "trzy_cp1250.tst", cls.tmp / NAZWA)
        cls.linux = subprocess.run([str(projekt.kwizor_check_linux()), "--json", NAZWA], cwd=cls.tmp,
                                   capture_output=True, check=False).stdout
        cls.enterClassContext(prefiks(projekt.prefiks_checkoutu()))

    def test_ten_sam_json(self):
        self.assertTrue(self.linux, "kwizor-check na Linuksie nie dał JSON")
        exe = projekt.budowa() / "tools" / "kwizor-check.exe"
        for jezyk, strona in STRONY:
            _, json = wyjscie(exe, "--json", NAZWA, cwd=self.tmp, srodowisko={"LC_ALL": jezyk})
            # Compared byte for byte: a letter in another code page must show.
            self.rowne(f"kwizor-check.exe „{NAZWA}” pod stroną kodową {strona} ({jezyk}): "
                       "ten sam JSON co na Linuksie", self.linux.decode("utf-8", "backslashreplace"),
                       json.replace(b"\r", b"").decode("utf-8", "backslashreplace"))

    def test_strona_kodowa_testu(self):
        test = projekt.budowa() / "tests" / "tools" / "test_kwizor_check.exe"
        for jezyk, strona in STRONY:
            kod, bajty = wyjscie(test, "--gtest_filter=*PolskaNazwa*", srodowisko={"LC_ALL": jezyk},
                                 z_bledami=True)
            tekst = bajty.decode("utf-8", "replace")
            self.prawda(f"test PolskaNazwa pod {jezyk} przechodzi", kod == 0, tekst)
            self.prawda(f"Wine pod {jezyk} daje stronę kodową {strona}",
                        f"Strona kodowa ANSI: {strona}" in tekst, tekst)


if __name__ == "__main__":
    unittest.main()
