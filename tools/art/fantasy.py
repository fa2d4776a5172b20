#!/usr/bin/python3
"""Draws the fantasy section's league icons, the tiles of its start screen, and the podium."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent / "casino"))
from pen import *

NAVY = "#101c3a"
WHITE = "#f6f8fd"
BRASS = linear("brass", "#ffe9a3", "#ffc83d", "#c98a12", to=(1, 1))


def stroke(d, colour, width):
    return line(d, colour, width, stroke_linecap="round")


def shaded(name, light, dark):
    return radial(name, light, dark, x=0.36, y=0.3, radius=0.8)


# The emblems are about 90 across, around the origin.


def football():
    return at(
        0,
        0,
        shaded("leather", "#c9773c", "#6d3113"),
        path("M-52 0C-30-40 30-40 52 0C30 40-30 40-52 0Z", "url(#leather)", stroke="#3d1a08", stroke_width=1.5),
        stroke("M-32-19Q-37 0-32 19M32-19Q37 0 32 19", WHITE, 5),
        stroke("M-19 0H19M-13-7V7M-4.5-7V7M4.5-7V7M13-7V7", WHITE, 3),
        turn=-40,
    )


def basketball():
    return group(
        shaded("rubber", "#ffab52", "#d4560f"),
        circle(0, 0, 42, "url(#rubber)", stroke="#4a1d05", stroke_width=2.5),
        at(0, 0, line("M-42 0H42M0-42V42M-30-29Q-6 0-30 29M30-29Q6 0 30 29", "#4a1d05", 2.5), turn=20),
    )


def white_ball():
    return shaded("hide", "#ffffff", "#b9c2d6") + circle(0, 0, 42, "url(#hide)")


def baseball():
    stitches = "".join(f"M{-15.5 - y * y / 62:.1f} {y}h-9" for y in range(-24, 25, 8))
    seam = group(line("M-33-26Q-7 0-33 26", "#d2323f", 2), stroke(stitches, "#d2323f", 2))
    return white_ball() + at(0, 0, seam, at(0, 0, seam, turn=180), turn=25)


def soccer():
    patch = outline([polar(41.5, -17), polar(41.5, 0), polar(41.5, 17), polar(31, 17), polar(27, 0), polar(31, -17)])
    ring = (at(0, 0, path(patch, NAVY), line("M0-14V-28M9-30L25-19", NAVY, 2), turn=72 * i) for i in range(5))
    return group(white_ball(), path(outline(polar(15, 72 * i) for i in range(5)), NAVY), *ring)


def hockey():
    return group(
        line("M34-44L2 22Q-2 30-12 30H-44", "#e2b071", 11),
        line("M-18 30H-38", WHITE, 12),
        line("M34-44L27-29", "#d2323f", 12),
        path("M8 24V36A20 9 0 0 0 48 36V24Z", "#0b0e16", stroke="#9fb0d4", stroke_width=1.5),
        ellipse(28, 24, 20, 9, "#39425a", stroke="#9fb0d4", stroke_width=1.5),
    )


def golf():
    return group(
        ellipse(0, 30, 46, 15, "#35a863"),
        ellipse(-8, 30, 11, 4, NAVY),
        stroke("M-8 30V-44", WHITE, 4),
        path("M-6-44L36-28L-6-12Z", "#e8434f"),
        circle(22, 27, 7, WHITE),
    )


def racing():
    squares = (
        rect(-32 + 15 * x, -40 + 14 * y + (0, -3, 0, 3, 0)[x], 15, 14, NAVY if (x + y) % 2 else WHITE)
        for x in range(5)
        for y in range(4)
    )
    return at(0, 2, *squares, stroke("M-34-42V44", "#c3cce0", 5), turn=-8)


def gamepad():
    buttons = zip(((24, -14), (32, -6), (24, 2), (16, -6)), ("#ffc83d", "#e8434f", "#56dd92", "#7cc4ff"))
    return group(
        path("M-26-26H26Q40-26 44-8L48 18Q48 38 30 26L18 14H-18L-30 26Q-48 38-48 18L-44-8Q-40-26-26-26Z", "#8d7bf0"),
        stroke("M-33-6H-15M-24-15V3", NAVY, 6),
        *(circle(x, y, 4, colour) for (x, y), colour in buttons),
    )


def college(emblem):
    pennant = path("M0 0L44 13L0 26Z", "#e8434f", stroke=NAVY, stroke_width=2) + stroke("M0-2V40", WHITE, 3)
    return at(-6, 4, emblem, scale=0.9) + at(4, -46, pennant)


def school(emblem):
    cap = group(
        path("M-16 4V16Q0 26 16 16V4Z", "#2c6fd1", stroke=NAVY, stroke_width=2),
        path("M-30 0L0-13L30 0L0 13Z", "#5aa5ff", stroke=NAVY, stroke_width=2),
        stroke("M0 0L22 5V20", "#ffc83d", 3),
    )
    return at(-4, 8, emblem, scale=0.88) + at(16, -30, cap, turn=14)


def trophy():
    """From y -70 to 70."""
    return group(
        BRASS,
        line("M-38-54H-62Q-64-10-24-4M38-54H62Q64-10 24-4", "#e0a526", 8),
        path("M-42-68H42Q44 4 8 14V36Q10 46 26 50H-26Q-10 46-8 36V14Q-44 4-42-68Z", "url(#brass)"),
        rect(-47, -72, 94, 9, "#ffe9a3", 4),
        stroke("M-30-54Q-30-20-18-6", "#fff8dc", 4),
        at(0, -32, star(19, "#a86d08")),
        rect(-36, 50, 72, 20, "#3b2412", 4),
        rect(-18, 56, 36, 8, "#ffc83d", 2),
    )


def star(radius, colour):
    return path(outline(polar(radius * (0.45 if i % 2 else 1), 36 * i) for i in range(10)), colour)


def jersey(number, colour, trim):
    return group(
        path("M-18-52Q0-36 18-52L44-44L66-12L46 2L36-12V56H-36V-12L-46 2L-66-12L-44-44Z", colour, stroke=NAVY, stroke_width=2),
        line("M-18-50Q0-33 18-50M-60-17L-43-4M60-17L43-4", trim, 6),
        text(number, 0, 8, 44, trim),
    )


def clipboard():
    play = group(
        line("M-34 34L-20 48M-20 34L-34 48M18-34L32-20M32-34L18-20", "#d2323f", 5),
        circle(26, 40, 9, "none", stroke="#2c6fd1", stroke_width=5),
        circle(-26, -26, 9, "none", stroke="#2c6fd1", stroke_width=5),
        stroke("M-22 24Q-16 2 16-10M4-15L17-10L10 2", NAVY, 4),
    )
    return group(rect(-62, -76, 124, 152, "#b97b3e", 10), rect(-52, -62, 104, 128, WHITE, 4), rect(-26, -84, 52, 26, "#8f9bb8", 7), play)


def plus():
    return circle(0, 0, 32, "url(#brass)", stroke=NAVY, stroke_width=3) + BRASS + stroke("M-15 0H15M0-15V15", NAVY, 8)


def shield():
    shape = "M0-74Q30-56 62-56Q68 40 0 78Q-68 40-62-56Q-30-56 0-74Z"
    return path(shape, "#2c6fd1", stroke=WHITE, stroke_width=7) + star(36, WHITE)


def podium():
    """224 x 140, from the origin."""
    steps = ((12, 104, "2", "#34487a"), (79, 88, "1", "#44609f"), (146, 114, "3", "#2a3c66"))
    return group(
        *(rect(x, y, 66, 140 - y, colour, 4) + text(place, x + 33, (y + 140) / 2, 20, WHITE) for x, y, place, colour in steps),
        at(112, 46, trophy(), scale=0.6),
        at(45, 84, basketball(), scale=0.46),
        at(179, 97, baseball(), scale=0.4),
    )


def tile(name, light, dark, *picture):
    """430 x 288. The label covers the lowest 64."""
    beams = (path(f"M{x} 0L{x + lean - 70} 224H{x + lean + 70}Z", "url(#beam)") for x, lean in ((60, 110), (370, -110)))
    yards = "".join(f"M{215 + 44 * i} 172L{215 + 53 * i} 224" for i in range(-4, 5))
    save(
        f"fantasy/art/tiles/{name}",
        430,
        288,
        radial("ground", light, dark, y=0.4, radius=0.7),
        rect(0, 0, 430, 288, "url(#ground)", 16),
        linear("turf", "#1d8a52", "#0d5434"),
        rect(0, 172, 430, 52, "url(#turf)"),
        line("M0 172H430" + yards, WHITE, 1.5, opacity=0.45),
        linear("beam", (0, "#fff", 0.35), (1, "#fff", 0)),
        *beams,
        *picture,
        path("M0 224H430V272A16 16 0 0 1 414 288H16A16 16 0 0 1 0 272Z", NAVY),
        line("M0 224H430", GOLD, 1.5, opacity=0.7),
    )


def main():
    emblems = (football(), college(football()), school(football()), basketball(), college(basketball()))
    emblems += (school(basketball()), baseball(), school(baseball()), soccer(), hockey(), golf(), racing(), gamepad())
    for index, emblem in enumerate(emblems):
        save(f"fantasy/art/leagues/Sport{index}", 100, 100, emblem, origin=(-50, -50))
    save("fantasy/art/podium", 224, 140, podium())

    blue, gold, red = jersey("7", "#2c6fd1", WHITE), jersey("23", "#ffc83d", NAVY), jersey("12", "#d2323f", WHITE)
    tile("lobby", "#3f7fe0", "#12275c", at(54, 166, hockey(), scale=0.9), at(384, 170, baseball(), scale=0.8),
         at(288, 130, basketball(), scale=1.6), at(178, 116, football(), scale=1.8))
    tile("create", "#9a5fe0", "#2a1660", at(205, 120, clipboard(), turn=-7, scale=1.1), at(290, 170, plus()),
         at(92, 176, football(), scale=0.75))
    tile("mine", "#e0782f", "#591a1c", at(104, 142, blue, turn=-10), at(326, 142, red, turn=10), at(215, 118, trophy(), scale=1.3))
    tile("teams", "#3f7fe0", "#12275c", at(120, 132, blue), at(310, 132, red), at(215, 122, gold, scale=1.35))
    tile("manage", "#9a5fe0", "#2a1660", at(190, 120, clipboard(), scale=1.1), at(296, 156, trophy(), scale=0.75))
    tile("league", "#2fa98a", "#0d3a45", at(210, 116, shield(), scale=1.15), at(282, 170, plus()))
    tile("join", "#e0782f", "#591a1c", at(104, 132, gold), stroke("M184 126H238M220 106L240 126L220 146", WHITE, 10), at(326, 122, shield(), scale=0.95))


main()
