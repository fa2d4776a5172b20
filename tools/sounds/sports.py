#!/usr/bin/env python3
"""What the sports' tiles sound like when they are tapped."""

from synth import bell, mix, noise, pitch, save, tone

BRASS = ((1, 1), (2, 0.6), (3, 0.4), (4, 0.2))


def thump(frequency):
    return mix((0, 1, tone(frequency, 0.18, 24, ((1, 1), (2.3, 0.4)), glide=0.6)), (0, 0.5, noise(0.04, 90, 0.35)))


def crack(frequency):
    return mix((0, 1, noise(0.06, 80, 0.9)), (0, 0.7, tone(frequency, 0.1, 50, ((1, 1), (1.7, 0.5)))))


def whistle(length):
    return mix((0, 1, tone(2750, length, 2, attack=0.015)), (0, 0.8, tone(2790, length, 2, attack=0.015)))


def crowd(length):
    return noise(length, 4, 0.2, attack=0.2, seed=7)


def fanfare(*notes):
    return mix(*((0.09 * i, 1, tone(pitch(note), 0.25, 9, BRASS, attack=0.012)) for i, note in enumerate(notes)))


for name, sound in {
    "Fooball": mix((0, 0.4, whistle(0.09)), (0.13, 0.4, whistle(0.25)), (0, 1, crowd(0.6))),
    "Basketball": mix((0, 1, thump(170)), (0.2, 0.7, thump(180)), (0.34, 0.4, thump(190))),
    "Baseball": mix((0, 1, crack(1150)), (0.05, 1.2, crowd(0.6))),
    "Hockey": mix((0, 0.5, noise(0.16, 8, 0.95, attack=0.1)), (0.15, 1, crack(720)), (0.3, 0.3, bell(1480, 0.3, 14))),
    "Soccer": mix((0, 1, thump(130)), (0.08, 1.6, crowd(0.65))),
    "Other": mix((0, 1, bell(1040, 0.3, 9)), (0.16, 1, bell(1040, 0.5, 7))),
    "High": fanfare("G4", "C5", "E5", "G5"),
    "Amateur": fanfare("F4", "A4", "C5"),
}.items():
    save(f"src/sports/sounds/{name}Sound.wav", sound, peak=0.45)
