#!/usr/bin/python3
"""Draws the chips: seen from above (Top, 120 x 120) and lying on a table (Side, 74 x 56)."""

from pen import *

# Body, edge spots and the figure on the inlay.
COLOURS = {
    1: ("#e8e8e4", "#2559b8", "#1c3f85"),
    5: ("#cc2330", "#ffffff", "#a3121e"),
    10: ("#1f63cf", "#ffffff", "#15479c"),
    25: ("#14924f", "#ffffff", "#0b6334"),
    50: ("#ee7a14", "#ffffff", "#a84a00"),
    100: ("#23252d", "#f3e7c0", "#17181d"),
    500: ("#7332b5", "#f6d35b", "#55208c"),
}
SPOTS = range(0, 360, 60)


def top(value):
    """A disc of radius 56 around the origin."""
    body, spot, figure = COLOURS[value]
    return (
        circle(0, 0, 56, body)
        + path("".join(sector(43, 56, a - 11, a + 11) for a in SPOTS), spot)
        + "".join(at(*polar(49, a + 30), path("M0-4L3 0 0 4-3 0Z", spot), turn=a + 30) for a in SPOTS)
        + path("".join(sector(37.5, 40, a + 3, a + 17) for a in range(0, 360, 20)), spot, opacity=0.85)
        + circle(0, 0, 34.5, "#fffcf2", stroke="#000", stroke_opacity=0.3, stroke_width=1.5)
        + text(str(value), 0, 0, 42 if value < 100 else 37, figure, spacing=-2, width=58)
        + linear("sheen", (0, "#fff", 0.28), (0.45, "#fff", 0), (0.55, "#000", 0), (1, "#000", 0.22), to=(0.5, 1))
        + circle(0, 0, 56, "url(#sheen)", stroke="#000", stroke_opacity=0.45, stroke_width=1.5)
    )


def side(value):
    """A chip 72 wide and 6 thick whose top face is centred on the origin."""
    body, spot, _ = COLOURS[value]

    def edge(start, end):
        rim = [(x, y * 24 / 36) for x, y in (polar(36, start + (end - start) * i / 16) for i in range(17))]
        return outline(rim + [(x, y + 6) for x, y in reversed(rim)])

    return (
        path(edge(90, 270), body)
        + path("".join(edge(a - 11, a + 11) for a in (120, 180, 240)), spot)
        + linear("round", (0, "#000", 0.5), (0.35, "#000", 0.12), (1, "#000", 0.55), to=(1, 0))
        + path(edge(90, 270), "url(#round)", stroke="#000", stroke_opacity=0.5, stroke_width=0.7)
        + at(0, 0, top(value), scale=(36 / 56, 24 / 56))
    )


def shadow(name, x, y, rx, ry, opacity=0.55):
    return radial(name, (0.7, "#000", opacity), (1, "#000", 0)) + ellipse(x, y, rx, ry, f"url(#{name})")


if __name__ == "__main__":
    for value in COLOURS:
        save(f"games/kit/art/chips/Top{value}", 120, 120, circle(0, 3, 56.5, "#000", opacity=0.5), top(value), origin=(-60, -59))
        save(f"games/kit/art/chips/Side{value}", 74, 56, side(value), origin=(-37, -25))
    save("games/kit/art/chips/Shadow", 96, 68, shadow("shade", 48, 34, 48, 34))
