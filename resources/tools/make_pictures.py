#!/usr/bin/env python3
"""Draws the pictures compiled into both programs and writes them as XPM.

Run from anywhere: python3 resources/tools/make_pictures.py
The generated files go to resources/xpm/ and are committed; the build only
includes them. Standard library only.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "xpm")

NONE = None  # transparent in the XPM mask

# One palette for every picture, so the set looks alike.
OUTLINE = (40, 44, 52)
CHIP_BODY = (58, 62, 72)
CHIP_TOP = (84, 90, 104)
PIN = (196, 200, 208)
PIN_DARK = (140, 146, 156)
WHITE = (255, 255, 255)
OFF_WHITE = (248, 248, 248)
GREEN = (38, 166, 66)
GREEN_DARK = (22, 112, 44)
RED = (214, 48, 40)
RED_DARK = (150, 26, 22)
BLUE = (44, 110, 200)
BLUE_DARK = (26, 70, 140)
YELLOW = (248, 200, 60)
YELLOW_DARK = (186, 138, 24)
ORANGE = (236, 128, 32)
PURPLE = (132, 78, 186)
TEAL = (24, 150, 150)
GREY = (160, 164, 172)
MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)
NEAR_BLACK = (32, 32, 32)


class Canvas:
    def __init__(self, w, h, background=NONE):
        self.w, self.h = w, h
        self.px = [[background] * w for _ in range(h)]

    def set(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill_rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.set(i, j, c)

    def rect(self, x, y, w, h, c):
        for i in range(x, x + w):
            self.set(i, y, c)
            self.set(i, y + h - 1, c)
        for j in range(y, y + h):
            self.set(x, j, c)
            self.set(x + w - 1, j, c)

    def box(self, x, y, w, h, fill, outline=OUTLINE):
        self.fill_rect(x, y, w, h, fill)
        self.rect(x, y, w, h, outline)

    def disc(self, cx, cy, r, c, outline=None):
        for j in range(self.h):
            for i in range(self.w):
                d = math.hypot(i + 0.5 - cx, j + 0.5 - cy)
                if d <= r:
                    self.set(i, j, outline if outline and d > r - 1.0 else c)

    def polygon(self, points, c):
        ys = [p[1] for p in points]
        for j in range(int(min(ys)), int(math.ceil(max(ys))) + 1):
            yc = j + 0.5
            xs = []
            n = len(points)
            for k in range(n):
                (x1, y1), (x2, y2) = points[k], points[(k + 1) % n]
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for i in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.set(i, j, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for s in range(steps + 1):
            t = s / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            off = (width - 1) / 2.0
            for dj in range(width):
                for di in range(width):
                    self.set(round(x - off + di), round(y - off + dj), c)

    def glyph(self, x, y, rows, c, scale=1):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == "#":
                    self.fill_rect(x + i * scale, y + j * scale, scale, scale, c)


# Small bitmap letters for the pictures that carry one.
GLYPHS = {
    "F": ["###", "#..", "##.", "#..", "#.."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "i": ["#", ".", "#", "#", "#"],
    "?": ["###", "..#", ".##", "...", ".#."],
    "!": ["#", "#", "#", ".", "#"],
}


# --- Shapes shared by several pictures --------------------------------------

def chip(cv, x, y, w, h, pins=None):
    """A DIP package seen from above: pins on the left and right sides."""
    pin_len = max(2, w // 8)
    body_x, body_w = x + pin_len, w - 2 * pin_len
    if pins is None:
        pins = max(2, h // 5)
    pitch = h / pins
    pin_h = max(1, int(pitch / 2))
    for k in range(pins):
        py = int(y + pitch * k + (pitch - pin_h) / 2)
        cv.fill_rect(x, py, pin_len, pin_h, PIN)
        cv.fill_rect(body_x + body_w, py, pin_len, pin_h, PIN)
    cv.box(body_x, y, body_w, h, CHIP_BODY)
    if body_w > 6 and h > 6:
        cv.fill_rect(body_x + 1, y + 1, body_w - 2, 1, CHIP_TOP)
        notch = max(1, body_w // 6)
        cv.fill_rect(body_x + body_w // 2 - notch // 2, y + 1, notch, max(1, notch // 2 + 1), OUTLINE)


def arrow(cv, x, y, length, thickness, direction, fill, outline):
    """A block arrow from (x, y) pointing in direction (dx, dy) of unit steps."""
    dx, dy = direction
    head = thickness * 2
    shaft = length - head
    ux, uy = dx, dy
    px, py = -uy, ux  # perpendicular
    t = thickness / 2.0
    h = head / 2.0 + t / 2.0
    pts = [
        (x + px * t, y + py * t),
        (x + ux * shaft + px * t, y + uy * shaft + py * t),
        (x + ux * shaft + px * h, y + uy * shaft + py * h),
        (x + ux * length, y + uy * length),
        (x + ux * shaft - px * h, y + uy * shaft - py * h),
        (x + ux * shaft - px * t, y + uy * shaft - py * t),
        (x - px * t, y - py * t),
    ]
    cv.polygon(pts, outline)
    inner = []
    # Shrink the outline by one pixel towards the arrow's centre line.
    cx = x + ux * length * 0.5
    cy = y + uy * length * 0.5
    for (a, b) in pts:
        va, vb = a - cx, b - cy
        d = math.hypot(va, vb) or 1.0
        inner.append((a - va / d * 1.2, b - vb / d * 1.2))
    cv.polygon(inner, fill)


def folder(cv, x, y, w, h):
    tab_w = w // 3
    cv.box(x, y, tab_w + 2, max(3, h // 5), YELLOW_DARK)
    cv.box(x, y + h // 6, w, h - h // 6, YELLOW_DARK)
    cv.polygon([(x + w // 6, y + h // 3), (x + w, y + h // 3), (x + w - w // 6, y + h),
                (x, y + h)], OUTLINE)
    cv.polygon([(x + w // 6 + 1, y + h // 3 + 1), (x + w - 1, y + h // 3 + 1),
                (x + w - w // 6 - 0.5, y + h - 1), (x + 1, y + h - 1)], YELLOW)


def floppy(cv, x, y, s):
    cv.box(x, y, s, s, BLUE)
    shutter_w = s * 9 // 16
    cv.box(x + (s - shutter_w) // 2, y, shutter_w, s * 5 // 16, GREY)
    cv.fill_rect(x + (s - shutter_w) // 2 + shutter_w * 2 // 3, y + 1, max(1, s // 10),
                 s * 5 // 16 - 2, BLUE_DARK)
    label_w = s * 11 // 16
    cv.box(x + (s - label_w) // 2, y + s * 9 // 16, label_w, s * 7 // 16 - 1, OFF_WHITE)
    for k in range(1, 3):
        ly = y + s * 9 // 16 + k * (s * 7 // 16) // 3
        cv.fill_rect(x + (s - label_w) // 2 + 2, ly, label_w - 4, 1, GREY)


def round_sign(cv, s, fill, letter, scale, outline):
    r = s / 2.0 - 0.5
    cv.disc(s / 2.0, s / 2.0, r, fill, outline)
    rows = GLYPHS[letter]
    gw, gh = len(rows[0]) * scale, len(rows) * scale
    cv.glyph((s - gw) // 2, (s - gh) // 2, rows, WHITE, scale)


def red_cross(cv, x, y, s, width):
    cv.line(x, y, x + s, y + s, RED_DARK, width + 2)
    cv.line(x + s, y, x, y + s, RED_DARK, width + 2)
    cv.line(x, y, x + s, y + s, RED, width)
    cv.line(x + s, y, x, y + s, RED, width)


def circular_arrows(cv, s):
    """A ring open at the top right, its end carrying an arrow head."""
    c = s / 2.0
    r_out, r_in = s * 0.44, s * 0.26
    start, end = 60, 330  # degrees, clockwise from the right because y points down
    for j in range(s):
        for i in range(s):
            dx, dy = i + 0.5 - c, j + 0.5 - c
            d = math.hypot(dx, dy)
            ang = math.degrees(math.atan2(dy, dx)) % 360
            if r_in <= d <= r_out and start <= ang <= end:
                edge = d < r_in + 1 or d > r_out - 1 or ang < start + 4
                cv.set(i, j, GREEN_DARK if edge else GREEN)
    mid = (r_in + r_out) / 2.0
    a = math.radians(end)
    bx, by = c + math.cos(a) * mid, c + math.sin(a) * mid
    nx, ny = math.cos(a), math.sin(a)          # outward
    tx, ty = -math.sin(a), math.cos(a)         # along the ring, towards larger angles
    w = (r_out - r_in) * 1.15
    length = (r_out - r_in) * 1.3
    cv.polygon([(bx + nx * w, by + ny * w), (bx - nx * w, by - ny * w),
                (bx + tx * length, by + ty * length)], GREEN_DARK)
    cv.polygon([(bx + nx * (w - 1.5), by + ny * (w - 1.5)),
                (bx - nx * (w - 1.5), by - ny * (w - 1.5)),
                (bx + tx * (length - 1.8), by + ty * (length - 1.8))], GREEN)


def memory_block(cv, x, y, w, h, colour, letter):
    cv.box(x, y, w, h, colour)
    for k in range(2, w - 2, 3):
        cv.set(x + k, y, PIN_DARK)
        cv.set(x + k, y + h - 1, PIN_DARK)
    rows = GLYPHS[letter]
    cv.glyph(x + (w - 3) // 2, y + (h - 5) // 2, rows, WHITE)


# --- The pictures -------------------------------------------------------------

def idi_main():
    cv = Canvas(32, 32)
    chip(cv, 2, 3, 28, 26, pins=6)
    cv.disc(16, 16, 7, GREEN, GREEN_DARK)
    cv.polygon([(11, 16), (13, 14), (15, 16.5), (19.5, 11), (21.5, 13), (15, 20.5)], WHITE)
    return cv


def tool_open():
    cv = Canvas(32, 32)
    folder(cv, 1, 6, 30, 22)
    return cv


def tool_save():
    cv = Canvas(32, 32)
    floppy(cv, 3, 3, 26)
    return cv


def tool_read_all():
    cv = Canvas(47, 46)
    chip(cv, 2, 4, 30, 36, pins=7)
    arrow(cv, 24, 30, 22, 8, (1, 0), GREEN, GREEN_DARK)
    return cv


def tool_write_all():
    cv = Canvas(48, 48)
    chip(cv, 16, 5, 30, 38, pins=7)
    arrow(cv, 1, 24, 24, 8, (1, 0), RED, RED_DARK)
    return cv


def tool_chip_erase():
    cv = Canvas(32, 32)
    chip(cv, 1, 2, 26, 26, pins=6)
    red_cross(cv, 14, 14, 15, 3)
    return cv


def tool_chip_info():
    cv = Canvas(32, 32)
    round_sign(cv, 32, BLUE, "i", 4, BLUE_DARK)
    return cv


def tool_help():
    cv = Canvas(32, 32)
    round_sign(cv, 32, TEAL, "?", 4, OUTLINE)
    return cv


def tool_reload():
    cv = Canvas(32, 32)
    circular_arrows(cv, 32)
    return cv


def menu_open():
    cv = Canvas(16, 16)
    folder(cv, 0, 2, 16, 12)
    return cv


def menu_save():
    cv = Canvas(16, 16)
    floppy(cv, 1, 1, 14)
    return cv


def menu_exit():
    cv = Canvas(16, 16)
    cv.box(1, 1, 9, 14, (150, 100, 60))
    cv.fill_rect(7, 8, 1, 1, YELLOW)
    arrow(cv, 7, 8, 9, 4, (1, 0), RED, RED_DARK)
    return cv


def menu_reload():
    cv = Canvas(16, 16)
    circular_arrows(cv, 16)
    return cv


MEMORY_COLOURS = {"F": BLUE, "E": PURPLE, "C": ORANGE, "I": TEAL}


def menu_read(letter):
    cv = Canvas(16, 14)
    memory_block(cv, 0, 0, 11, 11, MEMORY_COLOURS[letter], letter)
    arrow(cv, 8, 10, 8, 3, (1, 0), GREEN, GREEN_DARK)
    return cv


def menu_write(letter):
    cv = Canvas(16, 16)
    memory_block(cv, 5, 0, 11, 11, MEMORY_COLOURS[letter], letter)
    arrow(cv, 0, 12, 9, 3, (1, 0), RED, RED_DARK)
    return cv


def menu_read_all():
    cv = Canvas(16, 16)
    chip(cv, 0, 1, 11, 13, pins=3)
    arrow(cv, 7, 11, 9, 3, (1, 0), GREEN, GREEN_DARK)
    return cv


def menu_write_all():
    cv = Canvas(16, 16)
    chip(cv, 5, 1, 11, 13, pins=3)
    arrow(cv, 0, 11, 9, 3, (1, 0), RED, RED_DARK)
    return cv


def menu_erase():
    cv = Canvas(16, 16)
    chip(cv, 0, 0, 12, 13, pins=3)
    red_cross(cv, 8, 8, 6, 2)
    return cv


def menu_help_index():
    cv = Canvas(16, 16)
    cv.box(2, 1, 12, 14, BLUE)
    cv.fill_rect(3, 2, 1, 12, BLUE_DARK)
    cv.glyph(7, 5, GLYPHS["?"], WHITE)
    return cv


def menu_help_installation():
    cv = Canvas(16, 16)
    # A USB plug on its cable.
    cv.line(8, 15, 8, 10, OUTLINE, 2)
    cv.box(4, 4, 9, 7, GREY)
    cv.box(5, 0, 7, 5, PIN)
    cv.fill_rect(7, 2, 1, 1, OUTLINE)
    cv.fill_rect(10, 2, 1, 1, OUTLINE)
    return cv


def menu_help_web():
    cv = Canvas(16, 16)
    cv.disc(8, 8, 7.5, BLUE, BLUE_DARK)
    cv.line(8, 1, 8, 15, (190, 220, 255))
    cv.line(1, 8, 15, 8, (190, 220, 255))
    for j in range(16):
        for i in range(16):
            d = math.hypot((i + 0.5 - 8) / 0.55, j + 0.5 - 8)
            if 6.6 <= d <= 7.4:
                cv.set(i, j, (190, 220, 255))
    cv.fill_rect(3, 4, 3, 3, GREEN)
    cv.fill_rect(10, 9, 3, 3, GREEN)
    return cv


def menu_help_about():
    cv = Canvas(16, 16)
    round_sign(cv, 16, BLUE, "i", 2, BLUE_DARK)
    return cv


# Log icons: the owners mask them with magenta, or black for the warning.
def idb_error():
    cv = Canvas(16, 16, MAGENTA)
    cv.disc(8, 8, 7.5, RED, RED_DARK)
    cv.line(5, 5, 10, 10, WHITE, 2)
    cv.line(10, 5, 5, 10, WHITE, 2)
    return cv


def idb_success():
    cv = Canvas(16, 16, MAGENTA)
    cv.disc(8, 8, 7.5, GREEN, GREEN_DARK)
    cv.line(4, 8, 6, 10, WHITE, 2)
    cv.line(6, 10, 11, 5, WHITE, 2)
    return cv


def idb_warning():
    cv = Canvas(16, 16, BLACK)
    cv.polygon([(8, 0.5), (15.8, 15), (0.2, 15)], YELLOW_DARK)
    cv.polygon([(8, 2.5), (14.2, 14), (1.8, 14)], YELLOW)
    cv.glyph(7, 5, GLYPHS["!"], NEAR_BLACK, 1)
    cv.fill_rect(8, 5, 1, 3, NEAR_BLACK)
    cv.fill_rect(8, 9, 1, 1, NEAR_BLACK)
    return cv


def idb_message():
    cv = Canvas(16, 16, MAGENTA)
    round_sign(cv, 16, BLUE, "i", 2, BLUE_DARK)
    return cv


# Report marks: white is made transparent by the dialog.
def idb_tick():
    cv = Canvas(16, 16, WHITE)
    cv.line(2, 8, 6, 12, GREEN_DARK, 3)
    cv.line(6, 12, 13, 3, GREEN_DARK, 3)
    cv.line(2, 8, 6, 12, GREEN, 1)
    cv.line(6, 12, 13, 3, GREEN, 1)
    return cv


def idb_cross():
    cv = Canvas(16, 16, WHITE)
    red_cross(cv, 3, 3, 10, 2)
    return cv


def idb_hand():
    """Pointing hand; the finger tip is at the top-left corner (hot spot 0, 0)."""
    cv = Canvas(32, 32)
    skin = (252, 226, 196)
    # index finger
    cv.box(0, 0, 5, 14, skin)
    # palm with the other fingers folded
    cv.box(0, 12, 15, 12, skin)
    for k in (5, 8, 11):
        cv.box(k, 9, 4, 5, skin)
        cv.fill_rect(k, 12, 1, 2, OUTLINE)
    cv.fill_rect(1, 12, 3, 1, skin)
    # thumb
    cv.box(2, 23, 11, 3, (80, 120, 200))
    return cv


PICTURES = [
    ("IDI_MAIN", idi_main),
    ("TOOL_OPEN", tool_open),
    ("TOOL_SAVE", tool_save),
    ("TOOL_READ_ALL", tool_read_all),
    ("TOOL_WRITE_ALL", tool_write_all),
    ("TOOL_CHIP_ERASE", tool_chip_erase),
    ("TOOL_CHIP_INFO", tool_chip_info),
    ("TOOL_HELP", tool_help),
    ("TOOL_RELOAD", tool_reload),
    ("MENU_FILE_OPEN", menu_open),
    ("MENU_FILE_SAVE", menu_save),
    ("MENU_FILE_EXIT", menu_exit),
    ("MENU_FILE_RELOAD", menu_reload),
    ("MENU_READ_FLASH", lambda: menu_read("F")),
    ("MENU_READ_EEPROM", lambda: menu_read("E")),
    ("MENU_READ_CONFIG", lambda: menu_read("C")),
    ("MENU_READ_ID", lambda: menu_read("I")),
    ("MENU_READ_ALL", menu_read_all),
    ("MENU_WRITE_FLASH", lambda: menu_write("F")),
    ("MENU_WRITE_EEPROM", lambda: menu_write("E")),
    ("MENU_WRITE_CONFIG", lambda: menu_write("C")),
    ("MENU_WRITE_ID", lambda: menu_write("I")),
    ("MENU_WRITE_ALL", menu_write_all),
    ("MENU_ERASE_CHIP", menu_erase),
    ("MENU_HELP_INDEX", menu_help_index),
    ("MENU_HELP_INSTALLATION", menu_help_installation),
    ("MENU_HELP_WEB", menu_help_web),
    ("MENU_HELP_ABOUT", menu_help_about),
    ("IDB_ERROR", idb_error),
    ("IDB_SUCCESS", idb_success),
    ("IDB_WARNING", idb_warning),
    ("IDB_MESSAGE", idb_message),
    ("IDB_TICK", idb_tick),
    ("IDB_CROSS", idb_cross),
    ("IDB_HAND", idb_hand),
]

KEY_CHARS = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*=@$%&"


def to_xpm(name, cv):
    colours = []
    for row in cv.px:
        for c in row:
            if c not in colours:
                colours.append(c)
    colours.sort(key=lambda c: (c is not None, c or ()))
    keys = {c: KEY_CHARS[k] for k, c in enumerate(colours)}
    ident = "xpm_" + name.lower()
    lines = ["/* XPM */", "static const char* const %s[] = {" % ident,
             '"%d %d %d 1",' % (cv.w, cv.h, len(colours))]
    for c in colours:
        value = "None" if c is None else "#%02X%02X%02X" % c
        lines.append('"%s c %s",' % (keys[c], value))
    rows = ['"%s"' % "".join(keys[c] for c in row) for row in cv.px]
    lines.append(",\n".join(rows))
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES:
        with open(os.path.join(OUT, name.lower() + ".xpm"), "w") as f:
            f.write(to_xpm(name, draw()))


if __name__ == "__main__":
    main()
