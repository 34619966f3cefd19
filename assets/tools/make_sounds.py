#!/usr/bin/env python3
"""Synthesises every sound of the application into assets/sounds. Needs only the standard library."""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "sounds"
rng = random.Random(7)

BELL = ((1, 1), (2, .3), (3.01, .12), (4.2, .05))
WOOD = ((1, 1), (3.9, .2))
CLAY = ((1, 1), (1.47, .7), (2.09, .45))
STRING = ((1, 1), (2, .5), (3, .25), (4, .12), (5, .06))


def pitch(note):
    return 440 * 2 ** ((note - 69) / 12)


def tone(hertz, length, partials=BELL, attack=.003):
    """A struck note: higher partials die away sooner."""
    def sample(t):
        body = sum(gain * math.sin(math.tau * hertz * ratio * t) * math.exp(-(4 + ratio) * t / length)
                   for ratio, gain in partials if hertz * ratio < RATE / 2)
        return body * min(1, t / attack, (length - t) / .01)
    return [sample(i / RATE) for i in range(int(length * RATE))]


def swish(length, brightness):
    """Filtered noise: a card sliding over felt."""
    count, level, samples = int(length * RATE), 0, []
    for i in range(count):
        level += brightness * (rng.uniform(-1, 1) - level)
        samples.append(level * math.sin(math.pi * (i / count) ** .5) ** 2)
    return samples


def mix(*parts, loop=0):
    """Adds (start, gain, samples) parts. With `loop` seconds, tails wrap round to the beginning."""
    size = int(loop * RATE) or max(int(start * RATE) + len(samples) for start, _, samples in parts)
    out = [0.0] * size
    for start, gain, samples in parts:
        for i, value in enumerate(samples, int(start * RATE)):
            out[i % size] += gain * value
    return out


def phrase(notes, gap, length, partials=BELL):
    return mix(*[(i * gap, 1, tone(pitch(note), length, partials)) for i, note in enumerate(notes)])


def chips(count):
    return mix(*[(i * .045 + rng.uniform(0, .015), rng.uniform(.5, 1),
                  tone(rng.uniform(2200, 3100), .06, CLAY, .0005)) for i in range(count)])


def music():
    """A plucked pentatonic tune over a drone, eight bars that join seamlessly."""
    beat = .75
    tune = [74, 0, 76, 78, 81, 0, 78, 0, 76, 0, 74, 71, 69, 0, 0, 0,
            71, 0, 74, 76, 78, 0, 81, 83, 81, 78, 76, 0, 74, 0, 0, 0]
    parts = [(i * beat, .5, tone(pitch(note), 2.6, STRING, .01)) for i, note in enumerate(tune) if note]
    for bar, root in enumerate([50, 50, 47, 45, 43, 50, 45, 50]):
        parts.append((bar * 4 * beat, .6, tone(pitch(root), 6, STRING, .25)))
        parts += [((bar * 4 + 1 + i) * beat, .2, tone(pitch(root + step), 2.4, BELL, .03))
                  for i, step in enumerate((7, 12, 19))]
    return mix(*parts, loop=len(tune) * beat)


SOUNDS = {
    "click": (.35, tone(1150, .05, WOOD, .001)),
    "close": (.35, tone(720, .06, WOOD, .001)),
    "tap": (.35, tone(900, .08, WOOD)),
    "plus": (.35, phrase([79, 84], .05, .1, WOOD)),
    "minus": (.35, phrase([84, 79], .05, .1, WOOD)),
    "chat": (.3, phrase([88, 93], .07, .2)),
    "card": (.4, swish(.11, .55)),
    "flip": (.4, mix((0, 1, swish(.07, .7)), (.07, 1, swish(.1, .45)))),
    "pack": (.45, mix((0, 1, swish(.2, .25)), (.1, .5, tone(150, .2, WOOD)))),
    "coins": (.4, chips(6)),
    "chaal": (.45, mix((0, 1, chips(3)), (0, .5, tone(pitch(76), .3)))),
    "blind": (.45, mix((0, 1, chips(2)), (0, .5, tone(pitch(69), .3)))),
    "show": (.45, phrase([69, 73, 76], .06, .4)),
    "turn": (.5, phrase([81, 86], .12, .55)),
    "side-show": (.45, phrase([74, 78, 74, 81], .1, .35)),
    "side-show-win": (.45, phrase([74, 78, 81], .08, .5)),
    "side-show-refuse": (.45, phrase([67, 62], .14, .35, STRING)),
    "win": (.5, phrase([62, 69, 74, 78, 81, 86], .09, 1)),
    "timer-start": (.3, tone(pitch(86), .15, WOOD)),
    "timer-run": (.12, mix((0, 1, tone(1500, .03, WOOD, .001)), (1, .8, tone(1200, .03, WOOD, .001)), loop=2)),
    "timer-stop": (.3, tone(pitch(62), .25, WOOD)),
    "music": (.3, music()),
}

for name, (volume, samples) in SOUNDS.items():
    scale = volume * 32767 / max(map(abs, samples))
    with wave.open(str(OUT / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * scale) for s in samples)))
