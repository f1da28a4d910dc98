#!/usr/bin/env python3
"""Draws the picture strips of the "Lorvo Dark" skin: flat coloured glyphs on
dark tiles, 16 pixels square, in a normal, a highlighted and a disabled
variant, and the four state pictures. Without large strips the skin's button
bar keeps its small buttons. The strips are 24-bit bitmaps
on magenta, the transparent colour of skin strips. Picture n stands for the
actions listed under n in data/Skins/Pictures.txt, so the glyph table below
has one row per picture number, in that order. Run once when the pictures
change; the results are kept in data/Skins/Lorvo Dark/."""
import struct
import sys
from pathlib import Path

SCALE = 4  # samples per pixel side, for smooth glyph edges
MAGENTA = (255, 0, 255)

TILE = (43, 45, 56)
TILE_HOT = (72, 76, 96)
GREY = (120, 122, 130)

ORANGE = (255, 159, 28)
TEAL = (46, 196, 182)
GREEN = (120, 200, 80)
VIOLET = (170, 130, 255)
YELLOW = (250, 215, 70)
RED = (240, 84, 79)
BLUE = (90, 160, 255)

# 5 x 7 letters, "#" for ink.
FONT = {
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.####', '#....', '#....', '#....', '#....', '#....', '.####'],
    'D': ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'G': ['.####', '#....', '#....', '#.###', '#...#', '#...#', '.###.'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '#####'],
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'U': ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'V': ['#...#', '#...#', '#...#', '#...#', '.#.#.', '.#.#.', '..#..'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '##.##', '#...#'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
    'Z': ['#####', '....#', '...#.', '..#..', '.#...', '#....', '#####'],
    '1': ['..#..', '.##..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    '?': ['.###.', '#...#', '....#', '...#.', '..#..', '.....', '..#..'],
    '!': ['..#..', '..#..', '..#..', '..#..', '..#..', '.....', '..#..'],
}


def letter(ch):
    rows = FONT[ch]

    def inside(x, y):
        col, row = int(x - 5 + 100) - 100, int(y - 4 + 100) - 100
        return 0 <= col < 5 and 0 <= row < 7 and rows[row][col] == '#'
    return inside


def triangle(a, b, c):
    def inside(x, y):
        def side(p, q):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
        s1, s2, s3 = side(a, b), side(b, c), side(c, a)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def rect(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


PLAY = triangle((5, 4), (12.5, 8), (5, 12))
PAUSE = union(rect(4.5, 4, 7, 12), rect(9, 4, 11.5, 12))
STOP = rect(4.5, 4.5, 11.5, 11.5)
PREVIOUS = union(rect(4, 4, 5.5, 12), triangle((12, 4), (5.5, 8), (12, 12)))
NEXT = union(triangle((4, 4), (10.5, 8), (4, 12)), rect(10.5, 4, 12, 12))
BACKWARD = union(triangle((8, 4), (3, 8), (8, 12)), triangle((13, 4), (8, 8), (13, 12)))
FORWARD = union(triangle((3, 4), (8, 8), (3, 12)), triangle((8, 4), (13, 8), (8, 12)))
LEFT = union(triangle((3.5, 8), (8, 3.5), (8, 12.5)), rect(7.5, 6.5, 12.5, 9.5))
RIGHT = union(triangle((12.5, 8), (8, 3.5), (8, 12.5)), rect(3.5, 6.5, 8.5, 9.5))
UP = union(triangle((8, 3.5), (3.5, 8), (12.5, 8)), rect(6.5, 7.5, 9.5, 12.5))
PLUS = union(rect(4, 6.75, 12, 9.25), rect(6.75, 4, 9.25, 12))
MINUS = rect(4, 6.75, 12, 9.25)
CROSS = union(*(disc(4.5 + t, 4.5 + t, 1.3) for t in [i * 0.5 for i in range(15)]),
              *(disc(11.5 - t, 4.5 + t, 1.3) for t in [i * 0.5 for i in range(15)]))
FRAME = minus(rect(3.5, 4, 12.5, 12), rect(5.5, 6, 10.5, 10))
LINES = union(rect(4, 4, 12, 5.5), rect(4, 7.25, 12, 8.75), rect(4, 10.5, 12, 12))
BAR = rect(4, 10.5, 12, 12.5)
RING = minus(disc(8, 8, 4.5), disc(8, 8, 2.5))
DOT = disc(8, 8, 4)

# One row per picture number, in strip order: the glyph and its colour.
GLYPHS = [
    (PLAY, GREEN),            # 0 play
    (PAUSE, ORANGE),          # 1 pause
    (STOP, RED),              # 2 stop
    (PREVIOUS, ORANGE),       # 3 previous
    (NEXT, ORANGE),           # 4 next
    (BACKWARD, TEAL),         # 5 seek backward
    (FORWARD, TEAL),          # 6 seek forward
    (LEFT, BLUE),             # 7 history back
    (RIGHT, BLUE),            # 8 history forward
    (letter('X'), VIOLET),    # 9 shuffle
    (letter('R'), VIOLET),    # 10 repeat
    (letter('O'), GREEN),     # 11 open file
    (letter('F'), GREEN),     # 12 open folder
    (letter('L'), GREEN),     # 13 address
    (UP, BLUE),               # 14 parent folder
    (letter('H'), BLUE),      # 15 history
    (letter('S'), GREEN),     # 16 save list
    (letter('A'), GREEN),     # 17 save list as
    (letter('C'), YELLOW),    # 18 save image
    (letter('P'), YELLOW),    # 19 print
    (RING, TEAL),             # 20 update
    (CROSS, RED),             # 21 clear
    (letter('Q'), RED),       # 22 exit
    (letter('D'), RED),       # 23 shutdown
    (letter('G'), RED),       # 24 log off
    (letter('M'), ORANGE),    # 25 mute
    (PLUS, ORANGE),           # 26 volume up
    (MINUS, ORANGE),          # 27 volume down
    (PLUS, VIOLET),           # 28 zoom in
    (MINUS, VIOLET),          # 29 zoom out
    (letter('1'), VIOLET),    # 30 original size
    (letter('W'), VIOLET),    # 31 fit
    (FRAME, BLUE),            # 32 full screen
    (letter('N'), BLUE),      # 33 restore
    (BAR, BLUE),              # 34 minimise
    (FRAME, TEAL),            # 35 maximise
    (letter('K'), VIOLET),    # 36 aspect
    (DOT, YELLOW),            # 37 colour
    (letter('T'), TEAL),      # 38 streams
    (letter('I'), TEAL),      # 39 properties
    (LINES, TEAL),            # 40 list
    (letter('O'), YELLOW),    # 41 options
    (letter('V'), YELLOW),    # 42 favorites
    (letter('B'), YELLOW),    # 43 bookmark
    (letter('Z'), TEAL),      # 44 search
    (letter('C'), GREEN),     # 45 copy
    (letter('X'), GREEN),     # 46 cut
    (letter('P'), GREEN),     # 47 paste
    (letter('D'), ORANGE),    # 48 delete
    (letter('A'), TEAL),      # 49 sort ascending
    (letter('Z'), VIOLET),    # 50 sort descending
    (letter('T'), ORANGE),    # 51 tools
    (letter('?'), BLUE),      # 52 help
    (letter('!'), BLUE),      # 53 about
    (LINES, ORANGE),          # 54 menu
    (letter('E'), ORANGE),    # 55 completion
    (letter('A'), YELLOW),    # 56 select all
    (letter('E'), RED),       # 57 clear marks
    (letter('R'), ORANGE),    # 58 rate
    (letter('?'), GREY),      # 59 any other action
]

STATES = [(letter('L'), GREY), (PLAY, GREEN), (PAUSE, ORANGE), (STOP, RED)]


def tile(x, y):
    # A rounded square; hard-edged, so no pink fringe meets the magenta.
    cx, cy = min(max(x, 4), 12), min(max(y, 4), 12)
    return (x - cx) ** 2 + (y - cy) ** 2 <= 9.5 and 1 <= x <= 15 and 1 <= y <= 15


def draw(glyph, colour, background, side):
    """The picture's rows, top first, as (r, g, b) on the 16-unit grid scaled to `side`."""
    unit = 16 / side
    rows = []
    for py in range(side):
        row = []
        for px in range(side):
            if not tile((px + 0.5) * unit, (py + 0.5) * unit):
                row.append(MAGENTA)
                continue
            ink = 0
            for sy in range(SCALE):
                for sx in range(SCALE):
                    ink += glyph((px + (sx + 0.5) / SCALE) * unit, (py + (sy + 0.5) / SCALE) * unit)
            a = ink / (SCALE * SCALE)
            row.append(tuple(int(round(b + (c - b) * a)) for b, c in zip(background, colour)))
        rows.append(row)
    return rows


def bmp(path, pictures, side):
    width = side * len(pictures)
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in reversed(range(side)):
        line = bytearray()
        for picture in pictures:
            for r, g, b in picture[y]:
                line += bytes((b, g, r))
        data += line + bytes(stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, side, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    Path(path).write_bytes(header + info + data)


def strip(glyphs, side, variant):
    pictures = []
    for glyph, colour in glyphs:
        if variant == 'hot':
            pictures.append(draw(glyph, tuple(min(255, c + 40) for c in colour), TILE_HOT, side))
        elif variant == 'disabled':
            pictures.append(draw(glyph, GREY, TILE, side))
        else:
            pictures.append(draw(glyph, colour, TILE, side))
    return pictures


if __name__ == '__main__':
    folder = Path(sys.argv[1] if len(sys.argv) > 1
                  else Path(__file__).resolve().parent.parent / 'data/Skins/Lorvo Dark')
    folder.mkdir(parents=True, exist_ok=True)
    for name, variant in (('Action', 'normal'), ('ActionHot', 'hot'), ('ActionDisable', 'disabled')):
        bmp(folder / f'{name}.bmp', strip(GLYPHS, 16, variant), 16)
    bmp(folder / 'NotifyIcon.bmp', strip(STATES, 16, 'normal'), 16)
