#!/usr/bin/python3
"""Draws the roulette table and wheel, and writes the QML of the touch areas that lie over the drawing."""

from pen import *
from tables import weave

WHEEL = "00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2 0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1".split()
REDS = "1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36".split()
RED, BLACK, GREEN = "#c21b26", "#15161c", "#0b8043"
POCKET = 360 / 38

# The layout: the top left corner of the 3, one number's size, and how far a line's touch area reaches.
LEFT, TOP, WIDE, HIGH, REACH = 686, 398, 93, 108, 15
BOTTOM, OUTSIDE = TOP + 3 * HIGH, 78

# The neighbour track: its centre, its radii, and the cells on one straight and on one bend.
TRACK_X, TRACK_Y, TRACK_INNER, TRACK_OUTER, STRAIGHT, BEND, CELL = 1064, 240, 60, 132, 13, 6, 53


def colour(number):
    return GREEN if number[0] == "0" else RED if number in REDS else BLACK


def rotor():
    """Radius 200 around the origin, with 00 at twelve o'clock."""

    def ring(inner, outer):
        return "".join(
            path("".join(sector(inner, outer, (i - 0.5) * POCKET, (i + 0.5) * POCKET) for i, n in enumerate(WHEEL) if colour(n) == fill), fill)
            for fill in (RED, BLACK, GREEN)
        )

    def spokes(inner, outer, angles):
        return "".join("M{} {}L{} {}".format(*map(num, polar(inner, a) + polar(outer, a))) for a in angles)

    frets = [(i + 0.5) * POCKET for i in range(38)]
    arm = path("M-6 -18L-3 -72H3L6 -18Z", "url(#brass)") + circle(0, -78, 10, "url(#knob)")
    return (
        radial("cone", "#c98a45", (0.6, "#8d4c1e"), (1, "#4e230d"))
        + radial("well", (0.76, "#000", 0.6), (0.88, "#000", 0.15), (1, "#000", 0.5))
        + radial("knob", "#fffbe0", (0.55, "#e2bb58"), (1, "#7d5a17"))
        + linear("brass", "#8d6a1f", "#fff3b8", "#8d6a1f", to=(1, 0))
        + ring(124, 199)
        + circle(0, 0, 163, "url(#well)")
        + line(spokes(163, 199, frets), GOLD, 1)
        + line(spokes(124, 163, frets), "#f1dc9c", 2.6)
        + "".join(text(n, *polar(181, i * POCKET), 23, "#fff", SLAB, -1, 24, i * POCKET + 180) for i, n in enumerate(WHEEL))
        + circle(0, 0, 198, "none", stroke=GOLD, stroke_width=3)
        + circle(0, 0, 163, "none", stroke=GOLD, stroke_width=2.5)
        + circle(0, 0, 124, "url(#cone)", stroke=GOLD, stroke_width=3)
        + line(spokes(40, 122, [22.5 + 45 * i for i in range(8)]), "#3a1808", 1.2, opacity=0.7)
        + circle(0, 0, 106, "none", stroke=GOLD, stroke_opacity=0.4, stroke_width=1)
        + circle(0, 0, 42, "url(#knob)", stroke="#5e4210", stroke_width=1.5)
        + circle(0, 0, 30, "#000", opacity=0.22)
        + "".join(at(0, 0, arm, turn=90 * i, stroke="#5e4210", stroke_width=0.8) for i in range(4))
        + circle(0, 0, 20, "url(#knob)", stroke="#5e4210", stroke_width=1)
    )


def bowl():
    """Radius 276 around the origin: the rim, the ball track and the slope with its deflectors."""
    deflector = path("M0-11L5 0 0 11-5 0Z", "#f1dc9c", stroke="#6b4c12", stroke_width=1)
    return (
        radial("drop", (0.88, "#000", 0.6), (1, "#000", 0))
        + linear("rim", "#9a5322", "#4a1f0b", "#7c3d17", "#2f1206", to=(1, 1))
        + radial("slope", (0.78, "#5e2f12"), (0.89, "#b8783a"), (0.9, "#3a1a0a"), (0.915, "#d9ab6c"), (0.965, "#c08a4b"), (1, "#3a1a0a"))
        + circle(5, 12, 296, "url(#drop)")
        + circle(0, 0, 276, "url(#rim)", stroke="#1c0a03", stroke_width=2)
        + line("M{} {}A266 266 0 0 1 {} {}".format(*map(num, polar(266, -80) + polar(266, 5))), "#fff", 5, opacity=0.2, stroke_linecap="round")
        + circle(0, 0, 254, "url(#slope)", stroke=GOLD, stroke_width=2.5)
        + "".join(at(*polar(215, 45 * i + 22.5), deflector, turn=45 * i + 22.5 + 90 * (i % 2)) for i in range(8))
        + circle(0, 0, 203, "#160903")
    )


def ball():
    return radial("ivory", "#ffffff", (0.6, "#e9e4d6"), (1, "#8f8a7c"), x=0.38, y=0.34, radius=0.7) + circle(0, 0, 10, "url(#ivory)")


def number_box(number):
    if number[0] == "0":
        return LEFT - 96, TOP + 1.5 * HIGH * (number == "0"), 96, 1.5 * HIGH
    column, row = divmod(int(number) - 1, 3)
    return LEFT + column * WIDE, BOTTOM - (row + 1) * HIGH, WIDE, HIGH


def outside_boxes():
    """Name, lettering and box of each place around the numbers."""
    for row in (1, 2, 3):
        yield f"block_2to1_{row}", "2 to 1", (LEFT + 12 * WIDE, BOTTOM - row * HIGH, 96, HIGH)
    for i, (name, words) in enumerate((("first", "1st 12"), ("second", "2nd 12"), ("third", "3rd 12"))):
        yield f"block_{name}12", words, (LEFT + 4 * i * WIDE, BOTTOM, 4 * WIDE, OUTSIDE)
    halves = (("1to18", "1 to 18"), ("even", "EVEN"), ("red", RED), ("black", BLACK), ("odd", "ODD"), ("19to36", "19 to 36"))
    for i, (name, words) in enumerate(halves):
        yield f"block_{name}", words, (LEFT + 2 * i * WIDE, BOTTOM + OUTSIDE, 2 * WIDE, OUTSIDE)


def touch_areas():
    """Name and box of the 161 places. A later one wins where two overlap: numbers, lines, crossings."""

    def around(x, y, width=2 * REACH + 6, height=2 * REACH + 6):
        return x - width / 2, y - height / 2, width, height

    yield from ((f"nr{number}Placer", number_box(number)) for number in sorted(WHEEL, key=int))
    yield from ((name, box) for name, _, box in outside_boxes())

    edges = [LEFT + column * WIDE for column in range(12)]
    top, middle, low = ([(x, TOP + (row + 0.5) * HIGH, 2 * REACH, HIGH) for x in edges] for row in range(3))
    beside_zeros = [(LEFT, TOP + row * HIGH, 2 * REACH, HIGH / 2) for row in (1.27, 1.73)]
    for i, line_box in enumerate(top + beside_zeros + middle[1:] + low, 1):
        yield f"hLine{i}Placer", around(*line_box)

    upper, lower, street = ([(x + WIDE / 2, TOP + row * HIGH, WIDE, 2 * REACH + 4) for x in edges] for row in (1, 2, 3))
    for i, line_box in enumerate(upper + [(LEFT - 48, TOP + 1.5 * HIGH, 96, 2 * REACH + 4)] + lower + street, 1):
        yield f"vLine{i}Placer", around(*line_box)

    upper, lower, street = ([(x, TOP + row * HIGH) for x in edges] for row in (1, 2, 3))
    upper[0], lower[0] = (*upper[0], 36, 26), (*lower[0], 36, 26)  # five places share the edge of the 2
    for i, crossing in enumerate(upper + [(LEFT, TOP + 1.5 * HIGH, 36, 24)] + lower + street, 1):
        yield f"cross{i}Placer", around(*crossing)


def layout():
    frame = {"stroke": CREAM, "stroke_width": 2.5}
    for number in WHEEL:
        x, y, width, height = number_box(number)
        if number[0] == "0":
            yield path(f"M{x + width} {y}H{x + 30}L{x} {y + height / 2}L{x + 30} {y + height}H{x + width}Z", GREEN, **frame)
            yield text(number, x + 54, y + height / 2, 46, "#fff", SLAB)
        else:
            yield rect(x, y, width, height, "none", **frame)
            yield ellipse(x + width / 2, y + height / 2, 35, 41, colour(number), stroke=GOLD, stroke_opacity=0.5, stroke_width=1.5)
            yield text(number, x + width / 2, y + height / 2, 42, "#fff", SLAB, -1)
    for _, words, (x, y, width, height) in outside_boxes():
        centre = x + width / 2, y + height / 2
        yield rect(x, y, width, height, "#000", fill_opacity=0.12, **frame)
        if words in (RED, BLACK):
            yield at(*centre, path("M-62 0L0-29 62 0 0 29Z", words, stroke=GOLD, stroke_width=2))
        else:
            yield text(words, *centre, 28 if width < 100 else 38, CREAM, SLAB, 1 if width < 100 else 2)


def track_cells():
    """Number, centre, turn and shape of each cell of the neighbour track, clockwise."""
    middle, depth, half = (TRACK_INNER + TRACK_OUTER) / 2, TRACK_OUTER - TRACK_INNER, STRAIGHT * CELL / 2
    for i, number in enumerate(WHEEL):
        side, index = divmod(i, STRAIGHT + BEND)
        sign, step = 1 - 2 * side, 180 / BEND
        if index < STRAIGHT:
            x, y = TRACK_X + sign * ((index + 0.5) * CELL - half), TRACK_Y - sign * middle
            yield number, x, y, 0, rect(x - CELL / 2, y - depth / 2, CELL, depth, colour(number))
        else:
            turn = 180 * side + (index - STRAIGHT + 0.5) * step
            x, y = polar(middle, turn)
            wedge = path(sector(TRACK_INNER, TRACK_OUTER, turn - step / 2, turn + step / 2), colour(number))
            yield number, TRACK_X + sign * half + x, TRACK_Y + y, turn, at(TRACK_X + sign * half, TRACK_Y, wedge)


def table():
    half = STRAIGHT * CELL / 2
    return (
        radial("cloth", (0, "#15804c"), (1, "#05331d"), x=0.6, y=0.55, radius=0.75)
        + linear("wood", "#96582a", "#4a220d")
        + linear("leather", (0, "#120c0a"), (0.2, "#3b2a24"), (0.6, "#1d1412"), (1, "#0b0808"))
        + rect(0, 0, 1920, 900, "url(#cloth)")
        + weave(lambda x, y: y < 880)
        + rect(0, 912, 1920, 168, "url(#leather)")
        + rect(-4, 894, 1928, 18, "url(#wood)", stroke="#d6b25c", stroke_width=2.5)
        + at(296, 384, bowl())
        + "".join(layout())
        + rect(TRACK_X - half - TRACK_OUTER, TRACK_Y - TRACK_OUTER, 2 * (half + TRACK_OUTER), 2 * TRACK_OUTER, "#000", TRACK_OUTER,
               fill_opacity=0.25, stroke=GOLD, stroke_width=7)
        + group(*(cell[-1] for cell in track_cells()), stroke=GOLD, stroke_width=1.5)
        + text("NEIGHBOUR BETS", TRACK_X - 160, TRACK_Y, 34, GOLD, SLAB, 4)
    )


def dolly():
    return (
        linear("glass", "#8d6a1f", "#fff8d2", "#d9b04e", "#7d5a17", to=(1, 0))
        + ellipse(4, 6, 29, 17, "#000", opacity=0.4)
        + path("M-25-4V2A25 14 0 0 0 25 2V-4Z", "url(#glass)", stroke="#5e4210")
        + ellipse(0, -4, 25, 14, "#f6e3a1", stroke="#5e4210")
        + path("M-14-5C-6-20-6-32-11-44H11C6-32 6-20 14-5A14 7 0 0 1-14-5Z", "url(#glass)", stroke="#5e4210")
        + radial("crystal", "#ffffff", "#bfe6ff", "#4f8fc0", x=0.4, y=0.35, radius=0.7)
        + circle(0, -52, 14, "url(#crystal)", stroke="#2d5878")
    )


def write_qml(name, items):
    lines = "".join(f"    {item}\n" for item in items)
    (ROOT / f"src/games/roulette/art/{name}.qml").write_text(
        f"// Written by tools/art/casino/roulette.py, which also draws the felt beneath.\nimport Kavomark\n\nClip {{\n{lines}}}\n"
    )


def box_item(kind, name, box):
    x, y, width, height = (num(float(value)) for value in box)
    return f'{kind} {{ objectName: "{name}"; x: {x}; y: {y}; width: {width}; height: {height} }}'


if __name__ == "__main__":
    save("games/roulette/art/Felt", 1920, 1080, table())
    save("games/roulette/art/Rotor", 400, 400, rotor(), origin=(-200, -200))
    save("games/roulette/art/Ball", 24, 24, circle(1, 1.5, 10.5, "#000", opacity=0.45), ball(), origin=(-12, -12))
    save("games/roulette/art/Dolly", 70, 96, dolly(), origin=(-35, -70))
    write_qml("BetPlacers", (box_item("Clip", *area) for area in touch_areas()))
    write_qml("NumberMarkers", (box_item("NumberMarker", f"nr{n}Marker", number_box(n)) for n in sorted(WHEEL, key=int)))
    write_qml("TrackCells", (
        f'TrackCell {{ objectName: "mc{n}"; centre: Qt.point({num(x)}, {num(y)}); rotation: {num(turn)} }}'
        for n, x, y, turn, _ in track_cells()
    ))
