#!/usr/bin/env python3
"""The sounds of the table games: buttons, chips, cards, a win and the roulette ball."""

import math

from synth import RATE, bell, mix, noise, pitch, save, tone


def clack(frequency, seed):
    """Something small and hard strikes something else."""
    ring = tone(frequency, 0.06, 85, partials=((1, 1), (1.47, 0.6), (2.3, 0.35)), attack=0.0004)
    return mix((0, 0.7, ring), (0, 0.8, noise(0.025, 190, 0.9, seed=seed)))


def ball():
    """It circles ever more slowly, meets a deflector, and rattles over the frets into a pocket."""
    roll, laps = [], 0
    for i, value in enumerate(mix((0, 1, noise(4.8, 0.15, 0.1, 0.12)), (0, 0.1, noise(4.8, 0.4, 0.7, 0.05, seed=2)))):
        t = i / RATE
        laps += (1.75 - 0.27 * t) / RATE
        roll.append(value * (0.7 + 0.3 * math.sin(2 * math.pi * laps)) * min(1, (4.8 - t) / 0.4))
    strikes = ((4.35, 0.6), (4.67, 1), (4.76, 0.4), (4.97, 0.8), (5.08, 0.35), (5.24, 0.65), (5.42, 0.5), (5.53, 0.35), (5.6, 0.25), (5.64, 0.15))
    return mix((0, 1, roll), *((at, gain, clack(1750 + 170 * (i * 3 % 5), i)) for i, (at, gain) in enumerate(strikes)))


KIT = "src/games/kit/sounds"
# The click is played from 50 ms in.
save(f"{KIT}/ButtonClick.wav", mix((0.05, 1, tone(1150, 0.06, 70, glide=0.7)), (0.05, 0.5, noise(0.02, 200, 0.7))), 0.5)
save(f"{KIT}/BetSound.wav", mix((0, 1, clack(2900, 1)), (0.05, 0.6, clack(3350, 2)), (0.085, 0.3, clack(3100, 3))))
save(f"{KIT}/FlipSound.wav", mix((0, 0.5, noise(0.1, 14, 0.75, 0.06)), (0.085, 1, noise(0.07, 75, 0.35, seed=4))))
save(
    f"{KIT}/WinSound.wav",
    mix(
        *((0.085 * i, 1, bell(pitch(note), 0.8, 6)) for i, note in enumerate(("G5", "C6", "E6", "G6"))),
        *((0.05 + 0.055 * i, 0.45, clack(2900 + 130 * (i * 3 % 5), i)) for i in range(8)),
    ),
)
save("src/games/roulette/sounds/RouletteWheel.wav", ball())
