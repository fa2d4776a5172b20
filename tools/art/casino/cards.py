#!/usr/bin/python3
"""Draws the 52 playing cards and their back, 200 x 280 each."""

from pen import *

RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
RED, BLACK, INK = "#c8161d", "#15171f", "#1b2140"
YELLOW, SKIN, BLUE, GREEN, WHITE = "#eeb92f", "#fbe0c0", "#1f4fa3", "#17754d", "#fffdf6"

# Each suit fits a square of 100 around the origin.
SUITS = {
    "S": "M0-50C10-30 44-12 44 13C44 37 14 41 4 23C5 36 9 44 18 50H-18C-9 44-5 36-4 23"
    "C-14 41-44 37-44 13C-44-12-10-30 0-50Z",
    "H": "M0 50C-10 28-46 4-46-22C-46-52-8-56 0-26C8-56 46-52 46-22C46 4 10 28 0 50Z",
    "C": "M-18 50C-8 44-4 33-4 20C-14 40-48 36-48 10C-48-11-26-17-12-7C-30-22-24-50 0-50"
    "C24-50 30-22 12-7C26-17 48-11 48 10C48 36 14 40 4 20C4 33 8 44 18 50Z",
    "D": "M0-52Q17-23 40 0Q17 23 0 52Q-17 23-40 0Q-17-23 0-52Z",
}

# Robe, mantle and hair of each suit's court.
DRESS = {
    "S": (BLUE, RED, "#d9dde6"),
    "H": (RED, BLUE, "#e0a030"),
    "C": (GREEN, RED, "#6b4226"),
    "D": (RED, GREEN, "#b8622a"),
}


def colour(suit):
    return RED if suit in "HD" else BLACK


def pip(suit, x, y, size, fill=None, turn=0):
    return at(x, y, path(SUITS[suit], fill or colour(suit), stroke="none"), scale=size / 100, turn=turn)


def both_ends(*children):
    return group(*children) + group(*children, transform="rotate(180 100 140)")


def mirrored(*children):
    return group(*children) + at(0, 0, *children, scale=(-1, 1))


def pips(count, suit):
    def sides(*rows):
        return [(column, row) for row in rows for column in (-1, 1)]

    three, four = sides(-1, 0, 1), sides(-1, -1 / 3, 1 / 3, 1)
    layout = {
        2: [(0, -1), (0, 1)],
        3: [(0, -1), (0, 0), (0, 1)],
        4: sides(-1, 1),
        5: sides(-1, 1) + [(0, 0)],
        6: three,
        7: three + [(0, -0.5)],
        8: three + [(0, -0.5), (0, 0.5)],
        9: four + [(0, 0)],
        10: four + [(0, -2 / 3), (0, 2 / 3)],
    }[count]
    size = 50 if count < 4 else 45 if count < 9 else 42
    return "".join(pip(suit, 100 + 37 * x, 140 + 86 * y, size, turn=180 * (y > 0)) for x, y in layout)


def ace(suit):
    rays = "".join(at(0, 0, path("M0-78L3-71 0-66-3-71Z", "#cfa43c"), turn=15 * i) for i in range(24))
    ring = circle(0, 0, 62, "none", stroke="#cfa43c", stroke_width=1.5)
    inlay = at(0, 0, line(SUITS[suit], WHITE, 2), scale=0.66)
    return at(100, 140, rays, ring, pip(suit, 0, 0, 92), inlay if suit == "S" else "")


def face(lips):
    eye = path("M3.5 68Q8 64 12.5 68Q8 71 3.5 68Z", "#fff", stroke_width=0.9)
    pupil = circle(8.6, 67.6, 1.9, INK, stroke="none")
    cheek = ellipse(10.5, 77, 4, 2.6, "#f0907c", stroke="none", opacity=0.5)
    return (
        path("M-7 86V102H7V86Z", SKIN)
        + path("M-17 54V72C-17 84-8 93 0 93C8 93 17 84 17 72V54Z", SKIN)
        + mirrored(eye, pupil, cheek, line("M3 63Q8 59.5 14 63", INK, 1.3))
        + line("M1 68L3.5 78Q0 80-2.5 78", INK, 1)
        + path("M-5 84Q-2 82 0 83Q2 82 5 84Q0 88.5-5 84Z", lips, stroke_width=0.6)
    )


def robe(main, mantle):
    """Shoulders and chest, down to the card's middle."""
    studs = "".join(circle(x, y, 2, YELLOW, stroke_width=0.6) for x, y in ((50, 120), (46, 132), (56, 131)))
    braid = "".join(line(f"M{29 - i * 2.2} {106 + i * 6.5}l8 2", INK, 0.8) for i in range(5))
    chevrons = "".join(line(f"M-15 {y}L0 {y + 8}L15 {y}", YELLOW, 2.4) for y in (114, 122, 130))
    return (
        path("M-63 140V124C-58 108-36 100-10 96H10C36 100 58 108 63 124V140Z", main)
        + chevrons
        + mirrored(
            path("M38 103C52 108 60 114 63 124V140H26Z", mantle),
            path("M30 101L39 103.5 27 140H18Z", YELLOW),
            braid,
            studs,
        )
    )


def king(main, mantle, hair):
    curls = line("M20 60Q25 72 21 84M24 62Q29 74 26 84", INK, 0.7) + circle(24, 90, 5.5, hair)
    ermine = "".join(path(f"M{x} {y}l1.8 5h-3.6Z", INK, stroke="none") for x, y in ((29, 100), (20, 107), (9, 112)))
    return (
        robe(main, mantle)
        + path("M-37 101Q-24 94-10 94H10Q24 94 37 101Q26 120 0 123Q-26 120-37 101Z", WHITE)
        + mirrored(ermine, path("M15 52H24Q33 72 29 90H15Z", hair), curls, line("M24 90a2.5 2.5 0 1 1 2-2", INK, 0.7))
        + face("#b5483e")
        + path("M-17 74Q-14 85-7 87Q0 91 7 87Q14 85 17 74Q20 98 0 112Q-20 98-17 74Z", hair)
        + line("M0 93V107M-6 92Q-7 99-3 105M6 92Q7 99 3 105M-12 89Q-12 95-9 99M12 89Q12 95 9 99", INK, 0.7)
        + mirrored(path("M0 80Q7 78 14 86Q6 87 0 83Z", hair, stroke_width=0.9))
        + path("M-21 48Q-20 28 0 28Q20 28 21 48Z", main)
        + path("M-22 50L-28 30-17 41-12 28-6 40 0 25 6 40 12 28 17 41 28 30 22 50Z", YELLOW)
        + mirrored(circle(28, 29, 2.5, WHITE), circle(12, 27, 2.2, WHITE))
        + circle(0, 24, 3, WHITE)
        + rect(-23, 48, 46, 9, YELLOW, 2)
        + "".join(ellipse(x, 52.5, 3, 2.3, mantle if x % 16 else main, stroke_width=0.6) for x in range(-16, 17, 8))
        + path("M44 108V36L48.5 24 53 36V108Z", "#dfe6ef")
        + line("M48.5 34V106", INK, 0.6)
        + rect(45.5, 110, 6, 26, YELLOW, 2)
        + rect(37, 106, 23, 5.5, YELLOW, 2.7)
        + hand(48.5, 122)
    )


def queen(main, mantle, hair):
    petals = "".join(ellipse(*polar(7, 60 * i), 5.2, 5.2, RED, stroke_width=0.8) for i in range(6))
    pearls = "".join(circle(*polar(15, a), 2, WHITE, stroke_width=0.6) for a in range(132, 229, 16))
    locks = path("M12 50H22C32 66 24 78 31 92C35 102 28 110 20 107C24 98 12 92 14 78Z", hair)
    return (
        path("M-22 46C-38 62-40 86-40 106H40C40 86 38 62 22 46Z", mantle)
        + robe(main, mantle)
        + path("M-20 97Q-18 117 0 119Q18 117 20 97Z", YELLOW)
        + path("M-15 96Q-13 112 0 114Q13 112 15 96Z", SKIN)
        + mirrored(locks, line("M21 60C27 72 20 80 26 94Q28 100 25 104", INK, 0.7))
        + face(RED)
        + at(0, 92, pearls)
        + mirrored(
            path("M0 52Q4 60 18 64L21 52Z", hair),
            circle(17.5, 80, 2.3, YELLOW, stroke_width=0.7),
            line("M12 67.5l2.5-1.8", INK, 0.9),
        )
        + path("M-20 50L-25 35Q-17 44-12 32Q-5 42 0 26Q5 42 12 32Q17 44 25 35L20 50Z", YELLOW)
        + mirrored(circle(25, 33, 2.4, WHITE), circle(12, 30, 2.4, WHITE))
        + circle(0, 24, 2.8, WHITE)
        + path("M-21 48Q0 43 21 48V54Q0 49-21 54Z", main)
        + path("M0 35L3 40 0 44-3 40Z", mantle, stroke_width=0.6)
        + line("M48 132Q46 104 49 78", "#0f5a38", 2.6)
        + path("M47 106Q49 94 60 92Q59 104 47 106ZM47 100Q38 97 37 87Q47 90 47 100Z", "#3aa564", stroke_width=0.8)
        + at(49, 72, petals, circle(0, 0, 4.2, YELLOW, stroke_width=0.8))
        + hand(47.5, 122)
    )


def jack(main, mantle, hair):
    ruff = "".join(ellipse(x, 101 - abs(x) * 0.22, 4.2, 6.5, WHITE, stroke_width=0.9) for x in (-21, 21, -14, 14, -7, 7, 0))
    return (
        robe(main, mantle)
        + mirrored(
            path("M14 52H23Q28 66 26 78Q32 82 28 88Q20 93 14 86Z", hair),
            line("M21 58Q24 70 21 82Q23 87 27 84", INK, 0.7),
        )
        + rect(-7, 88, 14, 8, SKIN)
        + face("#cf6a5a")
        + ruff
        + path("M4 42C10 24 26 19 38 23C33 25 35 28 30 30C32 34 24 35 24 38Q14 42 4 42Z", WHITE)
        + line("M8 40Q18 27 34 24", INK, 0.7)
        + path("M-21 52C-38 44-26 30-4 32C14 32 32 40 22 52Z", main)
        + line("M-13 50Q-19 42-15 35M-2 49Q-4 41-2 33M10 50Q13 43 9 35", YELLOW, 1.8)
        + path("M-23 50Q0 45 23 50V58Q0 53-23 58Z", mantle)
        + circle(12, 52, 4, YELLOW)
        + rect(47, 40, 4, 100, "#a5692f")
        + path("M49 21L53.5 35 49 43 44.5 35ZM47 49Q42 49 38 43Q32 56 38 69Q42 61 47 61ZM51 51L60 55 51 59Z", "#dfe6ef")
        + rect(45.5, 46, 7, 18, YELLOW, 2)
        + hand(49, 120)
    )


def hand(x, y):
    return rect(x - 7, y - 7, 14, 14, SKIN, 5) + line(f"M{x - 7} {y - 2.5}h8M{x - 7} {y + 2}h8", INK, 0.7)


def court(rank, suit):
    figure = {"J": jack, "Q": queen, "K": king}[rank](*DRESS[suit])
    half = at(100, 0, figure, pip(suit, -46, 38, 26), stroke=INK, stroke_width=1.2, stroke_linecap="round")
    lozenges = "".join(path(f"M{x} 137l4 3-4 3-4-3Z", DRESS[suit][1]) for x in range(45, 160, 11))
    return (
        rect(37, 18, 126, 244, "#fbf1d3", 5)
        + both_ends(half)
        + rect(37, 135, 126, 10, YELLOW, stroke=INK, stroke_width=1.2)
        + lozenges
        + circle(100, 140, 11, WHITE, stroke=INK, stroke_width=1.2)
        + pip(suit, 100, 140, 14)
        + rect(37, 18, 126, 244, "none", 5, stroke=INK, stroke_width=1.6)
    )


def paper():
    return linear("paper", "#ffffff", "#f1eee4", to=(0.6, 1)) + rect(
        1, 1, 198, 278, "url(#paper)", 13, stroke="#7d7b76", stroke_width=2
    )


def card(rank, suit):
    # The index keeps to the strip that a fanned hand leaves uncovered.
    index = text(rank, 18, 28, 44, colour(suit), SLAB, spacing=-3 * (rank == "10"), width=26) + pip(suit, 18, 65, 26)
    middle = ace(suit) if rank == "A" else court(rank, suit) if rank in "JQK" else pips(int(rank), suit)
    return paper() + middle + both_ends(index)


def back():
    lattice = "".join(
        f"M{x} {y - 10}l10 10-10 10-10-10Z" for x in range(30, 171, 20) for y in range(30, 251, 20)
    )
    dots = "".join(f"M{x} {y - 3}l3 3-3 3-3-3Z" for x in range(30, 171, 20) for y in range(30, 251, 20))
    petals = "".join(at(0, 0, path("M0-50Q11-38 0-26Q-11-38 0-50Z", GOLD), turn=22.5 * i) for i in range(16))
    return (
        paper()
        + radial("ink", "#b3202f", "#6e0e1c", radius=0.75)
        + rect(11, 11, 178, 258, "url(#ink)", 7)
        + line(lattice, GOLD, 1, opacity=0.55)
        + path(dots, GOLD, opacity=0.7)
        + rect(18, 18, 164, 244, "none", 4, stroke=GOLD, stroke_width=2.5)
        + at(
            100,
            140,
            circle(0, 0, 55, "#6e0e1c", stroke=GOLD, stroke_width=2.5),
            petals,
            circle(0, 0, 27, "#8f1626", stroke=GOLD, stroke_width=2),
            *(pip(suit, *polar(13, 90 * i), 16, CREAM, turn=90 * i) for i, suit in enumerate("SHCD")),
        )
    )


if __name__ == "__main__":
    for suit in SUITS:
        for rank in RANKS:
            save(f"games/kit/art/cards/{rank}{suit}", 200, 280, card(rank, suit))
    save("games/kit/art/cards/back", 200, 280, back())
