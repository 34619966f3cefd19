#!/usr/bin/env python3
"""Writes assets/avatars: 27 portraits put together from faces, hair, clothes and accessories."""
from pathlib import Path

SKIN = ["#f6d2b0", "#eab98d", "#d9a071", "#c08557", "#a06a42", "#7d4e30"]
INK, GOLD, WHITE = "#2a1a14", "#f2c350", "#fbf6ea"
BLACK, BROWN, AUBURN, GREY = "#1f1a1c", "#4a2c1c", "#8a3f1f", "#d5d6d8"


def shade(colour, factor):
    channels = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mixed = (c * factor if factor < 1 else c + (255 - c) * (factor - 1) for c in channels)
    return "#" + "".join(f"{round(c):02x}" for c in mixed)


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"' + (f' fill-opacity="{opacity}"/>' if opacity < 1 else "/>")


def line(path, colour, width=1.4):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def disc(x, y, r, colour, opacity=1):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" fill-opacity="{opacity}"/>'


def both(shape):
    """The shape and its mirror image."""
    return f'{shape}<g transform="matrix(-1 0 0 1 100 0)">{shape}</g>'


PARTED = "M50 20C35 20 29 32 31 48C36 42 46 38 50 29C54 38 64 42 69 48C71 32 65 20 50 20z"
SWEPT = "M50 19C34 19 28 32 31 49C40 45 53 39 59 31C61 38 65 43 69 48C72 31 65 19 50 19z"
CROPPED = "M32 46C28 28 37 21 50 21S72 28 68 46L65 36Q50 29 35 36z"

# Each style is what lies behind the head and what lies over it.
HAIR = {
    "short": lambda c: ("", fill("M32 47C26 30 34 22 42 21Q50 16 61 20C71 23 72 35 68 47L65 35Q53 37 43 31Q40 35 35 36z", c)),
    "quiff": lambda c: ("", fill("M32 46C28 33 31 26 37 23C42 14 58 13 68 17Q66 21 66 24C71 29 70 38 68 46L65 35Q50 28 35 35z", c)),
    "cropped": lambda c: ("", fill(CROPPED, c)),
    "spiky": lambda c: ("", fill("M32 46L29 31l4 1 1-10 5 2 4-9 5 5 5-7 3 7 7-4v8l7-1-2 7 3 2-3 14-3-10Q50 30 35 36z", c)),
    "curly": lambda c: ("", both(disc(34, 36, 5.5, c) + disc(36, 28, 6.5, c) + disc(44, 24, 7, c)) + disc(50, 25, 8, c)),
    "bald": lambda c: ("", both(fill("M32 47Q29 37 34 32L36 36 34 47z", c))),
    "afro": lambda c: (disc(50, 37, 27, c), fill("M31 44C27 14 73 14 69 44Q64 32 50 32T31 44z", c)),
    "long": lambda c: (fill("M50 19C31 19 27 34 27 50S21 74 25 84H75C79 74 73 66 73 50S69 19 50 19z", c), fill(PARTED, c)),
    "wavy": lambda c: (both(fill("M51 18C32 18 26 32 27 43C20 52 26 58 23 65C20 75 30 82 38 78H51z", c)), fill(SWEPT, c)),
    "bob": lambda c: (fill("M50 19C31 19 26 35 26 54Q26 68 37 68H63Q74 68 74 54C74 35 69 19 50 19z", c),
                      fill("M30 48C27 26 38 20 50 20S73 26 70 48L65 37H35z", c)),
    "bun": lambda c: (disc(50, 17, 9, c) + line("M44 21q6-3 12 0", GOLD, 2), fill(PARTED, c)),
    "braid": lambda c: ("", fill(PARTED, c) + "".join(disc(67 + i % 2, 59 + 6 * i, 4.8 - i * .3, c) for i in range(6))),
    "ponytail": lambda c: (fill("M60 24C74 12 84 28 79 46Q77 58 82 66C68 62 72 44 66 34z", c), fill(SWEPT, c)),
    "turban": lambda c: ("", fill("M31 47C22 28 34 11 50 12C66 11 78 28 69 47Q62 35 50 30Q38 35 31 47z", c)
                         + line("M50 30Q60 21 64 18M50 30Q40 24 31 26M46 26Q53 17 56 14M57 33Q65 28 71 29M29 36Q36 29 44 28",
                                shade(c, .75), 1.2)),
    "scarf": lambda c: (fill("M50 17C30 17 26 35 26 50Q26 68 20 84H80Q74 68 74 50C74 35 70 17 50 17z", c),
                        fill("M29 50C26 14 74 14 71 50Q67 32 50 30Q33 32 29 50z", c)
                        + fill("M29 47Q33 66 50 68Q67 66 71 47Q76 76 50 84Q24 76 29 47z", c)
                        + line("M33 68Q46 80 66 70M34 35Q50 20 66 35", shade(c, .8), 1.2)),
}

CLOTHES = {
    "tee": lambda c, skin: fill("M41 72q9 11 18 0z", skin) + line("M40 73q10 11 20 0", shade(c, .75), 2),
    "collar": lambda c, skin: fill("M43 72l7 10 7-10z", skin) + both(fill("M42 70l8 12-7 4-6-11z", shade(c, 1.35)))
    + disc(50, 90, 1, WHITE) + disc(50, 96, 1, WHITE),
    "suit": lambda c, skin: fill("M40 72l10 28 10-28-10 6z", WHITE) + fill("M47.5 79h5l-1 4 2 10-3.5 7-3.5-7 2-10z", "#c2343f")
    + both(fill("M40 72l10 28-14-15 3-3-4-7z", shade(c, .72))),
    "kurta": lambda c, skin: fill("M41 70q9 7 18 0l1 5q-10 7-20 0z", shade(c, .78)) + line("M50 79v21", GOLD, 1.2)
    + disc(50, 85, 1.5, GOLD) + disc(50, 92, 1.5, GOLD),
    "sari": lambda c, skin: fill("M39 73q11 16 22 0z", skin) + fill("M62 73l13 4L56 100H34z", shade(c, .75))
    + line("M62 73L34 100M75 78L56 100", GOLD, 1.8),
    "scoop": lambda c, skin: fill("M38 73q12 20 24 0z", skin) + line("M42 73q8 11 16 0", GOLD, 1) + disc(50, 79.5, 1.7, GOLD),
    "hoodie": lambda c, skin: fill("M38 68q12 14 24 0l7 8Q50 94 31 76z", shade(c, .78)) + both(line("M45 84v10", WHITE, 1.2)),
}

EXTRAS = {
    "beard": lambda c: fill("M32 46Q31 70 50 72Q69 70 68 46Q66 55 60 56Q50 50 40 56Q34 55 32 46zM43 58q7 9 14 0q-7-2-14 0z", c)
    .replace("/>", ' fill-rule="evenodd"/>'),
    "moustache": lambda c: both(fill("M50 54q-4-2-7 1t-6-1q1 6 8 4.5q4-1 5-2.5z", c)),
    "goatee": lambda c: fill("M42 57q8-6 16 0q-8-2.5-16 0zM45 64q5 1.5 10 0q-1 6-5 6t-5-6z", c),
    "glasses": lambda c: both(line("M36.5 45.5a5.7 5.4 0 1 0 11.4 0a5.7 5.4 0 1 0-11.4 0l-4-1.5M48 45q1-1 2-1", INK, 1.2)),
    "shades": lambda c: both(fill("M35 41.5h13.5q.5 9.5-7 9.5q-6.5 0-6.5-9.5z", "#15171c") + line("M32 42.5H50", GOLD, 1.1))
    + line("M38.5 47l3-3M55 47l3-3", "#6f7885", 1),
    "bindi": lambda c: disc(50, 39.5, 1.3, "#c2243a"),
    "earrings": lambda c: both(disc(31.5, 52.5, 1.3, GOLD) + fill("M28.3 58.5a3.2 4 0 0 1 6.4 0z", GOLD)),
    "hoops": lambda c: both(line("M31.5 52a3.5 3.8 0 1 0 .1 0", GOLD, 1.1)),
    "flower": lambda c: "".join(disc(33 + x, 29 + y, 2.6, WHITE) for x, y in ((0, -3), (3, -1), (2, 2.6), (-2, 2.6), (-3, -1)))
    + disc(33, 29, 1.7, GOLD),
    "cap": lambda c: fill("M31 36C30 13 70 13 69 36z", "#d6453c") + fill("M29 38Q50 27 71 38Q50 34 29 38z", "#8f241f")
    + fill("M50 22l3 4-3 4-3-4z", WHITE),
    "hat": lambda c: fill("M33 32Q33 14 42 15q8 3 16 0Q67 14 67 32z", "#3a3f4a") + fill("M33.4 26h33.2l.4 6H33z", GOLD)
    + fill("M20 33Q50 27 80 33Q50 41 20 33z", "#2a2e37"),
    "headphones": lambda c: line("M29 44C25 10 75 10 71 44", "#eef1f5", 3) + both(fill("M32 39v16q-7 0-7-8t7-8z", "#eef1f5")),
}

# background, skin, hair, its colour, clothes, their colour, painted lips, extras
PEOPLE = [
    ("#2f8f9d", 2, "quiff", BLACK, "collar", "#f0e6d2", False, []),
    ("#e8a33d", 2, "long", BLACK, "sari", "#b8253f", True, ["bindi", "earrings"]),
    ("#3c6fc4", 3, "turban", "#f08a24", "kurta", "#f4eee0", False, ["beard"]),
    ("#c75c86", 1, "bob", BROWN, "scoop", "#23525c", True, ["glasses"]),
    ("#5aa469", 4, "curly", BLACK, "tee", "#f2c350", False, ["goatee"]),
    ("#8066c7", 3, "bun", BLACK, "sari", "#1c8a6a", True, ["bindi", "earrings"]),
    ("#d2684a", 1, "short", BROWN, "suit", "#27344f", False, ["shades"]),
    ("#4db0b8", 2, "scarf", "#7a3f8f", "tee", "#5c2c6e", True, []),
    ("#7d93a8", 2, "bald", GREY, "kurta", "#8a4b2d", False, ["moustache", "glasses"]),
    ("#f0b84e", 5, "afro", BLACK, "scoop", "#d64d2e", True, ["hoops"]),
    ("#3f9c86", 0, "spiky", AUBURN, "hoodie", "#39404d", False, []),
    ("#e47d6a", 3, "braid", BLACK, "kurta", "#f6d35b", True, ["flower", "bindi"]),
    ("#6c7fd8", 3, "cropped", BLACK, "tee", "#eef1f5", False, ["cap"]),
    ("#58a6d6", 0, "wavy", AUBURN, "collar", "#2e6f55", True, []),
    ("#b5473f", 2, "cropped", BLACK, "suit", "#2b2b31", False, ["moustache", "hat"]),
    ("#9bbd59", 1, "ponytail", BROWN, "hoodie", "#d8527c", True, []),
    ("#c98f3a", 4, "short", BLACK, "collar", "#2d5fa8", False, ["beard", "glasses"]),
    ("#3d7f8c", 2, "bun", GREY, "sari", "#efe3c8", True, ["bindi", "glasses"]),
    ("#9a5fb8", 5, "cropped", BLACK, "hoodie", "#f09a36", False, ["headphones"]),
    ("#de8fa8", 4, "wavy", BLACK, "scoop", "#f4eee0", True, ["shades", "hoops"]),
    ("#e0c070", 2, "turban", "#27488f", "suit", "#4a3a34", False, ["beard", "glasses"]),
    ("#4f8f5a", 1, "long", BROWN, "tee", "#f4eee0", True, ["headphones"]),
    ("#2d6a9f", 3, "quiff", BLACK, "kurta", "#9c2338", False, ["moustache"]),
    ("#d97f3c", 4, "scarf", "#1f7a70", "tee", "#155a52", True, ["glasses"]),
    ("#5c6b7d", 1, "short", GREY, "collar", "#7a2f3d", False, ["beard"]),
    ("#7fc4b0", 3, "ponytail", BLACK, "suit", "#3b3566", True, ["earrings"]),
    ("#cf5568", 2, "curly", BROWN, "collar", "#f2c350", False, ["shades"]),
]


def face(skin, brows, lips):
    eye = disc(42.2, 45.8, 1.9, INK) + disc(42.8, 45.1, .55, WHITE) + line("M38.5 41q3.5-2.2 7-.5", brows, 1.1 if lips else 1.7)
    mouth = (fill("M43.5 57.5q6.5-1.5 13 0q-2 5.5-6.5 5.5t-6.5-5.5z", "#b5323f" if lips else "#6b2a22")
             + fill("M45 58.2h10q-1.5 2.3-5 2.3t-5-2.3z", WHITE))
    return (both(disc(32, 47.5, 3.8, shade(skin, .93)))
            + fill("M32 42C32 19 68 19 68 42C68 58 60 68 50 68S32 58 32 42z", skin)
            + both(eye + disc(38.5, 53, 3.2, "#e2574c", .16) + (line("M40.5 44.8l-1.6-1", INK, .9) if lips else ""))
            + line("M48 52.3q2 1.8 4 0", shade(skin, .74), 1.2) + mouth)


def portrait(background, tone, hair, hair_colour, clothes, clothes_colour, lips, extras):
    skin = SKIN[tone]
    whiskers = BLACK if hair in ("turban", "scarf") else hair_colour
    behind, over = HAIR[hair](hair_colour)
    neck = shade(skin, .88)
    figure = (behind + fill("M43 60h14v16H43z", neck)
              + fill("M14 104Q14 79 41 72q9 6 18 0Q86 79 86 104z", clothes_colour) + CLOTHES[clothes](clothes_colour, neck)
              + face(skin, shade(whiskers, .8), lips) + over + "".join(EXTRAS[name](whiskers) for name in extras))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="5 4 90 90">' + fill("M0 0h100v100H0z", background)
            + disc(50, 46, 36, "#ffffff", .16) + figure + "</svg>\n")


folder = Path(__file__).resolve().parent.parent / "avatars"
for index, person in enumerate(PEOPLE):
    (folder / f"{index}.svg").write_text(portrait(*person))
