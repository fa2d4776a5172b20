#!/usr/bin/python3
"""Draws the horses section's scenes: for each origin a menu banner, a results tile and a poster."""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent / "casino"))
from pen import *

NAVY = "#101c3a"
WHITE = "#f6f8fd"
BRASS = linear("brass", "#ffe9a3", "#ffc83d", "#c98a12", to=(1, 1))

# The lit side, the shaded side and the mane.
BAY, CHESTNUT = ("#9a5428", "#66331a", "#1f110a"), ("#cf7c38", "#96501f", "#5c2a10")
GREY, BLACK = ("#e3e6ee", "#a3aabb", "#666d80"), ("#433c48", "#28232d", "#121016")

# The joints of the far hind, far fore, near hind and near fore leg.
STRETCHED = (
    ((-38, -2), (-36, 22), (-56, 38), (-64, 58)), ((34, 4), (58, 20), (66, 36), (58, 50)),
    ((-43, -6), (-50, 17), (-75, 25), (-98, 44)), ((36, 2), (62, 12), (82, 18), (101, 29)),
)
GATHERED = (
    ((-40, -2), (-28, 20), (-42, 38), (-26, 57)), ((34, 4), (38, 30), (30, 46), (20, 58)),
    ((-41, -6), (-20, 14), (-26, 36), (-2, 48)), ((36, 2), (58, 22), (50, 36), (36, 42)),
)


def stroke(d, colour, width):
    return line(d, colour, width, stroke_linecap="round", stroke_linejoin="round")


def limb(joints, radii, colour):
    """Round joints, and tapering bones between them."""
    parts = [circle(*joint, radius, colour) for joint, radius in zip(joints, radii)]
    for (ax, ay), (bx, by), a, b in zip(joints, joints[1:], radii, radii[1:]):
        length = math.hypot(bx - ax, by - ay)
        x, y = (ay - by) / length, (bx - ax) / length
        corners = ((ax + x * a, ay + y * a), (bx + x * b, by + y * b), (bx - x * b, by - y * b), (ax - x * a, ay - y * a))
        parts.append(path(outline(corners), colour))
    return group(*parts)


def leg(joints, hind, colour):
    (ax, ay), (bx, by) = joints[-2:]
    hoof = at(bx, by, path("M-1-3.2L7-4.6V4.6L-1 3.2Z", "#1a1410"), turn=math.degrees(math.atan2(by - ay, bx - ax)))
    return limb(joints, (17, 9.5, 4, 2.8) if hind else (11, 5, 3, 2.8), colour) + hoof


def jockey(silk, trim):
    return group(
        limb(((-3, -48), (21, -37)), (7.5, 4.6), WHITE),
        limb(((21, -37), (10, -23), (17, -20)), (4.4, 3.2, 2.2), "#17141a"),
        limb(((1, -51), (26, -58)), (8, 8.5), silk),
        stroke("M12-60L15-48", trim, 5),
        limb(((26, -57), (33, -46), (46, -46)), (4.4, 3.4, 2.6), trim),
        circle(48, -46, 2.8, "#f0c29a"),
        circle(40, -64, 6.2, "#f0c29a"),
        path("M32.5-64A7.5 7.5 0 0 1 47-68L53-66.5L46-65Z", silk),
    )


def horse(coat, silk, trim, cloth, number, pose=STRETCHED):
    """Galloping to the right, about 210 across; the ground is at y 62."""
    lit, shaded, mane = coat
    return group(
        ellipse(0, 64, 78, 5, "#000", opacity=0.22),
        leg(pose[0], True, shaded),
        leg(pose[1], False, shaded),
        path("M-54-21C-70-34-88-24-112-30C-104-20-98-18-92-17L-108-11C-90-4-70-10-58-13Z", mane),
        path("M-60-12C-54-31-28-28-10-23C6-20 18-26 28-30C44-42 60-53 77-53L78-65L85-52C94-46 103-35 112-27"
             "Q115-18 106-17C98-20 92-23 85-25Q77-27 74-33C64-25 58-12 51 1C47 16 30 21 14 20"
             "C-4 19-18 12-30 10C-50 16-66 4-60-12Z", lit),
        path("M30 17C10 23-12 15-26 9C-8 11 12 14 30 10Z", shaded, opacity=0.6),
        leg(pose[2], True, lit),
        leg(pose[3], False, lit),
        path("M79-53C66-60 58-57 50-57L55-52L39-49L45-45L29-41L35-38L22-31C42-33 56-48 79-50Z", mane),
        circle(91, -41, 1.8, "#111"),
        stroke("M83-51L84-33L103-22M104-33L99-21M102-23Q74-28 48-46", "#2a1810", 1.4),
        path("M-20-26Q0-20 18-27L16 3Q-2 7-20 2Z", cloth),
        text(str(number), -4, -9, 20, "#111" if cloth in (WHITE, "#ffe030") else WHITE),
        jockey(silk, trim),
    )


def grandstand():
    spire = path("M-9 0V-22H-12L0-56L12-22H9V0Z", WHITE) + path("M-12-22L0-56L12-22Z", "#3c4a6e")
    bays = (rect(x, -30, 16, 22, "#56608a", 7) for x in range(-140, 140, 24))
    return group(at(-50, -50, spire, scale=0.8), at(50, -50, spire, scale=0.8), rect(-150, -38, 300, 38, "#eee6e0"),
                 path("M-160-36L-136-56H136L160-36Z", "#3c4a6e"), *bays)


def skyline():
    heights = (46, 72, 56, 96, 64, 82, 50)
    towers = (rect(20 + 24 * i, -h, 20, h, "#6f8fba" if i % 2 else "#86a5cc") for i, h in enumerate(heights))
    clock = group(rect(-9, -74, 18, 74, "#c9b183"), rect(-12, -82, 24, 24, "#dcc79a"), circle(0, -70, 8, WHITE),
                  stroke("M0-75V-70H4", NAVY, 1.4), path("M-12-82L0-108L12-82Z", "#44527a"), rect(-96, -30, 88, 30, "#c9b183"))
    return group(*towers, at(-50, 0, clock), path("M-260 0Q-190-44-110 0ZM150 0Q220-40 300 0Z", "#3f8a58"))


def mountain():
    blossom = group(stroke("M0 0V-24", "#4a2c2a", 5), circle(-15, -30, 15, "#f59cc0"), circle(15, -30, 15, "#f59cc0"),
                    circle(0, -42, 17, "#ffc2da"))
    return group(circle(84, -72, 26, "#e8404a"), path("M-190 0Q-70-40-22-98H22Q70-40 190 0Z", "#5b5fa6"),
                 path("M-50-70Q-34-84-22-98H22Q34-84 50-70L30-76L18-62L2-77L-16-62L-28-76Z", WHITE),
                 at(-180, 0, blossom), at(190, 0, blossom), at(-130, 0, blossom, scale=0.7))


# The sky, the ground, the landmark, and three runners from last to first.
ORIGINS = {
    "us": (("#3a4f9c", "#ffb070"), ("#c98d55", "#8a5630"), grandstand(), (
        (BLACK, "#ffc83d", WHITE, WHITE, 2), (GREY, "#2c6fd1", WHITE, "#1f55c8", 3, GATHERED), (BAY, "#d2323f", WHITE, "#d2232f", 1))),
    "uk": (("#3f86dc", "#cfe8fa"), ("#52b558", "#22783a"), skyline(), (
        (BAY, WHITE, "#d2323f", "#ffe030", 4), (BLACK, "#ff8a1e", WHITE, "#d2232f", 1, GATHERED), (CHESTNUT, "#7030a8", "#ffc83d", "#1f55c8", 3))),
    "jp": (("#7a62c0", "#ffd0dc"), ("#6cb860", "#2c7c48"), mountain(), (
        (CHESTNUT, "#2c6fd1", WHITE, WHITE, 2), (BAY, "#ffc83d", NAVY, "#ffe030", 4, GATHERED), (GREY, "#d2323f", WHITE, "#14803c", 5))),
}


def course(width, height, horizon, sky, ground, landmark):
    """The backdrop, with rounded corners."""
    posts = "".join(f"M{x} {horizon - 6}v18" for x in range(20, width, 44))
    return group(
        linear("sky", (0, sky[0]), (horizon / height, sky[1])), linear("ground", *ground),
        rect(0, 0, width, height, "url(#sky)", 16),
        landmark,
        path(f"M0 {horizon}H{width}V{height - 16}q0 16-16 16H16q-16 0-16-16Z", "url(#ground)"),
        line(posts, WHITE, 2.5, opacity=0.8), line(f"M0 {horizon - 6}H{width}", WHITE, 3.5),
    )


def rosette(colour):
    pleats = outline(polar(44 if i % 2 else 38, i * 10) for i in range(36))
    tail = path("M-13 0H13V70L0 60L-13 70Z", colour, stroke=WHITE, stroke_width=1.5)
    return group(BRASS, at(0, 0, tail, turn=24), at(0, 0, tail, turn=-24), path(pleats, colour, stroke=WHITE, stroke_width=1.5),
                 circle(0, 0, 28, "url(#brass)"), text("1", 0, 0, 38, NAVY))


def main():
    shade = linear("shade", (0, NAVY, 0.97), (0.24, NAVY, 0.88), (0.42, NAVY, 0), to=(1, 0))
    for (origin, (sky, ground, landmark, runners)), ribbon in zip(ORIGINS.items(), ("#d2323f", "#7030a8", "#2c6fd1")):
        third, second, first = (horse(*runner) for runner in runners)
        save(f"horses/art/scenes/{origin}", 960, 192, course(960, 192, 116, sky, ground, at(560, 116, landmark)),
             at(410, 126, third, scale=0.62), at(604, 128, second, scale=0.72), at(826, 114, first, scale=1.05),
             shade, rect(0, 0, 960, 192, "url(#shade)", 16))
        save(f"horses/art/scenes/poster-{origin}", 480, 604, course(480, 604, 280, sky, ground, at(240, 280, landmark, scale=1.08)),
             at(104, 300, third, scale=0.8), at(350, 320, second, scale=0.95), at(238, 462, first, scale=1.85))
        save(f"horses/art/scenes/results-{origin}", 344, 192, course(344, 192, 92, sky, ground, ""),
             at(126, 80, first, scale=0.9), at(280, 60, rosette(ribbon), scale=0.95),
             path("M0 144H344V176q0 16-16 16H16q-16 0-16-16Z", "#172442"))

    nails = (circle(*polar(15, angle), 1.2, NAVY) for angle in range(75, 300, 35))
    save("horses/art/horseshoe", 48, 48, BRASS, line("M-16-17H-9C-22-2-14 15 0 15C14 15 22-2 9-17H16", "url(#brass)", 7, stroke_linejoin="round"),
         *nails, origin=(-24, -24))


main()
