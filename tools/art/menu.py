#!/usr/bin/env python3
"""Draws the shell's pictures: the six tiles of the main menu, the emblem, the purses and the app's icon."""

import math
import pathlib
import random

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "src/shell/art"
W, H, SCENE = 426, 282, 218  # a tile, and the part of it above the label
GOLD = ('<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff0a8"/>'
        '<stop offset=".45" stop-color="#ffc83d"/><stop offset="1" stop-color="#c07d0c"/></linearGradient>')
SHADE = ('<radialGradient id="shade" cx=".35" cy=".3" r=".8"><stop offset="0" stop-color="#fff" stop-opacity=".3"/>'
         '<stop offset=".5" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".5"/>'
         '</radialGradient>')
SPADE = "M0-20C8-8 20-2 20 7c0 10-12 13-17 5 0 5 2 8 6 11H-9c4-3 6-6 6-11-5 8-17 5-17-5 0-9 12-15 20-27z"
HEART = "M0 21C-8 10-20 3-20-8c0-13 16-16 20-3 4-13 20-10 20 3C20 3 8 10 0 21z"


def save(name, width, height, body, defs="", folder=FOLDER):
    (folder / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f"<defs>{defs}</defs>\n{body}\n</svg>\n")


def at(x, y, body, turn=0, size=1):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({size})">{body}</g>\n'


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}"/>'


def line(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def disc(radius, colour, x=0, y=0, opacity=1):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius}" fill="{colour}" fill-opacity="{opacity}"/>'


def box(x, y, width, height, colour, radius=0):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def shadow(x, y, width):
    return f'<ellipse cx="{x}" cy="{y}" rx="{width}" ry="{width / 7:.1f}" fill="#000" fill-opacity=".3"/>'


def polar(radius, degrees):
    return f"{radius * math.sin(math.radians(degrees)):.1f} {-radius * math.cos(math.radians(degrees)):.1f}"


def sector(inner, outer, start, end):
    return (f"M{polar(inner, start)}L{polar(outer, start)}A{outer} {outer} 0 0 1 {polar(outer, end)}"
            f"L{polar(inner, end)}A{inner} {inner} 0 0 0 {polar(inner, start)}z")


def star(radius, colour):
    return fill("M" + "L".join(polar(radius * (1, .45)[i % 2], 36 * i) for i in range(10)) + "z", colour)


def chip(colour, centre, mark="", spots="#fff"):
    """Of radius 50."""
    return (disc(50, colour) + "".join(fill(sector(38, 50, a - 13, a + 13), spots) for a in range(0, 360, 60))
            + disc(34, spots, opacity=.85) + disc(31, centre) + mark)


def stack(colour, count):
    layers = ""
    for i in range(count):
        side = fill("M-30 0v7a30 10 0 0 0 60 0V0z", colour) + fill("M-30 0v7a30 10 0 0 0 60 0V0z", "#000", .25)
        spots = "".join(box(x, 9 - abs(x + 4) / 7, 8, 6, "#fff") for x in ((-22, -4, 14), (-14, 6))[i % 2])
        layers += at(0, -8 * i, side + spots + f'<ellipse rx="30" ry="10" fill="{colour}"/>')
    return layers + at(0, -8 * (count - 1), '<ellipse rx="19" ry="6" fill="none" stroke="#fff" stroke-width="2"/>')


def rays(x, y, reach):
    return at(x, y, "".join(fill(sector(1, reach, a, a + 11), "url(#beam)") for a in range(0, 360, 24)))


def tile(name, light, dark, scene, width=W, height=H, folder=FOLDER):
    """A scene is drawn W by SCENE. On a larger tile it grows as far as it fits, and stands on the label."""
    top = height - (H - SCENE)
    if (width, height) != (W, H):
        size = round(min(width / W, top / SCENE), 4)
        scene = at((width - W * size) / 2, top - SCENE * size, scene, 0, size)
    defs = (GOLD + SHADE + f'<radialGradient id="sky" cx=".5" cy=".38" r=".75"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>'
            '<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="200">'
            '<stop offset="0" stop-color="#fff" stop-opacity=".22"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</radialGradient>')
    band = fill(f"M0 {top}H{width}V{height - 16}q0 16-16 16H16q-16 0-16-16z", "#111c3a") + box(0, top, width, 2, light)
    save(f"tiles/{name}", width, height, box(0, 0, width, height, "url(#sky)", 16) + scene + band, defs, folder)


def sports():
    dice = random.Random(3)
    stands = fill("M0 96Q213 134 426 96V160H0z", "#0a1a3c", .75) + "".join(
        disc(1.6, dice.choice(["#ffd76b", "#fff", "#7cc4ff", "#ff8585"]), dice.uniform(4, 422), dice.uniform(120, 152), .6)
        for _ in range(190))
    turf = box(0, 156, W, 64, "#1c8a4a") + "".join(
        fill(f"M{x} 156h30L{213 + (x + 30 - 213) * 1.5} 220h-45z", "#fff", .08) for x in range(78, 340, 60))
    lamp = box(-2, 0, 4, 86, "#0a1a3c") + disc(34, "#fff", opacity=.1) + box(-25, -14, 50, 28, "#0a1a3c", 4) + "".join(
        disc(4.5, "#fffbe0", x, y) for x in (-16, -5.5, 5.5, 16) for y in (-6, 6))
    basketball = (disc(50, "#f07f24") + line("M-50 0H50M0-50V50M-35-35C-16-16-16 16-35 35M35-35C16-16 16 16 35 35", "#4a2108", 2.5)
                  + disc(50, "url(#shade)"))
    soccer = disc(50, "#f6f8fc") + fill("M" + "L".join(polar(17, a) for a in range(0, 360, 72)) + "z", "#1b2540") + "".join(
        at(0, 0, line("M0-17V-32M-15-41L-30-27M15-41L30-27", "#1b2540", 1.8) + fill("M0-31L16-41 13-48Q0-52-13-48L-16-41z", "#1b2540"), a)
        for a in range(0, 360, 72)) + disc(50, "url(#shade)")
    skin = "M-92 0C-62-68 62-68 92 0 62 68-62 68-92 0z"
    football = (fill(skin, "#a24d1f") + fill("M-62-33Q-70 0-62 33L-50 40Q-58 0-50-40zM62-33Q70 0 62 33L50 40Q58 0 50-40z", "#fff")
                + line("M-90 0Q0-30 90 0", "#5a2508", 2) + line("M-30-14Q0-17 30-14M-22-24v18M-8-25v18M8-25v18M22-24v18", "#fff", 4.5)
                + fill(skin, "url(#shade)"))
    return (stands + turf + line("M0 157H426", "#fff", 2, .6) + at(48, 38, lamp, -6) + at(378, 38, lamp, 6)
            + shadow(104, 204, 46) + at(104, 158, basketball, 18, .92) + shadow(324, 204, 46) + at(324, 158, soccer, 12, .92)
            + shadow(213, 206, 60) + at(213, 116, football, -38))


def casino():
    pockets = "".join(fill(sector(56, 80, a * 15, a * 15 + 15), "#128a4c" if a % 12 == 0 else ("#16161d", "#d0293a")[a % 2])
                      + line(f"M{polar(56, a * 15)}L{polar(80, a * 15)}", "#f5d988", 1) for a in range(24))
    spokes = "".join(line(f"M0 0L{polar(32, a)}", "#ffd968", 5) + at(0, 0, disc(5.5, "url(#gold)", 0, -34), a) for a in (20, 110, 200, 290))
    wheel = (disc(98, "#000", 4, 6, .3) + disc(98, "#6b3212") + disc(88, "#3d1a08") + disc(82, "url(#gold)") + pockets
             + disc(57, "url(#gold)") + disc(54, "#8a4519") + spokes + disc(11, "url(#gold)") + disc(98, "url(#shade)")
             + disc(6, "#fff", 44, -52))

    def card(suit, colour):
        return (fill("M-41-58h90v126h-90z", "#000", .2) + box(-45, -63, 90, 126, "#fdfcf7", 8) + at(0, 6, fill(suit, colour), 0, 1.2)
                + line("M-37-36l6-18 6 18M-35-42h8", colour, 3))

    return (rays(213, 110, 205) + at(140, 110, wheel) + at(278, 102, card(HEART, "#d0293a"), -10) + at(336, 108, card(SPADE, "#16161d"), 14)
            + at(256, 194, stack("#2463d1", 4)) + at(376, 194, stack("#d0293a", 3)) + at(314, 198, stack("#20232e", 2)))


def tournaments():
    dice = random.Random(8)
    confetti = "".join(at(dice.uniform(18, 408), dice.uniform(14, 200), box(-4, -2, 8, 4, dice.choice(["#ffd76b", "#7cf0c0", "#ff9db0", "#fff"])),
                          dice.uniform(0, 180)) for _ in range(44))
    branch = line(f"M{polar(104, 165)}A104 104 0 0 0 {polar(104, 58)}", "#d9a22b", 3) + "".join(
        at(0, 0, at(0, -104, fill("M0 0q-8-17-27-15Q-20 2 0 0zM0 0q-8 17-27 15Q-20-2 0 0z", "url(#gold)")), a) for a in range(62, 160, 14))
    cup = (line("M-44-56H-70c0 34 14 48 38 52M44-56H70c0 34-14 48-38 52", "#e0a526", 9)
           + fill("M-50-72H50C50-12 32 10 9 18V42c0 8 10 12 22 14H-31c12-2 22-6 22-14V18C-32 10-50-12-50-72z", "url(#gold)")
           + box(-56, -80, 112, 11, "#ffe58f", 5) + fill("M-38-64h10c0 34 6 52 16 66-18-10-26-32-26-66z", "#fff", .45)
           + at(3, -34, star(21, "#b56f08")) + box(-42, 56, 84, 26, "#3a2008", 4) + box(-52, 80, 104, 10, "#27150a", 3)
           + box(-22, 63, 44, 12, "url(#gold)", 2))
    return (rays(213, 96, 205) + confetti + at(221, 100, branch) + f'<g transform="translate(205 100) scale(-1 1)">{branch}</g>'
            + shadow(213, 204, 74) + at(213, 112, cup))


def person(skin, shirt, hair_behind, hair):
    return (hair_behind + fill("M-68 110c0-46 24-62 68-62s68 16 68 62z", shirt) + fill("M-14 26h28v26q-14 16-28 0z", skin)
            + fill("M-14 30h28v12q-14 8-28 0z", "#000", .15) + f'<ellipse rx="35" ry="41" fill="{skin}"/>' + hair
            + disc(3.6, "#2a1608", -8, 2) + disc(3.6, "#2a1608", 18, 2) + fill("M-8 17h27q-3 14-14 14T-8 17z", "#fff"))


HIM = person("#b9774a", "#2f7de1", "", fill("M-37-2c-8-58 78-62 74-4-5-12-10-16-14-20-14 7-34 6-46 4-5 8-8 14-14 20z", "#20140c"))
HER = person("#f5c69e", "#17b38a", fill("M-44 62C-62-6-42-52 0-52S62-6 44 62z", "#6b2410"),
             fill("M-37 2c-4-56 74-60 74-6C20-8 6-16-2-28-10-14-22-4-37 2z", "#82301a"))


def friends():
    bolt = fill("M8-34L-18 6H-2L-8 34 18-8H2z", "#7a3b00")
    return (rays(213, 110, 205) + at(92, 110, HIM) + f'<g transform="translate(334 110) scale(-1 1)">{HER}</g>'
            + disc(58, "#fff", 213, 84, .16) + at(213, 84, chip("#e9a514", "url(#gold)", at(0, 0, bolt, 0, .75)), 0, .95)
            + at(190, 198, stack("#2463d1", 4), 0, .85) + at(238, 200, stack("#128a4c", 4), 0, .85))


def fantasy():
    def jersey(colour, trim, number):
        shape = "M-20-56q20 16 40 0l34 12 22 40-24 13-10-15V62H-42V-6L-52 9-76-4l22-40z"
        return (at(4, 6, fill(shape, "#000", .25)) + fill(shape, colour) + line("M-20-55q20 22 40 0M-70-10l21 11M70-10L49 1", trim, 5)
                + line(number, trim, 9) + fill(shape, "url(#shade)", .6))

    field = "".join(line(f"M{x} 10V210", "#fff", 1.5, .14) for x in range(33, 426, 45))
    plays = (line("M26 30l14 14M40 30L26 44M388 176l14 14M402 176l-14 14M52 36q40-22 70 0M112 24l10 12-15 3", "#fff", 3, .55)
             + '<g fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="3"><circle cx="392" cy="36" r="9"/><circle cx="32" cy="186" r="9"/></g>')
    return (field + plays + at(108, 126, jersey("#f3f5fb", "#d0293a", "M-14-12H14L-4 36"), -12, .85)
            + at(318, 126, jersey("#d0293a", "#fff", "M8 36V-12L-15 20H17"), 12, .85)
            + at(213, 136, jersey("#16264f", "#ffc83d", "M-27-4l9-8V36M2 0q0-12 13-12T28 0V24q0 12-13 12T2 24z"), 0, 1.08)
            + "".join(at(213 + dx, y, star(r, "url(#gold)")) for dx, y, r in ((-44, 44, 14), (0, 34, 21), (44, 44, 14))))


def rooms():
    arch = "M-62 100V-24a62 62 0 0 1 124 0V100z"
    studs = "".join(disc(2.2, "#ffd968", x + (9 if row % 2 else 0), 20 + row * 16) for row in range(5) for x in range(-45, 45, 18))
    bulbs = "".join(at(0, -24, disc(8, "#fff3b0", 0, -76, .25) + disc(3.6, "#fffbe0", 0, -76), a) for a in range(-90, 91, 18))
    crown = fill("M-28 16l-6-34 19 14L0-26 15-4l19-14-6 34z", "url(#gold)") + box(-28, 19, 56, 6, "url(#gold)", 2)
    door = (at(0, 0, fill(arch, "url(#gold)"), 0, 1.1) + fill(arch, "#5c0f22") + fill(arch, "url(#shade)") + studs + bulbs
            + at(0, -30, crown))
    post = shadow(0, 2, 22) + box(-4, -76, 8, 76, "url(#gold)") + disc(10, "url(#gold)", 0, -82) + box(-18, -6, 36, 8, "url(#gold)", 4)
    wall = "".join(line(f"M{x} 12V190", "#fff", 1, .08) for x in range(24, 426, 27))
    return (wall + rays(213, 90, 200) + box(0, 196, W, 24, "#1b0a22") + at(213, 112, door, 0, .95) + fill("M154 204H272L300 220H126z", "#c41f3a")
            + line("M38 138q42 56 86 0M302 138q42 56 86 0", "#d42a48", 8) + "".join(at(x, 210, post) for x in (38, 124, 302, 388)))


def main():
    tile("sports", "#2f7fe0", "#0c2557", sports())
    tile("casino", "#17a866", "#06402a", casino())
    tile("tournaments", "#8654e8", "#271260", tournaments())
    tile("friends", "#ff8a4a", "#8f1f3f", friends())
    tile("fantasy", "#16b0b8", "#07414f", fantasy())
    tile("rooms", "#a02c6e", "#2c0a2c", rooms())

    K = line("M-10-16V16M12-16L-9 3M-2-3L13 16", "#ffc83d", 8)
    emblem = chip("url(#gold)", "#111c3a", K, "#111c3a") + '<circle r="48.5" fill="none" stroke="#ffc83d" stroke-width="3"/>'
    save("emblem", 100, 100, at(50, 50, emblem), GOLD)
    icon(emblem)
    save("spinner", 100, 100, at(50, 50, chip("#ffc83d", "#111c3a")))
    for number, (colour, mark) in enumerate([("#e9a514", at(0, -1, fill(SPADE, "#fff"))), ("#3f9e12", star(24, "#fff")),
                                             ("#660099", at(0, 1, fill(HEART, "#fff"))), ("#1730d6", line("M-14-14H14M0-14V18", "#fff", 9))], 1):
        save(f"purse{number}", 100, 100, at(50, 50, chip(colour, colour, mark)))


def icon(emblem):
    """The launcher's: the emblem over a stack of chips and a few cards, on a navy ground with beams of light."""
    defs = (GOLD + SHADE + '<radialGradient id="ground" cx=".5" cy=".32" r=".8"><stop offset="0" stop-color="#2a4a8c"/>'
            '<stop offset="1" stop-color="#0a1226"/></radialGradient>'
            '<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="130">'
            '<stop offset="0" stop-color="#ffe9a0" stop-opacity=".3"/><stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/>'
            '</radialGradient>')
    card = box(-27, -38, 54, 76, "#f7f3ea", 6) + box(-27, -38, 54, 76, "url(#shade)", 6)
    cards = (at(88, 82, card + at(-4, -16, fill(SPADE, "#111c3a"), 0, .8), -24)
             + at(168, 82, card + at(4, -16, fill(HEART, "#d42a48"), 0, .8), 24))
    chips = at(58, 206, stack("#1730d6", 3), 0, .8) + at(198, 206, stack("#e9a514", 4), 0, .8)
    ground = box(8, 8, 240, 240, "url(#ground)", 52)
    rim = '<rect x="9.5" y="9.5" width="237" height="237" rx="50.5" fill="none" stroke="#ffc83d" stroke-width="3"/>'
    body = (ground + rays(128, 118, 130) + cards + chips + shadow(128, 204, 60) + at(128, 132, emblem, 0, 1.4)
            + rim)
    save("kavomark", 256, 256, body, defs, FOLDER.parents[1] / "app/art")


if __name__ == "__main__":
    main()
