"""Drawing helpers that the three machines share: shapes, gradients, lettering and paylines."""

import colorsys
import math
import re
import zlib

import pen
from pen import at, tag

_gradients = {}


def _gradient(kind, stops, **geometry):
    """A stop is "#rrggbb", then optionally "/opacity" and "@offset"; without offsets they spread evenly."""
    body = ""
    for index, stop in enumerate(stops.split()):
        colour, opacity, offset = re.fullmatch(r"(#\w+)(?:/([\d.]+))?(?:@([\d.]+))?", stop).groups()
        offset = offset or index / (len(stops.split()) - 1)
        body += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity or 1)
    name = f"g{zlib.crc32((kind + body + str(geometry)).encode()):x}"
    _gradients[name] = tag(kind, body, id=name, **geometry)
    return f"url(#{name})"


def down(stops):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=0, y2=1)


def across(stops):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=1, y2=0)


def slant(stops):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=1, y2=1)


def between(stops, top, bottom):
    """A vertical gradient in drawing units, for strokes, whose own box may have no width."""
    return _gradient("linearGradient", stops, gradientUnits="userSpaceOnUse", x1=0, y1=top, x2=0, y2=bottom)


def radial(stops, cx=0.5, cy=0.5, r=0.5):
    return _gradient("radialGradient", stops, cx=cx, cy=cy, r=r)


def ball(stops):
    """A rounded body lit from the upper left."""
    return radial(stops, 0.35, 0.3, 0.75)


def _paint(fill, stroke, width):
    paint = {"fill": fill}
    return paint | {"stroke": stroke, "stroke_width": width} if stroke else paint


def path(d, fill, stroke=None, width=2, **more):
    return tag("path", d=d, **_paint(fill, stroke, width), **more)


def line(d, stroke, width=2, **more):
    return path(d, "none", stroke, width, **more)


def rect(x, y, w, h, fill, stroke=None, width=2, r=0, **more):
    return tag("rect", x=x, y=y, width=w, height=h, rx=r, **_paint(fill, stroke, width), **more)


def oval(x, y, rx, ry, fill, stroke=None, width=2, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, stroke, width), **more)


def disc(x, y, r, fill, stroke=None, width=2, **more):
    return oval(x, y, r, r, fill, stroke, width, **more)


def polygon(points, fill, stroke=None, width=2, **more):
    return path(pen.outline(points), fill, stroke, width, **more)


def polar(x, y, r, degrees):
    return x + r * math.cos(math.radians(degrees)), y + r * math.sin(math.radians(degrees))


def star(x, y, r, fill, stroke=None, width=2, points=5, waist=0.45, **more):
    corners = [polar(x, y, r * (waist if i % 2 else 1), i * 180 / points - 90) for i in range(2 * points)]
    return polygon(corners, fill, stroke, width, **more)


def sparkle(x, y, r, fill="#fff"):
    return star(x, y, r, fill, points=4, waist=0.2)


def rays(x, y, r, count, fill, **more):
    step = 360 / count
    wedges = [[(x, y), polar(x, y, r, i * step), polar(x, y, r, (i + 0.5) * step)] for i in range(count)]
    return "".join(polygon(wedge, fill, **more) for wedge in wedges)


def bulb(x, y, r=5, light="#ffd766"):
    halo = disc(x, y, r * 2.6, radial(f"{light}/.7 {light}/0"))
    return halo + disc(x, y, r, radial(f"#ffffff {light}@.7 #a86a10"))


CHROME = "#ffffff #c4ccd6@.2 #6d7787@.46 #2c323d@.5 #98a3b3@.62 #f4f8fc@.85 #8791a0"
GOLD = "#fff7c8 #ffd54a@.35 #d08a10@.55 #ffcf45@.8 #9a5c08"

# Capitals as single strokes, 100 high: (width, path).
_LETTERS = {
    "A": (70, "M0 100 35 0 70 100M13 70H57"),
    "B": (60, "M0 0V100H32C68 100 68 48 30 48H0M30 48C60 48 60 0 28 0H0"),
    "C": (66, "M66 16C46-12 0-2 0 50S46 112 66 84"),
    "D": (66, "M0 0V100H22C80 100 80 0 22 0Z"),
    "E": (54, "M54 0H0V100H54M0 48H44"),
    "I": (0, "M0 0V100"),
    "J": (46, "M46 0V70C46 108 4 108 0 76"),
    "K": (60, "M0 0V100M58 0 0 60M22 40 60 100"),
    "L": (48, "M0 0V100H50"),
    "N": (64, "M0 100V0L64 100V0"),
    "O": (78, "M39 0C-13 0-13 100 39 100S91 0 39 0Z"),
    "P": (58, "M0 100V0H28C68 0 68 56 28 56H0"),
    "R": (60, "M0 100V0H28C68 0 68 54 28 54H0M30 54 60 100"),
    "S": (58, "M54 12C38-8 2-2 2 25 2 56 58 42 58 74 58 104 14 106 0 84"),
    "T": (66, "M0 0H66M33 0V100"),
    "U": (62, "M0 0V66C0 112 62 112 62 66V0"),
    "V": (70, "M0 0 35 100 70 0"),
    "W": (104, "M0 0 24 100 52 14 80 100 104 0"),
    "Z": (60, "M0 0H60L0 100H60"),
    " ": (16, ""),
}


def lettering(text, x, y, height, coats, gap=40, stretch=1, sway=0, cap="round"):
    """A word centred on (x, y). Each coat is (paint, width, drop); a list of paints is used in turn."""
    total = sum(_LETTERS[letter][0] + gap for letter in text) - gap
    drawn = ""
    for paint, width, drop in coats:
        left = -total / 2
        for index, letter in enumerate(text):
            advance, strokes = _LETTERS[letter]
            colour = paint[index % len(paint)] if isinstance(paint, list) else paint
            lean = sway * math.sin(index * 2.1)
            if strokes:
                drawn += at(left, drop - 50 + lean, line(strokes, colour, width), turn=lean / 2)
            left += advance + gap
    return at(x, y, drawn, scale=(stretch * height / 100, height / 100), stroke_linecap=cap)


def halo(drawing, colour, reach=15):
    """A soft outline around the drawing's silhouette."""
    bare = re.sub(r'<[^<>]* (opacity="|fill="none")[^<>]*/>', "", drawing)
    bare = re.sub(r' (fill|stroke|stroke-width)="[^"]*"', "", bare)
    return "".join(tag("g", bare, fill="none", stroke=colour, stroke_width=reach * step / 3, opacity=0.25) for step in range(2, 7))


def listed(source, name):
    """The whole numbers of the table `name` in a source below src/games, so that art and code cannot differ."""
    table = re.search(name + r"\W[^;\]]*", (pen.ROOT / "src/games" / source).read_text())
    return [int(number) for number in re.findall(r"\d+", table.group())]


def line_shapes(game, reels):
    rows = listed(f"{game}/rules/Configurations.h", "PAYLINE_SYMBOL_POSITIONS")
    return [rows[start:start + reels] for start in range(0, len(rows), reels)]


def line_colour(number, lightness=0.55):
    """Lines whose numbers are neighbours get hues far apart."""
    return "#%02x%02x%02x" % tuple(round(255 * part) for part in colorsys.hls_to_rgb((number - 1) * 0.382 % 1, lightness, 0.95))


def payline(points, number):
    d = pen.outline(points)[:-1]
    return line(d, "#1a0d05", 11, opacity=0.75) + line(d, line_colour(number), 7) + line(d, "#ffffff", 2, opacity=0.65)


def line_diagram(rows, number, size, ground):
    """A line's cells lit in a small grid of the reels."""
    return "".join(rect(reel * size, row * size, size - 2, size - 2, line_colour(number, 0.62) if row == lit else ground, r=size / 7)
                   for reel, lit in enumerate(rows) for row in range(3))


def save(name, width, height, *parts, centred=False):
    """Writes the picture, with the gradients it uses, below src/; `centred` puts the origin in its middle."""
    body = "".join(parts)
    used = [_gradients[key] for key in sorted(set(re.findall(r"url\(#(\w+)\)", body)))]
    links = {"xmlns:xlink": "http://www.w3.org/1999/xlink"}
    origin = (-width // 2, -height // 2) if centred else (0, 0)
    pen.save(name, width, height, tag("defs", *used), tag("g", body, stroke_linecap="round", **links), origin=origin)
