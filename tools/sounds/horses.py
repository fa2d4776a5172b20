#!/usr/bin/env python3
"""A bugle call over galloping hooves, for the way to the tracks."""

from synth import mix, noise, pitch, save, tone

BUGLE = ((1, 1), (2, 0.8), (3, 0.6), (4, 0.35), (5, 0.2))
CALL = ((0, "C5", 0.1), (0.1, "G4", 0.1), (0.2, "C5", 0.1), (0.3, "E5", 0.18), (0.5, "C5", 0.1), (0.6, "G5", 0.45))

hoof = mix((0, 1, tone(190, 0.07, 55, ((1, 1), (2.6, 0.5)), glide=0.7)), (0, 0.8, noise(0.04, 90, 0.3)))
gallop = [(0.3 * stride + beat, gain, hoof) for stride in range(4) for beat, gain in ((0, 0.7), (0.07, 0.8), (0.14, 1.2))]
bugle = [(start, 0.6, tone(pitch(note), length, 4, BUGLE, attack=0.012)) for start, note, length in CALL]
save("src/horses/sounds/HorseRacingSound.wav", mix(*gallop, *bugle), peak=0.45)
