"""A small synthesiser. A sound is a list of samples in [-1, 1]; each script beside this one writes a set."""

import math
import pathlib
import random
import struct
import wave

RATE = 22050  # what the app's mixer plays: 16-bit mono at this rate
ROOT = pathlib.Path(__file__).resolve().parents[2]


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    step = "C C# D D# E F F# G G# A A# B".split().index(note[:-1])
    return 440 * 2 ** ((step - 9) / 12 + int(note[-1]) - 4)


def _envelope(t, length, attack, decay):
    return min(1, t / attack) * math.exp(-decay * t) * min(1, (length - t) / 0.008)


def tone(frequency, length, decay=8, partials=((1, 1),), glide=1, attack=0.003):
    """Sine partials (ratio, level) that die away. The pitch ends at `glide` times its start."""
    samples, phase = [], 0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += 2 * math.pi * frequency * glide ** (t / length) / RATE
        value = sum(level * math.sin(phase * ratio) for ratio, level in partials)
        samples.append(value * _envelope(t, length, attack, decay))
    return samples


def bell(frequency, length=0.6, decay=7):
    return tone(frequency, length, decay, partials=((1, 1), (2.01, 0.4), (2.76, 0.25), (4.07, 0.1)))


def noise(length, decay=20, brightness=0.5, attack=0.001, seed=1):
    """Filtered noise, from a dull thud (brightness near 0) to a hiss (1)."""
    source, samples, level = random.Random(seed), [], 0
    for i in range(int(length * RATE)):
        level += brightness * (source.uniform(-1, 1) - level)
        samples.append(level * _envelope(i / RATE, length, attack, decay))
    return samples


def mix(*layers):
    """Adds up (start in seconds, gain, sound) layers."""
    samples = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, value in enumerate(sound, int(start * RATE)):
            samples[i] += gain * value
    return samples


def save(path, sound, peak=0.7):
    """Writes the sound, scaled to `peak`, to a path below the project's root."""
    scale = peak * 32767 / max(map(abs, sound))
    target = ROOT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(target), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * scale) for value in sound)))
