"""The classic slot: a chrome cabinet, its fruit, and the digits of its counters."""

import random

from machine_parts import *

ART = "games/classicSlot/art/"
INK = "#2a1010"
LINES = line_shapes("classicSlot", 3)
# How far each line's two badges stand above or below its row, so that the three of a row do not meet.
BADGE_STEPS = ((0, 0), (-1, -1), (1, 1), (1, -1), (-1, 1), (0, 0), (0, 0), (-1, -1), (1, 1))


def shine(x, y, rx, ry, turn=-35):
    return at(x, y, oval(0, 0, rx, ry, down("#ffffff #ffffff/.1"), opacity=0.8), turn=turn)


def leaf(x, y, turn, scale=1):
    blade = path("M0 0C10-22 40-24 56-6 40 14 14 16 0 0Z", down("#9be04a #1f8a2b"), "#124a18", 2.5)
    veins = line("M3-1Q28-7 50-6M18-4 27-14M30-6 38-14M20-4 30 5", "#124a18", 1.3)
    return at(x, y, blade, veins, turn=turn, scale=scale)


def cherries():
    stems = "M-30 4C-24-24-8-44 10-56M32 10C32-16 22-40 10-56"
    fruit = path("M0-24C14-36 33-22 32 0 31 22 14 32 0 32S-31 22-32 0C-33-22-14-36 0-24Z",
                 ball("#ff8a7a #e8112d@.4 #70020f"), "#45030b", 3)
    fruit += line("M-8-20Q0-14 8-20", "#70020f", 2.5) + shine(-15, -8, 7, 12, 25)
    fruit += line("M22 10Q17 23 4 25", "#ff7b6b", 2.5, opacity=0.6)
    return (at(-31, 24, fruit, turn=10) + at(32, 31, fruit, turn=-6) + line(stems, "#234a12", 7)
            + line(stems, "#7fb53a", 3.5) + leaf(10, -54, 14) + leaf(8, -54, 168, 0.75))


def lemon():
    body = "M-74 0Q-74-8-62-13C-48-58 48-58 62-13Q76-8 76 0T62 13C48 58-48 58-62 13Q-74 8-74 0Z"
    scatter = random.Random(2)
    pores = "".join(disc(*polar(8, 6, scatter.uniform(10, 34), scatter.uniform(-50, 150)), 1.3, "#c98a00",
                         opacity=0.6) for _ in range(26))
    peel = path(body, ball("#fffcc0 #ffe11f@.4 #e09400"), "#6e4600", 3) + pores + shine(-16, -26, 26, 9, -12)
    peel += line("M-30 34Q14 50 48 20", "#fff29a", 3, opacity=0.6)
    return at(0, 8, peel, turn=-16) + leaf(52, -26, -128, 0.85)


def grapes():
    rows = [(52, [0]), (30, [-14, 14]), (-20, [-40, 40]), (6, [-28, 28, 0]), (-22, [-14, 14])]
    berry = disc(0, 0, 16.5, ball("#e2a8ff #8e2fd6@.45 #3c0a70"), "#26054a", 2.5) + shine(-6, -7, 6, 3.5)
    bunch = line("M0-30Q-2-52 12-62", "#4a2a0c", 8) + line("M0-30Q-2-52 12-62", "#96642a", 4)
    bunch += leaf(0, -42, -172) + leaf(4, -42, -8, 0.9)
    bunch += "".join(at(x, y, berry) for y, xs in rows for x in xs)
    return at(0, -2, bunch, turn=14, scale=0.97)


def melon():
    def half(r):
        return f"M{-r} 0A{r} {r} 0 0 0 {r} 0Z"

    pip = path("M0-6C5 0 4 5 0 5S-5 0 0-6Z", "#25100c")
    pips = [(46, angle) for angle in range(22, 170, 23)] + [(25, angle) for angle in range(36, 150, 36)]
    cut = path(half(80), down("#3fbf45 #0c5c1f"), "#083813", 3) + path(half(71), "#eaffc9")
    cut += path(half(65), radial("#ff8d8d #f5293f@.6 #c40d2c", 0.5, 0, 0.9))
    cut += path("M-80 0-66-13H68L80 0Z", across("#2e9e3a #eaffc9@.08 #ff8f94@.14 #ff6a76@.86 #eaffc9@.92 #2e9e3a"),
                "#083813", 2.5)
    cut += "".join(at(*polar(0, 2, r, angle), pip, turn=angle - 90) for r, angle in pips)
    return at(-4, -28, cut, line("M-54 10H30", "#ffffff", 3, opacity=0.45), turn=-14)


def bar():
    plate = rect(-86, -44, 172, 88, down(GOLD), "#3d2503", 3, r=16)
    plate += rect(-78, -36, 156, 72, down("#3b4150 #07080c@.55 #1b1f29"), "#5c3a06", 2, r=10)
    word = lettering("BAR", 0, 0, 40, [("#000", 34, 5), (between(CHROME.replace("#2c323d", "#aab4c2"), -14, 114),
                                                         25, 0)], gap=42, stretch=1.08, cap="square")
    return plate + word + path("M-74-32H74V-14Q0-2-74-14Z", "#ffffff", opacity=0.12) + sparkle(74, -38, 13)


def bell():
    brass = across("#a86408 #ffd84d@.2 #fffad0@.33 #ffc928@.55 #9a5604")
    body = "M0-50C26-50 35-30 37-6 39 16 46 26 59 38H-59C-46 26-39 16-37-6-35-30-26-50 0-50Z"
    return at(0, 0, disc(0, -54, 10, brass, "#553003", 3), disc(0, -55, 4, "#553003"),
              path(body, brass, "#553003", 3), oval(0, 42, 61, 15, brass, "#553003", 3),
              oval(0, 44, 52, 9, "#3d2002"), disc(6, 51, 13, ball("#fff4b0 #f0b020 #8a4c04"), "#553003", 2.5),
              line("M-37-4Q0-14 37-4M-43 18Q0 6 43 18", "#9a5c08", 2.5),
              line("M-13-39Q-25-32-26-14", "#ffffff", 4, opacity=0.85), sparkle(30, -36, 12), turn=10)


def seven():
    figure = "M-52-58H58V-34C30-8 18 22 16 60H-32C-28 24-10-6 14-28H-26L-30-14H-52Z"
    return (at(4, 4, path(figure, INK, INK, 12)) + path(figure, "#e9a820", "#4a2502", 13)
            + path(figure, "none", down(GOLD), 8) + path(figure, down("#ff6a4d #ee1020@.4 #8a0212"), "#5c020c", 1.5)
            + path("M-48-54H54V-42Q0-34-48-42Z", "#ffffff", opacity=0.35)
            + line("M20-22C-2 0-18 24-24 52", "#ffb09c", 3, opacity=0.55) + sparkle(58, -56, 15))


def empty():
    return "".join(star(x, 0, r, "#cdbf9f", points=4, waist=0.5) for x, r in ((-26, 5), (0, 9), (26, 5)))


def room():
    scatter = random.Random(7)
    lights = "".join(disc(scatter.uniform(0, 1366), scatter.uniform(60, 600), scatter.uniform(8, 34),
                          "#ffc46b", opacity=0.2) for _ in range(60))
    return (rect(0, 0, 1366, 768, radial("#c2182b #5e0718@.55 #17030b", 0.47, 0.42, 0.7))
            + rays(642, 340, 1000, 28, "#ffb347", opacity=0.07) + lights)


# The lever turns about its hub; the rod and the knob are drawn apart so that they can swing.
LEVER_HUB = (1131, 418)
LEVER_KNOB = (1133, 184)


def lever_mount():
    return (rect(1084, 352, 34, 132, down(CHROME), "#1a1d24", 2, r=10)
            + rect(1112, 380, 36, 76, down(CHROME), "#1a1d24", 2, r=14))


def lever_parts():
    """The rod stands up from the hub and the knob sits on its end, each on a canvas of its own."""
    rod = across("#59626f #ffffff@.35 #9aa5b4@.6 #343b47")
    hub_x, hub_y = LEVER_HUB
    knob_x, knob_y = LEVER_KNOB
    save(ART + "lever/rod", 22, hub_y - 196, at(-1120, -196, path("M1122 410 1127 200H1139L1140 410Z", rod, "#1a1d24", 1.5)))
    save(ART + "lever/hub", 26, 26, disc(0, 0, 11, ball("#ffffff #59626f"), "#1a1d24"), centred=True)
    save(ART + "lever/knob", 64, 64, at(-knob_x, -knob_y, disc(knob_x, knob_y, 29, ball("#ff9d8c #e8112d@.4 #5c020c"),
                                                               "#3a0208"), shine(1123, 172, 11, 7)), centred=True)


def glass(x):
    """A lit pane beside the cabinet, which carries a short pay table."""
    return (rect(x, 132, 172, 402, down(CHROME), "#14161c", 2, r=18)
            + rect(x + 7, 139, 158, 388, down("#1c1140 #090616"), "#000", 2, r=12)
            + rect(x + 13, 145, 146, 376, "none", "#e9b23c", 1.5, r=8))


def cabinet():
    side = across("#4d5563 #ffffff@.012 #aeb8c6@.03 #59626f@.05 #dfe5ee@.5 #59626f@.95 #aeb8c6@.97 #ffffff@.988 #4d5563")
    body = rect(190, 84, 904, 520, "#000", r=48, opacity=0.35) + rect(196, 78, 892, 520, side, "#14161c", 3, r=44)
    body += rect(214, 96, 856, 480, down("#d3162c #7d0716@.5 #4a030d"), "#2a0208", 2, r=28)
    body += rect(234, 128, 816, 409, down(CHROME), "#14161c", 2, r=16) + rect(243, 137, 798, 391, "#08090c", r=6)
    drum = across("#cfc4a8 #fffdf4@.08 #fffdf4@.92 #cfc4a8")
    for left in (246, 519, 792):
        body += rect(left, 140, 246, 385, drum)
        body += line(f"M{left + 12} 141V524M{left + 234} 141V524", "#c9a24a", 2)
    body += "".join(bulb(x, 112, 4.5) for x in [*range(250, 380, 30), *range(914, 1040, 30)])
    body += "".join(bulb(x, 553, 4.5) for x in range(252, 1040, 30))
    sign = rect(388, 66, 508, 66, down(CHROME), "#14161c", 2, r=33)
    sign += rect(395, 72, 494, 54, down("#2b1a66 #0a0620"), "#000", 1.5, r=27)
    sign += lettering("CLASSIC SLOT", 642, 99, 28, [("#e8112d", 46, 0), ("#3a0208", 34, 2),
                                                    (between(GOLD, -14, 114), 24, 0)], stretch=1.16, cap="square")
    return body + sign + star(424, 99, 14, down(GOLD), "#7a4a04", 1) + star(860, 99, 14, down(GOLD), "#7a4a04", 1)


def deck():
    top = path("M40 572H1326L1366 606V768H0V606Z", down("#39404e #14171f@.2 #07080c"))
    top += path("M40 570H1326L1366 600V610H0V600Z", down(CHROME), "#14161c", 1.5)
    top += "".join(line(f"M0 {y}H1366", "#ffffff", 1, opacity=0.025) for y in range(616, 756, 5))
    return top + rect(0, 757, 1366, 11, down(CHROME))


def line_points(number):
    """From the line's badge on the left, through its three cells, to its badge on the right."""
    left, right = BADGE_STEPS[number - 1]
    ys = [(55, 193, 331)[row] for row in LINES[number - 1]]
    cells = [(136 + 273 * reel, y + step * 14) for reel, (y, step) in enumerate(zip(ys, (left, (left + right) / 2, right)))]
    return [(14, ys[0] + left * 32), *cells, (806, ys[2] + right * 32)]


def badge(point, number, lit):
    face = disc(*point, 13, line_colour(number, 0.7 if lit else 0.2), "#ffffff" if lit else "#c4ccd6", 1.5)
    return face + pen.text(str(number), *point, 19, "#140a04" if lit else "#ffffff")


def lines():
    chart = ""
    for number, rows in enumerate(LINES, 1):
        points = line_points(number)
        save(f"{ART}lines/line{number}", 820, 385, payline(points, number), badge(points[0], number, True), badge(points[-1], number, True))
        save(f"{ART}lines/glow{number}", 820, 385,
             *(line(pen.outline(points)[:-1], line_colour(number, 0.7), width, opacity=0.2) for width in (34, 27, 20, 15)))
        chart += at((number - 1) % 3 * 240, (number - 1) // 3 * 116, badge((15, 50), number, True), at(46, 0, line_diagram(rows, number, 34, "#352a66")))
    save(ART + "lines/chart", 628, 334, chart)


def dark_lines():
    """What lies over the reels: the shade of the drums' curve, the bars between them, and the glass."""
    shade = rect(0, 0, 792, 385, down("#1a0d05/.72 #1a0d05/.2@.1 #1a0d05/0@.28 #1a0d05/0@.72 #1a0d05/.22@.9 #1a0d05/.75"))
    bars = "".join(rect(x, 0, 27, 385, across("#08090c #4d5563@.2 #ffffff@.42 #8791a0@.62 #2c323d@.82 #08090c"))
                   for x in (246, 519))
    ends = "".join(badge(line_points(number)[end], number, False) for number in range(1, 10) for end in (0, -1))
    return at(14, 0, shade, bars) + ends


def digit(lit):
    """Seven segments, a to g, of which those named are lit."""
    places = {"a": (0, -19, 0), "b": (10, -9.5, 90), "c": (10, 9.5, 90), "d": (0, 19, 0), "e": (-10, 9.5, 90),
              "f": (-10, -9.5, 90), "g": (0, 0, 0)}
    shape, drawn = "M-8.6 0-6-2.7H6L8.6 0 6 2.7H-6Z", ""
    for name, (x, y, turn) in places.items():
        if name in lit:
            drawn += at(x, y, path(shape, "none", "#ff5a1a", 4, opacity=0.3), path(shape, "#ffb13b"), turn=turn)
        else:
            drawn += at(x, y, path(shape, "#ff5a1a", opacity=0.1), turn=turn)
    return tag("g", drawn, transform="skewX(-5)")


def main():
    for code, draw in enumerate((cherries, lemon, grapes, melon, bar, bell, seven, empty), 1):
        save(f"{ART}symbols/symbol{code}", 200, 150, draw(), centred=True)
        if draw is not empty:
            save(f"{ART}symbols/glow{code}", 220, 180, halo(draw(), "#fcd585"), centred=True)
    segments = ["", *"abcdef bc abged abgcd fgbc afgcd afgecd abc abcdefg abcdfg".split()]
    for frame, lit in enumerate(segments, 1):
        save(f"{ART}digits/place{frame}", 32, 50, digit(lit), centred=True)
    save(ART + "cabinet", 1366, 768, room(), glass(12), glass(1182), lever_mount(), cabinet(), deck())
    lever_parts()
    save(ART + "darkLines", 820, 385, dark_lines())
    lines()


if __name__ == "__main__":
    main()
