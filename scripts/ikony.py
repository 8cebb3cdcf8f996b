#!/usr/bin/env python3
"""Draws the icon theme's pictures of Kwizor from the program's 32x32 design.

The program's own window icon, resources/kwizor.xpm, is the design: a yellow
capital T on a transparent ground (bar rows 4-6, columns 6-25; stem rows
7-26, columns 14-17). Alone it vanishes on a light panel, so the theme's
pictures put it on a dark rounded backing with a light rim, which stays
visible on light and dark panels alike. The T's edges fall on whole pixels
at every size; only the backing's round corners are smoothed.

Writes resources/ikony/kwizor.svg and resources/ikony/kwizor-NxN.png.
Usage: scripts/ikony.py   (standard library only; the output is committed)
"""
import math
import pathlib
import struct
import zlib

ROZMIARY = (16, 22, 24, 32, 48, 64, 128, 256)
ZOLTY = (255, 255, 0)
TLO = (35, 57, 93)
OBRZEZE = (236, 236, 236)
# In units of the 32x32 grid: (left, top, right, bottom), right and bottom outside.
BELKA = (6, 4, 26, 7)
NOGA = (14, 7, 18, 27)
OBRZEZE_RECT, OBRZEZE_PROMIEN = (1, 1, 31, 31), 5
TLO_RECT, TLO_PROMIEN = (2, 2, 30, 30), 4

folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "ikony"


def w_zaokraglonym(x, y, rect, r):
    l, t, p, d = rect
    if not (l <= x <= p and t <= y <= d):
        return False
    cx = min(max(x, l + r), p - r)
    cy = min(max(y, t + r), d - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def obraz(n):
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
                    if w_zaokraglonym(x, y, TLO_RECT, TLO_PROMIEN):
                        kolory.append(TLO)
                    elif w_zaokraglonym(x, y, OBRZEZE_RECT, OBRZEZE_PROMIEN):
                        kolory.append(OBRZEZE)
            a = len(kolory) / probki**2
            if kolory:
                rgb = tuple(round(sum(k[i] for k in kolory) / len(kolory)) for i in range(3))
            else:
                rgb = (0, 0, 0)
            wiersz.append([*rgb, round(a * 255)])
        piksele.append(wiersz)
    # The T on whole pixels: each edge on the nearest pixel boundary, halves up.
    for l, t, p, d in (BELKA, NOGA):
        x0, y0 = math.floor(l * skala + 0.5), math.floor(t * skala + 0.5)
        x1, y1 = math.floor(p * skala + 0.5), math.floor(d * skala + 0.5)
        for py in range(y0, y1):
            for px in range(x0, x1):
                piksele[py][px] = [*ZOLTY, 255]
    return piksele


def zapisz_png(sciezka, piksele):
    n = len(piksele)
    surowe = b"".join(b"\0" + bytes(c for p in wiersz for c in p) for wiersz in piksele)

    def kawalek(rodzaj, dane):
        return struct.pack(">I", len(dane)) + rodzaj + dane + struct.pack(">I", zlib.crc32(rodzaj + dane))

    sciezka.write_bytes(b"\x89PNG\r\n\x1a\n"
                        + kawalek(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0))
                        + kawalek(b"IDAT", zlib.compress(surowe, 9))
                        + kawalek(b"IEND", b""))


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


folder.mkdir(parents=True, exist_ok=True)
(folder / "kwizor.svg").write_text(svg(), encoding="utf-8")
for n in ROZMIARY:
    zapisz_png(folder / f"kwizor-{n}x{n}.png", obraz(n))
