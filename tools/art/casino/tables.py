#!/usr/bin/python3
"""Draws the blackjack and baccarat tables, 1920 x 1080, and the furniture that they share."""

import cards
import chips
from pen import *

SHOE_FACE = [(420, -249), (492, -349), (559, -278), (487, -178)]
# How far the shoe reaches back from its face: its far corner stays a few units below the app's header.
SHOE_DEPTH = (148, -72)


def project(x, y):
    """Where a point of the tilted card layer is seen."""
    tilt = math.radians(23)
    near = 1000 / (1000 - 1.5 * y * math.sin(tilt))
    return 960 + 1.5 * x * near, 780 + (1.5 * y * math.cos(tilt) - 240) * near


def moved(point, by, times=1):
    return point[0] + by[0] * times, point[1] + by[1] * times


def between(a, b, share):
    return moved(a, (b[0] - a[0], b[1] - a[1]), share)


def weave(inside, pitch=60):
    """A faint lozenge pattern, wherever `inside` holds."""
    points = [(x + y % (2 * pitch) // 2, y) for y in range(pitch, 1080, pitch) for x in range(0, 1921, pitch)]
    return path("".join(f"M{x} {y - 11}l8 11-8 11-8-11Z" for x, y in points if inside(x, y)), "#fff", opacity=0.028)


def felt(light, dark):
    """The floor, the padded rail, its wooden inlay and the cloth."""

    def oval(grow, fill, **attributes):
        return ellipse(960, 0, 1300 + grow, 880 + grow, fill, **attributes)

    return (
        rect(0, 0, 1920, 1080, "#080b14")
        + linear("wood", "#3d1d0c", "#8a4c20", "#5c2d12", "#96582a", "#3d1d0c", to=(1, 0))
        + radial("cloth", (0, light), (1, dark), y=0.74, radius=0.42)
        + oval(68, "none", stroke="#1d1412", stroke_width=76)
        + oval(62, "none", stroke="#2f211c", stroke_width=42)
        + oval(58, "none", stroke="#43302a", stroke_width=14)
        + oval(14, "none", stroke="url(#wood)", stroke_width=34)
        + oval(31, "none", stroke="#b8923f", stroke_width=2.5)
        + oval(0, "url(#cloth)")
        + weave(lambda x, y: ((x - 960) / 1280) ** 2 + (y / 860) ** 2 < 1)
        + oval(-6, "none", stroke="#000", stroke_opacity=0.25, stroke_width=12)
        + oval(0, "none", stroke="#d6b25c", stroke_width=3)
        + oval(-26, "none", stroke=GOLD, stroke_opacity=0.35, stroke_width=2)
    )


# The header covers the table down to y = 90; the dealer's cards and their totals start below y = 190.
RACK = (696, 92, 530, 96)


def rack():
    """The house's chips, lying on edge in their tray."""
    rolls = []
    for i, value in enumerate((1, 5, 5, 10, 50, 100, 100, 500)):
        body, spot, _ = chips.COLOURS[value]
        x, bottom = 722 + i * 60, 170 - (i * 5 % 3) * 7
        rows = range(bottom - 7, 100, -7)
        rolls += [
            rect(x - 1, 100, 58, 72, "#05060a", 6),
            rect(x, 100, 56, bottom - 100, body, 3),
            path("".join(f"M{x + (y * y * 7 + i * 11) % 43} {y}h12v7h-12Z" for y in rows), spot),
            line("".join(f"M{x} {y}h56" for y in rows), "#000", 1, opacity=0.45),
            rect(x, 100, 56, bottom - 100, "url(#roll)", 3),
        ]
    return (
        linear("roll", (0, "#000", 0.65), (0.4, "#fff", 0.14), (1, "#000", 0.7), to=(1, 0))
        + rect(700, 98, 522, 88, "#000", 22, opacity=0.3)
        + rect(706, 94, 508, 86, "#1b1d25", 16, stroke="#c9a44e", stroke_width=4)
        + "".join(rolls)
    )


def shoe_corners():
    a, b, c, d = (project(*corner) for corner in SHOE_FACE)
    return moved(a, (-12, 0)), moved(b, (-2, -12)), moved(c, (14, 0)), moved(d, (3, 14))


def shoe_outlines():
    """The shoe's shadow, lip, flank, back and face, as lists of points."""
    a, b, c, d = shoe_corners()
    far_b, far_c = moved(b, SHOE_DEPTH), moved(c, SHOE_DEPTH)
    foot = moved(far_c, (0, 78))
    lip_a, lip_d = moved(a, (-26, 14)), moved(d, (-26, 16))
    return {
        "shadow": [lip_a, moved(lip_d, (6, 14)), moved(foot, (26, 14)), far_c],
        "lip": [lip_a, a, d, lip_d],
        "flank": [d, c, far_c, foot],
        "back": [b, far_b, far_c, c],
        "face": [a, b, c, d],
    }


def shoe_box():
    """The shoe's picture: the box around its outlines and their widest stroke, in whole units."""
    points = [point for outline in shoe_outlines().values() for point in outline]
    left, top = (math.floor(min(point[i] for point in points) - 1.5) for i in (0, 1))
    right, bottom = (math.ceil(max(point[i] for point in points) + 1.5) for i in (0, 1))
    return left, top, right - left, bottom - top


def shoe():
    _, b, c, _ = shoe_corners()
    shape = shoe_outlines()
    edges = "".join(
        "M{} {}L{} {}".format(*map(num, moved(between(b, c, 0.12), SHOE_DEPTH, t / 30) + moved(between(b, c, 0.88), SHOE_DEPTH, t / 30)))
        for t in range(4, 24)
    )
    window = [moved(between(b, c, s), SHOE_DEPTH, t) for s, t in ((0.12, 0.1), (0.12, 0.8), (0.88, 0.8), (0.88, 0.1))]
    trim = {"stroke": "#c9a44e", "stroke_width": 2.5}
    return (
        path(outline(shape["shadow"]), "#000", opacity=0.3)
        + linear("flank", "#5a2a12", "#24100a")
        + path(outline(shape["lip"]), "#2a140b", **trim)
        + path(outline(shape["flank"]), "url(#flank)", **trim)
        + path(outline(shape["back"]), "#6e3617", **trim)
        + path(outline(window), "#efe9da", stroke="#24100a", stroke_width=3)
        + line(edges, "#8f1626", 1.3, opacity=0.6)
        + path(outline(shape["face"]), "#1a0c07", **trim)
    )


def shoe_lid():
    """The plate with the thumb notch, under which each card slides out."""
    a, b, c, d = shoe_corners()

    def point(across, up):
        return " ".join(map(num, between(between(a, d, across), between(b, c, across), up)))

    plate = (
        f"M{point(0, 0.3)}L{point(0, 1)}L{point(1, 1)}L{point(1, 0.3)}L{point(0.82, 0.3)}"
        f"C{point(0.8, 0.92)} {point(0.2, 0.92)} {point(0.18, 0.3)}Z"
    )
    return linear("plate", "#7d4019", "#3a1a0c") + path(plate, "url(#plate)", stroke="#c9a44e", stroke_width=2.5)


def discards():
    """The used cards in their holder. Swept cards slide in beneath."""
    cos, sin = math.cos(math.radians(7)), math.sin(math.radians(7))

    def corner(x, y):
        return project(-586 + x * cos - y * sin, -266 + x * sin + y * cos)

    tray = [corner(*point) for point in ((-12, -16), (112, -16), (112, 152), (-12, 152))]
    origin, across, down = corner(-3, -4), corner(103, -4), corner(3, 140)
    axes = [(across[i] - origin[i]) / 200 for i in (0, 1)] + [(down[i] - origin[i]) / 280 for i in (0, 1)]

    def lying(lift, picture):
        return group(picture, transform="matrix({:.3f} {:.3f} {:.3f} {:.3f} {:.1f} {:.1f})".format(*axes, origin[0], origin[1] - lift))

    return (
        path(outline([moved(point, (4, 12)) for point in tray]), "#000", opacity=0.3)
        + path(outline([moved(point, (0, 6)) for point in tray]), "#24100a", stroke="#24100a", stroke_width=6)
        + path(outline(tray), "#4a2210", stroke="#c9a44e", stroke_width=3)
        + "".join(lying(lift, rect(0, 0, 200, 280, "#efe9da", 13, stroke="#77705f", stroke_width=2)) for lift in (0, 3, 6))
        + lying(9, cards.back())
    )


def band(y, radius, half_height, half_angle):
    """A strip that curves like a smile around (960, y)."""
    return at(960, y - radius, path(sector(radius - half_height, radius + half_height, 180 - half_angle, 180 + half_angle), "#000",
                                    fill_opacity=0.16, stroke=GOLD, stroke_width=3))


def flourish(x, y):
    return at(x, y, *(cards.pip(suit, 36 * i - 54, 0, 26, GOLD) for i, suit in enumerate("SHCD")), opacity=0.7)


def blackjack():
    def spot(x, y):
        return (
            ellipse(x, y, 92, 62, "#000", fill_opacity=0.16, stroke=CREAM, stroke_width=4)
            + ellipse(x, y, 81, 53, "none", stroke=GOLD, stroke_width=1.5)
            + cards.pip("S", x, y, 44, GOLD).replace("<g ", '<g opacity="0.4" ')
        )

    return (
        felt("#178a52", "#06381f")
        + band(462, 1050, 31, 27)
        + arc_text("INSURANCE PAYS 2 TO 1", 960, 462, 1050, 36, CREAM, spacing=9)
        + "".join(at(960, -588, cards.pip("D", *polar(1050, 180 + a), 26, GOLD, turn=a)) for a in (-23.5, -20, 20, 23.5))
        + arc_text("BLACKJACK PAYS 3 TO 2", 960, 396, 984, 44, GOLD, spacing=6)
        + arc_text("DEALER DRAWS TO 16", 960, 818, 1700, 26, CREAM, SANS, 3, -320, opacity=0.85)
        + arc_text("STANDS ON ALL 17s", 960, 818, 1700, 26, CREAM, SANS, 3, 310, opacity=0.85)
        + "".join(spot(*centre) for centre in ((419, 634), (960, 747), (1502, 634)))
    )


# Name, odds, colour, and the strip: its lowest point, half height and half angle.
BACCARAT_PLACES = (
    ("TIE", "8 TO 1", "#8ff0b4", 460, 46, 10.5),
    ("BANKER", "19 TO 20", "#ffd977", 584, 62, 12),
    ("PLAYER", "1 TO 1", "#a9d6ff", 736, 74, 13),
)
BACCARAT_FOCUS = -1700


def baccarat_strip(y, half_height, half_angle, **style):
    radius = y - BACCARAT_FOCUS
    return at(960, BACCARAT_FOCUS, path(sector(radius - half_height, radius + half_height, 180 - half_angle, 180 + half_angle), **style))


def baccarat():
    def place(name, odds, colour, y, half_height, half_angle):
        radius = y - BACCARAT_FOCUS
        shift = radius * math.radians(half_angle) * 0.68
        return (
            baccarat_strip(y, half_height, half_angle, fill="#000", fill_opacity=0.2, stroke=colour, stroke_width=3.5)
            + arc_text(name, 960, y, radius, 22 + half_height * 0.45, colour, spacing=6, shift=-shift)
            + arc_text(odds, 960, y, radius, 20 + half_height * 0.32, colour, spacing=4, shift=shift)
            + ellipse(960, y + 4, 56, 38, "none", stroke=colour, stroke_opacity=0.6, stroke_width=2)
        )

    # Each box holds a hand of three as the game lays it: cards of 76 by 106, 33 apart, from the first card's
    # place 10 or 9 units inside the box's left edge.
    def box(left, name, colour, label_x):
        right = left + 163
        corners = [project(x, y) for x, y in ((left, -304), (right, -304), (right, -166), (left, -166))]
        return path(outline(corners), "#000", fill_opacity=0.14, stroke=colour, stroke_opacity=0.7, stroke_width=2.5) + text(
            name, label_x, 284, 40, colour, SLAB, 5
        )

    return (
        felt("#9c1f36", "#3c0813")
        + box(-155, "PLAYER", "#a9d6ff", 630)
        + box(16, "BANKER", "#ffd977", 1312)
        + flourish(630, 330)
        + flourish(1312, 330)
        + "".join(place(*entry) for entry in BACCARAT_PLACES)
    )


if __name__ == "__main__":
    save("games/blackJack/art/Felt", 1920, 1080, blackjack())
    halo = radial("halo", (0, "#fff", 0.1), (0.66, "#fff6c9", 0.2), (0.72, "#fff", 0.85), (0.8, "#fff6c9", 0.25), (1, "#fff6c9", 0))
    save("games/blackJack/art/SpotLight", 256, 172, halo, ellipse(128, 86, 128, 86, "url(#halo)"))
    arrow = path("M17 3H39V24H53L28 52 3 24H17Z", "url(#gilt)", stroke="#4e3608", stroke_width=2.5)
    save("games/blackJack/art/Arrow", 56, 56, linear("gilt", "#fff3b8", "#f2b92e"), arrow)
    save("games/baccarat/art/Felt", 1920, 1080, baccarat())
    for number, (_, _, colour, y, half_height, half_angle) in enumerate(BACCARAT_PLACES, 1):
        light = baccarat_strip(y, half_height, half_angle, fill=colour, fill_opacity=0.22, stroke="#fff", stroke_width=5)
        save(f"games/baccarat/art/Light{number}", 1220, 240, light, origin=(350, y - 150))
    save("games/kit/art/table/Rack", *RACK[2:], rack(), origin=RACK[:2])
    left, top, width, height = shoe_box()
    save("games/kit/art/table/Shoe", width, height, shoe(), origin=(left, top))
    save("games/kit/art/table/ShoeLid", 220, 200, shoe_lid(), origin=(1490, 150))
    save("games/kit/art/table/Discards", 280, 240, discards(), origin=(90, 210))
