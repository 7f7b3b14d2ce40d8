#!/usr/bin/env python3
"""Draws the game's sprite images (assets/sprites/**.png) and points their sprite files at them.

Pure Python (zlib and struct): every image is drawn from circles, boxes, polygons and strokes,
supersampled for smooth edges. Run from the repository root; it rewrites the PNGs and sets
"image" (and a white "color", so the picture is not tinted) in each listed sprite file while
keeping its size, so nothing in a scene changes size or place.

    python3 tools/make_sprites.py
"""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jsonfmt  # noqa: E402  (the house JSON layout)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SPRITES = os.path.join(ROOT, "assets", "sprites")
PX_PER_UNIT = 64  # image pixels per world unit
SS = 3  # supersampling per axis

# One palette for the whole game: a dark ink outline and warm, saturated fills.
INK = (43, 34, 56, 255)
WHITE = (255, 255, 255, 255)
GOLD = (255, 205, 60, 255)
GOLD_DARK = (214, 150, 30, 255)
GOLD_LIGHT = (255, 240, 160, 255)
RED = (232, 69, 60, 255)
RED_DARK = (170, 40, 40, 255)
GREEN = (76, 175, 80, 255)
GREEN_DARK = (40, 120, 55, 255)
CYAN = (57, 204, 224, 255)
CYAN_DARK = (30, 130, 170, 255)
PURPLE = (142, 68, 173, 255)
PURPLE_DARK = (96, 40, 120, 255)
WOOD = (181, 131, 90, 255)
WOOD_DARK = (122, 82, 48, 255)
WOOD_LIGHT = (214, 170, 120, 255)
STEEL = (176, 190, 197, 255)
STEEL_DARK = (96, 110, 122, 255)
STEEL_LIGHT = (230, 236, 240, 255)
IRON = (55, 71, 79, 255)
ORANGE = (255, 133, 27, 255)
PINK = (236, 64, 122, 255)
BLUE = (58, 123, 213, 255)


def rgba(hex_text, alpha=255):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def with_alpha(color, alpha):
    return (color[0], color[1], color[2], alpha)


class Canvas:
    """RGBA samples at SS times the image size; coordinates are image pixels, y down."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.sw = width * SS
        self.sh = height * SS
        self.data = [(0, 0, 0, 0)] * (self.sw * self.sh)

    def _blend(self, i, c):
        a = c[3] / 255.0
        if a >= 1:
            self.data[i] = c
            return
        d = self.data[i]
        da = d[3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        self.data[i] = tuple(int((c[k] * a + d[k] * da * (1 - a)) / oa) for k in range(3)) + (int(oa * 255),)

    def fill(self, inside, box, color):
        x0, y0, x1, y1 = box
        sx0 = max(0, int(math.floor(x0 * SS)))
        sy0 = max(0, int(math.floor(y0 * SS)))
        sx1 = min(self.sw, int(math.ceil(x1 * SS)) + 1)
        sy1 = min(self.sh, int(math.ceil(y1 * SS)) + 1)
        for sy in range(sy0, sy1):
            y = (sy + 0.5) / SS
            row = sy * self.sw
            for sx in range(sx0, sx1):
                if inside((sx + 0.5) / SS, y):
                    self._blend(row + sx, color)

    def ellipse(self, cx, cy, rx, ry, color):
        if rx <= 0 or ry <= 0:
            return
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def rect(self, x0, y0, x1, y1, color, radius=0):
        r = max(0, min(radius, (x1 - x0) / 2, (y1 - y0) / 2))

        def inside(x, y):
            if x < x0 or x > x1 or y < y0 or y > y1:
                return False
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r

        self.fill(inside, (x0, y0, x1, y1), color)

    def poly(self, points, color):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), color)

    def line(self, x0, y0, x1, y1, width, color):
        r = width / 2
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= r * r

        self.fill(inside, (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), color)

    def polyline(self, points, width, color, closed=False):
        pairs = list(zip(points, points[1:]))
        if closed:
            pairs.append((points[-1], points[0]))
        for a, b in pairs:
            self.line(a[0], a[1], b[0], b[1], width, color)

    # Shapes with the ink outline around them.
    def o_circle(self, cx, cy, r, color, ink=2.0):
        self.circle(cx, cy, r + ink, INK)
        self.circle(cx, cy, r, color)

    def o_ellipse(self, cx, cy, rx, ry, color, ink=2.0):
        self.ellipse(cx, cy, rx + ink, ry + ink, INK)
        self.ellipse(cx, cy, rx, ry, color)

    def o_rect(self, x0, y0, x1, y1, color, radius=0, ink=2.0):
        self.rect(x0 - ink, y0 - ink, x1 + ink, y1 + ink, INK, radius + ink)
        self.rect(x0, y0, x1, y1, color, radius)

    def o_poly(self, points, color, ink=2.0):
        self.polyline(points, ink * 2, INK, closed=True)
        self.poly(points, color)

    def png(self):
        out = bytearray()
        n = SS * SS
        for y in range(self.h):
            out.append(0)
            for x in range(self.w):
                r = g = b = a = 0
                for sy in range(y * SS, y * SS + SS):
                    row = sy * self.sw
                    for sx in range(x * SS, x * SS + SS):
                        c = self.data[row + sx]
                        r += c[0] * c[3]
                        g += c[1] * c[3]
                        b += c[2] * c[3]
                        a += c[3]
                if a > 0:
                    out += bytes((r // a, g // a, b // a, a // n))
                else:
                    out += b"\0\0\0\0"

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9))
                + chunk(b"IEND", b""))


def star_points(cx, cy, outer, inner, count=5, turn=-math.pi / 2):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / count
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_points(cx, cy, s):
    pts = []
    for i in range(48):
        t = i / 48 * 2 * math.pi
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 17, cy + y * s / 17))
    return pts


def eyes(c, cx, cy, r, gap):
    for ex in (cx - gap, cx + gap):
        c.circle(ex, cy, r, WHITE)
        c.circle(ex + r * 0.3, cy + r * 0.1, r * 0.55, INK)


# ---- drawings: each takes a canvas of the sprite's size (pixels) ----

def coin(c, w, h, face=GOLD, rim=GOLD_DARK, light=GOLD_LIGHT):
    r = min(w, h) / 2 - 2.5
    c.o_circle(w / 2, h / 2, r, rim)
    c.circle(w / 2, h / 2, r * 0.78, face)
    c.rect(w / 2 - r * 0.12, h / 2 - r * 0.45, w / 2 + r * 0.12, h / 2 + r * 0.45, rim, r * 0.1)
    c.ellipse(w / 2 - r * 0.4, h / 2 - r * 0.45, r * 0.22, r * 0.14, light)


def gem(c, w, h, face=CYAN, dark=CYAN_DARK):
    m = 3
    top, mid, bot = m + h * 0.12, h * 0.4, h - m
    c.o_poly([(w * 0.25, top), (w * 0.75, top), (w - m, mid), (w / 2, bot), (m, mid)], face)
    c.poly([(w * 0.25, top), (w * 0.5, top), (w * 0.38, mid), (m, mid)], with_alpha(WHITE, 150))
    c.poly([(w * 0.62, mid), (w - m, mid), (w / 2, bot)], dark)


def heart(c, w, h, color=RED):
    s = min(w, h) / 2 - 3
    c.o_poly(heart_points(w / 2, h / 2 + 1, s), color)
    c.ellipse(w * 0.34, h * 0.36, s * 0.22, s * 0.14, with_alpha(WHITE, 170))


def medkit(c, w, h, color=GREEN):
    c.o_rect(3, h * 0.2, w - 3, h - 3, color, 5)
    c.rect(w * 0.35, h * 0.08, w * 0.65, h * 0.2, INK, 2)
    a, b = w * 0.42, w * 0.58
    c.rect(a, h * 0.35, b, h * 0.85, WHITE, 2)
    c.rect(w * 0.25, h * 0.52, w * 0.75, h * 0.68, WHITE, 2)


def life(c, w, h):
    heart(c, w, h, PINK)
    c.rect(w * 0.44, h * 0.32, w * 0.56, h * 0.68, WHITE, 2)
    c.rect(w * 0.32, h * 0.44, w * 0.68, h * 0.56, WHITE, 2)


def magnet_clean(c, w, h, color):
    # A horseshoe: outer disc and legs, the inner hole cut away by overwriting samples.
    cx, cy, r = w / 2, h * 0.42, w * 0.38
    t = w * 0.2
    c.circle(cx, cy, r + 2, INK)
    c.rect(cx - r - 2, cy, cx + r + 2, h - 2, INK)
    c.circle(cx, cy, r, color)
    c.rect(cx - r, cy, cx + r, h - 4, color)
    for sy in range(c.sh):
        y = (sy + 0.5) / SS
        for sx in range(c.sw):
            x = (sx + 0.5) / SS
            hole_disc = (x - cx) ** 2 + (y - cy) ** 2 <= (r - t) ** 2
            hole_gap = cx - r + t < x < cx + r - t and y >= cy
            ink_disc = (x - cx) ** 2 + (y - cy) ** 2 <= (r - t + 2) ** 2 and y < cy + 0.01
            ink_gap = cx - r + t - 2 < x < cx + r - t + 2 and y >= cy
            i = sy * c.sw + sx
            if hole_disc or hole_gap:
                c.data[i] = (0, 0, 0, 0)
            elif ink_disc or (ink_gap and y < h - 2):
                c.data[i] = INK
    c.rect(cx - r, h * 0.74, cx - r + t, h - 4, STEEL_LIGHT)
    c.rect(cx + r - t, h * 0.74, cx + r, h - 4, STEEL_LIGHT)


def bolt(c, w, h, color=GOLD):
    c.o_poly([(w * 0.6, 3), (w * 0.2, h * 0.55), (w * 0.47, h * 0.55), (w * 0.35, h - 3), (w * 0.82, h * 0.4),
              (w * 0.53, h * 0.4)], color)


def speed(c, w, h, color=(1, 255, 112, 255)):
    dark = (20, 150, 70, 255)
    c.o_circle(w / 2, h / 2, min(w, h) / 2 - 3, dark)
    for dx in (-0.14, 0.12):
        x = w * (0.42 + dx)
        c.polyline([(x, h * 0.28), (x + w * 0.18, h * 0.5), (x, h * 0.72)], w * 0.12, color)


def drone(c, w, h):
    c.line(w * 0.15, h * 0.45, w * 0.85, h * 0.45, 5, INK)
    for x in (w * 0.18, w * 0.82):
        c.o_ellipse(x, h * 0.28, w * 0.16, h * 0.05, STEEL_LIGHT, 1.5)
        c.rect(x - 1.5, h * 0.28, x + 1.5, h * 0.45, INK)
    c.o_rect(w * 0.3, h * 0.38, w * 0.7, h * 0.72, STEEL, 6)
    c.circle(w / 2, h * 0.55, w * 0.09, CYAN)
    c.circle(w * 0.47, h * 0.52, w * 0.03, WHITE)


def ammo(c, w, h):
    for i, x in enumerate((0.3, 0.5, 0.7)):
        cx = w * x
        c.o_rect(cx - w * 0.08, h * 0.42, cx + w * 0.08, h - 5, GOLD_DARK, 2)
        c.o_ellipse(cx, h * 0.4, w * 0.08, h * 0.22, ORANGE if i != 1 else RED)
    c.o_rect(4, h * 0.7, w - 4, h - 3, WOOD_DARK, 3)


def star(c, w, h, face=GOLD, dark=GOLD_DARK):
    r = min(w, h) / 2 - 3
    c.o_poly(star_points(w / 2, h / 2 + r * 0.06, r, r * 0.45), face, 2.5)
    c.poly(star_points(w / 2, h / 2 + r * 0.06, r * 0.55, r * 0.25), with_alpha(WHITE, 90))
    c.poly([(w / 2, h / 2), (w / 2 + r * 0.95, h / 2 - r * 0.25), (w / 2 + r * 0.6, h / 2 + r * 0.85)],
           with_alpha(dark, 110))


def orb(c, w, h, color, core=WHITE):
    r = min(w, h) / 2
    c.circle(w / 2, h / 2, r - 0.5, with_alpha(color, 90))
    c.circle(w / 2, h / 2, r * 0.72, color)
    c.circle(w / 2, h / 2, r * 0.38, core)


def shard(c, w, h, color):
    r = min(w, h) / 2
    c.poly(star_points(w / 2, h / 2, r - 0.5, r * 0.35, 4, 0), with_alpha(color, 120))
    c.poly(star_points(w / 2, h / 2, r * 0.8, r * 0.25, 4, 0), color)
    c.circle(w / 2, h / 2, r * 0.2, WHITE)


def fireball(c, w, h):
    c.ellipse(w * 0.55, h / 2, w * 0.45, h * 0.38, with_alpha(RED, 150))
    c.o_circle(w * 0.55, h / 2, w * 0.32, ORANGE, 1.5)
    c.circle(w * 0.6, h / 2, w * 0.2, GOLD)
    c.circle(w * 0.63, h * 0.47, w * 0.09, GOLD_LIGHT)


def spike_ball(c, w, h, body=GREEN_DARK, spikes=rgba("#F5F0C8")):
    r = min(w, h) / 2 - 2
    c.o_poly(star_points(w / 2, h / 2, r, r * 0.6, 8), spikes, 1.5)
    c.o_circle(w / 2, h / 2, r * 0.58, body, 1.5)


def chestnut(c, w, h):
    spike_ball(c, w, h, WOOD_DARK, WOOD_LIGHT)
    eyes(c, w / 2, h * 0.5, w * 0.09, w * 0.13)


def flag(c, w, h):
    c.o_rect(w * 0.12, h * 0.05, w * 0.26, h - 2, STEEL_LIGHT, 3)
    c.o_poly([(w * 0.26, h * 0.08), (w - 3, h * 0.2), (w * 0.26, h * 0.34)], GREEN)
    c.o_rect(2, h - 7, w * 0.5, h - 2, STEEL_DARK, 2)


def door(c, w, h):
    c.o_rect(3, h * 0.12, w - 3, h - 2, rgba("#5B2C6F"), w * 0.45)
    c.rect(w * 0.16, h * 0.18, w * 0.84, h - 2, PURPLE, w * 0.34)
    for x in (0.38, 0.62):
        c.line(w * x, h * 0.25, w * x, h - 4, 2, PURPLE_DARK)
    c.o_circle(w * 0.72, h * 0.62, w * 0.06, GOLD, 1.5)
    c.poly(star_points(w / 2, h * 0.09, w * 0.14, w * 0.06), GOLD)


def dust(c, w, h):
    grey = rgba("#EDE6D6", 170)
    c.circle(w * 0.4, h * 0.55, w * 0.3, grey)
    c.circle(w * 0.62, h * 0.45, w * 0.26, grey)
    c.circle(w * 0.55, h * 0.65, w * 0.22, grey)


def lightning(c, w, h):
    c.poly([(w * 0.6, 1), (w * 0.15, h * 0.55), (w * 0.48, h * 0.55), (w * 0.35, h - 1), (w * 0.88, h * 0.38),
            (w * 0.55, h * 0.38)], with_alpha(GOLD, 140))
    bolt(c, w, h, GOLD_LIGHT)


def shield(c, w, h):
    c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, rgba("#7FDBFF", 70))
    c.fill(lambda x, y: 1 - 0.09 <= ((x - w / 2) / (w / 2 - 1)) ** 2 + ((y - h / 2) / (h / 2 - 1)) ** 2 <= 1,
           (0, 0, w, h), rgba("#BFF0FF", 200))
    c.ellipse(w * 0.33, h * 0.25, w * 0.12, h * 0.06, rgba("#FFFFFF", 170))


def spark(c, w, h):
    r = min(w, h) / 2
    c.poly(star_points(w / 2, h / 2, r - 0.5, r * 0.22, 4), rgba("#FFE066"))
    c.circle(w / 2, h / 2, r * 0.2, WHITE)


def stun(c, w, h):
    c.fill(lambda x, y: 0.7 <= ((x - w / 2) / (w / 2 - 2)) ** 2 + ((y - h / 2) / (h / 2 - 2)) ** 2 <= 1,
           (0, 0, w, h), rgba("#F7DC6F", 180))
    for fx in (0.2, 0.5, 0.8):
        c.o_poly(star_points(w * fx, h * (0.75 if fx == 0.5 else 0.35), h * 0.28, h * 0.12), GOLD, 1)


def spikes(c, w, h, count=3):
    step = w / count
    c.o_rect(1.5, h * 0.78, w - 1.5, h - 1.5, STEEL_DARK, 2, 1.5)
    for i in range(count):
        x0 = i * step + 2
        x1 = (i + 1) * step - 2
        c.o_poly([(x0, h * 0.8), ((x0 + x1) / 2, 3), (x1, h * 0.8)], STEEL, 1.5)
        c.poly([((x0 + x1) / 2, 3), (x1 - 1, h * 0.8), ((x0 + x1) / 2 + 1, h * 0.8)], STEEL_DARK)
        c.poly([(x0 + (x1 - x0) * 0.35, h * 0.3), ((x0 + x1) / 2, 3), (x0 + (x1 - x0) * 0.65, h * 0.3)], RED)


def rivet(c, w, h):
    c.o_circle(w / 2, h / 2, min(w, h) / 2 - 2.5, IRON)
    c.circle(w * 0.42, h * 0.42, min(w, h) * 0.12, STEEL_DARK)


def blade(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, STEEL, h * 0.3)
    c.rect(4, h * 0.25, w - 4, h * 0.45, STEEL_LIGHT, 2)
    teeth = int(w / (h * 0.8))
    for i in range(teeth):
        x = 4 + (w - 8) * (i + 0.5) / teeth
        c.poly([(x - h * 0.22, h - 3), (x, h * 0.6), (x + h * 0.22, h - 3)], STEEL_DARK)
    for x in (h * 0.7, w - h * 0.7):
        c.circle(x, h / 2, h * 0.16, INK)


def brick(c, w, h, color=rgba("#C0582B"), mortar=rgba("#7E3A1E")):
    c.o_rect(2, 2, w - 2, h - 2, mortar, 3)
    rows = 3
    rh = (h - 4) / rows
    for r in range(rows):
        y0 = 2 + r * rh
        offset = 0 if r % 2 == 0 else (w - 4) / 4
        x = 2 - offset
        while x < w - 2:
            a = max(2, x) + 1.5
            b = min(w - 2, x + (w - 4) / 2) - 1.5
            if b > a:
                c.rect(a, y0 + 1.5, b, y0 + rh - 1.5, color, 2)
                c.rect(a + 1, y0 + 2.5, b - 1, y0 + 5, with_alpha(WHITE, 60), 1)
            x += (w - 4) / 2


def crumble(c, w, h):
    brick(c, w, h, rgba("#A1887F"), rgba("#5D4037"))
    c.polyline([(w * 0.2, h * 0.15), (w * 0.4, h * 0.45), (w * 0.3, h * 0.7), (w * 0.45, h * 0.9)], 2.5, INK)
    c.polyline([(w * 0.8, h * 0.2), (w * 0.62, h * 0.5), (w * 0.75, h * 0.8)], 2.5, INK)


def chain_ball(c, w, h):
    spike_ball(c, w, h, IRON, STEEL)
    c.circle(w * 0.42, h * 0.42, w * 0.1, STEEL_DARK)


def chain_link(c, w, h):
    c.o_rect(w * 0.15, 2, w * 0.85, h - 2, STEEL, w * 0.35, 1.5)
    c.rect(w * 0.38, h * 0.2, w * 0.62, h * 0.8, INK, w * 0.12)


def confetti(c, w, h):
    colors = [RED, GOLD, CYAN, GREEN, PINK, PURPLE]
    for i in range(14):
        a = i * 2.4
        r = (0.15 + 0.3 * ((i * 37) % 10) / 10) * w
        x, y = w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)
        c.o_rect(x - 3, y - 2, x + 3, y + 2, colors[i % len(colors)], 1, 1)


def crate(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, WOOD, 3)
    c.rect(7, 7, w - 7, h - 7, WOOD_LIGHT, 2)
    c.line(9, 9, w - 9, h - 9, 8, WOOD_DARK)
    c.line(w - 9, 9, 9, h - 9, 8, WOOD_DARK)
    for x, y in ((6, 6), (w - 6, 6), (6, h - 6), (w - 6, h - 6)):
        c.circle(x, y, 2, INK)


def fan(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, rgba("#607D8B"), 4)
    for i in range(8):
        x = 6 + (w - 12) * (i + 0.5) / 8
        c.line(x, 5, x, h - 5, 2.5, rgba("#37474F"))
    c.rect(4, 3.5, w - 4, 6, with_alpha(WHITE, 80), 2)


def gear(c, w, h):
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 3
    pts = []
    teeth = 12
    for i in range(teeth * 4):
        a = i * 2 * math.pi / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.82
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.o_poly(pts, STEEL, 2.5)
    c.circle(cx, cy, r * 0.62, STEEL_DARK)
    c.circle(cx, cy, r * 0.5, STEEL)
    for i in range(4):
        a = i * math.pi / 2 + math.pi / 4
        c.circle(cx + r * 0.33 * math.cos(a), cy + r * 0.33 * math.sin(a), r * 0.09, STEEL_DARK)
    c.o_circle(cx, cy, r * 0.14, IRON, 2)


def lamp(c, w, h):
    c.circle(w / 2, h / 2, w / 2 - 0.5, rgba("#FFF59D", 90))
    c.o_circle(w / 2, h / 2, w * 0.3, rgba("#FFF59D"), 1.5)
    c.circle(w * 0.44, h * 0.44, w * 0.1, WHITE)


def lever_base(c, w, h):
    c.o_rect(2, h * 0.2, w - 2, h - 2, rgba("#424242"), h * 0.3)
    c.rect(w * 0.4, h * 0.1, w * 0.6, h * 0.6, STEEL_DARK, 2)


def lever_stick(c, w, h):
    c.o_rect(w * 0.3, w * 0.7, w * 0.7, h - 2, WOOD_DARK, 2, 1.5)
    c.o_circle(w / 2, w * 0.7, w * 0.42, RED, 1.5)


def log(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, rgba("#A0522D"), h * 0.25)
    for y in (0.35, 0.65):
        c.line(h * 0.3, h * y, w - h * 0.3, h * y, 1.5, WOOD_DARK)
    c.o_ellipse(w - h * 0.3, h / 2, h * 0.24, h * 0.4, WOOD_LIGHT, 1.5)
    c.ellipse(w - h * 0.3, h / 2, h * 0.1, h * 0.18, WOOD_DARK)


def pinata(c, w, h):
    body = [(w * 0.5, 3), (w - 3, h * 0.5), (w * 0.5, h - 3), (3, h * 0.5)]
    c.o_poly(body, PINK, 2.5)
    for i, col in enumerate((GOLD, CYAN, GREEN)):
        y = h * (0.35 + i * 0.15)
        half = w * (0.5 - abs(y / h - 0.5)) - 5
        c.rect(w / 2 - half, y - 3, w / 2 + half, y + 3, col)
    c.line(w / 2, 3, w / 2, -4, 3, INK)


def plate(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, rgba("#FFB300"), 3)
    for i in range(6):
        x = 6 + i * (w - 12) / 5
        c.poly([(x, h - 3), (x + 5, 3), (x + 10, 3), (x + 5, h - 3)], INK)


def plate_base(c, w, h):
    c.o_rect(1.5, 1.5, w - 1.5, h - 1.5, rgba("#5D4037"), 2, 1.5)


def platform(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, rgba("#8D6E63"), 5)
    c.rect(4, 4, w - 4, h * 0.4, rgba("#BCAAA4"), 3)
    planks = max(2, int(w / 48))
    for i in range(1, planks):
        x = w * i / planks
        c.line(x, 4, x, h - 4, 2, rgba("#5D4037"))
    for i in range(planks):
        x = w * (i + 0.5) / planks
        c.circle(x - w / planks * 0.35, h * 0.65, 2, INK)
        c.circle(x + w / planks * 0.35, h * 0.65, 2, INK)


def raft(c, w, h):
    count = max(3, int(w / (h * 0.9)))
    lw = (w - 4) / count
    for i in range(count):
        x0 = 2 + i * lw
        c.o_rect(x0 + 1, 2, x0 + lw - 1, h - 2, rgba("#8B5A2B"), lw * 0.4, 1.5)
        c.rect(x0 + lw * 0.3, 4, x0 + lw * 0.45, h - 4, WOOD_LIGHT, 2)
    for y in (0.3, 0.7):
        c.rect(2, h * y - 2, w - 2, h * y + 2, rgba("#E0C08A"))


def spike_head(c, w, h):
    c.o_poly(star_points(w / 2, h / 2, w / 2 - 2, w * 0.3, 8, math.pi / 8), STEEL, 1.5)
    c.o_rect(w * 0.25, h * 0.25, w * 0.75, h * 0.75, STEEL_DARK, 4)
    c.rect(w * 0.32, h * 0.42, w * 0.45, h * 0.52, RED, 1)
    c.rect(w * 0.55, h * 0.42, w * 0.68, h * 0.52, RED, 1)


def spring(c, w, h):
    c.o_rect(2, 2, w - 2, h - 2, rgba("#E53935"), h * 0.3)
    c.rect(5, 4, w - 5, h * 0.42, with_alpha(WHITE, 90), 2)


def spring_coil(c, w, h):
    n = 6
    pts = [(4 + (w - 8) * i / n, 3 if i % 2 == 0 else h - 3) for i in range(n + 1)]
    c.polyline(pts, 5, INK)
    c.polyline(pts, 2.5, rgba("#EEEEEE"))


def water(c, w, h):
    wave = 6
    pts = [(0, h)]
    for i in range(int(w) + 1):
        pts.append((i, wave * 0.5 + wave * 0.5 * math.sin(i / 10)))
    pts.append((w, h))
    c.poly(pts, rgba("#2E86DE", 170))
    c.fill(lambda x, y: y > h * 0.55, (0, 0, w, h), rgba("#1B5FA8", 80))
    c.polyline([(i, wave * 0.5 + wave * 0.5 * math.sin(i / 10)) for i in range(0, int(w) + 1, 2)], 3,
               rgba("#BFE3FF", 220))
    for x, y in ((0.2, 0.45), (0.55, 0.7), (0.8, 0.4)):
        c.circle(w * x, h * y, 3, rgba("#BFE3FF", 150))


def shadow(c, w, h):
    c.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, (0, 0, 0, 110))


def boss_ava(c, w, h, color, dark, horn=None):
    c.o_rect(3, 3, w - 3, h - 3, dark, 10)
    c.o_circle(w / 2, h * 0.58, w * 0.34, color, 2.5)
    if horn:
        for s in (-1, 1):
            c.o_poly([(w / 2 + s * w * 0.18, h * 0.32), (w / 2 + s * w * 0.32, h * 0.08),
                      (w / 2 + s * w * 0.3, h * 0.35)], horn)
    else:
        for s in (-1, 1):
            c.line(w / 2 + s * w * 0.15, h * 0.3, w / 2 + s * w * 0.2, h * 0.22, 2, WHITE)
    eyes(c, w / 2, h * 0.54, w * 0.08, w * 0.13)
    c.polyline([(w * 0.38, h * 0.74), (w * 0.5, h * 0.7), (w * 0.62, h * 0.74)], 3, INK)


# Sprite file name -> drawing.
DRAWINGS = {
    "boss_cactus_ava": lambda c, w, h: boss_ava(c, w, h, rgba("#27AE60"), rgba("#145A32")),
    "boss_dragon_ava": lambda c, w, h: boss_ava(c, w, h, rgba("#C0392B"), rgba("#641E16"), rgba("#FDFEFE")),
    "bullet_blaze": lambda c, w, h: orb(c, w, h, rgba("#FF6A00"), GOLD_LIGHT),
    "bullet_juno": lambda c, w, h: orb(c, w, h, rgba("#7FDBFF")),
    "bullet_nova": lambda c, w, h: shard(c, w, h, rgba("#FFF3A0")),
    "bullet_pip": lambda c, w, h: orb(c, w, h, rgba("#B8F2A0")),
    "bullet_player": lambda c, w, h: orb(c, w, h, GOLD),
    "bullet_rook": lambda c, w, h: shard(c, w, h, rgba("#C8A165")),
    "checkpoint_flag": flag,
    "drop_coin": coin,
    "drop_drone": drone,
    "drop_enemy": chestnut,
    "drop_gem": gem,
    "drop_health": medkit,
    "drop_magnet": lambda c, w, h: magnet_clean(c, w, h, RED),
    "drop_speed": speed,
    "enemy_bullet": lambda c, w, h: orb(c, w, h, rgba("#FF5733"), GOLD_LIGHT),
    "enemy_fireball": fireball,
    "enemy_spike": spike_ball,
    "exit_door": door,
    "fx_dust": dust,
    "fx_fireball": fireball,
    "fx_lightning": lightning,
    "fx_shield": shield,
    "fx_spark": spark,
    "fx_stun": stun,
    "hazard_spikes": spikes,
    "item_ammo": ammo,
    "item_coin": coin,
    "item_drone": drone,
    "item_gem": gem,
    "item_health": heart,
    "item_life": life,
    "item_magnet": lambda c, w, h: magnet_clean(c, w, h, PURPLE),
    "item_speed": speed,
    "item_star": star,
    "item_star_taken": lambda c, w, h: star(c, w, h, rgba("#9A9A9A"), rgba("#5A5A5A")),
    "mech_anchor": rivet,
    "mech_blade": blade,
    "mech_brick": brick,
    "mech_brick_crumble": crumble,
    "mech_chain_ball": chain_ball,
    "mech_chain_link": chain_link,
    "mech_confetti": confetti,
    "mech_crate": crate,
    "mech_fan": fan,
    "mech_gear": gear,
    "mech_lamp": lamp,
    "mech_lever_base": lever_base,
    "mech_lever_stick": lever_stick,
    "mech_log": log,
    "mech_pinata": pinata,
    "mech_plate": plate,
    "mech_plate_base": plate_base,
    "mech_platform": platform,
    "mech_platform_small": platform,
    "mech_raft": raft,
    "mech_spike_head": spike_head,
    "mech_spring": spring,
    "mech_spring_coil": spring_coil,
    "mech_water": water,
    "player_shadow": shadow,
}


# ---- backdrops: sky, clouds and hills behind the level (new sprite files, pixels per unit given) ----

SKY_TOP = rgba("#4E9BDA")
SKY_BOTTOM = rgba("#CFEAF6")
HILL_FAR = rgba("#A4CFA0")
HILL_NEAR = rgba("#7DB874")


def sky_gradient(c, w, h):
    for y in range(h):
        t = y / (h - 1)
        col = tuple(int(SKY_TOP[k] + (SKY_BOTTOM[k] - SKY_TOP[k]) * t) for k in range(3)) + (255,)
        c.rect(0, y, w, y + 1, col)


def sky_clouds(c, w, h):
    puffs = [(0.08, 0.35, 1.0), (0.33, 0.6, 0.7), (0.58, 0.3, 1.2), (0.85, 0.55, 0.8)]
    for fx, fy, s in puffs:
        cx, cy, r = w * fx, h * fy, h * 0.16 * s
        shade = rgba("#DCEAF2", 235)
        for dx, dy, k in ((-1.1, 0.25, 0.8), (1.1, 0.25, 0.8), (0, 0, 1.1), (-0.5, -0.35, 0.9), (0.6, -0.3, 0.85)):
            c.circle(cx + dx * r, cy + dy * r + r * 0.18, r * k, shade)
        for dx, dy, k in ((-1.1, 0.25, 0.8), (1.1, 0.25, 0.8), (0, 0, 1.1), (-0.5, -0.35, 0.9), (0.6, -0.3, 0.85)):
            c.circle(cx + dx * r, cy + dy * r, r * k, rgba("#FFFFFF", 245))


def hill_line(w, h, base, amplitude, waves, phase):
    pts = [(0, h)]
    for i in range(0, int(w) + 1, 2):
        t = i / w * 2 * math.pi
        y = base - amplitude * (0.6 * math.sin(t * waves + phase) + 0.4 * math.sin(t * waves * 2 + phase * 1.7))
        pts.append((i, y))
    pts.append((w, h))
    return pts


def sky_hills(c, w, h):
    c.poly(hill_line(w, h, h * 0.45, h * 0.3, 2, 0.6), HILL_FAR)
    c.poly(hill_line(w, h, h * 0.72, h * 0.18, 3, 2.1), HILL_NEAR)
    for fx in (0.12, 0.47, 0.8):
        x, y = w * fx, h * 0.62
        c.rect(x - 2, y, x + 2, y + h * 0.14, rgba("#5C7A4A"))
        c.circle(x, y, h * 0.07, rgba("#5E9E58"))


# Character bodies: drawn in greys so the skin's colour tints them, with a dark outline, a light
# upper side and a shaded lower side.
def body_round(c, w, h):
    c.o_rect(3, 3, w - 3, h - 3, rgba("#F4F4F4"), w * 0.28, 3)
    c.rect(6, h * 0.55, w - 6, h - 6, rgba("#C8C8C8"), w * 0.22)
    c.ellipse(w * 0.32, h * 0.22, w * 0.14, h * 0.07, rgba("#FFFFFF"))


def body_blob(c, w, h):
    c.o_ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, rgba("#F4F4F4"), 3)
    c.ellipse(w / 2, h * 0.64, w / 2 - 10, h * 0.28, rgba("#CDCDCD"))
    c.ellipse(w * 0.34, h * 0.28, w * 0.13, h * 0.08, rgba("#FFFFFF"))


# name -> (size in world units, image pixels per unit, drawing)
BACKDROPS = {
    "sky_gradient": ([24, 14], 8, sky_gradient),
    "sky_clouds": ([26, 5], 48, sky_clouds),
    "sky_hills": ([22, 5], 48, sky_hills),
    "body_round": ([1, 1], 96, body_round),
    "body_blob": ([1, 1], 96, body_blob),
}

# Skeletons whose skins draw a body sprite, by the sprite.
SKELETON_BODIES = {
    "body_round": ["player", "pip", "nova", "juno", "rook", "blaze", "enemy_aimer", "enemy_shooter",
                   "enemy_walker", "enemy_witch", "enemy_banana", "enemy_plant", "boss_cactus", "boss_dragon",
                   "gift_box", "cannon", "trap"],
    "body_blob": ["enemy_bat", "enemy_cloud", "enemy_hopper", "enemy_mushroom", "enemy_plant_head",
                  "enemy_watermelon", "balloon"],
}


def point_skeletons_at_bodies():
    for sprite, names in SKELETON_BODIES.items():
        for name in names:
            path = os.path.join(ROOT, "assets", "skeletons", name + ".json")
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
            for skin in data.get("skins", [{"name": "default"}]):
                skin["sprite"] = sprite
            data.setdefault("skins", [{"name": "default", "sprite": sprite}])
            write_json(path, data)


def make_backdrop(name, size, px_per_unit, draw):
    w, h = round(size[0] * px_per_unit), round(size[1] * px_per_unit)
    canvas = Canvas(w, h)
    draw(canvas, w, h)
    write_png("sprites/%s.png" % name, canvas)
    write_json(os.path.join(SPRITES, name + ".json"),
               {"size": size, "color": "#FFFFFF", "image": "sprites/%s.png" % name})


def image_size(size):
    return max(4, round(size[0] * PX_PER_UNIT)), max(4, round(size[1] * PX_PER_UNIT))


def write_png(relative, canvas):
    path = os.path.join(ROOT, "assets", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(canvas.png())


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        f.write(jsonfmt.dump(data) + "\n")


def make_sprite(name, draw):
    path = os.path.join(SPRITES, name + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    size = data.get("size", [1, 1])
    w, h = image_size(size)
    canvas = Canvas(w, h)
    draw(canvas, w, h)
    write_png("sprites/%s.png" % name, canvas)
    data["image"] = "sprites/%s.png" % name
    data["color"] = "#FFFFFF"
    write_json(path, data)


def main():
    only = set(sys.argv[1:])
    for name, draw in DRAWINGS.items():
        if only and name not in only:
            continue
        make_sprite(name, draw)
        print("drew", name)
    for name, (size, px_per_unit, draw) in BACKDROPS.items():
        if only and name not in only:
            continue
        make_backdrop(name, size, px_per_unit, draw)
        print("drew", name)
    point_skeletons_at_bodies()


if __name__ == "__main__":
    main()
