#!/usr/bin/env python3
"""Draws the idle world's card thumbnails: one flat icon per structure level, as PNG files.

The icons follow the models the game builds in code (a house that grows with its level, a grove that gains
a tree, a lighthouse): drawn here from rectangles, triangles and circles, so they need nothing but the
standard library. Run from the repository root; it rewrites data/addressables/thumbnails/*.png.
"""

import os
import struct
import zlib

SIZE = 96
OUT = os.path.join("data", "addressables", "thumbnails")

BODY = (236, 140, 90)
ROOF = (158, 61, 51)
STONE = (209, 204, 194)
WOOD = (128, 87, 51)
LEAVES = (51, 140, 71)
LAMP = (255, 217, 77)
GROUND = (120, 184, 92)


class Canvas:
    def __init__(self):
        self.pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def put(self, x, y, color):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = color + (255,)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.put(x, y, color)

    def triangle(self, apex_x, apex_y, base_y, half_width, color):
        # An upright triangle: apex on top, base below.
        height = base_y - apex_y
        for y in range(int(apex_y), int(base_y)):
            w = half_width * (y - apex_y) / height
            for x in range(int(apex_x - w), int(apex_x + w) + 1):
                self.put(x, y, color)

    def circle(self, cx, cy, r, color):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, color)

    def png(self):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(
            b"IEND", b"")


def ground(c):
    c.rect(6, 82, 90, 90, GROUND)


def building(level):
    c = Canvas()
    ground(c)
    w = 26 + 4 * level
    h = 18 + 9 * level
    left = 48 - w / 2
    c.rect(left, 82 - h, left + w, 82, BODY)
    c.triangle(48, 82 - h - 18, 82 - h, w / 2 + 6, ROOF)
    c.rect(44, 70, 52, 82, WOOD)
    if level >= 3:
        c.rect(left + w - 4, 82 - h * 1.2, left + w + 6, 82, STONE)
    if level >= 5:
        c.circle(left + w + 1, 82 - h * 1.2, 7, STONE)
    return c


def grove(level):
    c = Canvas()
    ground(c)
    trees = level + 1
    for t in range(trees):
        x = 48 + (t - (trees - 1) / 2) * 24
        c.rect(x - 3, 64, x + 3, 82, WOOD)
        c.triangle(x, 24, 68, 14, LEAVES)
    return c


def lighthouse(level):
    c = Canvas()
    ground(c)
    h = 30 + 12 * level
    c.rect(38, 82 - h, 58, 82, STONE)
    c.circle(48, 82 - h - 6, 8, LAMP)
    c.triangle(48, 82 - h - 26, 82 - h - 10, 14, ROOF)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    icons = {f"IdleBuildingThumbnail{n}": building(n) for n in range(1, 6)}
    icons.update({f"IdleDecorationThumbnail{n}": grove(n) for n in range(1, 3)})
    icons["IdleIslandUpgradeThumbnail1"] = lighthouse(1)
    for name, canvas in icons.items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(canvas.png())


if __name__ == "__main__":
    main()
