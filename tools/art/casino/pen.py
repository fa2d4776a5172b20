"""What the casino's art scripts share: SVG elements as strings, and lettering turned into outlines."""

import functools
import math
import pathlib
import re

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[3]

SANS = "inter/Inter-Bold.otf"
SLAB = "roboto/slab/RobotoSlab-Bold.otf"

GOLD = "#e9c56b"
CREAM = "#f7efd6"


def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{num(value)}"' for key, value in attributes.items())
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    scales = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({num(x)} {num(y)})"
    transform += f" rotate({num(turn)})" if turn else ""
    transform += " scale({:.4g} {:.4g})".format(*scales) if scale != 1 else ""
    return group(*children, transform=transform, **attributes)


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, stroke, width=1, **attributes):
    return path(d, stroke=stroke, stroke_width=width, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def outline(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point that lies `degrees` clockwise from twelve o'clock."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def sector(inner, outer, start, end):
    """The part of a ring between two clock angles."""
    a, b, c, d = (
        " ".join(map(num, polar(radius, angle)))
        for radius, angle in ((outer, start), (outer, end), (inner, end), (inner, start))
    )
    return f"M{a}A{outer} {outer} 0 0 1 {b}L{c}A{inner} {inner} 0 0 0 {d}Z"


def _stops(stops):
    """Colours spread evenly, or (offset, colour) or (offset, colour, opacity) each."""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop)
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)


def linear(name, *stops, to=(0, 1)):
    return tag("linearGradient", *_stops(stops), id=name, x1=0, y1=0, x2=to[0], y2=to[1])


def radial(name, *stops, x=0.5, y=0.5, radius=0.5):
    return tag("radialGradient", *_stops(stops), id=name, cx=x, cy=y, fx=x, fy=y, r=radius)


@functools.cache
def _font(name):
    return TTFont(f"/usr/share/fonts/opentype/{name}")


def _glyphs(words, size, font, spacing):
    """(glyph, advance) for each letter, and the factor from font units to ours."""
    face = _font(font)
    unit = size / face["head"].unitsPerEm
    glyphs = [face.getGlyphSet()[face.getBestCmap()[ord(letter)]] for letter in words]
    return [(glyph, glyph.width * unit + spacing) for glyph in glyphs], unit


def _letters(words, size, font, spacing, place):
    """Outlines of the letters. `place` maps a distance from the middle to a point and an angle."""
    glyphs, unit = _glyphs(words, size, font, spacing)
    pen = SVGPathPen(_font(font).getGlyphSet(), ntos=lambda value: num(round(float(value), 1)))
    distance = -sum(advance for _, advance in glyphs) / 2
    for glyph, advance in glyphs:
        x, y, angle = place(distance + advance / 2)
        cos, sin = math.cos(angle), math.sin(angle)
        left, drop = -glyph.width * unit / 2, size * 0.36
        origin = (x + left * cos - drop * sin, y + left * sin + drop * cos)
        glyph.draw(TransformPen(pen, (unit * cos, unit * sin, unit * sin, -unit * cos, *origin)))
        distance += advance
    return pen.getCommands()


def text(words, x, y, size, fill, font=SANS, spacing=0, width=None, turn=0, **attributes):
    """Capitals and digits centred on the point, squeezed if they are wider than `width`."""
    natural = sum(advance for _, advance in _glyphs(words, size, font, spacing)[0])
    shape = path(_letters(words, size, font, spacing, lambda d: (d, 0, 0)), fill, **attributes)
    return at(x, y, shape, scale=(width / natural, 1) if width and natural > width else 1, turn=turn)


def arc_text(words, x, y, radius, size, fill, font=SLAB, spacing=0, shift=0, **attributes):
    """Lettering that curves like a smile and is lowest at the point, moved along its arc by `shift`."""

    def place(distance):
        angle = (distance + shift) / radius
        return x + radius * math.sin(angle), y - radius * (1 - math.cos(angle)), -angle

    return path(_letters(words, size, font, spacing, place), fill, **attributes)


def save(name, width, height, *children, origin=(0, 0)):
    """Writes a picture to a path below src/."""
    target = ROOT / "src" / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    body = "\n".join(children)
    # A shape brings its gradients along however often it is drawn, but an id may be defined only once.
    gradient = re.compile(r"<\w+Gradient .*?</\w+Gradient>")
    body = "\n".join(["<defs>", *dict.fromkeys(gradient.findall(body)), "</defs>", gradient.sub("", body)])
    target.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{origin[0]} {origin[1]} {width} {height}" stroke-linejoin="round" fill-rule="nonzero">\n'
        f"{body}\n</svg>\n"
    )
