"""The eleven symbols of the painter's slot, each drawn around the origin within 134 by 144."""

from machine_parts import *

INK = "#2e1a0e"
WOOD = across("#8a5423 #dba461@.4 #7a4518")
STEEL = across("#6d7787 #ffffff@.35 #aab4c2@.65 #59626f")
PAINTS = ["#f0382e", "#ff9a1f", "#ffd92e", "#4cc94a", "#2e9bf0", "#b05cf0"]


def dab(x, y, colour, scale=1):
    blob = path("M-9-2C-9-10 2-11 6-7 13-6 11 5 5 7 0 12-11 8-9-2Z", colour, INK, 1.2)
    return at(x, y, blob, line("M-5-3Q-2-7 2-5", "#ffffff", 2, opacity=0.7), scale=scale)


def brush(colour):
    """Upright, with its tip 62 above the origin."""
    return (path("M-4-24H4C7 0 4 40 2 58H-2C-4 40-7 0-4-24Z", across("#7d1410 #f0583e@.4 #7d1410"), INK, 1.8)
            + rect(-5, -36, 10, 14, STEEL, INK, 1.6, r=1.5)
            + path("M-5-36C-11-46-5-54 1-64 8-54 11-46 5-36Z", "#ecd0a0", INK, 1.8)
            + path("M-7-46C-7-52-3-57 1-64 5-58 8-52 8-46Q4-42 1-47-3-42-7-46Z", colour, INK, 1.2))


def tube():
    body = path("M-24 46-17-20Q0-32 17-20L24 46Z", STEEL, INK, 2.5) + rect(-26, 44, 52, 11, STEEL, INK, 2.5, r=2)
    body += line("M-18 47V52M-9 47V52M0 47V52M9 47V52M18 47V52", "#59626f", 1.5)
    body += path("M-18.5-8H18.5L22.5 30H-22.5Z", across("#0d4fb0 #4db2ff@.35 #0d4fb0"), INK, 1.5)
    body += path("M0-1C6 8 9 11 9 15A9 9 0 0 1-9 15C-9 11-6 8 0-1Z", "#ffffff")
    body += rect(-8, -36, 16, 11, STEEL, INK, 2, r=2)
    squeeze = "M0-38C0-58 26-60 26-44S44-28 48-38"
    return at(-14, 6, line(squeeze, INK, 15), line(squeeze, "#2e9bf0", 10.5),
              line("M0-44C4-56 18-57 22-50", "#c9ecff", 2.5), body, turn=22)


def jar():
    brushes = "".join(at(x, y, brush(colour), turn=turn, scale=0.95) for x, y, turn, colour in
                      ((-14, -2, -24, PAINTS[0]), (15, -2, 25, PAINTS[4]), (0, -6, 0, PAINTS[2])))
    pot = path("M-28 6H28C26 14 36 22 36 38S26 64 20 64H-20C-26 64-36 54-36 38S-26 14-28 6Z",
               across("#0b6a70 #4fe0d2@.35 #0a5560"), INK, 2.5)
    pot += line("M-32 38-21 29-10 42 0 29 10 42 21 29 32 38", "#fff5d6", 3.5)
    return brushes + pot + rect(-32, 0, 64, 10, across("#0b6a70 #8ff5e8@.35 #0a5560"), INK, 2.5, r=5)


def bucket():
    pail = line("M-42-16C-52-78 52-78 42-16", INK, 6) + line("M-42-16C-52-78 52-78 42-16", "#c4ccd6", 3)
    pail += rect(-14, -68, 28, 10, WOOD, INK, 2, r=5) + path("M-2 60C-6 48 30 46 48 50 68 54 62 66 40 66S0 68-2 60Z", "#e8261f", INK, 2)
    pail += path("M-42-24-35 48Q0 64 35 48L42-24Z", STEEL, INK, 2.5) + line("M-37 30Q0 45 37 30", "#59626f", 2)
    pail += oval(0, -24, 42, 13, "#dfe5ee", INK, 2.5) + oval(0, -23, 36, 9, ball("#ff8a6b #d3160f"))
    drips = "M-34-17Q0-6 38-19L37 6C37 14 28 14 28 6S20-2 20 6V28C20 37 9 37 9 28V8C9 0 0 0 0 8S-11 18-11 8-20-4-22 0-34 2-34-17Z"
    return pail + path(drips, down("#f0382e #b80f0c"), INK, 1.5) + line("M13 4V26M-7 0V8", "#ffb09c", 2)


def sketchbook():
    book = rect(-40, -48, 84, 104, "#2f8a3a", INK, 2.5, r=5) + rect(-42, -52, 80, 102, slant("#fffdf4 #ecdfc0"), INK, 2.5, r=4)
    book += "".join(line(f"M{x}-44C{x - 7}-48 {x - 5}-62 {x + 2}-57", "#3c4350", 3) for x in range(-30, 36, 12))
    bird = path("M-32 16-16 6C-18-10-8-14 0-14 2-30 20-28 20-17L28-14 20-10C22 10 6 20-12 14Z", "#bfe6a8", "#4a4038", 2)
    book += bird + line("M-12 2Q0 10 8-4M-2 17V28M6 15V27M-28 32Q0 24 26 29", "#4a4038", 2) + disc(13, -18, 1.8, INK)
    pencil = rect(-6, -44, 12, 68, across("#e09400 #ffe24d@.4 #e09400"), INK, 2) + path("M-6 24H6L0 42Z", "#f3d7a6", INK, 2)
    pencil += path("M-2.5 35H2.5L0 42Z", INK) + rect(-6, -56, 12, 13, "#ff8fa3", INK, 2, r=3) + rect(-6, -47, 12, 7, STEEL, INK, 1.5)
    return at(-6, 2, book, turn=-8) + at(38, 18, pencil, turn=24)


def still_life():
    fruit = path("M14-50C24-50 24-34 31-26 46-8 34 10 16 10S-12-8 1-26C7-34 5-50 14-50Z", ball("#f5ff9a #a6c72a #587a10"), INK, 2.2)
    fruit += line("M14-50Q14-58 20-61", INK, 3)
    fruit += path("M-26-26C-12-36 2-22 0-6S-16 16-26 12C-36 16-50 8-51-8S-38-36-26-26Z", ball("#ff9d7a #e0201c #800a0c"), INK, 2.2)
    fruit += line("M-26-25Q-27-34-22-39", INK, 3) + path("M-25-33C-30-46-42-45-46-42-42-32-32-31-25-33Z", "#4cae3a", INK, 1.5)
    fruit += disc(2, 2, 17, ball("#ffe08a #ff9a1f #c25a04"), INK, 2.2) + line("M-44-14Q-41-21-35-22", "#ffffff", 3, opacity=0.7)
    china = across("#9db4d9 #ffffff@.35 #8aa0c9")
    bowl = path("M-12 40H12Q12 54 30 60H-30Q-12 54-12 40Z", china, INK, 2.5) + path("M-58 6H58C52 52-52 52-58 6Z", china, INK, 2.5)
    bowl += line("M-52 15H52", "#1f4fb0", 3) + "".join(star(x, 27 - abs(x) / 9, 6, "#1f4fb0", points=6, waist=0.5) for x in (-30, -10, 10, 30))
    berries = ((36, -12), (48, -6), (28, -2), (40, 2), (53, 6), (46, 14), (56, 19), (50, 27))
    return fruit + bowl + "".join(disc(x, y, 7, ball("#d9a0ff #5c1a9e"), INK, 1.5) for x, y in berries)


def sunflower(x, y, scale):
    petal = path("M0-8C7-14 6-23 0-29-6-23-7-14 0-8Z", down("#ffe84d #f59a0c"), "#8a4c04", 1.2)
    head = "".join(at(0, 0, petal, turn=turn) for turn in range(0, 360, 30)) + disc(0, 0, 12, ball("#9a5a1c #3d1e06"), INK, 1.5)
    seeds = "".join(disc(*polar(0, 0, 2.1 * i ** 0.5, i * 137.5), 0.9, "#e9b23c") for i in range(1, 22))
    return at(x, y, head, seeds, scale=scale)


def sunflowers():
    stems = line("M0 24V-36M-2 24Q-10 0-32-14M2 24Q10 4 34-8", "#2c6e1f", 5)
    stems += path("M-6 16C-24 2-42 14-46 28-28 32-14 28-6 16ZM6 16C22 8 38 20 42 32 26 34 12 28 6 16Z", "#4cae3a", INK, 1.5)
    vase = path("M-15 18H15C10 30 27 34 25 50Q23 62 14 66H-14Q-23 62-25 50C-27 34-10 30-15 18Z", across("#12307d #5c9bff@.35 #12307d"), INK, 2.5)
    vase += line("M-23 46Q-15 38-8 46T8 46 23 46", "#ffe9a8", 3)
    return stems + vase + sunflower(0, -38, 1.05) + sunflower(-35, -14, 0.92) + sunflower(35, -8, 0.92)


def landscape():
    """A painting 100 by 76 around the origin; so are the other scenes."""
    return (rect(-50, -38, 100, 76, down("#3d9bf0 #d6f0ff@.7 #d6f0ff")) + disc(28, -20, 10, "#ffe24d")
            + path("M-42-20a7 7 0 0 1 8-7 9 9 0 0 1 17 2 5 5 0 0 1 0 9H-38Z", "#ffffff")
            + path("M-50 14-24-12-8 4 8-8 36 18H-50Z", "#7a7fc9") + path("M-24-12-16-4-22-5-26-1-31-5Z", "#ffffff")
            + path("M-50 12Q-20 4 6 18T50 8V38H-50Z", down("#8fd94a #2f8a3a")) + path("M-8 38Q10 26-2 16L6 18Q26 28 16 38Z", "#f3d58a")
            + rect(32, 8, 4, 18, "#5c3410") + oval(34, 2, 10, 14, ball("#4cae3a #145220"))
            + "".join(disc(x, y, 2, PAINTS[0]) for x, y in ((-40, 24), (-30, 31), (-22, 23), (-44, 33), (-16, 32))))


def easel(canvas):
    legs = path("M-5-66H5V56H-5Z", WOOD, INK, 2) + path("M-14-58H-6L-34 68H-44ZM14-58H6L34 68H44Z", "#c48a45", INK, 2)
    return (legs + rect(-53, -53, 106, 82, "#fffaf0", INK, 2.5, r=2) + at(0, -12, canvas)
            + rect(-58, 28, 116, 9, down("#dba461 #7a4518"), INK, 2, r=2) + rect(-14, -59, 28, 9, WOOD, INK, 2, r=2))


def bust():
    marble, edge = ball("#ffffff #e3e0ea@.5 #9a96b0"), "#45405c"
    stone = rect(-28, 56, 56, 11, down(GOLD), INK, 2, r=3) + path("M-12 40H12Q12 52 22 56H-22Q-12 52-12 40Z", marble, edge, 2)
    stone += path("M-11-6H11Q10 10 22 13C44 16 50 24 46 30 30 50-30 50-46 30-50 24-44 16-22 13Q-10 10-11-6Z", marble, edge, 2.2)
    stone += line("M30 16Q10 40-24 42M38 20Q24 42-4 45M22 14Q0 34-36 35", "#8a86a3", 1.8)
    stone += path("M-21-36C-21-62 21-62 21-36 22-14 12 3 0 3S-22-14-21-36Z", marble, edge, 2.2)
    stone += "".join(disc(*polar(0, -35, 22, angle), 7.5, marble, edge, 1.6) for angle in range(165, 380, 21))
    stone += line("M-15-33Q-9-37-3-33L-4-18Q0-15 4-18M4-33Q9-37 15-33M-14-28Q-10-25-6-28M6-28Q10-25 14-28M-6-9Q0-11 6-9M-3-5H3", edge, 1.6)
    laurel = path("M0 0C4-6 12-6 16 0 12 5 4 5 0 0Z", down("#ffe87a #c98a10"), "#6e4600", 1)
    wreath = "".join(at(*polar(0, -30, 25, angle), laurel, turn=angle + 62) for angle in range(190, 262, 16))
    return stone + wreath + at(0, 0, wreath, scale=(-1, 1))


def painter():
    skin = ball("#ffe3c4 #f3b483@.6 #d18552")
    man = path("M-52 66C-52 36-30 28 0 28S52 36 52 66Z", down("#5c9bff #1f4fb0"), INK, 2.5) + dab(-34, 54, PAINTS[2], 0.6) + dab(34, 56, PAINTS[3], 0.5)
    man += path("M0 38-22 30-24 52ZM0 38 22 30 24 52ZM0 38-9 62 0 57 9 62Z", "#e8261f", INK, 2) + disc(0, 40, 6, "#b80f0c", INK, 2)
    man += path("M-30-28C-50-18-46 10-28 14H28C46 10 50-18 30-28Z", "#4a2a14", INK, 2)
    man += oval(-31, -4, 6, 9, skin, INK, 2) + oval(31, -4, 6, 9, skin, INK, 2)
    man += path("M-29-24C-29-46 29-46 29-24 33 10 18 31 0 31S-33 10-29-24Z", skin, INK, 2.5)
    for side in (-1, 1):
        man += at(0, 0, oval(12, -12, 6.5, 6, "#ffffff", INK, 1.4), disc(11, -11.5, 3.4, "#2c4a6e"), disc(10, -13, 1.1, "#ffffff"),
                  line("M5-21Q13-28 21-20", "#3a200e", 3), disc(20, 2, 6, "#f0584a", opacity=0.35),
                  path("M0 6C10 0 16 12 26 8Q33 4 31-3C42 8 28 22 14 17Q4 15 0 11Z", "#3a200e", INK, 1), scale=(side, 1))
    man += path("M-3-12C-3-4-9 0-7 4Q0 10 7 4C9 0 3-4 3-12", "#f0a070", INK, 1.6) + path("M-7 18Q0 25 7 18Z", "#a3201a", INK, 1.2)
    man += path("M-6 26H6L0 39Z", "#3a200e", INK, 1) + line("M-4-58 0-68", INK, 5)
    beret = path("M-30-26C-62-30-46-60-6-61 30-63 56-44 31-31Q0-42-30-26Z", ball("#ff6a5a #c4141c #6e060c"), INK, 2.5)
    return man + beret + line("M-34-44Q-24-54-6-55", "#ffffff", 2.5, opacity=0.5)


def palette():
    board = "M-58-6C-62-42-22-60 14-56 50-52 66-22 56 2 50 16 34 6 28 16S40 40 14 44C-20 48-54 28-58-6Z"
    wood = path(board, ball("#ffe2a8 #dba055@.6 #a3642a"), INK, 2.5) + oval(26, -8, 8, 6.5, "#5c3410", INK, 2)
    spots = ((-40, 8), (-43, -15), (-28, -34), (-5, -42), (19, -41), (40, -29))
    return wood + "".join(dab(x, y, colour) for (x, y), colour in zip(spots, PAINTS))


def banner(word, cloth, height, gap):
    ribbon = path("M-65 34H-50V62H-65L-59 48ZM65 34H50V62H65L59 48Z", cloth, INK, 2)
    ribbon += rect(-57, 28, 114, 36, cloth, INK, 2.2, r=5) + rect(-54, 31, 108, 30, "none", "#ffd54a", 1.2, r=3)
    return ribbon + lettering(word, 0, 46, height, [(INK, 40, 3), (between("#ffffff #ffe24d", 0, 100), 24, 0)], gap=gap)


def wild():
    return at(0, -6, palette(), at(6, -2, brush(PAINTS[4]), turn=48, scale=0.9)) + banner("WILD", down("#b05cf0 #54129e"), 20, 50)


def gilt(width, height):
    """A carved frame whose opening is `width` by `height`."""
    x, y = width / 2, height / 2
    frame = rect(-x - 6, -y - 6, width + 12, height + 12, "none", INK, 15) + rect(-x - 6, -y - 6, width + 12, height + 12, "none", slant(GOLD), 11)
    frame += rect(-x - 6, -y - 6, width + 12, height + 12, "none", "#8a5206", 2.5, stroke_dasharray="0.1 5")
    corners = [(sx * (x + 6), sy * (y + 6)) for sx in (-1, 1) for sy in (-1, 1)]
    return frame + "".join(star(cx, cy, 10, ball("#fff7c8 #d08a10"), "#6e4600", 1.2, points=8, waist=0.7) for cx, cy in corners)


def gavel():
    handle = path("M-4-18H4L6 52Q0 60-6 52Z", across("#5c2a0c #c4783a@.4 #5c2a0c"), INK, 2)
    head = rect(-26, -40, 52, 26, down("#c4783a #e9a868@.3 #5c2a0c"), INK, 2, r=4)
    caps = "".join(rect(x, -43, 10, 32, down("#a35a24 #e9a868@.3 #4a2008"), INK, 2, r=4) for x in (-34, 24))
    return handle + head + caps + rect(-7, -41, 14, 28, down(GOLD), INK, 1.5)


def bonus():
    picture = rect(-42, -38, 84, 76, radial("#ffef9a #ff7a1f@.5 #b8101c")) + rays(0, 0, 38, 10, "#ffffff", opacity=0.3)
    picture += at(-2, -2, gavel(), turn=-42, scale=0.68) + gilt(84, 76)
    return at(0, -14, picture) + sparkle(40, -54, 14) + banner("BONUS", down("#f0382e #9e0a10"), 17, 42)


def medallion(colours):
    """The ground of a high symbol."""
    return (rect(-62, -67, 124, 134, radial(colours, 0.5, 0.4, 0.7), INK, 5, r=16)
            + rect(-62, -67, 124, 134, "none", slant(GOLD), 3, r=16) + rays(0, -6, 58, 12, "#ffffff", opacity=0.14))


SYMBOLS = [
    tube(), jar(), bucket(), sketchbook(), still_life(), sunflowers(), easel(landscape()),
    medallion("#3fd0a8 #07483f") + at(0, 0, bust(), scale=0.94),
    medallion("#ffe27a #e0700c") + at(0, 3, painter(), scale=0.93),
    wild(), bonus(),
]
