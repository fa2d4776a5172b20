#!/usr/bin/env python3
"""The sounds of buttons and chips that every screen shares, and the beep that the audio test plays."""

from synth import bell, mix, noise, pitch, save, tone

FOLDER = "src/Utils/sounds/"

save(FOLDER + "ButtonSound.wav",
     mix((0, 1, tone(880, 0.07, 55, glide=1.25)), (0, 0.4, noise(0.02, 200, 0.7))), peak=0.35)
save(FOLDER + "BackSound.wav",
     mix((0, 1, tone(620, 0.11, 35, glide=0.7)), (0, 0.3, noise(0.02, 200, 0.4))), peak=0.35)
save(FOLDER + "CoinSound.wav",
     mix((0, 0.7, bell(pitch("B5"), 0.2, 14)), (0.08, 1, bell(pitch("E6"), 0.5, 8))), peak=0.5)
save(FOLDER + "CashSound.wav",
     mix((0, 0.8, noise(0.12, 30, 0.35)),
         *((0.08 + 0.07 * i, 0.7, bell(pitch(note), 0.7, 6)) for i, note in enumerate(["C6", "E6", "G6", "C7"]))),
     peak=0.6)
save("tests/platform/sounds/Beep.wav", tone(440, 0.1))
