#!/usr/bin/python3
"""Draws the pictures on the lobby's tiles, 300 x 280 each. The label covers the lowest 70."""

import cards
import chips
import roulette
from pen import *


def tile(name, light, dark, *picture):
    rays = "".join(sector(0.1, 104, a - 6, a + 6) for a in range(0, 360, 24))
    save(
        f"casino/art/tiles/{name}",
        300,
        280,
        radial("ground", light, dark, y=0.38, radius=0.72),
        rect(0, 0, 300, 280, "url(#ground)", 18),
        radial("rays", (0, "#fff", 0.3), (1, "#fff", 0)),
        at(150, 112, path(rays, "url(#rays)"), scale=(1.42, 1.06)),
        *picture,
        linear("foot", (0, "#05070d", 0.72), (1, "#05070d", 0.92)),
        path("M0 210H300V262A18 18 0 0 1 282 280H18A18 18 0 0 1 0 262Z", "url(#foot)"),
        line("M0 210H300", GOLD, 1.5, opacity=0.7),
    )


def card(code, x, y, turn=0, scale=0.5):
    """Centred on the point."""
    picture = cards.card(code[:-1], code[-1])
    return at(x, y, at(-100, -140, rect(2, 8, 204, 280, "#000", 14, opacity=0.35), picture), scale=scale, turn=turn)


def fan(codes, x, y, step, scale, reach=150):
    angles = [(i - (len(codes) - 1) / 2) * step for i in range(len(codes))]
    return "".join(card(c, x + polar(reach, a)[0], y + reach + polar(reach, a)[1], a, scale) for c, a in zip(codes, angles))


def stack(value, count, x, y, scale=0.85):
    pile = (at(i * 7 % 3 - 1, -6 * i, chips.side(value)) for i in range(count))
    return at(x, y, chips.shadow("shade", 2, 8, 46, 30), *pile, scale=scale)


def die(x, y, turn, spots):
    layout = {2: [(-1, -1), (1, 1)], 5: [(-1, -1), (1, 1), (0, 0), (1, -1), (-1, 1)]}[spots]
    return at(
        x, y,
        linear("die", "#f4474f", "#b3121d", to=(1, 1)),
        rect(-38, -34, 92, 92, "#000", 18, opacity=0.3),
        rect(-42, -38, 90, 90, "#750912", 16),
        rect(-45, -45, 88, 88, "url(#die)", 16, stroke="#ff9a9a", stroke_width=1.5),
        *(circle(24 * i - 1, 24 * j - 1, 8.5, "#fff") for i, j in layout),
        turn=turn,
    )


def seven():
    return path("M-22-30H24V-19Q5 2 3 31H-16Q-13 4 6-15H-12V-9H-22Z", "#dc1f2a", stroke="#6d0a10", stroke_width=2.5)


def cherries():
    fruit = "".join(circle(x, y, 13, "#d3182a", stroke="#6d0a10", stroke_width=1.5) + circle(x - 4, y - 5, 3, "#fff", opacity=0.7) for x, y in ((-13, 13), (12, 17)))
    return line("M-12 2Q-6-18 8-28Q6-10 12 6", "#2c6b1f", 3) + path("M8-28Q24-32 27-16Q12-14 8-28Z", "#3fa336") + fruit


def bell():
    return circle(0, 24, 6, "#9a6a10") + circle(0, -27, 4, "#9a6a10") + path(
        "M-26 22Q-16 12-16-6Q-15-25 0-25Q15-25 16-6Q16 12 26 22Z", "#f4bd2a", stroke="#8a5a08", stroke_width=2
    ) + line("M-9-4Q-9-16-2-19", "#fff", 3, opacity=0.7, stroke_linecap="round")


def machine(*symbols):
    bulbs = "".join(circle(x, y, 3.6, "#fff6c9") for x in range(42, 240, 16) for y in (47, 179))
    return (
        linear("case", "#ffe9a3", "#c08f2c", "#f0cd6e", "#8a6116")
        + linear("reel", "#8f8f96", "#ffffff", "#ffffff", "#8f8f96")
        + line("M252 136H270V70", "#cfd4dd", 7)
        + circle(270, 60, 13, "#dc1f2a", stroke="#6d0a10", stroke_width=1.5)
        + rect(22, 34, 232, 158, "url(#case)", 18, stroke="#4e3608", stroke_width=2)
        + bulbs
        + rect(32, 58, 212, 110, "#1a0d10", 8)
        + "".join(rect(37 + 69 * i, 62, 64, 102, "url(#reel)", 5) + at(69 + 69 * i, 113, symbol) for i, symbol in enumerate(symbols))
    )


def studio():
    paints = zip(("#dc1f2a", "#f4bd2a", "#2fa14e", "#1f63cf", "#7332b5"), ((-46, 4), (-34, -22), (-6, -32), (24, -28), (46, -10)))
    easel = (
        line("M112 18L66 206M112 18L158 206M112 18V200", "#7a4519", 8, stroke_linecap="round")
        + rect(36, 34, 152, 118, "#d9ac45", 4, stroke="#6b4c12", stroke_width=2)
        + linear("dusk", "#3b62b8", "#f59a5b", "#ffe08a")
        + rect(45, 43, 134, 100, "url(#dusk)")
        + circle(140, 92, 17, "#fff4c2")
        + path("M45 118Q80 84 116 112T179 106V143H45Z", "#4d8f45")
        + path("M45 132Q110 108 179 134V143H45Z", "#2b6436")
        + path("M72 126C60 110 68 84 73 66C80 86 86 110 76 126Z", "#1c4527")
        + rect(30, 152, 164, 9, "#935624", 3)
    )
    palette = at(
        206, 152,
        path("M-64 6C-66-36-20-52 18-46C58-40 74-10 58 8C48 18 34 8 28 20C24 32 34 42 10 46C-30 50-62 34-64 6Z", "#e2b377", stroke="#7a4519", stroke_width=3),
        ellipse(2, 24, 10, 8, "#16484f", stroke="#7a4519", stroke_width=2),
        *(circle(*point, 10, paint) + circle(point[0] - 3, point[1] - 3, 2.5, "#fff", opacity=0.6) for paint, point in paints),
    )
    brush = at(246, 84, rect(-4, -20, 8, 110, "#8f1626", 4), rect(-5, -34, 10, 18, "#cfd4dd"), path("M-5-34Q-12-50 2-66Q12-48 5-34Z", "#1f63cf"), turn=22)
    return easel + palette + brush


if __name__ == "__main__":
    tile("Game0", "#2b66b8", "#0c1f45", fan(["AH", "AS"], 150, 106, 20, 0.52), stack(100, 5, 56, 182), stack(5, 3, 246, 184))
    tile("Game1", "#1b9a5c", "#06331d", fan(["AS", "JH"], 136, 106, 24, 0.54), stack(500, 7, 252, 168), stack(25, 3, 218, 186))
    tile("Game2", "#b3283a", "#3c0813", at(150, 108, roulette.bowl(), roulette.rotor(), at(*polar(143, 47.4), roulette.ball(), scale=1.4), scale=(0.46, 0.34)),
         stack(10, 4, 42, 188, 0.75), stack(50, 2, 262, 190, 0.75))
    tile("Game3", "#3a49c9", "#10134a", fan(["10H", "JH", "QH", "KH", "AH"], 150, 100, 13, 0.44, 180))
    tile("Game4", "#c2601c", "#42190a", fan(["5C", "6D", "7S", "8H", "9C"], 112, 86, 9, 0.36), fan(["KD", "KS"], 216, 136, 14, 0.38))
    tile("Game5", "#15898f", "#06302f", die(100, 116, -16, 5), die(204, 104, 20, 2))
    tile("Game6", "#8c2a86", "#2c0a33", fan(["QC", "9D"], 164, 106, 24, 0.54), stack(100, 7, 48, 168), stack(50, 3, 80, 186))
    tile("Game7", "#1c8c94", "#0a2c38", studio())
    tile("Game8", "#c22a35", "#3c0813", machine(seven(), seven(), seven()))
    tile("Slots", "#7a3bd1", "#210c47", machine(cherries(), seven(), bell()))
