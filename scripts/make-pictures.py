#!/usr/bin/env python3
"""Draws Tallyjar's pictures in the 16-colour palette and writes them as PNG files.

Every picture is drawn from shapes (rectangles, ellipses, polygons, lines) on a small canvas of palette
indices; icons are 32 x 32 with a transparent outside, bitmaps are opaque. Only the standard library is
used: the PNG writer below emits indexed images, with a tRNS chunk for the icons.

    scripts/make-pictures.py [output-directory]     (default: resources/pictures next to this script)
"""

import math
import os
import random
import struct
import sys
import zlib

# --- Palette ---------------------------------------------------------------------------------------------

PALETTE = [
    (0x00, 0x00, 0x00),  # K  black
    (0x80, 0x00, 0x00),  # DR dark red
    (0x00, 0x80, 0x00),  # DG dark green
    (0x80, 0x80, 0x00),  # OL olive
    (0x00, 0x00, 0x80),  # NV navy
    (0x80, 0x00, 0x80),  # PU purple
    (0x00, 0x80, 0x80),  # TE teal
    (0xC0, 0xC0, 0xC0),  # LG light grey
    (0x80, 0x80, 0x80),  # DK dark grey
    (0xFF, 0x00, 0x00),  # RE red
    (0x00, 0xFF, 0x00),  # GR green
    (0xFF, 0xFF, 0x00),  # YE yellow
    (0x00, 0x00, 0xFF),  # BL blue
    (0xFF, 0x00, 0xFF),  # MA magenta
    (0x00, 0xFF, 0xFF),  # CY cyan
    (0xFF, 0xFF, 0xFF),  # WH white
]
K, DR, DG, OL, NV, PU, TE, LG, DK, RE, GR, YE, BL, MA, CY, WH = range(16)
CLEAR = 16  # transparent (icons only)

# --- PNG writer ------------------------------------------------------------------------------------------


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rows, transparent):
    """rows: lists of palette indices; index CLEAR becomes a fully transparent palette entry."""
    entries = PALETTE + [(0xC0, 0xC0, 0xC0)] if transparent else PALETTE
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for rgb in entries)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    chunks = [png_chunk(b"IHDR", header), png_chunk(b"PLTE", plte)]
    if transparent:
        chunks.append(png_chunk(b"tRNS", bytes([255] * len(PALETTE) + [0])))
    chunks += [png_chunk(b"IDAT", zlib.compress(raw, 9)), png_chunk(b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


# --- Shapes ----------------------------------------------------------------------------------------------


class Mask:
    """A set of pixels; shapes combine with |, - and &, and give their one-pixel rim with edge()."""

    def __init__(self, pixels=()):
        self.pixels = set(pixels)

    def __or__(self, other):
        return Mask(self.pixels | other.pixels)

    def __sub__(self, other):
        return Mask(self.pixels - other.pixels)

    def __and__(self, other):
        return Mask(self.pixels & other.pixels)

    def shifted(self, dx, dy):
        return Mask((x + dx, y + dy) for x, y in self.pixels)

    def edge(self):
        """The pixels of the shape that touch the outside (4-neighbourhood)."""
        inside = self.pixels
        return Mask(
            (x, y)
            for x, y in inside
            if (x - 1, y) not in inside
            or (x + 1, y) not in inside
            or (x, y - 1) not in inside
            or (x, y + 1) not in inside
        )

    def grown(self):
        """The shape with a one-pixel rim added around it (for an outline drawn outside)."""
        out = set(self.pixels)
        for x, y in self.pixels:
            out.update(((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
        return Mask(out)


def rect(x0, y0, x1, y1):
    """Inclusive corners."""
    return Mask((x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))


def ellipse(cx, cy, rx, ry):
    """Pixels whose centres lie inside the ellipse; cx, cy may be half-way between pixels."""
    pixels = []
    for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
        for x in range(math.floor(cx - rx), math.ceil(cx + rx) + 1):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                pixels.append((x, y))
    return Mask(pixels)


def polygon(points):
    """Pixels whose centres lie inside the polygon (even-odd rule); points in pixel-edge coordinates."""
    ys = [p[1] for p in points]
    pixels = []
    for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        sy = y + 0.5
        crossings = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= sy < y1) or (y1 <= sy < y0):
                crossings.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
        crossings.sort()
        for a, b in zip(crossings[0::2], crossings[1::2]):
            for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                pixels.append((x, y))
    return Mask(pixels)


def line(x0, y0, x1, y1):
    """Both end points included."""
    pixels = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pixels.append((x0, y0))
        if x0 == x1 and y0 == y1:
            return Mask(pixels)
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def band(start, end, half_width, start_cut=0.0, end_cut=0.0):
    """A straight strip from start to end (pixel-edge coordinates), as a polygon."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy * half_width, ux * half_width
    ax, ay = x0 + ux * start_cut, y0 + uy * start_cut
    bx, by = x1 - ux * end_cut, y1 - uy * end_cut
    return polygon([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)])


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.rows = [[background] * width for _ in range(height)]
        self.clip = None  # a Mask that limits painting, or None

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and (self.clip is None or (x, y) in self.clip.pixels)

    def paint(self, mask, colour):
        for x, y in mask.pixels:
            if self.inside(x, y):
                self.rows[y][x] = colour

    def shape(self, mask, fill, outline=K):
        """A filled shape with a one-pixel outline on its own rim."""
        self.paint(mask, fill)
        if outline is not None:
            self.paint(mask.edge(), outline)

    def dither(self, mask, first, second):
        """A 50% checkerboard of two colours: the era's way to show a colour between two."""
        for x, y in mask.pixels:
            if self.inside(x, y):
                self.rows[y][x] = first if (x + y) % 2 == 0 else second


def icon_canvas():
    return Canvas(32, 32, CLEAR)


# --- Shared pieces ---------------------------------------------------------------------------------------


def coin_flat(c, cx, cy, rx, ry, thickness=2):
    """A coin lying flat, seen from above at an angle: a yellow top over an olive edge."""
    top = ellipse(cx, cy, rx, ry)
    side = (top | top.shifted(0, thickness)) - top
    whole = top | side
    c.paint(whole, YE)
    c.paint(side, OL)
    c.paint(whole.edge(), K)
    c.paint(ellipse(cx, cy, rx * 0.55, ry * 0.55).edge(), OL)


def down_arrow(cx, top, bottom, shaft_half, head_half, head_height):
    """An arrow pointing down, cx between pixels when its width is even."""
    neck = bottom - head_height
    return polygon(
        [
            (cx - shaft_half, top),
            (cx + shaft_half, top),
            (cx + shaft_half, neck),
            (cx + head_half, neck),
            (cx, bottom),
            (cx - head_half, neck),
            (cx - shaft_half, neck),
        ]
    )


def flipped_vertically(mask, height):
    return Mask((x, height - 1 - y) for x, y in mask.pixels)


def money_box(c):
    """The box of the deposit and withdrawal icons: a teal chest with a slot in its top, under the coin."""
    front = rect(2, 21, 29, 30)
    top = polygon([(2, 22), (6, 17), (30, 17), (30, 22)]) - front
    c.shape(front | top, TE)
    c.paint(top - top.edge(), CY)
    c.paint(line(2, 21, 29, 21), K)
    c.paint(line(29, 17, 29, 30), K)
    c.paint(rect(4, 23, 27, 23), CY)
    c.paint(rect(4, 18, 17, 19), K)


# --- Icons -----------------------------------------------------------------------------------------------


def jar_of_coins_icon():
    c = icon_canvas()
    body = polygon([(7, 13), (25, 13), (28, 17), (28, 29), (26, 32), (6, 32), (4, 29), (4, 17)])
    c.shape(body, WH)
    glass = body - body.edge()
    c.dither(glass, WH, CY)
    # Coins seen face on, piled up against the glass, the back ones first.
    c.clip = glass
    for cx, cy in ((16, 19), (9.5, 22.5), (22.5, 22.5), (16, 26), (6, 29), (26, 29), (11.5, 30), (20.5, 30)):
        c.shape(ellipse(cx, cy, 4.2, 4.2), YE)
        c.paint(rect(int(cx) - 2, int(cy) - 2, int(cx) - 2, int(cy) - 2), WH)
    c.clip = None
    c.paint(rect(6, 17, 6, 19) | rect(7, 16, 7, 16), WH)
    c.shape(rect(6, 9, 25, 13), DR)
    c.paint(rect(7, 10, 24, 10), RE)
    for x in (9, 13, 17, 21):
        c.paint(rect(x, 11, x, 12), K)
    c.paint(rect(12, 9, 19, 9), K)
    coin = ellipse(16, 4, 4.2, 4.2)
    c.shape(coin, YE)
    c.paint(rect(14, 2, 14, 2), WH)
    return c


def moose_icon():
    c = icon_canvas()
    for side in (-1, 1):

        def mirrored(points):
            return [(15.5 + side * (x - 15.5), y) for x, y in points]

        # A broad antler palm with short tines along its outer edge.
        palm = polygon(mirrored([(12, 12), (10, 9), (6, 9), (2, 7), (0, 3), (1, 1), (3, 3), (4, 0),
                                 (6, 3), (7, 0), (9, 3), (10, 0), (12, 4), (13, 9), (14, 12)]))
        c.shape(palm, YE, K)
        c.paint(polygon(mirrored([(12, 12), (10, 9), (6, 9), (2, 7), (5, 7), (10, 7), (14, 12)])) -
                palm.edge(), OL)
        ear = polygon(mirrored([(11, 12), (4, 11), (2, 13), (6, 16), (11, 16)]))
        c.shape(ear, DR)
        c.paint(polygon(mirrored([(10, 13), (5, 12.5), (6, 14.5), (10, 15)])) - ear.edge(), K)
    head = polygon([(11, 10), (20, 10), (22, 15), (23, 20), (25, 24), (24, 29), (21, 31), (10, 31),
                    (7, 29), (6, 24), (8, 20), (9, 15)])
    c.shape(head, DR)
    c.paint(rect(10, 26, 12, 27) | rect(19, 26, 21, 27), K)
    c.paint(line(13, 29, 18, 29), K)
    for x in (10, 19):
        c.paint(rect(x, 16, x + 2, 18), WH)
        c.paint(rect(x + 1, 17, x + 2, 18), K)
    return c


def bank_icon():
    c = icon_canvas()
    roof = polygon([(1, 10), (16, 1), (31, 10)])
    c.shape(roof | rect(1, 10, 30, 12), LG)
    c.paint(line(3, 10, 28, 10), K)
    coin = ellipse(16, 7.5, 2.8, 2.8)
    c.shape(coin, YE, OL)
    c.paint(rect(2, 13, 29, 25), DK)
    for x in (3, 10, 18, 25):
        column = rect(x, 13, x + 3, 25)
        c.shape(column, WH)
        c.paint(rect(x + 2, 14, x + 2, 24), LG)
        c.shape(rect(x - 1, 13, x + 4, 14), LG)
    c.shape(rect(1, 26, 30, 28), LG)
    c.shape(rect(0, 28, 31, 31), DK)
    c.paint(line(1, 29, 30, 29), LG)
    return c


def deposit_icon():
    c = icon_canvas()
    money_box(c)
    coin = ellipse(10.5, 12, 6, 6) - rect(0, 18, 31, 31)
    c.shape(coin, YE)
    c.paint(ellipse(10.5, 12, 3, 3).edge(), OL)
    c.paint(rect(8, 8, 8, 8), WH)
    c.shape(down_arrow(24, 0, 16, 2, 6, 6), GR, DG)
    return c


def withdraw_icon():
    c = icon_canvas()
    money_box(c)
    coin = ellipse(10.5, 7, 6, 6)
    c.shape(coin, YE)
    c.paint(ellipse(10.5, 7, 3, 3).edge(), OL)
    c.paint(rect(8, 3, 8, 3), WH)
    c.paint(rect(7, 15, 7, 16) | rect(10, 15, 10, 16) | rect(13, 15, 13, 16), DK)
    c.shape(flipped_vertically(down_arrow(24, 0, 17, 2, 6, 6), 17), RE, DR)
    return c


def pencil_icon():
    c = icon_canvas()
    tip, end = (2, 30), (29, 3)
    length = math.hypot(end[0] - tip[0], end[1] - tip[1])
    body = band(tip, end, 4, start_cut=8, end_cut=7)
    ferrule = band(tip, end, 4, start_cut=length - 7, end_cut=4)
    eraser = band(tip, end, 4, start_cut=length - 4)
    ux, uy = (end[0] - tip[0]) / length, (end[1] - tip[1]) / length
    nx, ny = -uy * 4, ux * 4
    wx, wy = tip[0] + ux * 8, tip[1] + uy * 8
    wood = polygon([tip, (wx + nx, wy + ny), (wx - nx, wy - ny)])
    c.shape(wood, WH)
    c.shape(body, YE)
    c.paint(band((tip[0] + nx * 0.4, tip[1] + ny * 0.4), (end[0] + nx * 0.4, end[1] + ny * 0.4), 0.8,
                 start_cut=9, end_cut=8), OL)
    c.shape(ferrule, LG)
    c.shape(eraser, MA)
    lead = polygon([tip, (tip[0] + ux * 3.5 + nx * 0.45, tip[1] + uy * 3.5 + ny * 0.45),
                    (tip[0] + ux * 3.5 - nx * 0.45, tip[1] + uy * 3.5 - ny * 0.45)])
    c.paint(lead, K)
    return c


def bin_icon():
    c = icon_canvas()
    body = polygon([(6, 9), (26, 9), (24, 31), (8, 31)])
    c.shape(body, LG)
    for x in (11, 16, 21):
        c.paint(line(x, 12, x - (x - 16) // 5, 28), DK)
    c.paint(rect(8, 11, 8, 28), WH)
    lid = rect(3, 5, 28, 8)
    c.shape(lid, LG)
    c.paint(rect(4, 6, 27, 6), WH)
    handle = rect(12, 1, 19, 5) - rect(14, 3, 17, 5)
    c.shape(handle, DK)
    return c


def target_icon():
    c = icon_canvas()
    for r, colour in ((15, RE), (12, WH), (9, RE), (6, WH), (3, RE)):
        c.shape(ellipse(16, 16, r, r), colour, K if r == 15 else None)
    # An arrow in the bullseye: shaft from the upper right, green feathers.
    c.paint(band((16, 16), (28.5, 3.5), 0.75), K)
    feathers = polygon([(25, 4), (27, 0), (28, 3), (32, 5), (28, 7)])
    c.shape(feathers, GR, DG)
    return c


def bar_chart_icon():
    c = icon_canvas()
    c.shape(rect(1, 1, 30, 30), WH)
    for x0, top, colour in ((5, 20, BL), (11, 14, GR), (17, 17, YE), (23, 6, RE)):
        c.shape(rect(x0, top, x0 + 4, 27), colour)
    c.paint(rect(3, 3, 3, 28), K)
    c.paint(rect(3, 27, 28, 28), K)
    return c


DIGITS = {  # 3 x 5 figures for the calculator's display
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "5": ["###", "#..", "###", "..#", "###"],
}


def figures(text, x, y):
    pixels = []
    for i, ch in enumerate(text):
        for dy, row in enumerate(DIGITS[ch]):
            pixels += [(x + i * 4 + dx, y + dy) for dx, mark in enumerate(row) if mark == "#"]
    return Mask(pixels)


def calculator_icon():
    c = icon_canvas()
    c.shape(rect(4, 0, 27, 31), DK)
    c.paint(rect(5, 1, 26, 1) | rect(5, 1, 5, 30), LG)
    c.shape(rect(7, 3, 24, 11), GR)
    c.paint(figures("125", 11, 5), K)
    for row, y in enumerate((14, 18, 22, 26)):
        for col, x in enumerate((7, 12, 17, 22)):
            colour = RE if (row, col) == (0, 0) else (YE if col == 3 else WH)
            c.paint(rect(x, y, x + 3, y + 2), colour)
            c.paint(rect(x + 1, y + 3, x + 4, y + 3) | rect(x + 4, y + 1, x + 4, y + 3), K)
    return c


def calendar_icon():
    c = icon_canvas()
    c.shape(rect(1, 4, 30, 30), WH)
    c.shape(rect(1, 4, 30, 11), RE)
    c.paint(rect(2, 10, 29, 10), DR)
    for x in (7, 22):
        c.shape(rect(x, 1, x + 2, 7), LG)
        c.paint(rect(x + 1, 7, x + 1, 7), DK)
    for row, y in enumerate((14, 18, 22, 26)):
        for col in range(7):
            x = 3 + col * 4
            if (row, col) in ((0, 0), (0, 1)):
                continue
            c.paint(rect(x, y, x + 1, y + 1), DK)
    c.shape(rect(17, 20, 22, 25), RE, RE)
    c.paint(rect(19, 22, 20, 23), WH)
    return c


def diskette_icon():
    c = icon_canvas()
    body = polygon([(2, 2), (27, 2), (30, 5), (30, 30), (2, 30)])
    c.shape(body, NV)
    c.paint(rect(3, 3, 26, 3) | rect(3, 3, 3, 28), BL)
    shutter = rect(9, 2, 23, 12)
    c.shape(shutter, LG)
    c.paint(rect(18, 4, 21, 10), NV)
    c.paint(rect(10, 3, 10, 11), WH)
    label = rect(6, 16, 26, 30)
    c.shape(label, WH)
    for y in (19, 22, 25):
        c.paint(rect(8, y, 24, y), BL)
    return c


def arrow_icon():
    c = icon_canvas()
    arrow = polygon([(1, 11), (16, 11), (16, 3), (30, 16), (16, 29), (16, 21), (1, 21)])
    c.shape(arrow, GR, K)
    shadow = polygon([(2, 20), (16, 20), (16, 28), (29, 16), (30, 16), (16, 29), (16, 21), (1, 21)])
    c.paint(shadow - arrow.edge(), DG)
    c.paint(rect(2, 12, 16, 12) | line(17, 5, 27, 15), WH)
    return c


def hard_disk_icon():
    c = icon_canvas()
    top = polygon([(1, 14), (7, 8), (31, 8), (25, 14)])
    side = polygon([(25, 14), (31, 8), (31, 22), (25, 28)])
    front = rect(1, 14, 25, 27)
    c.shape(top, WH)
    c.shape(side, DK)
    c.shape(front, LG)
    c.paint(rect(2, 15, 24, 15), WH)
    c.paint(rect(4, 19, 16, 20), K)
    c.paint(rect(4, 21, 16, 21), WH)
    c.shape(rect(20, 19, 22, 21), GR, DG)
    return c


# --- Bitmaps ---------------------------------------------------------------------------------------------


def key_bitmap():
    c = Canvas(64, 24, LG)
    bow = ellipse(11.5, 12, 10.2, 10.2)
    hole = ellipse(8.5, 12, 3.8, 3.8)
    shaft = rect(20, 9, 61, 14)
    bit = rect(44, 14, 48, 20) | rect(52, 14, 55, 18) | rect(58, 14, 61, 21)
    whole = (bow | shaft | bit) - hole
    c.paint(whole, YE)
    c.paint((bow - ellipse(11, 11.5, 9.5, 9.5)) - hole, OL)
    c.paint(rect(20, 13, 61, 14) | rect(44, 19, 48, 20) | rect(52, 17, 55, 18) | rect(58, 20, 61, 21), OL)
    c.paint(whole.edge() | hole.grown().edge() & whole, K)
    c.paint(rect(22, 10, 56, 10), WH)
    c.paint(ellipse(14, 7, 2.5, 1.5), WH)
    return c


def main_picture():
    c = Canvas(256, 256, LG)
    # Shadow on the table, then the jar's pale glass.
    c.dither(ellipse(128, 238, 104, 11), DK, LG)
    body = polygon([(66, 66), (190, 66), (212, 92), (218, 124), (218, 214), (208, 234), (188, 242),
                    (68, 242), (48, 234), (38, 214), (38, 124), (44, 92)])
    glass = body - body.edge()
    c.paint(body, WH)
    c.dither(glass, WH, CY)
    # A heap of coins inside, drawn from the back to the front; its top is a low mound.
    rng = random.Random(7)
    c.clip = glass
    for y in range(124, 248, 8):
        x = 28 + rng.randrange(10)
        while x < 230:
            surface = 152 - 24 * math.sin(math.pi * min(max((x - 38) / 180, 0), 1))
            if y >= surface:
                coin_flat(c, x + 0.5, y + rng.randrange(3), 12, 5.5, 3)
            x += 16 + rng.randrange(7)
    c.clip = None
    # Glass highlights and outline.
    c.paint(polygon([(52, 104), (58, 98), (60, 200), (54, 206)]) & glass, WH)
    c.paint(polygon([(200, 112), (204, 108), (204, 150), (200, 154)]) & glass, WH)
    c.paint(body.edge() | body.edge().shifted(1, 0) & body, K)
    # The lid, a cap with ridges and a slot in its top, and a coin dropping into the slot.
    cap_front = rect(56, 44, 200, 68)
    cap_top = ellipse(128, 44, 72, 10)
    c.shape(cap_front | (cap_top & rect(0, 44, 255, 255)), DR)
    for x in range(64, 200, 8):
        c.paint(rect(x, 50, x + 1, 64), RE)
    c.paint(rect(57, 66, 199, 67), K)
    c.shape(cap_top, RE)
    slot = ellipse(128, 44, 30, 3.5)
    c.paint(slot, K)
    drop = ellipse(128, 22, 17, 17) - rect(0, 43, 255, 255)
    c.shape(drop, YE)
    c.paint(ellipse(128, 22, 10, 10).edge() & drop, OL)
    c.paint(rect(117, 12, 120, 14), WH)
    for x0, y0 in ((94, 8), (92, 20), (156, 8), (158, 20)):
        c.paint(rect(x0, y0, x0 + 6, y0 + 1), DK)
    # Two coins lying beside the jar.
    coin_flat(c, 232, 232, 15, 7, 4)
    coin_flat(c, 22, 236, 14, 6, 4)
    coin_flat(c, 24, 229, 14, 6, 4)
    return c


PICTURES = {
    "MAIN_PICTURE": (main_picture, (256, 256)),
    "KEY": (key_bitmap, (64, 24)),
    "_TJRICON": (jar_of_coins_icon, (32, 32)),
    "MOOSE1": (moose_icon, (32, 32)),
    "C_BANK": (bank_icon, (32, 32)),
    "C_DEPOSIT": (deposit_icon, (32, 32)),
    "C_WITHDRAW": (withdraw_icon, (32, 32)),
    "C_EDIT": (pencil_icon, (32, 32)),
    "C_DELETE": (bin_icon, (32, 32)),
    "C_GOALS": (target_icon, (32, 32)),
    "C_GRAPH": (bar_chart_icon, (32, 32)),
    "C_CALCULATOR": (calculator_icon, (32, 32)),
    "C_CALENDAR": (calendar_icon, (32, 32)),
    "DISKETTE": (diskette_icon, (32, 32)),
    "ARROW": (arrow_icon, (32, 32)),
    "HARD_DISK": (hard_disk_icon, (32, 32)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "pictures")
    os.makedirs(out, exist_ok=True)
    for name, (draw, (width, height)) in PICTURES.items():
        canvas = draw()
        assert (canvas.width, canvas.height) == (width, height), name
        transparent = any(CLEAR in row for row in canvas.rows)
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(encode_png(width, height, canvas.rows, transparent))


if __name__ == "__main__":
    main()
