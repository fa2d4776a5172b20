"""Video poker: a bright cabinet around a blue screen, laid out 1920 wide."""

from machine_parts import *

ART = "games/videoPoker/art/"

SUITS = (
    ("M0-50C18-24 48-10 48 14 48 36 18 42 5 24Q8 42 18 50H-18Q-8 42-5 24C-18 42-48 36-48 14-48-10-18-24 0-50Z", "#3df0ff"),
    ("M0 48C-18 24-48 6-48-20-48-50-8-54 0-24 8-54 48-50 48-20 48 6 18 24 0 48Z", "#ff4fa3"),
    ("M-14-8C-38-26-18-50 0-50S38-26 14-8C36-22 50-2 48 14 44 38 14 38 5 20Q8 42 18 50H-18Q-8 42-5 20"
     "C-14 38-44 38-48 14-50-2-36-22-14-8Z", "#7dff6b"),
    ("M0-52Q18-22 40 0 18 22 0 52-18 22-40 0-18-22 0-52Z", "#ffc933"),
)


def tube(d, colour, width=6):
    """A neon tube with its glow."""
    glow = "".join(line(d, colour, width * spread, opacity=0.11) for spread in (6, 4.5, 3, 2))
    return glow + line(d, colour, width) + line(d, "#ffffff", width * 0.35)


def neon(text, x, y, height, colour):
    glow = [(between(f"{colour}/.14 {colour}/.14", 0, 100), width, 0) for width in (62, 46, 32)]
    return lettering(text, x, y, height, [*glow, (colour, 19, 0), ("#ffffff", 7, 0)], gap=38)


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y}H{x + w - r}Q{x + w} {y} {x + w} {y + r}V{y + h - r}Q{x + w} {y + h} {x + w - r} {y + h}"
            f"H{x + r}Q{x} {y + h} {x} {y + h - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def wing(x, words, suits):
    """The lit glass at one side of the screen."""
    pane = rect(x, 108, 280, 430, down("#2a0a5e #12043a"), r=30) + rays(x + 140, 323, 135, 14, radial("#ff4fa3/.5 #ff4fa3/.1"), opacity=0.3)
    pane += tube(rounded(x, 108, 280, 430, 30), "#ff4fa3", 5)
    for text, y, height, colour in words:
        pane += neon(text, x + 140, y, height, colour)
    for (shape, colour), left, turn in zip(suits, (x + 84, x + 196), (-12, 12)):
        pane += at(left, 440, path(shape, colour, opacity=0.25), tube(shape, colour), scale=0.85, turn=turn)
    return pane


def cabinet():
    body = rect(0, 0, 1920, 1080, down("#7a1fd1 #e0289a@.5 #ff8a2b")) + rays(960, 560, 1300, 36, "#ffffff", opacity=0.07)
    body += rect(322, 88, 1276, 860, "#1b0540", r=36, opacity=0.5) + rect(328, 94, 1264, 850, down(GOLD), "#5c3a06", 2, r=30)
    body += rect(340, 104, 1240, 830, radial("#1f56f0 #0a23a8@.6 #050f5c", 0.5, 0.7, 0.8), "#02062b", 3, r=20)
    body += "".join(rect(x - 5, 565, 236, 351, "#030a45", r=18, opacity=0.55) for x in range(367, 1328, 240))
    body += wing(24, [("VIDEO", 196, 48, "#3df0ff"), ("POKER", 296, 44, "#ffc933")], SUITS[:2])
    body += wing(1616, [("JACKS", 180, 46, "#ffc933"), ("OR", 252, 32, "#ff4fa3"), ("BETTER", 324, 38, "#3df0ff")], SUITS[2:])
    body += rect(0, 936, 1920, 144, down("#3a1580 #14053a@.3 #0a0222")) + rect(0, 928, 1920, 14, down(CHROME))
    return body


save(ART + "cabinet", 1920, 1080, cabinet())
save(ART + "heldFrame", 250, 365, rect(12, 12, 226, 341, "#ffc933", r=16, opacity=0.14),
     *(rect(10, 10, 230, 345, "none", "#ffc933", width, r=18, opacity=opacity) for width, opacity in ((18, 0.2), (13, 0.3), (8, 1))))
