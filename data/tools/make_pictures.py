#!/usr/bin/env python3
"""Draws the pictures installed with the programs.

Run by developers only, when a picture changes (needs Pillow: the Debian
package python3-pil, and the DejaVu fonts):
    python3 data/tools/make_pictures.py

Writes, under data/:
  shared/Data/emulator.dll            splash, PNG 400x250 (the name is historical)
  shared/Data/usbiocustom.dll         main window banner, BMP 620x48
  shared/Data/commctrl.dll            About box logo, BMP 400x64
  shared/TolvanPIC.jpg                the programmer, JPEG
  shared/Hardware/TolvanPIC.jpg       the same bytes again
  shared/Images/Placements/ZIF_BLANK.bmp    the empty 40-pin ZIF socket
  ostrel/Images/Placements/<package>.bmp    where each PIC18F package sits
  lumtrak/Images/Placements/<package>.bmp   where each PIC16 package sits

Placement rule, the same in every picture: the chip sits top-aligned in the
40-pin socket, its pin 1 in socket pin 1 at the lever end; chips without a DIP
package sit on an adapter board seated the same way.
"""
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

PRODUCT = "Corvane Tolvan - PIC"
WEB_HOST = "www.corvanetolvan.example"  # common/Maker.h

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SUPERSAMPLE = 4

# Colours
NAVY = (14, 36, 66)
TEAL = (18, 98, 122)
ORANGE = (242, 140, 40)
WHITE = (255, 255, 255)
PCB_GREEN = (22, 96, 58)
PCB_EDGE = (12, 64, 38)
SOCKET_BLUE = (38, 78, 150)
SOCKET_EDGE = (20, 44, 92)
SLOT_DARK = (14, 24, 44)
CONTACT = (196, 170, 90)
LEVER_METAL = (190, 196, 204)
LEVER_EDGE = (96, 102, 112)
CHIP_BLACK = (34, 34, 38)
CHIP_EDGE = (10, 10, 12)
LEG_METAL = (176, 180, 188)
PIN1_RED = (220, 40, 40)
TEXT_DARK = (30, 40, 56)


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), round(size))


class Canvas:
    """A picture drawn SUPERSAMPLE times larger and shrunk at the end, so that
    edges come out smooth. Coordinates are given in final pixels."""

    def __init__(self, width, height, background):
        self.size = (width, height)
        self.image = Image.new("RGB", (width * SUPERSAMPLE, height * SUPERSAMPLE), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def _s(values):
        # A box [x0, y0, x1, y1] or a list of (x, y) points.
        if values and isinstance(values[0], tuple):
            return [(round(x * SUPERSAMPLE), round(y * SUPERSAMPLE)) for x, y in values]
        return [round(v * SUPERSAMPLE) for v in values]

    def rect(self, box, fill, outline=None, width=1, radius=0):
        self.draw.rounded_rectangle(self._s(box), radius=radius * SUPERSAMPLE, fill=fill,
                                    outline=outline, width=round(width * SUPERSAMPLE))

    def ellipse(self, box, fill, outline=None, width=1):
        self.draw.ellipse(self._s(box), fill=fill, outline=outline, width=round(width * SUPERSAMPLE))

    def pieslice(self, box, start, end, fill):
        self.draw.pieslice(self._s(box), start, end, fill=fill)

    def line(self, points, fill, width=1):
        self.draw.line(self._s(points), fill=fill, width=round(width * SUPERSAMPLE))

    def polygon(self, points, fill, outline=None):
        self.draw.polygon(self._s(points), fill=fill, outline=outline)

    def text(self, xy, text, size, fill, bold=False, anchor="la"):
        self.draw.text(self._s(xy), text, font=font(size * SUPERSAMPLE, bold), fill=fill, anchor=anchor)

    def text_width(self, text, size, bold=False):
        return self.draw.textlength(text, font=font(size * SUPERSAMPLE, bold)) / SUPERSAMPLE

    def vertical_gradient(self, box, top, bottom):
        x0, y0, x1, y1 = self._s(box)
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.draw.line([(x0, y), (x1 - 1, y)], fill=colour)

    def horizontal_gradient(self, box, left, right):
        x0, y0, x1, y1 = self._s(box)
        for x in range(x0, x1):
            t = (x - x0) / max(1, x1 - x0 - 1)
            colour = tuple(round(a + (b - a) * t) for a, b in zip(left, right))
            self.draw.line([(x, y0), (x, y1 - 1)], fill=colour)

    def paste_shadow(self, box, radius, blur, offset, strength):
        """Darkens the area under a box, softly, as a cast shadow."""
        shadow = Image.new("L", self.image.size, 0)
        x0, y0, x1, y1 = self._s([box[0] + offset, box[1] + offset, box[2] + offset, box[3] + offset])
        ImageDraw.Draw(shadow).rounded_rectangle([x0, y0, x1, y1], radius=radius * SUPERSAMPLE,
                                                 fill=strength)
        shadow = shadow.filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE))
        black = Image.new("RGB", self.image.size, (0, 0, 0))
        self.image.paste(black, (0, 0), shadow)

    def result(self):
        return self.image.resize(self.size, Image.LANCZOS)


# --- The 40-pin ZIF socket -------------------------------------------------

class ZifSocket:
    """A 40-pin ZIF socket seen from above in landscape, lever end at the
    left. Socket pin 1 is at the bottom left, pins 1-20 run along the bottom
    row to the right and pins 21-40 come back along the top row, so pin 40
    sits above pin 1."""

    COLUMNS = 20

    def __init__(self, x, y, scale=1.0):
        self.x, self.y, self.k = x, y, scale
        k = scale
        self.head_width = 44 * k
        self.pitch = 14 * k
        self.first_column = x + self.head_width + 16 * k
        self.width = self.head_width + 16 * k + (self.COLUMNS - 1) * self.pitch + 16 * k
        self.height = 92 * k
        self.top_row = y + 26 * k      # outer end of the top slots
        self.bottom_row = y + self.height - 10 * k
        self.slot_length = 12 * k

    def column_x(self, column):
        return self.first_column + column * self.pitch

    def pin_position(self, pin):
        """Centre of the outer end of a socket pin's slot."""
        if pin <= self.COLUMNS:
            return self.column_x(pin - 1), self.bottom_row
        return self.column_x(2 * self.COLUMNS - pin), self.top_row

    def draw(self, c, lever_closed=True):
        k, x, y = self.k, self.x, self.y
        right = x + self.width
        bottom = y + self.height
        # Body and the raised lever head.
        c.rect([x, y, right, bottom], SOCKET_BLUE, SOCKET_EDGE, 1.2 * k, radius=4 * k)
        c.rect([x + 2 * k, y + 2 * k, right - 2 * k, y + 7 * k], (70, 110, 182), radius=2 * k)
        c.rect([x, y, x + self.head_width, bottom], (46, 90, 166), SOCKET_EDGE, 1.2 * k, radius=4 * k)
        # Slots: long enough for narrow and wide DIP packages.
        for column in range(self.COLUMNS):
            cx = self.column_x(column)
            for outer, inner in ((self.top_row, self.top_row + self.slot_length),
                                 (self.bottom_row, self.bottom_row - self.slot_length)):
                y0, y1 = sorted((outer, inner))
                c.rect([cx - 2.6 * k, y0 - 3 * k, cx + 2.6 * k, y1 + 3 * k], SLOT_DARK, radius=2.4 * k)
                c.rect([cx - 1.0 * k, y0 - 1.5 * k, cx + 1.0 * k, y1 + 1.5 * k], CONTACT, radius=1 * k)
        # Lever: pivot in the head, the arm along the top edge.
        pivot_x, pivot_y = x + 20 * k, y + 12 * k
        if lever_closed:
            c.rect([pivot_x, pivot_y - 3.5 * k, right - 24 * k, pivot_y + 3.5 * k], LEVER_METAL,
                   LEVER_EDGE, 1 * k, radius=3.5 * k)
            c.rect([right - 40 * k, pivot_y - 5 * k, right - 14 * k, pivot_y + 5 * k], (60, 62, 70),
                   (30, 30, 34), 1 * k, radius=5 * k)
        c.ellipse([pivot_x - 9 * k, pivot_y - 9 * k, pivot_x + 9 * k, pivot_y + 9 * k], LEVER_METAL,
                  LEVER_EDGE, 1.2 * k)
        c.ellipse([pivot_x - 3 * k, pivot_y - 3 * k, pivot_x + 3 * k, pivot_y + 3 * k], LEVER_EDGE)

    def mark_pin_one(self, c, label_size):
        """A red arrow under socket pin 1, with its number."""
        k = self.k
        px, py = self.pin_position(1)
        tip = self.y + self.height + 2 * k
        c.polygon([(px, tip), (px - 5 * k, tip + 7 * k), (px + 5 * k, tip + 7 * k)], PIN1_RED)
        c.text((px + 8 * k, tip - 1 * k), "1", label_size, PIN1_RED, bold=True)


def draw_dip(c, socket, pins, wide, label):
    """A DIP chip top-aligned in the socket: its pin 1 in socket pin 1."""
    k = socket.k
    per_side = pins // 2
    left = socket.column_x(0) - socket.pitch * 0.5 - 2 * k
    right = socket.column_x(per_side - 1) + socket.pitch * 0.5 + 2 * k
    # A wide (0.6 in) package reaches the outer ends of the slots, a narrow
    # (0.3 in) one only their inner ends.
    reach = 0 if wide else socket.slot_length
    leg_top = socket.top_row + reach
    leg_bottom = socket.bottom_row - reach
    body_top = leg_top + 6 * k
    body_bottom = leg_bottom - 6 * k
    for column in range(per_side):
        cx = socket.column_x(column)
        for y0, y1 in ((leg_top - 1.5 * k, body_top), (body_bottom, leg_bottom + 1.5 * k)):
            c.rect([cx - 2.4 * k, y0, cx + 2.4 * k, y1], LEG_METAL, (110, 114, 122), 0.6 * k)
    c.rect([left, body_top, right, body_bottom], CHIP_BLACK, CHIP_EDGE, 1 * k, radius=1.5 * k)
    c.rect([left + 2 * k, body_top + 2 * k, right - 2 * k, body_top + 4 * k], (58, 58, 64))
    # Notch at the pin 1 end and the pin 1 dot.
    mid = (body_top + body_bottom) / 2
    notch = min(6 * k, (body_bottom - body_top) / 4)
    c.pieslice([left - notch, mid - notch, left + notch, mid + notch], 270, 90, (84, 84, 92))
    dot = 3 * k
    c.ellipse([left + 5 * k, body_bottom - 5 * k - 2 * dot, left + 5 * k + 2 * dot, body_bottom - 5 * k],
              (200, 200, 206))
    size = 11 * k if wide else 9 * k
    c.text(((left + right) / 2, mid), label, size, (225, 225, 230), bold=True, anchor="mm")


def draw_adapter(c, socket, pins, label):
    """An adapter board plugged into all 40 socket positions, carrying a
    TQFP chip; its pin 1 at the lever end."""
    k = socket.k
    left = socket.column_x(0) - socket.pitch * 0.5 - 3 * k
    right = socket.column_x(socket.COLUMNS - 1) + socket.pitch * 0.5 + 3 * k
    top = socket.top_row - 6 * k
    bottom = socket.bottom_row + 6 * k
    c.rect([left, top, right, bottom], PCB_GREEN, PCB_EDGE, 1.2 * k, radius=3 * k)
    for column in range(socket.COLUMNS):
        cx = socket.column_x(column)
        for cy in (socket.top_row, socket.bottom_row):
            c.ellipse([cx - 3 * k, cy - 3 * k, cx + 3 * k, cy + 3 * k], CONTACT, (140, 118, 60), 0.6 * k)
    # Pin 1 of the adapter: a square pad.
    px, py = socket.pin_position(1)
    c.rect([px - 3.4 * k, py - 3.4 * k, px + 3.4 * k, py + 3.4 * k], CONTACT, PIN1_RED, 1.2 * k)
    # The square TQFP chip in the middle, its pin 1 corner towards the lever.
    side = (socket.bottom_row - socket.top_row) - 22 * k
    cx = (left + right) / 2 - 60 * k
    cy = (top + bottom) / 2
    x0, y0, x1, y1 = cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2
    leads = 16 if pins == 64 else 20
    step = side / (leads + 1)
    for i in range(1, leads + 1):
        t = i * step
        c.line([(x0 + t, y0 - 3 * k), (x0 + t, y0)], LEG_METAL, 0.9 * k)
        c.line([(x0 + t, y1), (x0 + t, y1 + 3 * k)], LEG_METAL, 0.9 * k)
        c.line([(x0 - 3 * k, y0 + t), (x0, y0 + t)], LEG_METAL, 0.9 * k)
        c.line([(x1, y0 + t), (x1 + 3 * k, y0 + t)], LEG_METAL, 0.9 * k)
    c.rect([x0, y0, x1, y1], CHIP_BLACK, CHIP_EDGE, 1 * k)
    c.ellipse([x0 + 3 * k, y0 + 3 * k, x0 + 8 * k, y0 + 8 * k], (200, 200, 206))
    c.text((cx, cy), str(pins), 8 * k, (225, 225, 230), bold=True, anchor="mm")
    c.text(((x1 + right) / 2 + 4 * k, cy - 6 * k), label, 9 * k, WHITE, bold=True, anchor="mm")
    c.text(((x1 + right) / 2 + 4 * k, cy + 7 * k), "to 40-pin adapter", 8 * k, (214, 236, 220), anchor="mm")


# --- Placement pictures (shown in a 410 x 120 control) ----------------------

PLACEMENT_SIZE = (404, 118)


def placement_picture(caption, chip=None):
    c = Canvas(*PLACEMENT_SIZE, WHITE)
    socket = ZifSocket(8, 4, 1.0)
    socket.draw(c)
    if chip:
        chip(c, socket)
    socket.mark_pin_one(c, 9)
    c.text((socket.pin_position(1)[0] + 22, socket.y + socket.height + 3), caption, 9, TEXT_DARK)
    return c.result()


def write_bmp(image, relative):
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.convert("RGB").save(path, format="BMP")  # 24-bit, uncompressed


# DIP package -> (pins, wide): 0.6 in wide, or 0.3 in.
DIP_PACKAGES = {
    "DIP18": (18, False),
    "DIP28": (28, False),
    "DIP40": (40, True),
}


def make_dip_placements(program, family_label):
    """One picture per DIP package, the chip marked with its family."""
    for name, (pins, wide) in DIP_PACKAGES.items():
        caption = "%d-pin DIP: chip pin 1 in socket pin 1, at the lever end." % pins
        picture = placement_picture(
            caption, lambda c, s, pins=pins, wide=wide: draw_dip(c, s, pins, wide, family_label))
        write_bmp(picture, "%s/Images/Placements/%s.bmp" % (program, name))


def make_placements():
    write_bmp(placement_picture("Empty 40-pin ZIF socket. Pin 1 is at the lever end."),
              "shared/Images/Placements/ZIF_BLANK.bmp")
    make_dip_placements("ostrel", "PIC18F")
    make_dip_placements("lumtrak", "PIC16F")
    for pins in (64, 80):
        caption = "%d-pin TQFP: use the adapter, its pin 1 at the lever end, or ICSP." % pins
        picture = placement_picture(
            caption, lambda c, s, pins=pins: draw_adapter(c, s, pins, "TQFP-%d" % pins))
        write_bmp(picture, "ostrel/Images/Placements/TQFP%d.bmp" % pins)


# --- The programmer itself ---------------------------------------------------

def draw_programmer(c, x, y, k):
    """The programmer board seen from above: ZIF socket, USB connector, LEDs
    and the ICSP header. Returns the board's box."""
    width, height = 300 * k, 150 * k
    board = [x, y, x + width, y + height]
    c.paste_shadow(board, 10 * k, 6 * k, 5 * k, 150)
    c.rect(board, PCB_GREEN, PCB_EDGE, 2 * k, radius=10 * k)
    c.rect([x + 4 * k, y + 4 * k, x + width - 4 * k, y + 10 * k], (40, 124, 80), radius=4 * k)
    # Traces.
    for i in range(6):
        ty = y + 108 * k + i * 6 * k
        c.line([(x + 24 * k, ty), (x + 150 * k, ty), (x + 160 * k, ty - 8 * k), (x + 220 * k, ty - 8 * k)],
               (36, 122, 74), 1.6 * k)
    # Mounting holes.
    for hx, hy in ((12, 12), (288, 12), (12, 138), (288, 138)):
        c.ellipse([x + (hx - 5) * k, y + (hy - 5) * k, x + (hx + 5) * k, y + (hy + 5) * k],
                  (210, 196, 120), (150, 136, 70), 1 * k)
        c.ellipse([x + (hx - 2.5) * k, y + (hy - 2.5) * k, x + (hx + 2.5) * k, y + (hy + 2.5) * k],
                  (30, 30, 30))
    socket = ZifSocket(x + 16 * k, y + 18 * k, 0.64 * k)
    socket.draw(c)
    # The controller chip and its crystal.
    c.rect([x + 40 * k, y + 104 * k, x + 96 * k, y + 136 * k], CHIP_BLACK, CHIP_EDGE, 1 * k, radius=2 * k)
    c.rect([x + 104 * k, y + 114 * k, x + 124 * k, y + 126 * k], LEVER_METAL, LEVER_EDGE, 1 * k, radius=6 * k)
    # USB connector on the right edge.
    c.rect([x + width - 34 * k, y + 54 * k, x + width + 6 * k, y + 92 * k], LEVER_METAL, LEVER_EDGE,
           1.4 * k, radius=3 * k)
    c.rect([x + width - 22 * k, y + 62 * k, x + width + 2 * k, y + 84 * k], (70, 72, 80), radius=2 * k)
    # ICSP header: six pins.
    for i in range(6):
        hx = x + 170 * k + i * 9 * k
        c.rect([hx, y + 118 * k, hx + 7 * k, y + 125 * k], (20, 20, 22))
        c.rect([hx + 2 * k, y + 120 * k, hx + 5 * k, y + 123 * k], (220, 200, 110))
    # LEDs: power and busy.
    for i, colour in enumerate(((70, 230, 90), (255, 170, 40))):
        lx = x + 246 * k + i * 18 * k
        c.ellipse([lx, y + 112 * k, lx + 10 * k, y + 122 * k], colour, (40, 40, 40), 1 * k)
        c.ellipse([lx + 2 * k, y + 114 * k, lx + 5 * k, y + 117 * k], WHITE)
    c.text((x + width - 24 * k, y + height - 8 * k), "TOLVAN PIC", 7 * k, (220, 236, 224), bold=True,
           anchor="rs")
    return board


def chip_mark(c, x, y, size, body, legs):
    """A small DIP chip drawn at an angle-free size: the product's mark."""
    c.rect([x, y + size * 0.18, x + size, y + size * 0.82], body, radius=size * 0.08)
    for i in range(4):
        lx = x + size * (0.14 + i * 0.22)
        c.rect([lx, y, lx + size * 0.1, y + size * 0.18], legs)
        c.rect([lx, y + size * 0.82, lx + size * 0.1, y + size], legs)
    c.pieslice([x - size * 0.1, y + size * 0.4, x + size * 0.1, y + size * 0.6], 270, 90, legs)


def make_splash():
    c = Canvas(400, 250, NAVY)
    c.vertical_gradient([0, 0, 400, 250], (20, 66, 96), (8, 22, 44))
    c.rect([0, 0, 400, 4], ORANGE)
    chip_mark(c, 22, 22, 28, WHITE, ORANGE)
    c.text((62, 20), PRODUCT, 22, WHITE, bold=True)
    c.text((63, 48), "USB programmer for PIC microcontrollers", 10.5, (190, 214, 230))
    draw_programmer(c, 62, 80, 0.86)
    c.text((200, 234), "Starting ...", 9, (150, 176, 196), anchor="mm")
    return c.result()


def make_banner():
    c = Canvas(620, 48, WHITE)
    c.horizontal_gradient([0, 0, 620, 48], (12, 40, 72), (18, 104, 128))
    c.rect([0, 44, 620, 48], ORANGE)
    chip_mark(c, 12, 9, 26, WHITE, ORANGE)
    c.text((50, 8), PRODUCT, 17, WHITE, bold=True)
    c.text((51, 29), "Read, write, verify and erase PIC microcontrollers", 9, (190, 220, 236))
    c.text((606, 12), WEB_HOST, 11, WHITE, bold=True, anchor="ra")
    c.text((606, 28), "Click to visit us for updates and support", 8.5, (200, 226, 240), anchor="ra")
    return c.result()


def make_logo():
    c = Canvas(400, 64, WHITE)
    c.horizontal_gradient([0, 0, 400, 64], (10, 34, 64), (18, 98, 122))
    c.rect([0, 60, 400, 64], ORANGE)
    chip_mark(c, 16, 14, 34, WHITE, ORANGE)
    c.text((64, 10), "Corvane Tolvan", 22, WHITE, bold=True)
    c.text((65, 38), "PIC programming tools", 11, (190, 220, 236))
    c.text((388, 38), WEB_HOST, 9, (210, 230, 240), anchor="ra")
    return c.result()


def make_hardware_photo():
    c = Canvas(480, 320, (228, 226, 220))
    c.vertical_gradient([0, 0, 480, 320], (236, 234, 228), (196, 192, 184))
    draw_programmer(c, 30, 60, 1.28)
    # The USB cable, plugged in on the right.
    c.line([(446, 154), (462, 154), (476, 140), (490, 112)], (40, 40, 44), 9)
    c.rect([416, 140, 450, 168], (60, 60, 66), (30, 30, 34), 1.2, radius=4)
    return c.result().filter(ImageFilter.SMOOTH)


def main():
    make_placements()
    make_splash().save(os.path.join(DATA, "shared/Data/emulator.dll"), format="PNG", optimize=True)
    write_bmp(make_banner(), "shared/Data/usbiocustom.dll")
    write_bmp(make_logo(), "shared/Data/commctrl.dll")
    # One JPEG encoding, written twice, so that both copies have one digest.
    photo = os.path.join(DATA, "shared/TolvanPIC.jpg")
    make_hardware_photo().save(photo, format="JPEG", quality=90)
    with open(photo, "rb") as source, open(os.path.join(DATA, "shared/Hardware/TolvanPIC.jpg"), "wb") as copy:
        copy.write(source.read())


if __name__ == "__main__":
    main()
