"""Every DLL the programs import comes with Windows itself: no Qt, no C++
runtime, nothing to ship next to them."""

import re
import subprocess
import unittest

import projekt

DLL_WINDOWS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
    "oleaut32.dll", "comdlg32.dll", "imm32.dll", "winmm.dll", "ws2_32.dll", "uxtheme.dll",
    "dwmapi.dll", "version.dll", "netapi32.dll", "userenv.dll", "shlwapi.dll", "setupapi.dll",
    "mpr.dll", "msvcrt.dll", "d3d9.dll", "d3d11.dll", "dxgi.dll", "dwrite.dll", "wtsapi32.dll",
    "authz.dll", "uiautomationcore.dll", "shcore.dll", "ntdll.dll", "rpcrt4.dll", "crypt32.dll",
    "secur32.dll", "bcrypt.dll", "comctl32.dll", "opengl32.dll", "winspool.drv", "cfgmgr32.dll",
    "propsys.dll",
}


def z_windows(dll: str) -> bool:
    dll = dll.lower()
    return dll in DLL_WINDOWS or dll.startswith("api-ms-win-")


def importy(exe) -> list[str]:
    zrzut = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(exe)], capture_output=True,
                           text=True, check=True).stdout
    return re.findall(r"^\s*DLL Name: (\S+)", zrzut, re.MULTILINE)


class TestDll(unittest.TestCase):
    longMessage = False

    def test_tylko_biblioteki_windows(self):
        for exe in ("ui/kwizor.exe", "tools/kwizor-check.exe"):
            with self.subTest(exe):
                sciezka = projekt.budowa() / exe
                dll = importy(sciezka)
                self.assertTrue(dll, f"{sciezka}: objdump nie podał żadnej biblioteki")
                obce = [d for d in dll if not z_windows(d)]
                self.assertEqual(obce, [], f"{sciezka} potrzebuje bibliotek spoza Windows: {' '.join(obce)}")
                print(f"{sciezka.name}: tylko biblioteki samego Windows ({len(dll)})")


if __name__ == "__main__":
    unittest.main()
