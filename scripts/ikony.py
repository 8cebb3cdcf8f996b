#!/usr/bin/env python3
"""Draws Kwizor's icons from the program's 32x32 design.

The program's own window icon, resources/kwizor.xpm, is the design: a yellow
capital T on a transparent ground (bar rows 4-6, columns 6-25; stem rows
7-26, columns 14-17). Alone it vanishes on a light panel, so the icons put it
on a dark rounded backing with a light rim, which stays visible on light and
dark panels alike. The T's edges fall on whole pixels at every size; only the
round corners and slanted edges are smoothed.

The icon of a question set (a document, as Explorer shows a .tst file) is a
page with a folded corner and two lines of text, with the program's icon on
it: a set looks like a file of Kwizor's, never like the program itself.

Writes resources/ikony/kwizor.svg and resources/ikony/kwizor-NxN.png (the
icon theme), and resources/windows/kwizor.ico and resources/windows/zestaw.ico
(the program's and the set's icons in kwizor.exe).
Usage: scripts/ikony.py   (standard library only; the output is committed)
"""
import math
import pathlib
import struct
import zlib

ROZMIARY = (16, 22, 24, 32, 48, 64, 128, 256)
# The sizes Windows picks from: lists, small and large icons, tiles.
ROZMIARY_ICO = (16, 24, 32, 48, 256)
ZOLTY = (255, 255, 0)
TLO = (35, 57, 93)
OBRZEZE = (236, 236, 236)
# In units of the 32x32 grid: (left, top, right, bottom), right and bottom outside.
BELKA = (6, 4, 26, 7)
NOGA = (14, 7, 18, 27)
OBRZEZE_RECT, OBRZEZE_PROMIEN = (1, 1, 31, 31), 5
TLO_RECT, TLO_PROMIEN = (2, 2, 30, 30), 4

# The page: its outline, the paper inside it, the corner folded down along
# the line from (ZAGIECIE_X, top) to (right, top + fold), two lines of text,
# and the program's icon at MALA_IKONA (left, top, size).
KARTKA_RECT = (5, 1, 27, 31)
ZAGIECIE = 7
KRAWEDZ = (96, 96, 96)
PAPIER = (252, 252, 252)
ZAGIETY_ROG = (208, 208, 208)
WIERSZE = ((8, 4.5, 18, 6), (8, 8, 16, 9.5))
WIERSZ = (150, 150, 150)
MALA_IKONA = (7, 12, 18)

folder = pathlib.Path(__file__).resolve().parent.parent / "resources"


def w_zaokraglonym(x, y, rect, r):
    l, t, p, d = rect
    if not (l <= x <= p and t <= y <= d):
        return False
    cx = min(max(x, l + r), p - r)
    cy = min(max(y, t + r), d - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def w_prostokacie(x, y, rect):
    l, t, p, d = rect
    return l <= x <= p and t <= y <= d


def w_kartce(x, y, wciecie=0.0):
    """Inside the page less its folded corner, shrunk by `wciecie` on every side."""
    l, t, p, d = KARTKA_RECT
    if not w_prostokacie(x, y, (l + wciecie, t + wciecie, p - wciecie, d - wciecie)):
        return False
    # Above the fold's diagonal is the corner bent away.
    return y - t >= x - (p - ZAGIECIE) + wciecie * math.sqrt(2)


def w_rogu(x, y, wciecie=0.0):
    """Inside the folded-down corner: the triangle under the diagonal."""
    l, t, p, d = KARTKA_RECT
    x0, y1 = p - ZAGIECIE, t + ZAGIECIE
    return x >= x0 + wciecie and y <= y1 - wciecie and y - t >= x - x0 + wciecie * math.sqrt(2)


def w_skali(rect, lewo, gora, skala):
    l, t, p, d = rect
    return (lewo + l * skala, gora + t * skala, lewo + p * skala, gora + d * skala)


def warstwy_programu(lewo=0.0, gora=0.0, skala=1.0):
    """The program's icon placed at (lewo, gora) of the grid, `skala` times its size: the
    layers from the top down, and the T's rectangles."""
    warstwy = [
        (lambda x, y: w_zaokraglonym(x, y, w_skali(TLO_RECT, lewo, gora, skala), TLO_PROMIEN * skala), TLO),
        (lambda x, y: w_zaokraglonym(x, y, w_skali(OBRZEZE_RECT, lewo, gora, skala), OBRZEZE_PROMIEN * skala),
         OBRZEZE),
    ]
    return warstwy, [w_skali(r, lewo, gora, skala) for r in (BELKA, NOGA)]


def warstwy_zestawu():
    ikona, litera = warstwy_programu(MALA_IKONA[0], MALA_IKONA[1], MALA_IKONA[2] / 32)
    wiersze = [(lambda x, y, r=r: w_prostokacie(x, y, r), WIERSZ) for r in WIERSZE]
    warstwy = ikona + wiersze + [
        (lambda x, y: w_rogu(x, y, 1.0), ZAGIETY_ROG),
        (lambda x, y: w_rogu(x, y), KRAWEDZ),
        (lambda x, y: w_kartce(x, y, 1.0), PAPIER),
        (lambda x, y: w_kartce(x, y), KRAWEDZ),
    ]
    return warstwy, litera


def obraz(n, warstwy, litera):
    """n x n RGBA pixels: each pixel the mean of 8x8 samples, a sample taking the colour of
    the topmost layer that holds it; then the T in yellow on whole pixels."""
    skala = n / 32
    probki = 8
    piksele = []
    for py in range(n):
        wiersz = []
        for px in range(n):
            kolory = []
            for sy in range(probki):
                for sx in range(probki):
                    x = (px + (sx + 0.5) / probki) / skala
                    y = (py + (sy + 0.5) / probki) / skala
                    for w, kolor in warstwy:
                        if w(x, y):
                            kolory.append(kolor)
                            break
            a = len(kolory) / probki**2
            if kolory:
                rgb = tuple(round(sum(k[i] for k in kolory) / len(kolory)) for i in range(3))
            else:
                rgb = (0, 0, 0)
            wiersz.append([*rgb, round(a * 255)])
        piksele.append(wiersz)
    # The T on whole pixels: each edge on the nearest pixel boundary, halves up.
    for l, t, p, d in litera:
        x0, y0 = math.floor(l * skala + 0.5), math.floor(t * skala + 0.5)
        x1, y1 = math.floor(p * skala + 0.5), math.floor(d * skala + 0.5)
        for py in range(y0, y1):
            for px in range(x0, x1):
                piksele[py][px] = [*ZOLTY, 255]
    return piksele


def png(piksele):
    n = len(piksele)
    surowe = b"".join(b"\0" + bytes(c for p in wiersz for c in p) for wiersz in piksele)

    def kawalek(rodzaj, dane):
        return struct.pack(">I", len(dane)) + rodzaj + dane + struct.pack(">I", zlib.crc32(rodzaj + dane))

    return (b"\x89PNG\r\n\x1a\n"
            + kawalek(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
            + kawalek(b"IDAT", zlib.compress(surowe, 9))
            + kawalek(b"IEND", b""))


def bmp_ikony(piksele):
    """One image of an .ico as Windows has always read it: a 32-bit bitmap, rows from
    the bottom up, blue-green-red-alpha, followed by the 1-bit transparency mask."""
    n = len(piksele)
    naglowek = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    kolory = b"".join(bytes(c for r, g, b, a in wiersz for c in (b, g, r, a)) for wiersz in reversed(piksele))
    szerokosc_maski = (n + 31) // 32 * 4
    maska = b""
    for wiersz in reversed(piksele):
        bity = bytearray(szerokosc_maski)
        for x, p in enumerate(wiersz):
            if p[3] == 0:
                bity[x // 8] |= 0x80 >> (x % 8)
        maska += bytes(bity)
    return naglowek + kolory + maska


def ico(obrazy):
    """An .ico file; 256 px stored as PNG (as Windows' own icons are), the smaller as bitmaps."""
    dane = [png(p) if len(p) >= 256 else bmp_ikony(p) for p in obrazy]
    katalog = struct.pack("<HHH", 0, 1, len(obrazy))
    poczatek = 6 + 16 * len(obrazy)
    for p, d in zip(obrazy, dane):
        n = len(p)
        katalog += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(d), poczatek)
        poczatek += len(d)
    return katalog + b"".join(dane)


def prostokat(rect, kolor, r=0):
    l, t, p, d = rect
    return (f'<rect x="{l}" y="{t}" width="{p - l}" height="{d - t}" rx="{r}" ry="{r}" '
            f'fill="#{kolor[0]:02x}{kolor[1]:02x}{kolor[2]:02x}"/>')


def svg():
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        "  <title>Kwizor</title>",
        "  " + prostokat(OBRZEZE_RECT, OBRZEZE, OBRZEZE_PROMIEN),
        "  " + prostokat(TLO_RECT, TLO, TLO_PROMIEN),
        "  " + prostokat(BELKA, ZOLTY),
        "  " + prostokat(NOGA, ZOLTY),
        "</svg>",
        "",
    ])


program = {n: obraz(n, *warstwy_programu()) for n in ROZMIARY}
(folder / "ikony").mkdir(parents=True, exist_ok=True)
(folder / "ikony" / "kwizor.svg").write_text(svg(), encoding="utf-8")
for n in ROZMIARY:
    (folder / "ikony" / f"kwizor-{n}x{n}.png").write_bytes(png(program[n]))
(folder / "windows").mkdir(parents=True, exist_ok=True)
(folder / "windows" / "kwizor.ico").write_bytes(ico([program[n] for n in ROZMIARY_ICO]))
(folder / "windows" / "zestaw.ico").write_bytes(ico([obraz(n, *warstwy_zestawu()) for n in ROZMIARY_ICO]))
