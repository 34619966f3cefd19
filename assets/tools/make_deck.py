#!/usr/bin/env python3
"""Draws the deck (assets/cards), the chips and the table as plain SVG Tiny shapes."""
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent
INK, RED, GOLD, PALE_GOLD, PAPER, SKIN = "#1b2028", "#c81e32", "#d9a233", "#f7dc8c", "#fffdf7", "#f2c79c"

# Pips fill a box from -10 to 10.
PIPS = {
    "Clubs": "M0-10a4.7 4.7 0 0 1 3.9 7.4A4.7 4.7 0 1 1 1 3.6Q1.2 8 4 10H-4Q-1.2 8-1 3.6"
             "A4.7 4.7 0 1 1-3.9-2.6A4.7 4.7 0 0 1 0-10Z",
    "Diamonds": "M0-10.5Q3.6-4.5 8.3 0Q3.6 4.5 0 10.5Q-3.6 4.5-8.3 0Q-3.6-4.5 0-10.5Z",
    "Hearts": "M0 10C-3 5-9.6 1.5-9.6-4C-9.6-10.5-1.5-11 0-4.8C1.5-11 9.6-10.5 9.6-4"
              "C9.6 1.5 3 5 0 10Z",
    "Spade": "M0-10.5C3-5.5 9.2-2.5 9.2 2.3C9.2 7.3 3 8 1 4Q1.2 8 3.8 10H-3.8Q-1.2 8-1 4"
             "C-3 8-9.2 7.3-9.2 2.3C-9.2-2.5-3-5.5 0-10.5Z",
}
STAR = "M0-10L2.6-3.5 9.5-3.1 4.2 1.4 5.9 8.1 0 4.4-5.9 8.1-4.2 1.4-9.5-3.1-2.6-3.5Z"
# Ink, robe and sash of each suit.
COLOURS = {"Clubs": (INK, "#17694b", "#a81f33"), "Diamonds": (RED, "#d9631e", "#1d4f86"),
           "Hearts": (RED, "#b81c34", "#15604f"), "Spade": (INK, "#23427f", "#a81f33")}
# Rank signs as pen strokes, 16 wide and 26 high.
RANKS = {
    2: "M.5 6.5C1-2 15.5-2 15.5 7C15.5 13 6 18 .5 26H16",
    3: "M1 4C4-2.5 15-1 15 6C15 10 11 12 7 12C12 12 16 14.5 16 19C16 27.5 3 28.5 0 21.5",
    4: "M12.5 26V0L-.5 18.5H17",
    5: "M14.5 0H3L1.5 12.5C7 7.5 16 10 16 17.5C16 27.5 3.5 28.5 .5 22",
    6: "M14 2C6-4 0 4 0 15C0 30 16 28.5 16 18C16 8 2 7.5 0 17",
    7: "M0 0H16Q7.5 11 5.5 26",
    8: "M8 12C-1 12-1 0 8 0S17 12 8 12C-2.6 12-2.6 26 8 26S18.6 12 8 12Z",
    9: "M2 24C10 30 16 22 16 11C16-4 0-2.5 0 8C0 18 14 18.5 16 9",
    10: "M-2 3.5L2 0V26M16 0C7 0 7 26 16 26S25 0 16 0Z",
    11: "M13 0V18C13 28.5 1 28.5 .5 19.5",
    12: "M8.5 0C-3.5 0-3.5 26 8.5 26S20.5 0 8.5 0ZM10 19L18 28",
    13: "M1 0V26M16 0L1 16M6.5 11L17 26",
    14: "M-1 26L8.5 0L18 26M2.5 18H14.5",
}


def shape(d, fill, line="none", width=.8):
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{width}"/>'


def pen(d, colour, width):
    return shape(d, "none", colour, width)


def dot(x, y, r, fill, line="none", width=.7):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{line}" stroke-width="{width}"/>'


def box(inset, radius, fill, line="none", width=1):
    return (f'<rect x="{inset}" y="{inset}" width="{100 - 2 * inset}" height="{140 - 2 * inset}" '
            f'rx="{radius}" fill="{fill}" stroke="{line}" stroke-width="{width}"/>')


def moved(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def at(x, y, scale, *parts):
    return moved(f"translate({x} {y}) scale({scale})", *parts)


def mirrored(*parts):
    return "".join(parts) + moved("scale(-1 1)", *parts)


def around(count, *parts):
    return "".join(moved(f"rotate({360 * i / count:g})", *parts) for i in range(count))


def face(lips):
    return (shape("M-6 10V24H6V10Z", "#dfa877")
            + shape("M-13-10V1C-13 11-6 17 0 17S13 11 13 1V-10Z", SKIN, "#8a5630", .6)
            + mirrored(shape("M2.8-1Q6.3-4.2 10-1.2Q6.3 1.4 2.8-1Z", "#fff", INK, .7),
                       dot(6.2, -1.3, 1.4, INK), pen("M2.8-5Q6.5-7.2 10.4-4.8", INK, 1.1))
            + pen("M-.8 0L-2 5.6Q0 6.8 2 5.6", "#a96c3c", .8)
            + shape("M-4 10.2Q-1.5 8.6 0 9.4Q1.5 8.6 4 10.2Q0 14-4 10.2Z", lips))


def robe(cloth, sash):
    return (shape("M-33 60V44Q-33 27-9 21H9Q33 27 33 44V55Q33 60 28 60Z", cloth, INK)
            + shape("M-9 21Q0 29 9 21L13 60H-13Z", sash, INK, .6)
            + mirrored(shape("M8 20.5L16 23L19 60H12Z", GOLD, "#7d5410", .6),
                       *[dot(13.2 + i * .55, 28 + i * 7, 1.2, PAPER) for i in range(5)],
                       *[at(26, y, .27, shape(PIPS["Diamonds"], PALE_GOLD)) for y in (37, 45, 53)]))


def king(cloth, sash):
    hair = "#3a3036"
    return (shape("M-16-12Q-22 8-15 20H15Q22 8 16-12Z", hair) + robe(cloth, sash) + face("#a8503c")
            + shape("M-13 2Q-15 20 0 30Q15 20 13 2Q10 14 0 13.5Q-10 14-13 2Z", hair)
            + mirrored(shape("M0 7Q5 5.5 8 8Q11 9 12 5.5Q12.5 12.5 6 11Q2 10.5 0 9Z", hair))
            + shape("M-15-14Q-15-34 0-34T15-14Z", cloth, INK, .6)
            + shape("M-16-12L-21-32L-10-22L0-39L10-22L21-32L16-12Z", GOLD, "#7d5410")
            + shape("M-17-16Q0-19 17-16V-9Q0-12-17-9Z", PALE_GOLD, "#7d5410")
            + mirrored(dot(21, -33, 2.3, PAPER, "#7d5410"), dot(10, -13.5, 1.6, sash))
            + dot(0, -40, 2.6, PAPER, "#7d5410") + dot(0, -14, 2, cloth)
            + at(0, -25, .4, shape(PIPS["Diamonds"], sash)))


def queen(cloth, sash):
    hair = "#241c22"
    return (shape("M0-24C-25-24-21 8-30 36H30C21 8 25-24 0-24Z", sash, INK, .7)
            + shape("M-15-12Q-21 10-14 26H14Q21 10 15-12Z", hair) + robe(cloth, sash)
            + shape("M-8 20Q-8 31 0 32Q8 31 8 20Z", "#dfa877") + face(RED)
            + mirrored(shape("M0-19Q17-19 15 3Q12-10 0-11.5Z", hair), dot(14.5, 7, 1.5, PALE_GOLD),
                       shape("M11.5 13.5Q14.5 5 17.5 13.5Z", GOLD), dot(8.3, 5, 2.2, "#eeab8b"),
                       *[dot(x, y, 1.5, PAPER, "#7d5410", .4) for x, y in ((7, 22), (5.4, 25), (2.9, 27))])
            + dot(0, 28.5, 2, GOLD) + dot(0, -7.5, 1.1, RED)
            + shape("M-15-14L-18-27Q-12-25-9-21Q-7-30 0-36Q7-30 9-21Q12-25 18-27L15-14Q0-21-15-14Z",
                    GOLD, "#7d5410")
            + mirrored(dot(18, -28, 1.9, PAPER, "#7d5410")) + dot(0, -37, 2.1, PAPER, "#7d5410")
            + dot(0, -24.5, 3, cloth, PALE_GOLD, 1))


def jack(cloth, sash):
    return (shape("M-15-10Q-19 6-13 13H13Q19 6 15-10Z", "#4a2c1c") + robe(cloth, sash)
            + shape("M-8 17Q0 22 8 17V23Q0 28-8 23Z", GOLD, "#7d5410", .6) + face("#b8604a")
            + mirrored(pen("M1 7.8Q5 7 7.5 8.6", "#4a2c1c", 1.1), dot(14, 6, 1.5, PALE_GOLD))
            + shape("M0-22C-5-36 5-45 17-42C10-39 9-28 0-22Z", sash, INK, .6)
            + pen("M0-22Q2-36 12-41", PALE_GOLD, .7)
            + shape("M-14-3C-27-14-18-29 0-29S27-14 14-3Q9-10 0-12Q-9-10-14-3Z", cloth, INK)
            + mirrored(pen("M0-14Q12-16 18.5-10M1-18Q11-23 19-17M1-23Q8-28 14-24", PALE_GOLD, 1))
            + dot(0, -19, 4.4, GOLD, "#7d5410") + dot(0, -19, 2.2, sash))


def jester():
    purple, teal = "#6b2f9c", "#12857c"
    return (robe(purple, teal) + shape("M-8 18L-23 32L-10 29L-9 40L0 30L9 40L10 29L23 32L8 18Z", PAPER, INK, .6)
            + face(SKIN) + shape("M-6.5 8.5Q0 11 6.5 8.5Q0 18-6.5 8.5Z", PAPER, RED, 1.2)
            + dot(0, 4.5, 2.4, RED) + shape("M-9-13Q-7-32 3-40Q3-27 9-13Z", RED, INK, .7)
            + shape("M0-11C-4-30-24-32-27-11Q-19-20-14-7Z", purple, INK, .7)
            + shape("M0-11C4-30 24-32 27-11Q19-20 14-7Z", teal, INK, .7)
            + pen("M-13.5-8Q0-14 13.5-8", GOLD, 3.5)
            + mirrored(dot(27, -9, 2.8, PALE_GOLD, "#7d5410")) + dot(3, -41, 2.8, PALE_GOLD, "#7d5410"))


def blank():
    """The margin holds the shadow, and keeps the edges of a rotated card smooth."""
    shadow = "".join(box(-spread, 8 + spread, "#000") for spread in (0, 1.3, 2.6, 3.9))
    return f'<g fill-opacity=".09">{at(0, 2, 1, shadow)}</g>' + box(.5, 8, PAPER, "#b9b2a0")


def card(suit, rank):
    """One large corner sign, so that a small or half-covered card still reads."""
    ink, cloth, sash = COLOURS[suit]
    pip = shape(PIPS[suit], ink)
    corner = at(11, 11, 1.08, pen(RANKS[rank], ink, 4.6)) + at(20, 58, 1.2, pip)
    if rank == 14:
        petal = shape("M0-34Q5-29 3.5-25H-3.5Q-5-29 0-34Z", GOLD)
        art = at(60, 99, 1, around(18, petal), dot(0, 0, 26, PAPER, GOLD, 1.2), at(0, 0, 2, pip))
    elif rank > 10:
        figure = {11: jack, 12: queen, 13: king}[rank]
        art = at(62, 75, 1, dot(0, -5, 28, "#f8edcf"), figure(cloth, sash),
                 dot(0, 46, 8.5, PAPER, GOLD, 1.2), at(0, 46, .58, pip))
    else:
        art = at(62, 100, 2.9, pip)
    return blank() + art + corner


def joker():
    return (blank() + at(62, 75, 1, jester())
            + at(20, 23, 1.5, shape(STAR, "#6b2f9c")) + at(20, 50, .9, shape(STAR, GOLD)))


def back():
    wine = "#7d1428"
    lattice = [at(x, y, .36, shape(PIPS["Diamonds"], "#a8384a"))
               for row, y in enumerate(range(16, 125, 6)) for x in range(15 + row % 2 * 5, 86, 10)]
    petal = shape("M0-31Q9-22 4.5-14H-4.5Q-9-22 0-31Z", wine, PALE_GOLD, 1.1) + dot(0, -22, 1.5, PALE_GOLD)
    return (blank() + box(4.5, 5, wine) + box(8.5, 3, "none", GOLD, 1.2) + "".join(lattice)
            + at(50, 70, 1, dot(0, 0, 34, "#5c0d1d", GOLD, 1), around(12, petal), dot(0, 0, 15, GOLD, PALE_GOLD, 1),
                 pen("M-6-7H6L-6 7H6", "#5c0d1d", 3.4)))


def chip(colour):
    return at(32, 32, 1, dot(0, 0, 31, colour, "#10141a", 1.2),
              around(8, shape("M-5.5-30Q0-31 5.5-30L4.2-22H-4.2Z", PAPER)),
              dot(0, 0, 18.5, colour, PALE_GOLD, 2), at(0, 0, 1.1, shape(PIPS["Spade"], PAPER)))


def table():
    """A walnut rail with brass studs round green felt, 780 by 350."""
    def oval(inset, fill, line="none", width=1, opacity=1, drop=0):
        return (f'<rect x="{20 + inset}" y="{10 + inset + drop}" width="{740 - 2 * inset}" '
                f'height="{316 - 2 * inset}" rx="{158 - inset}" fill="{fill}" stroke="{line}" '
                f'stroke-width="{width}" fill-opacity="{opacity}" stroke-opacity="{opacity}"/>')

    def stops(*colours):
        return "".join(f'<stop offset="{i / (len(colours) - 1):g}" stop-color="{colour}"/>'
                       for i, colour in enumerate(colours))

    paints = (f'<defs><linearGradient id="wood" x2="0" y2="1">{stops("#6d4225", "#472715", "#2f190e")}'
              f'</linearGradient><linearGradient id="brass" x2="1" y2="1">'
              f'{stops("#8a6420", PALE_GOLD, "#a87a26", PALE_GOLD, "#8a6420")}</linearGradient>'
              f'<radialGradient id="felt" r=".62">{stops("#1b8a5c", "#116b47", "#08402b")}</radialGradient></defs>')
    stud = dot(0, -148, 1.6, GOLD)
    half = ("".join(at(x, 0, 1, stud) for x in range(15, 212, 30))
            + at(212, 0, 1, *[moved(f"rotate({angle})", stud) for angle in range(6, 90, 12)]))
    petals = around(24, pen("M0-92Q15-72 8-58H-8Q-15-72 0-92Z", "#fff", 1)) + around(
        12, pen("M0-54Q18-36 6-20H-6Q-18-36 0-54Z", "#fff", 1)) + dot(0, 0, 57, "none", "#fff", 1)
    return (paints + "".join(oval(-spread, "#000", opacity=.07, drop=7) for spread in range(0, 17, 2))
            + oval(0, "url(#wood)", "#160b05", 1.5) + oval(3, "none", "#fff", 1.5, .12)
            + at(390, 168, 1, mirrored(half, moved("scale(1 -1)", half)))
            + oval(19, "url(#brass)") + oval(22, "url(#felt)")
            + "".join(oval(22 + width / 2, "none", "#000", width, .06) for width in range(2, 15, 3))
            + oval(44, "none", PALE_GOLD, 1.2, .25)
            + f'<g stroke-opacity=".09">{at(390, 168, 1, petals)}</g>')


def save(path, body, frame="-5 -7 110 154"):
    (ASSETS / f"{path}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="{frame}">'
        f'<g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>\n')


for suit in PIPS:
    for rank in RANKS:
        save(f"cards/{suit}{rank}", card(suit, rank))
save("cards/Joker15", joker())
save("cards/Back", back())
for name, colour in {"red": RED, "blue": "#2456a8", "green": "#14935a", "black": "#2a303a", "gold": "#c48a1a"}.items():
    save(f"chips/{name}", chip(colour), "0 0 64 64")
save("table/felt", table(), "0 0 780 350")
