#!/usr/bin/env python3
"""Draws the tiles of Rar e Rivevi's two menus, with the figures of the main menu."""

import pathlib

from menu import HER, HIM, at, box, chip, disc, fill, friends, line, person, rays, shadow, sports, stack, star, tile

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "src/betafriend/art"
NAVY = "#16264f"
TICK = "M-11 1l8 8 15-18"


def mirrored(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def bubble(colour, mark, tail=1):
    """Its tail points down to the left, or with -1 to the right."""
    return box(-42, -32, 84, 64, colour, 20) + fill(f"M{-24 * tail} 26l{-14 * tail} 26 {40 * tail}-26z", colour) + mark


def backing():
    stars = "".join(at(x, y, star(size, "url(#gold)")) for x, y, size in ((128, 56, 13), (298, 50, 17), (92, 104, 8), (338, 98, 9)))
    piles = ((18, "#d0293a", 4), (76, "#2463d1", 7), (350, "#e9a514", 8), (408, "#8654e8", 5))
    return (rays(213, 110, 205) + stars + at(213, 110, HER)
            + "".join(shadow(x, 212, 34) + at(x, 196, stack(colour, count)) for x, colour, count in piles)
            + at(24, 72, chip("#e9a514", "#b87c08", star(22, "#fff")), -16, .62)
            + at(410, 62, chip("#d0293a", "#a11a29", star(22, "#fff")), 14, .54))


def schedule():
    days = "".join(box(-88 + 36 * (i % 5), -26 + 34 * (i // 5), 30, 28, "#d9e1f3", 5) for i in range(15))
    marks = "".join(at(x, y, disc(16, colour) + at(0, 0, line(path, "#fff", 5), 0, .7)) for x, y, colour, path in (
        (-37, -12, "#128a4c", TICK), (35, 22, "#d0293a", "M-9-9L9 9M9-9L-9 9"), (-73, 56, "#128a4c", TICK)))
    calendar = (box(-96, -70, 204, 164, "#0c2557", 14) + box(-102, -76, 204, 164, "#f6f8fc", 14)
                + fill("M-102-38v-24q0-14 14-14H88q14 0 14 14v24z", "#d0293a")
                + "".join(box(x - 5, -88, 10, 30, "url(#gold)", 5) for x in (-60, 0, 60)) + days + marks)
    clock = (disc(48, "url(#gold)") + disc(40, "#fff") + "".join(at(0, 0, line("M0-35v5", NAVY, 3), a) for a in range(0, 360, 30))
             + line("M0-24V0l17 11", NAVY, 5) + disc(5, "#d0293a"))
    return (rays(213, 110, 205) + at(200, 108, calendar, -5) + at(330, 156, clock)
            + shadow(48, 208, 34) + at(48, 192, stack("#e9a514", 6)))


def referee():
    judge = person("#e3ab7d", "#f6f8fc", "", fill("M-38-10c-2-50 78-50 76 0z", "#14161f") + fill("M-36-16H56q4 9-6 9H-36z", "#2c3145"))
    stripes = "".join(fill(f"M{x} {left}L{x + 12} {right}V110H{x}z", "#14161f")
                      for x, left, right in ((-54, 64, 55), (-30, 51, 49), (-6, 61, 61), (18, 49, 51), (42, 55, 64)))
    whistle = line("M-17 50L0 84 17 50", "#d0293a", 3) + disc(10, "url(#gold)", 0, 92) + box(0, 82, 24, 9, "url(#gold)", 2)

    def card(colour, path):
        return box(-36, -46, 80, 102, "#1b0d45", 10) + box(-40, -52, 80, 102, colour, 10) + at(0, 0, line(path, "#fff", 6), 0, 1.6)

    return (rays(213, 110, 205) + at(213, 110, judge + stripes + whistle)
            + at(56, 112, card("#17a866", TICK), -12) + at(370, 112, card("#d0293a", "M-10-10L10 10M10-10L-10 10"), 12))


def personal():
    question = line("M-10-10q0-11 11-11t11 10q0 7-11 11v6", NAVY, 6) + disc(4, NAVY, 1, 19)
    exclamation = line("M0-20V5", "#7a3b00", 7) + disc(4.4, "#7a3b00", 0, 19)
    return (rays(213, 100, 200) + at(82, 110, HIM) + at(344, 110, mirrored(HER))
            + at(168, 26, bubble("#fff", question), -6) + at(256, 84, bubble("url(#gold)", exclamation, -1), 6)
            + at(186, 198, stack("#2463d1", 5), 0, .85) + at(240, 200, stack("#128a4c", 3), 0, .85))


for name, light, dark, scene, height in (("challenge", "#ff8a4a", "#8f1f3f", friends(), 294),
                                         ("backing", "#1fb5a0", "#073f45", backing(), 294),
                                         ("schedule", "#2f7fe0", "#0c2557", schedule(), 294),
                                         ("referee", "#8654e8", "#271260", referee(), 294),
                                         ("personal", "#ff8a4a", "#8f1f3f", personal(), 440),
                                         ("sports", "#2f7fe0", "#0c2557", sports(), 440)):
    tile(name, light, dark, scene, 650, height, FOLDER)
