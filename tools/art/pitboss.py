#!/usr/bin/python3
"""The emblems of the Pitboss tiles, in the manner of the sports section's, and the four token packages."""

from casino.pen import at, circle, ellipse, group, line, linear, path, polar, rect, save, sector, text
from sports import GOLD, INK, PAPER, RED, STEEL, WHITE, chips, emblem, slip, star, stroke, tick

GREEN, BLUE, RULE = "#1f9d5c", "#2f7de1", "#c9bfa3"
SPADE = "M0-20C8-8 20-2 20 7c0 10-12 13-17 5 0 5 2 8 6 11H-9c4-3 6-6 6-11-5 8-17 5-17-5 0-9 12-15 20-27z"
HEART = "M0 21C-8 10-20 3-20-8c0-13 16-16 20-3 4-13 20-10 20 3C20 3 8 10 0 21z"
METALS = [("#f3b887", "#a85a22"), ("#ffffff", "#8f9db8"), ("#fff0a8", "#d98a12"), ("#c9a6ff", "#5b2fc0")]


def badge(x, y, colour, mark):
    return at(x, y, circle(0, 3, 30, "#000", opacity=0.25), circle(0, 0, 28, colour, stroke=WHITE, stroke_width=4),
              stroke(mark, WHITE, 7))


def plus(x, y):
    return badge(x, y, GREEN, "M-13 0H13M0-13V13")


def cross(x, y):
    return badge(x, y, RED, "M-10-10L10 10M10-10L-10 10")


def crown():
    return group(GOLD, path("M-28 16l-6-34 19 14L0-26 15-4l19-14-6 34z", "url(#gold)"),
                 rect(-28, 18, 56, 7, "url(#gold)", 2), circle(0, 4, 4.5, RED))


def person(shirt, skin="#f5c69e", hair="#5a2a12", *dress):
    """A bust whose head is centred on (0, -20)."""
    return group(path("M-56 76c0-40 20-52 56-52s56 12 56 52z", shirt), *dress,
                 path("M-11 4h22v21q-11 13-22 0z", skin), path("M-11 8h22v9q-11 7-22 0z", "#000", opacity=0.15),
                 ellipse(0, -20, 29, 34, skin),
                 path("M-31-20c-7-50 67-52 62-2-4-10-8-14-12-17-12 6-28 5-38 3-4 6-7 11-12 16z", hair),
                 circle(-10, -17, 3, INK), circle(10, -17, 3, INK), path("M-10-4h20q-2 11-10 11T-10-4z", WHITE))


def sheet(colour, *content):
    return group(PAPER, rect(-74, -62, 152, 140, "#000", 10, opacity=0.2), rect(-76, -66, 152, 140, "url(#paper)", 10),
                 path("M-76-56q0-10 10-10H66q10 0 10 10v20H-76z", colour), *content)


def token(kind):
    """Of radius 50."""
    name = f"metal{kind}"
    light, dark = METALS[kind]
    return group(linear(name, light, dark, to=(0.6, 1)), circle(0, 3, 50, "#000", opacity=0.3),
                 circle(0, 0, 50, f"url(#{name})"),
                 path("".join(sector(41, 47, a - 4, a + 4) for a in range(0, 360, 20)), dark, opacity=0.7),
                 circle(0, 0, 36, dark, stroke=light, stroke_width=2.5), star(0, 1, 26, light))


def create():
    arch = "M-48 76V-24a48 48 0 0 1 96 0V76z"
    bulbs = (circle(*polar(58, a), 3.4, "#fffbe0") for a in range(-90, 91, 18))
    studs = (circle(x + row % 2 * 8, 16 + row * 14, 2, "#ffd968") for row in range(4) for x in range(-36, 36, 16))
    return group(GOLD, linear("door", "#a01c3a", "#4d0b1d"), path("M-66 78V-24a66 66 0 0 1 132 0V78z", "#3a1b08"),
                 path(arch, "url(#door)", stroke="url(#gold)", stroke_width=7), at(0, -24, *bulbs), *studs,
                 at(0, -26, crown(), scale=0.9), path("M-46 78H46L62 90H-62z", "#d42a48"), plus(64, 48))


def owner():
    suit = (path("M-18 25L0 76 18 25z", WHITE), path("M0 40L-14 33V47zM0 40L14 33V47z", RED), circle(0, 40, 3.5, RED),
            line("M-20 26L-28 44-18 48-4 76M20 26L28 44 18 48 4 76", "#4b5680", 2.5))
    return group(at(0, 2, person("#1b2238", "#e0a878", "#20140c", *suit)), at(0, -70, crown(), turn=-6, scale=0.9),
                 at(-76, 64, chips(5), scale=0.85), at(76, 64, chips(3), scale=0.85))


def casino():
    def card(suit, colour):
        return group(PAPER, rect(-44, -62, 88, 124, "url(#paper)", 9, stroke="#000", stroke_opacity=0.25),
                     at(0, 6, path(suit, colour), scale=1.2), text("A", -29, -45, 22, colour))

    die = group(rect(-22, -22, 44, 44, RED, 9, stroke=WHITE, stroke_width=2),
                *(circle(x, y, 4, WHITE) for x, y in ((-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11))))
    return group(at(-30, -10, card(HEART, RED), turn=-14), at(30, -8, card(SPADE, INK), turn=12),
                 at(-62, 64, chips(4)), at(70, 56, die, turn=20))


def daily():
    days = (rect(-62 + 32 * (i % 4), -24 + 31 * (i // 4), 27, 25, colour, 4) for i, colour in enumerate(
        [GREEN, RULE, RED, GREEN, RULE, GREEN, GREEN, RULE, RED, GREEN, RULE]))
    return group(sheet(RED, *days, stroke("M-42-76V-56M42-76V-56", "#dfe6f5", 8)), at(70, 64, chips(3)))


def ticket(colour=GREEN):
    rows = (group(tick(-32, y, 0.85), stroke(f"M-14 {y}H38", RULE, 7)) for y in (-24, 4, 32))
    return slip(colour, *rows)


def wagers():
    clock = group(circle(0, 0, 29, WHITE, stroke="#d98a12", stroke_width=6), stroke("M0-16V0L12 8", INK, 5))
    return group(at(-30, -2, ticket(BLUE), turn=-14, scale=0.92), at(18, 0, ticket(), turn=8), at(72, 48, clock))


def lines():
    board = group(rect(-88, -62, 160, 124, "#111a33", 12, stroke="url(#steel)", stroke_width=5),
                  line("M-76 0H60", "#34487a", 2), text("-3.5", -16, -30, 42, "#ffc83d"), text("+3.5", -16, 30, 42, "#7cf0c0"))
    pencil = group(rect(-10, -62, 20, 14, "#ff8f9c", 4), rect(-10, -50, 20, 88, "url(#gold)"), rect(-10, -52, 20, 7, "#b9c5de"),
                   path("M-10 38H10L0 62z", "#f6d49a"), path("M-4 52H4L0 63z", INK))
    return group(GOLD, STEEL, board, at(72, 14, pencil, turn=28))


def players():
    return group(at(-56, 10, person("#17b38a", "#b9774a", "#20140c"), scale=0.8),
                 at(56, 10, person("#ff8a4a", "#f5c69e", "#d9a22b"), scale=0.8), at(0, 0, person(BLUE), scale=1.03))


def position():
    def pan(count):
        return group(line("M-32 58L0 0 32 58", "#ffe58f", 2), at(0, 46, chips(count), scale=0.72),
                     path("M-36 58H36Q30 74 0 74T-36 58z", "url(#steel)"))

    return group(GOLD, STEEL, rect(-5, -60, 10, 130, "url(#gold)"), rect(-40, 66, 80, 13, "url(#gold)", 6),
                 stroke("M-66-38L66-62", "#ffc83d", 8), circle(0, -50, 11, "url(#gold)"), at(-66, -38, pan(4)), at(66, -62, pan(1)))


def action():
    bars = (rect(-6 + 25 * i, 56 - h, 19, h, colour, 4) for i, (h, colour) in enumerate([(34, BLUE), (58, "#f0a51c"), (80, GREEN)]))
    return group(at(16, -2, sheet(BLUE, *bars)), at(-50, 16, person("#ff8a4a"), scale=0.85))


def maintenance():
    gear = group(STEEL, *(at(0, 0, rect(-9, -46, 18, 92, "url(#steel)", 4), turn=a) for a in range(0, 180, 45)),
                 circle(0, 0, 35, "#dde4f3"), circle(0, 0, 14, "#2a3c66", stroke="#8f9db8", stroke_width=4))
    return group(at(-24, 0, person("#17b38a", "#b9774a", "#20140c")), at(52, 32, gear))


def tokens():
    return group(*(at(x, y, token(kind), scale=size) for kind, x, y, size in (
        (3, 0, -40, 0.8), (0, -60, 10, 0.8), (1, 60, 10, 0.8), (2, 0, 30, 1))))


def ticker():
    return group(STEEL, rect(-90, -56, 180, 116, "#111a33", 12, stroke="url(#steel)", stroke_width=5),
                 rect(-34, 62, 68, 14, "url(#steel)", 4), stroke("M-70 30L-38 0-14 18 18-22 40-4 70-36", "#56dd92", 7))


def history():
    rows = (group(circle(-52, y, 7, colour), stroke(f"M-34 {y}H{end}", RULE, 8)) for y, colour, end in (
        (-14, GREEN, 52), (16, RED, 20), (46, GREEN, 10)))
    lens = group(stroke("M20 20L42 42", "#d98a12", 11), circle(0, 0, 28, "#bfe3ff", fill_opacity=0.6, stroke="#ffc83d", stroke_width=7))
    return group(at(-8, -2, sheet(GREEN, *rows)), at(52, 34, lens))


def account():
    card = sheet("#f0a51c", at(-36, 14, person(BLUE), scale=0.58), stroke("M10-8H58M10 14H58M10 36H34", RULE, 8))
    return group(at(0, -4, card, turn=-5), at(70, 64, chips(4)))


for name, subject in {
    "Create": create(), "Owner": owner(), "Casino": casino(), "Daily": daily(), "Wagers": wagers(), "Lines": lines(),
    "Players": players(), "Position": position(), "Action": action(), "Maintenance": maintenance(), "Tokens": tokens(),
    "Invite": group(at(-14, 0, person("#ff8a4a")), plus(54, 44)), "Ticker": ticker(), "History": history(),
    "DeletePlayer": group(at(-14, 0, person(BLUE)), cross(54, 44)), "Account": account(),
    "DeleteWager": group(at(-10, 0, ticket(BLUE), turn=-8), cross(54, 44)),
    "Handle": group(*(at(x, y, chips(count), scale=1.15) for x, y, count in ((0, 40, 9), (-58, 60, 5), (58, 60, 3)))),
}.items():
    emblem(name, subject, "pitboss")
for kind in range(len(METALS)):
    save(f"pitboss/art/emblems/Token{kind + 1}", 106, 106, token(kind), origin=(-53, -51))
