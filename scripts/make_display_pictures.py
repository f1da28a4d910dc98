#!/usr/bin/env python3
"""Draws the Default skin's display pictures (the idle picture and the audio
picture) as PNG files. Run once when the pictures change; the results are kept
in data/Skins/Default/."""
import math
import struct
import sys
import zlib
from pathlib import Path

SCALE = 4  # samples per pixel side, for smooth edges


def png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SCALE):
                for sx in range(SCALE):
                    r, g, b, a = pixel((x + (sx + 0.5) / SCALE), (y + (sy + 0.5) / SCALE))
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SCALE * SCALE
            alpha = acc[3] / n
            colour = [int(round(c / acc[3])) if acc[3] else 0 for c in acc[:3]]
            rows += bytes(colour + [int(round(alpha * 255))])

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

    Path(path).write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
                           + chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def inside_round_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and left <= x <= right and top <= y <= bottom


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


BLUE = (42, 77, 127)
WHITE = (255, 255, 255)
NONE = (0, 0, 0, 0.0)


def idle(x, y):
    # The program's sign, faint so the display stays calm.
    if inside_triangle(x, y, (52, 40), (92, 64), (52, 88)):
        return WHITE + (0.55,)
    if inside_round_rect(x, y, 8, 16, 120, 112, 16):
        return BLUE + (0.55,)
    return NONE


def audio(x, y):
    # A quaver in a disc.
    head = ((x - 108) / 26) ** 2 + ((y - 170) / 19) ** 2 <= 1
    stem = 126 <= x <= 136 and 64 <= y <= 168
    flag = 136 <= x <= 176 and 64 <= y <= 64 + 28 * (1 - (x - 136) / 40) + 10 * math.sin((x - 136) / 40 * math.pi)
    if head or stem or flag:
        return WHITE + (1.0,)
    if (x - 128) ** 2 + (y - 128) ** 2 <= 120 ** 2:
        return BLUE + (1.0,)
    return NONE


if __name__ == '__main__':
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / 'data/Skins/Default')
    folder.mkdir(parents=True, exist_ok=True)
    png(folder / 'Display.png', 128, 128, idle)
    png(folder / 'DisplayAudio.png', 256, 256, audio)
