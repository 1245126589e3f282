#!/usr/bin/env python3
"""Draws the program icon (32x32 and 16x16, 16 colours), its greyed form for the
tray while paused, and the link hand cursor (32x32 monochrome, hot spot at the
index finger's tip) and writes them as .ico/.cur.

    make_resources.py OUTPUT_DIR
"""
import struct
import sys
from pathlib import Path

# The standard 16-colour palette, in the order Windows uses.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, NAVY, SILVER, GREY, BLUE, WHITE = 0, 2, 4, 7, 8, 12, 15
CLEAR = None

# '#' outline, '.' fill, ' ' transparent. The tip of the finger is at (6, 0).
HAND = [
    "      ##",
    "     #..#",
    "     #..#",
    "     #..#",
    "     #..#",
    "     #..###",
    "     #..#..###",
    "     #..#..#..##",
    " ##  #..#..#..#.#",
    " #.# #..........#",
    " #..##..........#",
    "  #..#..........#",
    "  #.............#",
    "   #............#",
    "   #...........#",
    "    #..........#",
    "    #.........#",
    "     #........#",
    "     #........#",
    "     ##########",
]
HOT_SPOT = (6, 0)


def draw_icon(size):
    """A settings window: title bar, a tab strip and a page of ticked boxes."""
    u = size // 16  # 2 for the large image, 1 for the small one
    px = [[CLEAR] * size for _ in range(size)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    def frame(x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            px[y0][x] = px[y1][x] = colour
        for y in range(y0, y1 + 1):
            px[y][x0] = px[y][x1] = colour

    last = size - 1
    fill(0, u, last, last - u, SILVER)
    frame(0, u, last, last - u, BLACK)
    fill(1, u + 1, last - 1, 3 * u, NAVY)
    fill(last - 2 * u, u + 1 + u // 2, last - 1 - u // 2, 3 * u - u // 2, SILVER)
    # Two tabs, the front one joined to its page.
    page_top = 5 * u + 1
    fill(2 * u, 4 * u, 6 * u, page_top, WHITE)
    frame(2 * u, 4 * u, 6 * u, page_top, GREY)
    fill(7 * u, 4 * u + 1, 11 * u, page_top, SILVER)
    frame(7 * u, 4 * u + 1, 11 * u, page_top, GREY)
    fill(u, page_top, last - u, last - 2 * u, WHITE)
    frame(u, page_top, last - u, last - 2 * u, GREY)
    fill(2 * u + 1, page_top, 6 * u - 1, page_top, WHITE)
    # Ticked boxes with their captions.
    box = 3 * u + 1
    ticks = (BLUE, GREEN) if u > 1 else (BLUE,)  # the small image has room for one
    for row, tick in enumerate(ticks):
        top = page_top + u + row * (box + u)
        frame(2 * u, top, 2 * u + box, top + box, BLACK)
        inner = box - 1
        for x0, y0, x1, y1 in ((0, inner // 2, inner // 3, inner - 1), (inner // 3, inner - 1, inner - 1, 0)):
            steps = max(abs(x1 - x0), abs(y1 - y0), 1)
            for i in range(steps + 1):
                x = x0 + round((x1 - x0) * i / steps)
                y = y0 + round((y1 - y0) * i / steps)
                px[top + 1 + y][2 * u + 1 + x] = tick
        fill(2 * u + box + 2, top + box // 2 - u // 2, last - 3 * u, top + box // 2 + (u - 1) // 2, GREY)
    return px


# The paused icon: the same drawing with every colour turned to a grey.
TO_GREY = {BLACK: GREY, GREEN: GREY, NAVY: GREY, BLUE: GREY, GREY: SILVER, SILVER: SILVER, WHITE: WHITE}


def greyed(pixels):
    return [[p if p is CLEAR else TO_GREY[p] for p in row] for row in pixels]


def bmp_header(width, height, bits, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, 0, 0, 0, colours, 0)


def rows_bottom_up(pixels):
    return list(reversed(pixels))


def pack_bits(values, bits):
    out = bytearray()
    acc, count = 0, 0
    for v in values:
        acc = (acc << bits) | v
        count += bits
        if count == 8:
            out.append(acc)
            acc, count = 0, 0
    if count:
        out.append(acc << (8 - count))
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def and_mask(pixels):
    return b"".join(pack_bits([1 if p is CLEAR else 0 for p in row], 1) for row in rows_bottom_up(pixels))


def icon_image(pixels):
    size = len(pixels)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor = b"".join(pack_bits([BLACK if p is CLEAR else p for p in row], 4) for row in rows_bottom_up(pixels))
    return bmp_header(size, size, 4, 16) + palette + xor + and_mask(pixels)


def write_icon(path, images):
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for pixels in images:
        size = len(pixels)
        blob = icon_image(pixels)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset + len(data))
        data += blob
    path.write_bytes(header + entries + data)


def hand_pixels():
    size = 32
    px = [[CLEAR] * size for _ in range(size)]
    for y, line in enumerate(HAND):
        for x, c in enumerate(line):
            if c == "#":
                px[y][x] = BLACK
            elif c == ".":
                px[y][x] = WHITE
    return px


def write_cursor(path, pixels):
    size = len(pixels)
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    xor = b"".join(pack_bits([1 if p == WHITE else 0 for p in row], 1) for row in rows_bottom_up(pixels))
    blob = bmp_header(size, size, 1, 2) + palette + xor + and_mask(pixels)
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, HOT_SPOT[0], HOT_SPOT[1], len(blob), 6 + 16)
    path.write_bytes(header + entry + blob)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    write_icon(out / "program.ico", [draw_icon(32), draw_icon(16)])
    write_icon(out / "program_paused.ico", [greyed(draw_icon(32)), greyed(draw_icon(16))])
    write_cursor(out / "link_hand.cur", hand_pixels())


if __name__ == "__main__":
    main()
