#!/usr/bin/env python3
"""Writes assets/icons: line icons on a 24-unit grid, tinted when they are shown."""
import math
from pathlib import Path


def circle(x, y, r):
    return f"M{x - r:g} {y:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0z"


def box(x, y, w, h, r=2):
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}q{r} 0 {r} {r}v{h - 2 * r:g}q0 {r} -{r} {r}"
            f"h{2 * r - w:g}q-{r} 0 -{r} -{r}v{2 * r - h:g}q0 -{r} {r} -{r}z")


def dot(x, y, r=0.5):
    return circle(x, y, r) if r > 0.8 else f"M{x:g} {y - r / 3:.2f}v{2 * r / 3:.2f}"


def around(points):
    """A closed outline through (degrees, radius) pairs about the centre."""
    return "M" + "L".join(f"{12 + r * math.sin(math.radians(a)):.2f} {12 - r * math.cos(math.radians(a)):.2f}"
                          for a, r in points) + "z"


def spokes(count, inner, outer):
    return "".join(around([(a, inner), (a, outer)])[:-1] for a in range(0, 360, 360 // count))


RING = circle(12, 12, 9)
HEAD = circle(9.5, 8, 3.5) + "M3 20c0-4 3-6 6.5-6s6.5 2 6.5 6"
HEART = "M12 20C6 15.5 3 12.5 3 9a4.6 4.6 0 0 1 9-1.5A4.6 4.6 0 0 1 21 9c0 3.5-3 6.5-9 11z"
SPEAKER = "M3.5 9.5h3.5L12 5v14l-5-4.5H3.5z"
EYE = "M2.5 12q9.5-13 19 0q-9.5 13-19 0z" + circle(12, 12, 2.6)
STAR = around([(a, 9.5 if a % 72 == 0 else 4.4) for a in range(0, 360, 36)])
HANDSET = "M5 4h3.5l1.7 4.5-2.2 1.7q1.9 3.9 5.8 5.8l1.7-2.2L20 15.5V19q0 1-1 1C10.5 20 4 13.5 4 5q0-1 1-1z"
TRAY = "M4 15v3q0 2 2 2h12q2 0 2-2v-3"
PAGE = "M7 3h7l5 5v11q0 2-2 2H7q-2 0-2-2V5q0-2 2-2zM14 3v5h5"

OUTLINED = {
    "back": "M20 12H4M10.5 5.5L4 12l6.5 6.5",
    "forward": "M4 12h16M13.5 5.5L20 12l-6.5 6.5",
    "chevron-left": "M15 5l-7 7 7 7",
    "chevron-right": "M9 5l7 7-7 7",
    "chevron-down": "M5 9l7 7 7-7",
    "chevron-up": "M5 15l7-7 7 7",
    "close": "M6 6l12 12M18 6L6 18",
    "check": "M4.5 12.5l5 5 10-11",
    "plus": "M12 5v14M5 12h14",
    "minus": "M5 12h14",
    "menu": "M4 6.5h16M4 12h16M4 17.5h16",
    "more": dot(5, 12, 1) + dot(12, 12, 1) + dot(19, 12, 1),
    "search": circle(10.5, 10.5, 6.5) + "M15.5 15.5l5 5",
    "settings": around([(a + d, r) for a in range(0, 360, 45) for d, r in ((-15, 7), (-9, 9.5), (9, 9.5), (15, 7))])
    + circle(12, 12, 3),
    "home": "M3 11.5L12 4l9 7.5M5.5 10v10h4.5v-5.5h4V20h4.5V10",
    "logout": "M10 4H6Q4 4 4 6v12q0 2 2 2h4M10 12h11M17 8l4 4-4 4",
    "power": "M12 3v9M7 6.5a8 8 0 1 0 10 0",
    "refresh": "M19.5 9A8 8 0 1 0 20 13M20 4v5h-5",
    "info": RING + "M12 11v5.5" + dot(12, 7.8, .3),
    "help": RING + "M9.4 9.5a2.6 2.6 0 1 1 3.8 2.3q-1.2.7-1.2 1.9" + dot(12, 16.8, .3),
    "success": RING + "M8 12.3l2.8 2.8L16 9.3",
    "warning": "M12 3.5L21.5 20h-19zM12 10v4.3" + dot(12, 17.1, .3),
    "clock": RING + "M12 7v5.3l3.4 2",
    "history": "M4.3 9.5A8.2 8.2 0 1 1 4 13.5M3.5 4.5v5h5M12 8v4.5l3 1.8",
    "calendar": box(4, 5, 16, 15) + "M4 10h16M8.5 3v4M15.5 3v4",
    "lock": box(5, 10.5, 14, 10) + "M8 10.5V8a4 4 0 0 1 8 0v2.5M12 14.5v2",
    "key": circle(8, 15.5, 4.2) + "M11 12.5L20 3.5M16.5 7l3 3",
    "shield": "M12 3l7.5 2.8v6q0 6.2-7.5 9.2q-7.5-3-7.5-9.2v-6zM8.8 12l2.3 2.3 4.2-4.6",
    "globe": RING + "M3 12h18M12 3q-8 9 0 18q8-9 0-18",
    "wifi-off": "M2.5 9q9.5-7.5 19 0M5.8 12.7q6.2-4.8 12.4 0M9 16.2q3-2.2 6 0M4 3.5l16 17"
    + dot(12, 19.6, .3),
    "tools": "M14 4.2a5 5 0 0 0-2.9 6.1L4 17.4 6.6 20l7.1-7.1A5 5 0 0 0 20 8l-3 3-3.2-.8L13 7l3-3z",
    "user": circle(12, 8, 4) + "M4.5 20.5c0-4.3 3.3-6.5 7.5-6.5s7.5 2.2 7.5 6.5",
    "users": HEAD + "M16 4.8a3.5 3.5 0 0 1 0 6.4M18 14.5q3.2 1.5 3.2 5.5",
    "user-add": HEAD + "M19 7.5v6M16 10.5h6",
    "user-remove": HEAD + "M16.5 10.5H22",
    "computer": box(4.5, 8, 15, 11.5, 3) + "M12 8V5M2 12.5v3M22 12.5v3M9.5 16.3h5" + dot(12, 4, .8)
    + dot(9, 12.5) + dot(15, 12.5),
    "id-card": box(2.5, 5, 19, 14) + circle(8.5, 10.5, 1.9) + "M5.5 16q3-3.4 6 0M14.5 10h4M14.5 14h4",
    "document": PAGE + "M9 13h6M9 17h6",
    "folder": "M3 7q0-2 2-2h4l2.5 3H19q2 0 2 2v7q0 2-2 2H5q-2 0-2-2z",
    "edit": "M4 20l1-4.5L16.5 4 20 7.5 8.5 19zM14 6.5l3.5 3.5",
    "trash": "M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13M10.3 11v5M13.7 11v5",
    "copy": box(8.5, 8.5, 12, 12) + "M15.5 5.5q0-2-2-2h-8q-2 0-2 2v8q0 2 2 2",
    "share": circle(6, 12, 2.5) + circle(18, 5.5, 2.5) + circle(18, 18.5, 2.5) + "M8.3 10.8l7.4-4M8.3 13.2l7.4 4",
    "download": TRAY + "M12 4v11M7.5 10.5L12 15l4.5-4.5",
    "upload": TRAY + "M12 15V4M7.5 8.5L12 4l4.5 4.5",
    "mail": box(3, 5, 18, 14) + "M3.5 7l8.5 6.5L20.5 7",
    "chat": "M6 4.5h12q3 0 3 3v6q0 3-3 3h-6.5L7 20.5v-4H6q-3 0-3-3v-6q0-3 3-3z",
    "sms": "M6 4.5h12q3 0 3 3v6q0 3-3 3h-6.5L7 20.5v-4H6q-3 0-3-3v-6q0-3 3-3z"
    + dot(8, 10.5, .3) + dot(12, 10.5, .3) + dot(16, 10.5, .3),
    "send": "M21 3L3 10.5l7.5 3 3 7.5zM21 3L10.5 13.5",
    "bell": "M4.5 17.5q2-2 2-7.5a5.5 5.5 0 0 1 11 0q0 5.5 2 7.5zM10 20.5h4",
    "feed": box(4, 3.5, 16, 17) + "M8 8.5h8M8 12h8M8 15.5h5",
    "heart": HEART,
    "star": STAR,
    "mobile": box(6.5, 2.5, 11, 19) + "M11 18h2",
    "phone": HANDSET,
    "hang-up": "M2.5 12.5q9.5-8 19 0l-1.5 3.5-4.2-1.2v-2.6q-3.8-1.2-7.6 0v2.6L4 16z",
    "video": box(2.5, 6, 13, 12) + "M15.5 10.5l6-3.5v10l-6-3.5",
    "film": box(3, 4, 18, 16) + "M10 9l5 3-5 3z",
    "camera": "M5 7h2.5L9 4.5h6L16.5 7H19q2 0 2 2v8.5q0 2-2 2H5q-2 0-2-2V9q0-2 2-2z" + circle(12, 13, 3.4),
    "image": box(3, 4, 18, 16) + circle(8.5, 9.5, 1.5) + "M4 18.5l5.5-5 3 2.5 4-4.5L21 16",
    "image-off": box(3, 4, 18, 16) + circle(8.5, 9.5, 1.5) + "M4 18.5l5.5-5 3 2.5M2.5 2.5l19 19",
    "mic": box(9, 3, 6, 11, 3) + "M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21",
    "sound-on": SPEAKER + "M15.5 9q2.5 3 0 6M18.2 6q5 6 0 12",
    "sound-off": SPEAKER + "M16 9.5l5 5M21 9.5l-5 5",
    "music": "M9 17.5V6l11-2v11.5" + circle(6.5, 17.5, 2.5) + circle(17.5, 15.5, 2.5),
    "music-off": "M9 17.5V6l11-2v11.5" + circle(6.5, 17.5, 2.5) + circle(17.5, 15.5, 2.5) + "M3 3l18 18",
    "vibrate": box(8, 4, 8, 16) + "M4.5 8v8M19.5 8v8M1.8 10.5v3M22.2 10.5v3",
    "eye": EYE,
    "eye-off": EYE + "M4.5 4l15 16",
    "wallet": "M18 8V6q0-1.5-1.5-1.5h-11Q3 4.5 3 7v10.5q0 2 2 2h14q2 0 2-2V10q0-2-2-2H5Q3 8 3 6.5" + dot(16.7, 13.8),
    "rupee": "M6.5 4.5h11M6.5 9h11M9 4.5c7 0 7 9 0 9H7l8 7",
    "bank": "M3 9.5L12 4l9 5.5zM6 12.5V17M10 12.5V17M14 12.5V17M18 12.5V17M3.5 20h17",
    "card": box(2.5, 5, 19, 14) + "M2.5 10h19M6.5 15h4",
    "bolt": "M13.5 2.5L5 13.5h6l-1 8 9-11.5h-6z",
    "gift": "M3.5 8h17v4h-17zM5 12v8.5h14V12M12 8v12.5M12 8C6 8 6.5 3.5 9 3.5q2.3 0 3 4.5q.7-4.5 3-4.5C17.5 3.5 18 8 12 8",
    "tag": "M3.5 3.5h8.5l9 9-8.5 8.5-9-9z" + dot(8.2, 8.2, .8),
    "trophy": "M7 4h10v5.5a5 5 0 0 1-10 0zM7 6H3.5q0 5.5 4 5.5M17 6h3.5q0 5.5-4 5.5M12 14.5V20M8 20h8",
    "crown": "M3 7.5l5 4.5 4-7 4 7 5-4.5L19 19H5z",
    "chip": RING + circle(12, 12, 4.8) + spokes(6, 5.2, 8.6),
    "cards": box(9, 3.5, 11.5, 16) + "M6 6.2L3.6 7q-1.3.5-1 1.8l3.2 11q.5 1.4 1.8 1l1.4-.4M14.75 8.5l2.2 3-2.2 3-2.2-3z",
}

FILLED = {
    "heart-filled": HEART,
    "star-filled": STAR,
    "phone-filled": HANDSET,
    "play": "M8 5v14l11-7z",
    "pause": "M7 5h3v14H7zM14 5h3v14h-3z",
}

folder = Path(__file__).resolve().parent.parent / "icons"
for icons, fill in ((OUTLINED, "none"), (FILLED, "currentColor")):
    for name, path in icons.items():
        (folder / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="{path}" fill="{fill}" '
            'stroke="currentColor" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/></svg>\n')
