#!/usr/bin/env python3
"""Writes the line icons: white strokes on a 24-unit grid, which Icon recolours."""

import pathlib

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "src/platform/art/icons"


def ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


ICONS = {
    "backspace": "M9 5h12v14H9l-6-7zM12 9.5l5 5M17 9.5l-5 5",
    "bell": "M6 17v-6a6 6 0 0 1 12 0v6l1.5 1.5h-15zM10 21.5h4",
    "book": "M12 6.5C10 4.8 7 4.5 3 4.5v14c4 0 7 .3 9 2 2-1.7 5-2 9-2v-14c-4 0-7 .3-9 2v14",
    "calendar": "M4 6h16v14H4zM4 10.5h16M8.5 3.5v4M15.5 3.5v4",
    "chart": "M4 4v16h16M8.5 16v-4M13 16V7.5M17.5 16v-6",
    "check": "M5 12.5l5 5 9-11",
    "clock": ring(12, 12, 9) + "M12 7v5l3.5 2",
    "close": "M6 6l12 12M18 6L6 18",
    "down": "M6 9l6 6 6-6",
    "edit": "M4 20l1-4.5L16.5 4 20 7.5 8.5 19zM14 6.5l3.5 3.5",
    "gift": "M3.5 8h17v4h-17zM5 12v8.5h14V12M12 8v12.5M12 8C11 3 6 3 7 6c.5 1.5 3 2 5 2 2 0 4.5-.5 5-2 1-3-4-3-5 2",
    "globe": ring(12, 12, 9) + "M3 12h18M12 3c-5 5-5 13 0 18 5-5 5-13 0-18",
    "help": ring(12, 12, 9) + "M9.3 9.5a2.8 2.8 0 1 1 4 2.5c-1 .5-1.3 1-1.3 2M12 17v.1",
    "info": ring(12, 12, 9) + "M12 11v6M12 7.5v.1",
    "left": "M15 5l-7 7 7 7",
    "lock": "M5 11h14v10H5zM8 11V7.5a4 4 0 0 1 8 0V11",
    "logout": "M10 4H4.5v16H10M10 12h10M16 8l4 4-4 4",
    "mail": "M3 5.5h18v13H3zM3.5 6.5l8.5 7 8.5-7",
    "menu": "M4 6.5h16M4 12h16M4 17.5h16",
    "minus": "M5 12h14",
    "mute": "M3 9.5h4l5-4.5v14l-5-4.5H3zM16 9.5l5 5M21 9.5l-5 5",
    "phone": "M7 2.5h10v19H7zM11 18h2",
    "plus": "M5 12h14M12 5v14",
    "print": "M7 8V3.5h10V8M7 17H3.5V8h17v9H17M7 13.5h10v7H7z",
    "right": "M9 5l7 7-7 7",
    "search": ring(10.5, 10.5, 6.5) + "M15.5 15.5L21 21",
    "share": ring(6, 12, 2.5) + ring(18, 5.5, 2.5) + ring(18, 18.5, 2.5) + "M8.3 10.8l7.4-4M8.3 13.2l7.4 4",
    "sound": "M3 9.5h4l5-4.5v14l-5-4.5H3zM15.5 9a4.5 4.5 0 0 1 0 6M18.5 6a9 9 0 0 1 0 12",
    "star": "M12 3l2.8 5.9 6.2.9-4.5 4.5 1.1 6.4L12 17.6l-5.6 3.1 1.1-6.4L3 9.8l6.2-.9z",
    "ticket": "M3 6h18v4a2 2 0 0 0 0 4v4H3v-4a2 2 0 0 0 0-4zM15 9v1M15 14v1",
    "trash": "M4 7h16M9.5 7V4h5v3M6 7l1 13.5h10L18 7M10 11v6M14 11v6",
    "trophy": "M7 4h10v5a5 5 0 0 1-10 0zM7 6H3.5c0 4 1.5 5 4 5.5M17 6h3.5c0 4-1.5 5-4 5.5M12 14v6M8 20h8",
    "up": "M6 15l6-6 6 6",
    "user": ring(12, 8, 4) + "M4.5 21c0-8 15-8 15 0",
    "users": ring(9, 8, 3.5) + "M2.5 20c0-7.5 13-7.5 13 0M15.5 4.8a3.5 3.5 0 0 1 0 6.4M18 15c2 .8 3.5 2.5 3.5 5",
    "video": "M3 5h18v14H3zM10 9l5 3-5 3z",
}

FOLDER.mkdir(parents=True, exist_ok=True)
for name, path in ICONS.items():
    (FOLDER / f"{name}.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
        f'<path d="{path}" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" '
        'stroke-linejoin="round"/></svg>\n')
