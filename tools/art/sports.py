#!/usr/bin/python3
"""The emblems of the sports section's tiles. Each is 240 x 200, drawn around its middle on a clear ground."""

import math

from casino.pen import (at, circle, ellipse, group, line, linear, num, outline, path, polar, radial, rect, save,
                        sector, text)

WHITE, INK, RED = "#fbfcff", "#1b2238", "#e0393e"
GOLD = linear("gold", "#fff0a8", "#ffc83d", "#d98a12", to=(0.6, 1))
STEEL = linear("steel", "#ffffff", "#b9c5de", to=(0.5, 1))
LEATHER = linear("leather", "#ff6b5e", "#b81f2d", to=(0.6, 1))
WOOD = linear("wood", "#f6d49a", "#b97a35", to=(1, 0))
PAPER = linear("paper", "#fffdf5", "#e9dfc4")


def stroke(d, colour, width, **attributes):
    return line(d, colour, width, stroke_linecap="round", **attributes)


def star(x, y, radius, fill):
    return at(x, y, path(outline([polar(radius * (0.45 if i % 2 else 1), 36 * i) for i in range(10)]), fill))


def sparkle(x, y, size):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", "#fff6cf"), scale=size)


def tick(x, y, scale=1):
    return at(x, y, circle(0, 0, 11, "#1f9d5c"), stroke("M-5 0L-1.5 4L5.5-4", WHITE, 3), scale=scale)


def ball(name, colours, *markings):
    """A sphere of radius 60, lit from the upper left."""
    shade = radial("shade", (0, "#fff", 0.35), (0.45, "#fff", 0), (0.6, "#000", 0), (1, "#000", 0.4),
                   x=0.35, y=0.3, radius=0.75)
    return group(radial(name, *colours, x=0.35, y=0.3, radius=0.8), shade, circle(0, 0, 60, f"url(#{name})"),
                 *markings, circle(0, 0, 60, "url(#shade)"))


def football():
    laces = "".join(f"M{x}-24V-8" for x in range(-22, 23, 11))
    return at(0, 0, linear("hide", "#c9763a", "#8c4219", "#57240b"),
              path("M-88 0C-60-68 60-68 88 0C60 68-60 68-88 0Z", "url(#hide)", stroke="#3d1907", stroke_width=2),
              *(at(0, 0, path("M50-37L62-29Q70 0 62 29L50 37Q59 0 50-37Z", "#f4ead8"), scale=(side, 1))
                for side in (1, -1)),
              line("M-88 0Q0-32 88 0", "#4a1f09", 2), stroke("M-31-16H31" + laces, WHITE, 4.5),
              stroke("M-36-37Q-8-48 22-42", WHITE, 4, opacity=0.25), turn=-32)


def basketball():
    seams = "M-60 0Q0 16 60 0M0-60Q16 0 0 60M-42-42Q-8 4-42 42M42-42Q22 4 42 42"
    return ball("orange", ("#ffa64d", "#dd5a0f"), at(0, 0, line(seams, "#40190a", 3.5), turn=-20))


def stitched(name, colours):
    stitches = ""
    for i in range(1, 10):
        t = i / 10
        x, y = 38 - 72 * t * (1 - t), 92 * t - 46
        stitches += f"M{num(x - 5)} {num(y - 2.5)}l5 3l5-3"
    seam = group(line("M38-46Q2 0 38 46", "#b9504c", 1.5), stroke(stitches, RED, 2.2))
    return ball(name, colours, at(0, 0, seam, at(0, 0, seam, turn=180), turn=25))


def bat(fill):
    return group(WOOD, STEEL, path("M-14-92Q0-104 14-92Q15-30 5 30L4.5 86H-4.5L-5 30Q-15-30-14-92Z", fill),
                 rect(-5.5, 48, 11, 38, INK, 2), ellipse(0, 89, 10, 5, fill))


def batted(name, colours, fill):
    return group(at(0, -4, bat(fill), turn=48), at(0, -4, bat(fill), turn=-48),
                 at(0, 10, stitched(name, colours), scale=0.85))


def hockey():
    stick = group(WOOD, path("M-6-100H6V58Q8 70 20 76L52 92Q58 104 46 110L8 92Q-6 84-6 64Z", "url(#wood)"),
                  rect(-6.5, -100, 13, 26, WHITE, 2), rect(-6, -40, 12, 44, RED),
                  path("M22 77L42 87L34 104L14 95Z", WHITE))
    puck = group(linear("puck", "#39425c", "#0d111d", to=(1, 0)), path("M-38 0V20A38 15 0 0 0 38 20V0Z", "url(#puck)"),
                 ellipse(0, 0, 38, 15, "#4a5676"), ellipse(0, 0, 22, 8, "none", stroke="#ffc83d", stroke_width=3))
    return group(*(at(0, -12, at(0, 0, stick, turn=-34), scale=(side * 0.9, 0.9)) for side in (1, -1)),
                 at(0, 48, puck, scale=0.95))


def soccer():
    patches = [path(outline([polar(21, 72 * i) for i in range(5)]), INK)]
    for angle in range(0, 360, 72):
        a, b = polar(60, -17), polar(60, 17)
        rim = f"M0-39L18-49L{num(b[0])} {num(b[1])}A60 60 0 0 0 {num(a[0])} {num(a[1])}L-18-49Z"
        x, y = polar(52.2, 52)
        patches.append(at(0, 0, path(rim, INK), line(f"M0-21V-39M18-49L{num(x)} {num(y)}", INK, 2), turn=angle))
    return ball("white", (WHITE, "#d5dbea"), at(0, 0, *patches, turn=14))


def tennis_ball():
    return ball("felt", ("#eaff5e", "#a9c914"), at(0, 0, line("M-40-44Q0 0-40 44M40-44Q0 0 40 44", WHITE, 6), turn=30))


def tennis():
    strings = ""
    for x in range(-30, 31, 10):
        reach = 52 * math.sqrt(1 - (x / 40) ** 2)
        strings += f"M{x} {num(-reach)}V{num(reach)}"
    for y in range(-40, 41, 10):
        reach = 40 * math.sqrt(1 - (y / 52) ** 2)
        strings += f"M{num(-reach)} {y}H{num(reach)}"
    racket = group(line(strings, WHITE, 1.3, opacity=0.8), ellipse(0, 0, 40, 52, "none", stroke=RED, stroke_width=8),
                   stroke("M-22 44L0 80L22 44", RED, 7), rect(-7, 78, 14, 52, WHITE, 4),
                   line("M-7 92l14-5M-7 104l14-5M-7 116l14-5", "#9aa7c4", 2))
    return group(at(14, -30, racket, turn=36), at(52, 46, tennis_ball(), scale=0.42))


def golf():
    dimples = (circle(*polar(radius, angle), 4.5, "#b9c3d9") for radius, step in ((0, 360), (16, 60), (32, 30), (48, 20))
               for angle in range(0, 360, step))
    return group(linear("green", "#6fdc7a", "#1f8f47"), LEATHER, ellipse(0, 56, 88, 24, "url(#green)"),
                 ellipse(22, 52, 17, 6, "#0c2a17"), stroke("M22 52V-82", WHITE, 5),
                 path("M24-82Q50-80 82-58Q50-52 24-36Z", "url(#leather)"),
                 at(-36, 26, ball("white", (WHITE, "#d5dbea"), *dimples), scale=0.55))


def racing():
    def point(column, row):
        return column * 15, row * 15 + 7 * math.sin(column * 1.1)

    squares = (path(outline([point(c, r), point(c + 1, r), point(c + 1, r + 1), point(c, r + 1)]),
                    INK if (c + r) % 2 else WHITE) for c in range(5) for r in range(4))
    flag = group(GOLD, at(2, -78, *squares), stroke("M0-82V84", "#d5dbea", 6), circle(0, -86, 6, "url(#gold)"))
    return group(*(at(0, 8, at(0, 0, flag, turn=27), scale=(side * 0.95, 0.95)) for side in (1, -1)))


def glove():
    return group(LEATHER, path("M-30 34C-52 0-50-62 2-64C46-64 52-20 36 14L28 34Z", "url(#leather)"),
                 path("M28 30C60 12 62-22 42-20C26-18 18 2 20 14", "url(#leather)", stroke="#8d1622", stroke_width=2.5),
                 rect(-32, 32, 62, 32, WHITE, 6), rect(-32, 42, 62, 9, "#ffc83d"),
                 stroke("M-30-26Q-26-50 0-52", WHITE, 5, opacity=0.45))


def boxing():
    return group(*(at(0, 0, at(-46, 0, glove(), turn=-14, scale=0.92), scale=(side, 1)) for side in (1, -1)))


def cage():
    def octagon(radius):
        return outline([polar(radius, 22.5 + 45 * i) for i in range(8)])

    fingers = (rect(-38 + 19 * i, -42 + abs(i - 1.3) * 3, 18, 38, "#f0b98d", 8, stroke="#a9683c", stroke_width=1.5)
               for i in range(4))
    return group(GOLD, LEATHER, path(octagon(82), "#202842", stroke="url(#gold)", stroke_width=8),
                 path(octagon(68), stroke="#5b6890", stroke_width=2), *fingers,
                 path("M-41-20H40V12Q38 30 26 34H-26Q-41 28-41 10Z", "url(#leather)"),
                 rect(-27, 32, 54, 22, WHITE, 5), star(0, 7, 16, "url(#gold)"))


def trophy():
    handle = stroke("M36-52H62Q66-10 26 0", "#e6a423", 8)
    return group(GOLD, handle, at(0, 0, handle, scale=(-1, 1)), path("M-9 10H9Q9 40 26 48H-26Q-9 40-9 10Z", "#e6a423"),
                 path("M-44-68H44Q48 10 0 20Q-48 10-44-68Z", "url(#gold)"), rect(-49, -74, 98, 10, "#fff0a8", 5),
                 rect(-40, 47, 80, 27, "#4b2a17", 5), rect(-22, 55, 44, 11, "url(#gold)", 2), star(0, -28, 21, WHITE))


def other():
    return group(at(0, -4, trophy()), at(-66, 50, tennis_ball(), scale=0.38), at(70, 42, glove(), scale=0.46, turn=18))


def school():
    return group(linear("board", "#4a5a8c", "#1b2238", to=(1, 1)), PAPER,
                 at(0, 56, rect(-66, -12, 132, 24, "url(#paper)", 10), path("M-4 6L-16 32L0 24L14 33L6 6Z", "#b81f2d"),
                    rect(-9, -13, 18, 26, RED, 3), turn=-8),
                 path("M-50-22V16Q0 42 50 16V-22Z", "#141a2e", stroke="#6c7fb8", stroke_width=2),
                 path("M0-72L94-36L0 0L-94-36Z", "url(#board)", stroke="#a9b8e8", stroke_width=2.5),
                 stroke("M0-36L70-26V4", "#ffc83d", 4), circle(0, -36, 6, "#ffc83d"), path("M65 2H75L80 30H60Z", "#ffc83d"))


def amateur():
    return group(GOLD, path("M-58-82H-22L18-10H-16Z", "#3f8cff"), path("M58-82H22L-18-10H16Z", RED),
                 line("M-40-82L-12-31M40-82L1-10", WHITE, 8), circle(0, 30, 50, "url(#gold)"),
                 circle(0, 30, 39, "#e6a423", stroke="#fff0a8", stroke_width=2.5), star(0, 31, 29, WHITE))


def globe():
    land = ("M-44-36Q-24-56-4-50Q-16-38-10-26Q-22-22-24-8Q-8-4-4 10Q-10 34-22 46Q-26 24-36 12Q-34 0-46-12Q-52-24-44-36Z"
            "M14-46Q34-50 48-30Q58-12 54 0Q44-6 42 8Q40 28 26 38Q20 22 20 8Q4 2 8-14Q22-18 12-30Z")
    return at(0, 0, ball("sea", ("#5cc2ff", "#1a5fd0"), path(land, "#63d98a"),
                         line("M-60 0H60M0-60Q-50 0 0 60M0-60Q50 0 0 60", WHITE, 1.2, opacity=0.45)), scale=1.15)


def chips(count):
    def chip(y):
        return at(0, y, path("M-30 0V9A30 11 0 0 0 30 9V0Z", "#c27d10"), line("M-20 8v9M0 11v9M20 8v9", WHITE, 6),
                  ellipse(0, 0, 30, 11, "url(#gold)"), ellipse(0, 0, 18, 6, "none", stroke="#fff7d6", stroke_width=2))

    return group(GOLD, *(chip(-10 * i) for i in range(count)))


def slip(colour, *content):
    teeth = "".join("l-5.5 7l-5.5-7" for _ in range(10))
    return group(PAPER, path(f"M-55-66Q-55-74-47-74H47Q55-74 55-66V66{teeth}Z", "url(#paper)", stroke="#000",
                             stroke_opacity=0.25),
                 path("M-55-66Q-55-74-47-74H47Q55-74 55-66V-46H-55Z", colour),
                 *(star(x, -60, 7, WHITE) for x in (-20, 0, 20)), *content)


def straight():
    return group(at(-16, -2, slip("#1f9d5c", text("-110", 0, -16, 34, INK), tick(-30, 24, 1.2),
                                  stroke("M-8 19H38M-8 31H22", "#aab2c6", 5), stroke("M-40 52H20", "#cfd3dc", 4)), turn=-9),
                 at(58, 56, chips(5)))


def parlay():
    legs = (group(tick(-32, y), stroke(f"M-12 {y}H{end}", "#aab2c6", 6)) for y, end in ((-26, 38), (2, 26), (30, 34)))
    return group(at(-40, 4, slip("#e08a1e"), turn=-22, scale=0.88), at(36, 0, slip("#3f8cff"), turn=18, scale=0.88),
                 at(-2, -2, slip("#7a4fe0", *legs), turn=-2), GOLD, circle(58, 50, 29, "url(#gold)"),
                 text("x7", 58, 49, 28, "#4a2f00"))


def teaser():
    bands = ("#e0393e", "#f07a2a", "#ffc83d", "#9bd44a", "#2fbf71")
    return at(0, 22, STEEL, GOLD, path("M-92 0A92 92 0 0 1 92 0V12Q92 22 82 22H-82Q-92 22-92 12Z", "url(#steel)"),
              path("M-84 0A84 84 0 0 1 84 0V14H-84Z", INK),
              *(path(sector(52, 77, -88 + 35.6 * i, -55 + 35.6 * i), colour) for i, colour in enumerate(bands)),
              at(0, 0, path("M-7 0L0-74L7 0Z", WHITE), turn=52), circle(0, 0, 12, "url(#gold)"),
              rect(-38, 20, 76, 40, "url(#gold)", 20), text("+6", 0, 40, 29, "#4a2f00"))


def reverses():
    def arrow(fill):
        return group(path(sector(44, 68, -82, 44), fill), at(0, 0, path("M-2-84L40-54L-2-28Z", fill), turn=42))

    return group(GOLD, STEEL, arrow("url(#gold)"), at(0, 0, arrow("url(#steel)"), turn=180), text("IF", 0, 0, 40, WHITE))


def futures():
    return group(GOLD, path("M-34 36H34L52 74H-52Z", "url(#gold)"), rect(-58, 68, 116, 11, "#b9770e", 5),
                 at(0, -14, ball("crystal", ("#c9a8ff", "#4a2bb8"), at(0, 2, trophy(), scale=0.5)), scale=1.05))


def horses():
    head = ("M-62 78C-62 20-44-36 2-56L6-82L22-58L32-76L36-50C48-36 52-22 62-6L82 22Q88 36 74 44Q60 50 52 38"
            "C42 26 26 24 14 10C8 34 22 56 34 78Z")
    mane = "M8-60C-20-70-34-56-52-56L-40-44L-72-30L-56-22L-84 2L-66 4L-88 34L-70 32L-82 66L-58 56C-52 10-36-34 8-48Z"
    return group(linear("coat", "#d58a4b", "#7c3c16", to=(0.3, 1)), GOLD, path(head, "url(#coat)"), path(mane, "#2d160a"),
                 path("M38-44C48-30 54-16 74 12L68 14C54-4 44-20 38-44Z", "#fbf1e0"),
                 stroke("M14 10Q2-2 4-18", "#6a3112", 2.5), circle(32, -24, 5, INK), circle(33.5, -25.5, 1.5, WHITE),
                 ellipse(73, 28, 3.5, 5, "#3d1907"), stroke("M14-52L22-6L52 26M68 4L48 32M52 26Q10 66-50 44", RED, 4.5),
                 circle(52, 26, 6, "url(#gold)"))


def emblem(name, subject, section="sports"):
    rays = "".join(outline([(0, 0), polar(99, angle - 6), polar(99, angle + 6)]) for angle in range(0, 360, 24))
    fade = ('<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" fx="0" fy="0" r="99">'
            '<stop offset="0.3" stop-color="#fff" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    save(f"{section}/art/emblems/{name}", 240, 200, fade, circle(0, 0, 99, "url(#rays)", opacity=0.6),
         path(rays, "url(#rays)"), radial("shadow", (0, "#000", 0.4), (1, "#000", 0)),
         ellipse(0, 82, 76, 11, "url(#shadow)"), subject, sparkle(-96, -58, 0.8), sparkle(100, -74, 0.55),
         origin=(-120, -100))


if __name__ == "__main__":
    for name, subject in {
        "Football": football(), "Basketball": at(0, 0, basketball(), scale=1.15), "Hockey": hockey(),
        "Baseball": batted("white", (WHITE, "#d5dbea"), "url(#wood)"),
        "Softball": batted("yellow", ("#f6ff7a", "#cbd61f"), "url(#steel)"), "Soccer": at(0, 0, soccer(), scale=1.15),
        "Other": other(), "AutoRacing": racing(), "Golf": golf(), "UFC": cage(), "Boxing": boxing(), "Tennis": tennis(),
        "HighSchool": school(), "Amateur": amateur(), "International": globe(), "Straight": straight(), "Parlay": parlay(),
        "Teaser": teaser(), "Reverses": reverses(), "Futures": futures(), "Horses": horses(), "Trophy": trophy(),
    }.items():
        emblem(name, subject)
