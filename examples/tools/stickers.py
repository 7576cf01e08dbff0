"""Draws the example container's sticker pictures: small RGBA PNGs of simple coloured shapes.

Only the standard library is used (zlib and struct write the PNG). Each shape is a test of
whether a point lies inside it; every pixel is sampled 4 x 4 times, so edges are smooth. The
output is the same bytes on every run.
"""

import math
import struct
import zlib

SIZE = 96  # sticker thumbnails are read at no more than 96 pixels
SAMPLES = 4


def _star(x, y):
    angle = math.atan2(y, x)
    radius = math.hypot(x, y)
    # Five points: the edge radius swings between the inner and the outer radius.
    wave = math.cos(5 * (angle + math.pi / 2)) * 0.5 + 0.5
    return radius <= 0.45 + 0.47 * wave ** 1.4


def _heart(x, y):
    y = -y * 1.15 + 0.1
    x *= 1.15
    return (x * x + y * y - 0.55) ** 3 - x * x * y ** 3 <= 0


def _flower(x, y):
    angle = math.atan2(y, x)
    radius = math.hypot(x, y)
    return radius <= 0.62 + 0.3 * math.cos(6 * angle)


def _sun(x, y):
    radius = math.hypot(x, y)
    if radius <= 0.5:
        return True
    angle = math.atan2(y, x)
    return radius <= 0.9 and math.cos(8 * angle) > 0.82


def _drop(x, y):
    if y > -0.15:
        return math.hypot(x, y - 0.25) <= 0.6
    # The tip: a cone from the circle up to the top point.
    return abs(x) <= 0.45 * (y + 0.95) / 0.8


def _ring(x, y):
    radius = math.hypot(x, y)
    return 0.5 <= radius <= 0.88 or radius <= 0.22


# (sticker UUID, name, shape, colour 0xRRGGBB), in the order the example's summary uses them.
STICKERS = [
    ("5C1E0001-7A2B-4C3D-9E4F-0A1B2C3D4E01", "star", _star, 0xF5B82E),
    ("5C1E0002-7A2B-4C3D-9E4F-0A1B2C3D4E02", "heart", _heart, 0xE8505B),
    ("5C1E0003-7A2B-4C3D-9E4F-0A1B2C3D4E03", "flower", _flower, 0xB36AE2),
    ("5C1E0004-7A2B-4C3D-9E4F-0A1B2C3D4E04", "sun", _sun, 0xF28C28),
    ("5C1E0005-7A2B-4C3D-9E4F-0A1B2C3D4E05", "drop", _drop, 0x3B8FD9),
    ("5C1E0006-7A2B-4C3D-9E4F-0A1B2C3D4E06", "ring", _ring, 0x3DAA6D),
]


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(shape, colour, size=SIZE):
    """The PNG bytes of `shape` filled with `colour` on a transparent square."""
    red, green, blue = (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF
    rows = bytearray()
    for py in range(size):
        rows.append(0)  # filter type: none
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    # Shape coordinates: -1 to 1 on both axes, y growing downwards.
                    x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / SAMPLES) / size) * 2 - 1
                    hits += shape(x / 0.92, y / 0.92)
            alpha = round(255 * hits / (SAMPLES * SAMPLES))
            rows += bytes((red, green, blue, alpha))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b""))


def write_all(folder):
    """Writes every sticker as `<UUID>.png` into `folder` (which must exist)."""
    for uuid, _name, shape, colour in STICKERS:
        with open(folder / f"{uuid}.png", "wb") as out:
            out.write(png(shape, colour))
