"""The painter's slot: the studio, the frame of the reels, the stone band and the auction room."""

import random

from devezaraz_symbols import *

ART = "games/devezarazAzive/art/"


def scene(sky, *parts):
    return rect(-50, -38, 100, 76, down(sky)) + "".join(parts)


def scenes():
    waves = "".join(line(f"M{x} {y}q5-4 10 0t10 0", "#d6f0ff", 1.5) for x, y in ((-44, 22), (20, 20), (-14, 32), (24, 31)))
    sea = scene("#ff7a4d #ffe08a@.65 #ffe08a", disc(24, 10, 14, "#fff7c8"), rect(-50, 12, 100, 26, down("#2e9bf0 #12307d")), waves,
                path("M-30 14H6L0 22H-24Z", "#5c2a0c"), path("M-12-28V11H-32ZM-9-22 6 11H-9Z", "#fffaf0", INK, 0.8))
    stars = "".join(sparkle(x, y, 4, "#ffe87a") for x, y in ((-38, -26), (-16, -14), (2, -28), (42, -4), (-42, -4)))
    roofs = "".join(path(f"M{x} 38V{y}l8-9 8 9V38Z", "#0c0c30") + rect(x + 6, y + 4, 4, 6, "#ffd54a")
                    for x, y in ((-50, 16), (-33, 8), (-16, 20), (1, 2), (17, 18), (34, 12)))
    night = scene("#12185c #5c4ac9", stars, path("M28-32A12 12 0 1 0 38-14 10 10 0 0 1 28-32Z", "#fff2b0"), roofs)
    shapes = scene("#fff5dc #f3dfb0", disc(-22, -10, 20, PAINTS[0]), path("M-6 30 20-30 44 30Z", PAINTS[4]), rect(-42, 12, 36, 18, PAINTS[2]),
                   disc(20, 10, 8, "#ffffff"), line("M-44 2Q-10 40 44-22", INK, 2.5))
    return [landscape(), sea, scene("#9adfd6 #3f9a9a", at(0, 0, sunflowers(), scale=0.54)), night,
            scene("#5c1a2e #a3402e", at(0, 0, still_life(), scale=0.56)), shapes]


def framed(painting):
    return painting + gilt(100, 76)


def boards(top, bottom, colours):
    floor = rect(0, top, 1366, bottom - top, down(colours))
    return floor + "".join(line(f"M{x} {top} {683 + (x - 683) * 1.5} {bottom}", "#000000", 2, opacity=0.25) for x in range(3, 1366, 68))


def window():
    arch = "M-78 150V-50A78 78 0 0 1 78-50V150Z"
    view = path(arch, down("#4daaf5 #ffeec4@.75 #ffd58a")) + disc(30, -40, 46, radial("#ffffff #fff7c8/.8@.4 #fff7c8/0"))
    view += path("M-78 84Q-30 50 10 80T78 66V150H-78Z", "#8fb56a") + path("M-78 120Q0 84 78 116V150H-78Z", "#5c9440")
    view += "".join(oval(x, y, 6, 24, "#26582c") for x, y in ((-52, 84), (-36, 90), (54, 92)))
    view += rect(6, 72, 30, 22, "#fff0d0") + path("M2 73 21 58 40 73Z", "#c4502a")
    bars = path(arch, "none", INK, 17) + path(arch, "none", "#8a5423", 12) + line("M0-126V150M-76-46H76M-76 50H76", "#6e3f18", 6)
    return view + bars + rect(-96, 148, 192, 16, down("#dba461 #6e3f18"), INK, 2, r=3)


def studio():
    scatter = random.Random(4)
    wall = rect(0, 0, 1366, 768, radial("#f7dba3 #d9a05c@.55 #7d4520", 0.3, 0.35, 0.9))
    wall += "".join(oval(scatter.uniform(0, 1366), scatter.uniform(0, 600), scatter.uniform(30, 90), scatter.uniform(10, 30),
                         "#8a4c1c", opacity=0.04) for _ in range(40))
    wall += "".join(rect(x + (y // 22 % 2) * 22, y, 42, 18, "#b5562e", r=3, opacity=0.4)
                    for x, y in ((1180, 88), (1226, 88), (1180, 110), (1226, 110), (1272, 110), (10, 430), (56, 430), (10, 452), (102, 452)))
    wall += rect(0, 0, 1366, 84, down("#3d1e0a #6e3f18")) + rect(0, 84, 1366, 14, down("#000000/.35 #000000/0"))
    wall += boards(590, 768, "#8a5423 #4a2a10") + rect(0, 578, 1366, 14, down("#a36a30 #4a2a10"))
    left = at(110, 250, window()) + path("M36 410H188L330 660H60Z", down("#fff7c8/.3 #fff7c8/0"))
    left += at(104, 528, easel(scenes()[1]), scale=1.45) + at(186, 612, bucket(), scale=0.5) + at(62, 364, jar(), scale=0.55)
    right = line("M1206 196 1256 160 1306 196", INK, 2) + at(1256, 246, framed(scenes()[3]), scale=1.35, turn=3)
    right += at(1214, 404, bust(), scale=0.85) + at(1304, 402, sunflowers(), scale=0.88)
    right += path("M1184 470h12v34ZM1330 470h-12v34Z", "#4a2a10", INK, 4) + rect(1160, 460, 196, 13, down("#dba461 #6e3f18"), INK, 2, r=3)
    splashes = "".join(dab(scatter.uniform(0, 1366), scatter.uniform(604, 650), colour, 0.7) for colour in PAINTS * 4)
    return wall + splashes + left + right


def canvas():
    """What the reels run on: five strips of primed linen between the rails of the line markers."""
    rails = "".join(rect(x, 158, 54, 500, across("#3d1e0a #6e3f18 #3d1e0a"), INK, 2, r=10) for x in (218, 1094))
    cloth = rect(272, 140, 822, 520, "#b99a66")
    for x in range(272, 1000, 165):
        cloth += rect(x + 2, 140, 158, 520, across("#e6d2a3 #fff8e3@.2 #fff8e3@.8 #e6d2a3"))
    cloth += "".join(line(f"M272 {y}H1094", "#8a6a3a", 1, opacity=0.07) for y in range(144, 660, 4))
    return rails + cloth


def reel_frame():
    """Lies over the reels; its opening is their window of 794 by 504, from (20, 20)."""
    shade = rect(14, 18, 806, 34, down("#2e1a0e/.5 #2e1a0e/0")) + rect(14, 490, 806, 36, down("#2e1a0e/0 #2e1a0e/.4"))
    edge = "M11 540V12H823V540"
    wood = line(edge, INK, 21) + line(edge, between("#ffe9a0 #d08a10 #ffd54a #9a5c08", 0, 540), 16)
    wood += line(edge, "#8a5206", 5, stroke_dasharray="0.1 9") + line("M18 540V19H816V540", "#fff2b0", 1.2)
    return shade + wood + "".join(star(x, 13, 12, ball("#fff7c8 #d08a10"), "#6e4600", 1.5, points=8, waist=0.7) for x in (13, 821))


def logo():
    swipe = "M-300-26C-200-42 160-30 296-36L284-22 306-14 288-2 304 10 282 18 294 32C120 40-160 28-296 38L-284 22-306 12-288 0-304-12Z"
    light = [between(f"#ffffff {colour}@.45 {colour}", -20, 110) for colour in ("#ff6a5a", "#ffa93d", "#ffe24d", "#6ee05c", "#5cb8ff", "#d08cff")]
    word = lettering("DEVEZARAZ AZIVE", 0, 0, 36, [("#0c0620", 40, 5), (light, 23, 0)], gap=34, sway=6)
    return (path(swipe, down("#3a2a8a #1a1050"), "#0c0620", 2) + line("M-270-26Q0-36 262-28M-260 29Q0 24 256 29", "#7a6ae0", 2, opacity=0.6)
            + word + at(-334, 4, palette(), scale=0.62, turn=-14) + at(336, 2, brush(PAINTS[0]), turn=52, scale=0.8)
            + at(336, 2, brush(PAINTS[3]), turn=-52, scale=0.8))


def rock(width, height, seed):
    scatter = random.Random(seed)
    w, h = width - 1.0, height - 1.0
    cut = [scatter.uniform(0.08, 0.2) * min(w, h) for _ in range(4)]
    outline = [(1 + cut[0], 1), (w / 2, scatter.uniform(0, 3)), (w - cut[1], 1), (w, cut[1]), (w, h - cut[2]), (w - cut[2], h),
               (cut[3], h), (1, h - cut[3]), (1, cut[0])]
    stone = polygon(outline, down(scatter.choice(("#cdbb9c #86735a", "#bfae98 #756654", "#d4b98f #8a6f4d"))), "#33261a", 2)
    pits = "".join(oval(scatter.uniform(4, w - 4), scatter.uniform(4, h - 3), scatter.uniform(1, 4), 1.2, "#33261a", opacity=0.2) for _ in range(7))
    return stone + pits + line(f"M{cut[0] + 2:.1f} 4H{w - cut[1] - 2:.1f}", "#ffffff", 1.5, opacity=0.4)


def rock_row(row, y, height, start, period, ends, widths):
    """Tiles 1, then pairs of 2 and 3, then the closing ones, nudged and scaled to span the game exactly."""
    pairs = math.floor((1366 - ends) / period + 0.5)
    nudge = max(-2, min(1, math.floor((1366 - ends - period * pairs) / (pairs + 2) + 0.5)))
    tiles, x = [(1, 0)], start
    for _ in range(pairs):
        tiles += [(2, x + nudge), (3, x + 70 + 2 * nudge)]
        x += period + 2 * nudge
    tiles += [(4, x + nudge)] if row == 1 else [(2, x + nudge), (4, x + 70 + 2 * nudge)]
    kinds = "".join(tag("g", rock(width, height, 10 * row + kind), id=f"Rock{row}_{kind}") for kind, width in enumerate(widths, 1))
    placed = "".join(tag("use", **{"xlink:href": f"#Rock{row}_{kind}"}, x=left) for kind, left in tiles)
    return tag("defs", kinds) + at(0, y, placed, scale=(1366 / (tiles[-1][1] + widths[3]), 1))


def band():
    plank = rect(0, 52, 1366, 60, down("#6e3f18 #4a2a10@.3 #2e1808"), id="BottomBrownBar")
    grain = "".join(line(f"M0 {y}Q340 {y + 5} 683 {y}T1366 {y}", "#000000", 1, opacity=0.2) for y in range(60, 110, 8))
    return (rect(0, 8, 1366, 115, "#33261a") + plank + grain + rock_row(1, 0, 53, 55, 141, 97, (55, 70, 71, 42))
            + rock_row(2, 109, 14, 13, 140, 128, (13, 70, 70, 45)))


def auction_room():
    hall = rect(0, 0, 1366, 768, radial("#1f7a6a #0a3a38@.6 #04161a", 0.5, 0.45, 0.7))
    hall += "".join(star(x + (y // 60 % 2) * 40, y, 9, "#ffe9a0", points=4, waist=0.4, opacity=0.08)
                    for x in range(0, 1366, 80) for y in range(30, 660, 60))
    hall += boards(650, 768, "#6e3f18 #2e1808") + rect(0, 636, 1366, 16, down(GOLD))
    hall += "".join(path(f"M{x - 30} 60H{x + 30}L{x + 190} 640H{x - 190}Z", down("#fff2b0/.2 #fff2b0/0")) for x in (383, 683, 983))
    velvet = across("#4a030d #c4141c #5c040f #d3202a #5c040f #b8101c #3a0208")
    curtain = path("M0 0H210C200 240 140 420 70 480 110 560 120 680 116 768H0Z", velvet) + line("M0 492Q44 500 76 478", "#ffd54a", 11)
    swags = "".join(path(f"M{x} 0V70Q{x + 114} 130 {x + 228} 70V0Z", down("#5c040f #c4141c@.8 #7d0716"), "#e9b23c", 3) for x in range(0, 1366, 228))
    return hall + curtain + at(1366, 0, curtain, scale=(-1, 1)) + swags


def veiled():
    cloth = "M-60-50Q0-56 60-50C66-20 62 20 66 46Q50 54 36 46 18 56 0 47-18 56-36 46-50 54-66 46C-62 20-66-20-60-50Z"
    folds = across("#7d0716 #e0303a@.14 #8a0a18@.27 #e8444a@.42 #9e0c1a@.55 #e0303a@.7 #8a0a18@.84 #c4141c")
    mark = line("M-11-16C-11-32 13-32 12-16 11-7 0-8 0 3", "#ffe27a", 6) + disc(0, 16, 4, "#ffe27a")
    hem = line("M65 41Q50 49 36 41 18 51 0 42-18 51-36 41-50 49-65 41", "#ffd54a", 2.5)
    return gilt(100, 76) + path(cloth, folds, "#3a0208", 1.5) + hem + disc(0, -5, 31, "#3a0208", "#ffd54a", 1.5, opacity=0.55) + mark


def spin_ring():
    arcs = ""
    for index, colour in enumerate(PAINTS):
        (x1, y1), (x2, y2) = polar(0, 0, 66, index * 60), polar(0, 0, 66, index * 60 + 46)
        arc = f"M{x1:.1f} {y1:.1f}A66 66 0 0 1 {x2:.1f} {y2:.1f}"
        arcs += line(arc, colour, 11) + line(arc, "#ffffff", 2.5, opacity=0.45)
    return disc(0, 0, 75, "#2e1808", "#d9a23c", 3) + arcs


def note(on):
    sign = path("M-6 8V-11L12-15V4H9V-8L-3-5V8Z", "#fff") + oval(-8, 9, 5.5, 4.5, "#fff") + oval(7, 5, 5.5, 4.5, "#fff")
    return sign if on else sign + line("M-15-14 15 14", INK, 7) + line("M-15-14 15 14", "#fff", 3)


def lines():
    markers, chart = listed("devezarazAzive/art/Paylines.qml", "markerOrder"), ""
    blob = "M-19-4C-21-18-4-22 6-19 20-21 23-4 19 5 20 18 4 22-5 19-18 21-23 6-19-4Z"
    for number, rows in enumerate(line_shapes("devezarazAzive", 5), 1):
        cells = [(130 + 165 * reel, 72 + 160 * row + (number * 3 % 7 - 3) * 7) for reel, row in enumerate(rows)]
        side, slot = divmod(markers.index(number), 10)
        marker = (22 + 876 * side, 23 + 46 * slot)
        points = [(66, cells[0][1]), *cells, marker] if side else [marker, *cells, (854, cells[-1][1])]
        save(f"{ART}lines/line{number}", 920, 464, payline(points, number))
        save(f"{ART}lines/marker{number}", 44, 44, path(blob, ball(f"#ffffff {line_colour(number, 0.78)}@.4 {line_colour(number, 0.66)}"), INK, 1.5), centred=True)
        chart += at((number - 1) % 10 * 106, (number - 1) // 10 * 92, pen.text(str(number), 46, 11, 19, "#3d1e0a"),
                    rect(-2, 23, 97, 59, "#3d1e0a", r=5), at(0, 25, line_diagram(rows, number, 19, "#5c3a1c")))
    save(ART + "lines/chart", 1054, 176, at(3, 0, chart))


def main():
    lines()
    for code, drawing in enumerate(SYMBOLS, 1):
        save(f"{ART}symbols/symbol{code}", 134, 144, drawing, centred=True)
    save(ART + "symbols/burst", 164, 164, disc(0, 0, 82, radial("#fff7c8 #ffc933/.9@.6 #ffc933/0")),
         rays(0, 0, 81, 14, "#ffffff", opacity=0.5), centred=True)
    for number, painting in enumerate(scenes(), 1):
        save(f"{ART}bonus/painting{number}", 272, 224, at(0, 0, framed(painting), scale=2), centred=True)
    save(ART + "bonus/veiled", 272, 224, at(0, 0, veiled(), scale=2), centred=True)
    save(ART + "bonus/hammer", 120, 120, oval(-22, 46, 32, 9, down("#c4783a #4a2008"), INK), at(8, 0, gavel(), turn=-52), centred=True)
    save(ART + "bonus/room", 1366, 768, auction_room())
    save(ART + "studio", 1366, 768, studio(), canvas())
    save(ART + "reelFrame", 834, 544, reel_frame())
    save(ART + "logo", 770, 88, logo(), centred=True)
    save(ART + "band", 1366, 123, band())
    save(ART + "spinRing", 154, 154, spin_ring(), centred=True)
    for name, on in (("On", True), ("Off", False)):
        save(f"{ART}music{name}", 40, 40, note(on), centred=True)


if __name__ == "__main__":
    main()
