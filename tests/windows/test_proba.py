"""The zip as a learner gets it: unpacked into a fresh Wine prefix,
kwizor.exe starts, the chooser opens on the sample sets next to it, the
first of them plays to the end by keys 1-4 (each right answer changes the
window, a key after the last changes nothing), and F12 ends the program
with exit code 0. A picture of each step goes to build/windows/proba, for a
person to look at."""

import os
import shutil
import tempfile
import time
import unittest
import zipfile
from pathlib import Path

import okna
import projekt
import zestawy
from ekran import ekran
from liczebnik import liczebnik
from sprawdzenia import Sprawdzenia
from w_tle import w_tle
from wine import POLSKI, prefiks

WYBOR = "Wybierz zestaw pytań"


class TestProba(Sprawdzenia):
    def test_paczka_w_swiezym_prefiksie(self):
        obrazy = projekt.budowa() / "proba"
        shutil.rmtree(obrazy, ignore_errors=True)
        obrazy.mkdir(parents=True)
        tmp = Path(self.enterContext(tempfile.TemporaryDirectory()))
        with zipfile.ZipFile(projekt.zip_paczki()) as paczka:
            paczka.extractall(tmp)
        folder = tmp / projekt.nazwa_paczki()
        pierwszy = zestawy.pierwszy(folder)
        poprawne = zestawy.poprawne(pierwszy)
        print(f"== Próba paczki w świeżym prefiksie Wine: {pierwszy.name}, "
              f"{liczebnik(len(poprawne), 'pytanie', 'pytania', 'pytań')} ==")
        self.enterContext(ekran())
        self.enterContext(prefiks(tmp / "prefiks"))
        kwizor = self.enterContext(w_tle(["wine", "kwizor.exe"], cwd=folder, env=dict(os.environ, **POLSKI)))

        okno = okna.czekaj_na_okno(projekt.TYTUL_OKNA)
        okna.zrzut(okno, obrazy / "1-start.png")
        okna.klawisze(okno, "ctrl+o")
        wybor = okna.czekaj_na_okno(WYBOR)
        okna.zrzut(wybor, obrazy / "2-wybor.png")
        # The chooser opens on the folder list with the first set chosen and
        # has no default button: Tab to OK (folders, sets, drives, OK) and press it.
        okna.klawisze(wybor, "Tab", "Tab", "Tab", "space")
        self.prawda("okno wyboru zamyka się po OK", okna.czekaj_az_zniknie(WYBOR, 10))
        time.sleep(1)
        przed = obrazy / "3-pytanie-1.png"
        okna.zrzut(okno, przed)
        for n, klawisz in enumerate(poprawne, 1):
            okna.klawisze(okno, str(klawisz))
            time.sleep(0.7)
            po = obrazy / f"4-po-odpowiedzi-{n}.png"
            okna.zrzut(okno, po)
            self.prawda(f"odpowiedź nr {n} (klawisz {klawisz}) zmienia okno",
                        przed.read_bytes() != po.read_bytes(),
                        "zestaw się nie wczytał albo klawisz nie działa")
            przed = po
        okna.klawisze(okno, "1")
        time.sleep(0.7)
        okna.zrzut(okno, obrazy / "5-po-koncu.png")
        self.prawda("klawisz po ostatnim pytaniu nie zmienia okna",
                    przed.read_bytes() == (obrazy / "5-po-koncu.png").read_bytes(),
                    "przyciski nie wyłączyły się")
        okna.klawisze(okno, "F12")
        try:
            kod = kwizor.wait(timeout=20)
        except Exception:
            kod = "brak"
        self.rowne("kwizor.exe kończy się po F12 z kodem 0", 0, kod)
        print(f"Paczka działa w świeżym prefiksie: wybór, {len(poprawne)} odpowiedzi klawiszami, "
              f"F12 z kodem 0. Obrazy: {obrazy}")


if __name__ == "__main__":
    unittest.main()
