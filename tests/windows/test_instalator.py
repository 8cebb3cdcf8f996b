"""The installer (.msi) under Wine, in seven steps, each in a fresh prefix:
a copy of one prefix booted once for these checks, whose Documents, Desktop
and the like are folders of its own (Wine links them to the home folder of
the machine). Installing and removing go through `msiexec … /qn`.

Wine differs from Windows in a few places these steps meet, and each is
said where it is: its msiexec always keeps the "Apps & features" entry
under HKLM and writes no DisplayIcon; the classes under HKCR are the
machine's, so a per-user install's file type lands there too (Windows puts
it under HKCU); and a per-machine install's Start menu shortcut goes to the
user's Start menu.

KWIZOR_MSI_STARSZY: an installer of the same files with a lower version
(scripts/windows builds it), for the upgrade."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from contextlib import contextmanager
from pathlib import Path

import okna
import projekt
import rejestr
import zestawy
from ekran import ekran
from sprawdzenia import Sprawdzenia
from w_tle import w_tle
from wine import POLSKI, prefiks, sciezka_windows, serwer, uruchom_serwer, wine, wyjscie, zatrzymaj_serwer

ZESTAW = r"C:\Moje zestawy\Mój zestaw.TST"
ZEPSUTY = r"C:\Moje zestawy\Zepsuty zestaw.tst"
TYP = r"HKCR\Kwizor.Zestaw"
ODMOWA = "Nie można wczytać zestawu"


def pliki_w(folder: Path) -> list[str]:
    """Every file and folder under folder, as `find .` names them."""
    wynik = ["."]
    for katalog, podkatalogi, pliki in os.walk(folder):
        wzgledny = os.path.relpath(katalog, folder)
        for nazwa in podkatalogi + pliki:
            wynik.append("./" + os.path.normpath(os.path.join(wzgledny, nazwa)))
    return sorted(wynik)


def spakowany(kod: str) -> str:
    """A GUID as Windows Installer keeps it in the registry."""
    g = kod.replace("-", "")
    return g[0:8][::-1] + g[8:12][::-1] + g[12:16][::-1] + "".join(
        g[16 + 2 * i:18 + 2 * i][::-1] for i in range(8))


class TestInstalator(Sprawdzenia):
    @classmethod
    def setUpClass(cls):
        cls.wersja = projekt.wersja()
        cls.wydawca = projekt.wydawca()
        cls.pliki = projekt.paczka()
        cls.msi = projekt.msi()
        cls.obrazy = projekt.budowa() / "instalator"
        shutil.rmtree(cls.obrazy, ignore_errors=True)
        cls.obrazy.mkdir(parents=True)
        cls.tmp = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.enterClassContext(ekran())
        print("== Instalator pod Wine: prefiks wzorcowy ==", flush=True)
        cls.wzor = cls.tmp / "wzor"
        with prefiks(cls.wzor):
            pass
        for folder in (cls.wzor / "drive_c" / "users").glob("*/*"):
            if folder.is_symlink():
                folder.unlink()
                folder.mkdir()
        moje = cls.wzor / "drive_c" / "Moje zestawy"
        moje.mkdir(parents=True, exist_ok=True)
        cls.pierwszy = zestawy.pierwszy(cls.pliki)
        shutil.copy(cls.pierwszy, moje / "Mój zestaw.TST")
        cls.odpowiedz = zestawy.poprawne(cls.pierwszy)[0]
        (moje / "Zepsuty zestaw.tst").write_bytes(b'"Pytanie bez odpowiedzi"\r\n')

    # --- one fresh prefix per step -------------------------------------------

    @contextmanager
    def swiezy_prefiks(self, nazwa: str, opis: str):
        zatrzymaj_serwer()
        miejsce = self.tmp / nazwa
        shutil.rmtree(miejsce, ignore_errors=True)
        shutil.copytree(self.wzor, miejsce, symlinks=True)
        with serwer(miejsce):
            self.c = miejsce / "drive_c"
            self.uzytkownik = next(p.name for p in sorted((self.c / "users").iterdir()) if p.name != "Public")
            self.dom = self.c / "users" / self.uzytkownik
            self.msi_w = sciezka_windows(self.msi)
            print(f"== Instalator pod Wine: {opis} ==", flush=True)
            yield

    @property
    def folder_uzytkownika(self) -> str:
        return rf"C:\users\{self.uzytkownik}\AppData\Local\Programs\Kwizor"

    @property
    def menu_start_uzytkownika(self) -> Path:
        return self.dom / "AppData" / "Roaming" / "Microsoft" / "Windows" / "Start Menu"

    # --- the checks the steps share ------------------------------------------

    def msiexec(self, *argumenty: str):
        """Installs or removes silently; the exit code is the check's."""
        kod = wine("msiexec", *argumenty, "/qn", srodowisko=POLSKI).returncode
        opis = " ".join([argumenty[0], argumenty[1].rsplit("\\", 1)[-1], *argumenty[2:]])
        self.rowne(f"msiexec {opis} kończy się kodem 0", 0, kod)

    def wpisy(self) -> list[tuple[str, str]]:
        """The uninstall entries named Kwizor: (key, version)."""
        wynik = []
        for galaz in (r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                      r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"):
            for klucz, wartosci in rejestr.eksport(galaz).items():
                if wartosci.get("DisplayName") == "Kwizor":
                    wynik.append((klucz, wartosci.get("DisplayVersion", "")))
        return wynik

    def sprawdz_instalacje(self, folder: str, folder_unix: Path):
        """The files and registry keys of one install; folder as Windows names
        it, folder_unix as this machine does."""
        exe = folder + r"\kwizor.exe"
        nazwy = [p.name for p in projekt.pliki_instalatora(self.pliki)]
        jest = sorted(p.name for p in folder_unix.iterdir()) if folder_unix.is_dir() else []
        self.rowne(f"pliki w {folder}: programy i przykładowe zestawy z paczki", nazwy, jest)
        rozne = [n for n in nazwy if not (folder_unix / n).is_file()
                 or (folder_unix / n).read_bytes() != (self.pliki / n).read_bytes()]
        self.rowne(f"pliki w {folder} takie jak w paczce", [], rozne)
        for opis, klucz, oczekiwane in [
                ("opis typu pliku", TYP, "Zestaw pytań Kwizora"),
                ("ikona typu pliku: druga ikona kwizor.exe", TYP + r"\DefaultIcon", f"{exe},1"),
                ("czasownik domyślny", TYP + r"\shell", "open"),
                ("otwieranie w Kwizorze", TYP + r"\shell\open\command", f'"{exe}" "%1"'),
                ("czasownik Edytuj", TYP + r"\shell\edit", "&Edytuj"),
                ("Edytuj otwiera Notatnik", TYP + r"\shell\edit\command",
                 r'"C:\windows\system32\notepad.exe" "%1"'),
                ("czasownik Sprawdź zestaw", TYP + r"\shell\sprawdz", "&Sprawdź zestaw"),
                ("Sprawdź zestaw uruchamia kwizor.exe --sprawdz", TYP + r"\shell\sprawdz\command",
                 f'"{exe}" --sprawdz "%1"')]:
            self.rowne(opis, oczekiwane, rejestr.wartosc(klucz, ""))
        self.prawda("Kwizor w „Otwórz za pomocą” plików .tst",
                    rejestr.jest_klucz(r"HKCR\.tst\OpenWithProgids", "Kwizor.Zestaw"))
        wpisy = self.wpisy()
        self.rowne(f"jeden wpis Kwizora w „Aplikacje i funkcje”, wersja {self.wersja}",
                   [self.wersja], [w for _, w in wpisy])
        if not wpisy:
            return
        klucz = wpisy[0][0]
        self.rowne("wydawca we wpisie", self.wydawca, rejestr.wartosc(klucz, "Publisher"))
        self.rowne("rozmiar we wpisie (KB)", str(projekt.rozmiar_kb(self.pliki)), rejestr.wartosc(klucz, "Size"))
        # Windows names the icon in DisplayIcon; Wine's msiexec writes no
        # DisplayIcon, so the icon the entry shows is checked where Windows
        # Installer keeps it, under the product's code.
        kod = klucz.rsplit("\\", 1)[-1]
        ikony = [p for p in self.c.rglob("kwizor.ico") if p.parent.name == kod and p.parent.parent.name == "Installer"]
        wzor = (projekt.KORZEN / "resources" / "windows" / "kwizor.ico").read_bytes()
        self.prawda(f"ikona wpisu ({kod}\\kwizor.ico) to ikona programu",
                    bool(ikony) and ikony[0].read_bytes() == wzor)

    def sprawdz_skrot(self, folder: str, *menu: Path):
        """Exactly one Kwizor.lnk in these Start menus, pointing at
        kwizor.exe in the install folder."""
        exe = folder + r"\kwizor.exe"
        skroty = [s for m in menu if m.is_dir() for s in m.rglob("Kwizor.lnk")]
        self.rowne("jeden skrót Kwizor w menu Start", 1, len(skroty))
        if not skroty:
            return
        print(f"  skrót: {skroty[0].relative_to(self.c.parent)}")
        # The link's target is in it as text; an advertised shortcut would
        # hold the product's code instead.
        dane = skroty[0].read_bytes()
        self.prawda(f"skrót wskazuje na {exe}",
                    exe.encode("cp1250") in dane or exe.encode("utf-16-le") in dane)

    def zamknij(self, okno: str):
        """Ends Kwizor by F12 and waits until its window is gone."""
        okna.klawisze(okno, "F12")
        self.prawda("Kwizor zamyka się po F12", okna.czekaj_az_zniknie(projekt.TYTUL_OKNA))

    def otworz_zestaw(self, zestaw: str, odpowiedz: int, obraz: str):
        """A set opened by its file type, as a double-click opens it, starts
        Kwizor with that set: the right answer's key changes the window;
        without a set the keys would do nothing."""
        opis = (f"„{zestaw}” otwarty przez typ pliku: Kwizor zaczyna ten zestaw "
                f"(odpowiedź {odpowiedz} zmienia okno)")
        with self.subTest(opis), w_tle(["wine", "start", zestaw], env=dict(os.environ, **POLSKI),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
            okno = okna.czekaj_na_okno(projekt.TYTUL_OKNA)
            przed, po = self.obrazy / f"{obraz}-1.png", self.obrazy / f"{obraz}-2.png"
            okna.zrzut(okno, przed)
            okna.klawisze(okno, str(odpowiedz))
            time.sleep(0.7)
            okna.zrzut(okno, po)
            self.prawda(opis, przed.read_bytes() != po.read_bytes())
            self.zamknij(okno)

    def odmowa(self, zestaw: str, obraz: str):
        """A refused set opened by its file type: the usual message, naming
        the file. Qt's message box copies its text with Ctrl+C; Wine hands it
        to the X clipboard."""
        opis = f"okno „{ODMOWA}” podaje plik {zestaw}"
        with self.subTest(opis), w_tle(["wine", "start", zestaw], env=dict(os.environ, **POLSKI),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
            komunikat = okna.czekaj_na_okno(ODMOWA)
            okna.zrzut(komunikat, self.obrazy / f"{obraz}.png")
            okna.klawisze(komunikat, "ctrl+c")
            time.sleep(0.5)
            tekst = okna.schowek()
            for wiersz in tekst.rstrip("\n").split("\n"):
                print(f"    | {wiersz}")
            self.prawda(opis, zestaw in tekst)
            okna.klawisze(komunikat, "Return")
            self.zamknij(okna.czekaj_na_okno(projekt.TYTUL_OKNA))

    def sprawdz_zestaw(self, zestaw: str, obraz: str):
        """The set's "Sprawdź zestaw" verb: the command the file type holds,
        run for the set as Explorer runs it, opens the author's window for
        that file."""
        polecenie = rejestr.wartosc(TYP + r"\shell\sprawdz\command", "") or ""
        exe = re.fullmatch(r'"([^"]*)" --sprawdz "%1"', polecenie)
        if not exe:
            self.rowne("polecenie „Sprawdź zestaw”", r'"…\kwizor.exe" --sprawdz "%1"', polecenie)
            return
        nazwa = zestaw.rsplit("\\", 1)[-1]
        opis = f"„Sprawdź zestaw” na „{zestaw}” otwiera okno sprawdzania tego pliku"
        with self.subTest(opis), w_tle(["wine", exe.group(1), "--sprawdz", zestaw],
                                       env=dict(os.environ, **POLSKI),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
            okno = okna.czekaj_na_okno(f"Sprawdzanie zestawu — {nazwa}")
            time.sleep(1)
            okna.zrzut(okno, self.obrazy / f"{obraz}.png")
            self.prawda(opis, (self.obrazy / f"{obraz}.png").stat().st_size > 0)
            wine("taskkill", "/f", "/im", "kwizor.exe", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def sprawdz_usuniecie(self, przed: list[str], zostaja: list[str]):
        """What Kwizor leaves after it is removed: nothing of its own; files
        the user made meanwhile stay. Windows Installer's own folders
        (C:\\windows\\Installer, the user's Microsoft\\Installer) and
        %LOCALAPPDATA%\\Programs, which every per-user program shares, may stay
        empty."""
        wolno = {"./windows/Installer", f"./users/{self.uzytkownik}/AppData/Roaming/Microsoft/Installer",
                 f"./users/{self.uzytkownik}/AppData/Local/Programs"}
        nowe = sorted(set(pliki_w(self.c)) - set(przed) - wolno)
        self.rowne("po usunięciu z plików zostają tylko te użytkownika", sorted(zostaja), nowe)
        for klucz in (TYP, r"HKLM\Software\Classes\Kwizor.Zestaw", r"HKCU\Software\Classes\Kwizor.Zestaw"):
            self.prawda(f"brak klucza {klucz}", not rejestr.jest_klucz(klucz))
        self.rowne("brak wpisu w „Aplikacje i funkcje”", [], self.wpisy())
        # Everything else: the registry as Wine saves it, searched for the
        # program's name and for the upgrade code, which Windows Installer
        # keeps in its packed form.
        zatrzymaj_serwer()
        wxs = (projekt.KORZEN / "resources" / "windows" / "kwizor.wxs").read_text(encoding="utf-8")
        kod = re.search(r'UpgradeCode="([0-9A-F-]*)"', wxs).group(1)
        szukane = [s.lower() for s in ("kwizor", spakowany(kod), kod)]
        slady = [wiersz for plik in ("system.reg", "user.reg")
                 for wiersz in (self.c.parent / plik).read_text(encoding="utf-8", errors="replace").split("\n")
                 if any(s in wiersz.lower() for s in szukane)]
        self.rowne(f"w rejestrze nie ma „Kwizor” ani kodu {kod} ({spakowany(kod)})", [], slady)
        uruchom_serwer()

    # --- the steps -------------------------------------------------------------

    def test_1_jedna_osoba(self):
        """For one person, silently, without administrator rights."""
        with self.swiezy_prefiks("jedna-osoba", "instalacja dla jednej osoby (msiexec /i … /qn)"):
            self.msiexec("/i", self.msi_w)
            self.sprawdz_instalacje(self.folder_uzytkownika, self.dom / "AppData/Local/Programs/Kwizor")
            self.rowne("pliki .tst otwiera Kwizor (nikt inny ich nie otwierał)", "Kwizor.Zestaw",
                       rejestr.wartosc(r"HKCR\.tst", ""))
            self.sprawdz_skrot(self.folder_uzytkownika, self.menu_start_uzytkownika)
            self.prawda("nic w Program Files", not (self.c / "Program Files" / "Kwizor").exists())

    def test_2_typ_pliku(self):
        """A set opened by its file type, as a double-click opens it."""
        with self.swiezy_prefiks("typ-pliku", "otwieranie zestawu przez typ pliku (wine start)"):
            self.msiexec("/i", self.msi_w)
            self.otworz_zestaw(ZESTAW, self.odpowiedz, "typ-pliku")
            self.odmowa(ZEPSUTY, "odmowa")
            self.sprawdz_zestaw(ZESTAW, "sprawdz-zestaw")
            self.sprawdz_zestaw(ZEPSUTY, "sprawdz-odmowa")

    def test_3_aktualizacja(self):
        """An upgrade: an installer of a lower version, then the current one."""
        starszy = Path(os.environ["KWIZOR_MSI_STARSZY"])
        starsza = projekt.wersja_starsza()
        with self.swiezy_prefiks("aktualizacja", "aktualizacja ze starszej wersji"):
            przed = pliki_w(self.c)
            self.msiexec("/i", sciezka_windows(starszy))
            self.rowne(f"po starszej: jej wpis, wersja {starsza}", [starsza], [w for _, w in self.wpisy()])
            self.msiexec("/i", self.msi_w)
            self.sprawdz_instalacje(self.folder_uzytkownika, self.dom / "AppData/Local/Programs/Kwizor")
            self.rowne("pliki .tst nadal otwiera Kwizor", "Kwizor.Zestaw", rejestr.wartosc(r"HKCR\.tst", ""))
            self.sprawdz_skrot(self.folder_uzytkownika, self.menu_start_uzytkownika)
            self.msiexec("/x", self.msi_w)
            self.sprawdz_usuniecie(przed, [])

    def test_4_usuwanie(self):
        """Removal: nothing of Kwizor's stays; the user's sets do, also one
        saved beside the sample sets, where the chooser opens."""
        with self.swiezy_prefiks("usuwanie", "usunięcie (msiexec /x … /qn)"):
            przed = pliki_w(self.c)
            self.msiexec("/i", self.msi_w)
            wlasny = self.dom / "AppData/Local/Programs/Kwizor/Mój własny.tst"
            moj = self.c / "Moje zestawy" / "Mój zestaw.TST"
            if wlasny.parent.is_dir():
                shutil.copy(moj, wlasny)
            self.msiexec("/x", self.msi_w)
            wzor = self.pierwszy.read_bytes()
            self.prawda(r"zestaw użytkownika w C:\Moje zestawy został", moj.is_file() and moj.read_bytes() == wzor)
            self.prawda("zestaw użytkownika obok programu został", wlasny.is_file() and wlasny.read_bytes() == wzor)
            u = self.uzytkownik
            self.sprawdz_usuniecie(przed, [f"./users/{u}/AppData/Local/Programs/Kwizor",
                                           f"./users/{u}/AppData/Local/Programs/Kwizor/Mój własny.tst"])

    def test_5_inny_program(self):
        """Another program opens .tst files: it keeps them."""
        with self.swiezy_prefiks("inny-program", "pliki .tst otwiera już inny program"):
            wine("reg", "add", r"HKCR\.tst", "/ve", "/d", "Inny.Program", "/f",
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wine("reg", "add", r"HKCR\Inny.Program\shell\open\command", "/ve", "/d", 'notepad.exe "%1"', "/f",
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.msiexec("/i", self.msi_w)
            self.rowne("pliki .tst nadal otwiera inny program", "Inny.Program", rejestr.wartosc(r"HKCR\.tst", ""))
            self.prawda("Kwizor w „Otwórz za pomocą” plików .tst",
                        rejestr.jest_klucz(r"HKCR\.tst\OpenWithProgids", "Kwizor.Zestaw"))
            self.msiexec("/x", self.msi_w)
            self.rowne("po usunięciu pliki .tst otwiera inny program", "Inny.Program",
                       rejestr.wartosc(r"HKCR\.tst", ""))
            self.prawda("po usunięciu Kwizora nie ma w „Otwórz za pomocą”",
                        not rejestr.jest_klucz(r"HKCR\.tst\OpenWithProgids", "Kwizor.Zestaw"))

    def test_6_dla_wszystkich(self):
        """For every user of the machine, as an administrator installs a room."""
        with self.swiezy_prefiks("dla-wszystkich", "instalacja dla wszystkich (msiexec /i … /qn ALLUSERS=1)"):
            przed = pliki_w(self.c)
            self.msiexec("/i", self.msi_w, "ALLUSERS=1")
            self.sprawdz_instalacje(r"C:\Program Files\Kwizor", self.c / "Program Files" / "Kwizor")
            self.prawda("typ pliku w klasach komputera (HKLM)",
                        rejestr.jest_klucz(r"HKLM\Software\Classes\Kwizor.Zestaw"))
            self.prawda("nic w folderze programów użytkownika",
                        not (self.dom / "AppData/Local/Programs/Kwizor").exists())
            self.sprawdz_skrot(r"C:\Program Files\Kwizor", self.c / "ProgramData/Microsoft/Windows/Start Menu",
                               self.menu_start_uzytkownika)
            self.otworz_zestaw(ZESTAW, self.odpowiedz, "dla-wszystkich")
            self.msiexec("/x", self.msi_w)
            self.sprawdz_usuniecie(przed, [])

    def test_7_wiersz_polecen(self):
        """--help and --version through cmd.exe, with their exit codes."""
        with self.swiezy_prefiks("wiersz-polecen", "kwizor.exe --help i --version w cmd.exe"):
            self.msiexec("/i", self.msi_w)
            exe = self.folder_uzytkownika + r"\kwizor.exe"
            for opcja in ("--help", "--version", "--nieznana"):
                kod, bajty = wyjscie("cmd", "/c", exe, opcja, srodowisko=POLSKI, z_bledami=True)
                tekst = bajty.decode("utf-8", "replace").replace("\r", "").rstrip("\n")
                for wiersz in tekst.split("\n")[:3]:
                    print(f"    | {wiersz}")
                if opcja == "--help":
                    self.rowne("cmd /c kwizor.exe --help: kod", 0, kod)
                    self.prawda("cmd /c kwizor.exe --help: pomoc",
                                re.search(r"^Użycie: kwizor \[opcje\] \[plik\]$", tekst, re.MULTILINE) is not None)
                elif opcja == "--version":
                    self.rowne("cmd /c kwizor.exe --version: kod i wersja", f"0 Kwizor, wersja {self.wersja}",
                               f"{kod} {tekst}")
                else:
                    self.rowne("cmd /c kwizor.exe --nieznana: kod", 2, kod)
                    self.prawda("cmd /c kwizor.exe --nieznana: co jest nie tak",
                                "nieznana opcja „--nieznana”" in tekst)


if __name__ == "__main__":
    unittest.main()
