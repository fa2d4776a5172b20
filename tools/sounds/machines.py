"""The effects and music of the two slots and of video poker."""

from synth import RATE, bell, mix, noise, pitch, save, tone

LEAD_IN = 1.8  # the slots play their music from this many seconds in

CHIP = ((1, 1), (3, 0.3), (5, 0.14), (7, 0.06))
BRASS = ((1, 1), (2, 0.7), (3, 0.5), (4, 0.3), (5, 0.15))
REED = ((1, 1), (1.006, 0.7), (2, 0.45), (2.012, 0.3), (3, 0.35), (4, 0.15))
PLUCK = ((1, 1), (2, 0.45), (3, 0.2), (4, 0.08))


def voice(partials, decay, attack=0.004):
    return lambda frequency, length: tone(frequency, length, decay, partials, attack=attack)


chip, brass, reed = voice(CHIP, 6), voice(BRASS, 2.5, 0.02), voice(REED, 1.2, 0.03)
pluck, vibes = voice(PLUCK, 5), voice(((1, 1), (4, 0.18)), 3)


def chime(frequency, length):
    return bell(frequency, length + 0.45)


def tune(score, step, instrument, gain=1, start=0, swing=0):
    """Layers for a score of one word a step: a note, notes joined by "+", "-" to hold or "." to rest."""
    words, layers = score.split(), []
    for index, word in enumerate(words):
        if word in ("-", "."):
            continue
        held = next((n for n, later in enumerate(words[index + 1:], 1) if later != "-"), len(words) - index)
        when = start + (index + swing * (index % 2)) * step
        layers += [(when, gain, instrument(pitch(note), held * step)) for note in word.split("+")]
    return layers


def knock(frequency, length=0.14, brightness=0.35):
    return mix((0, 1, tone(frequency, length, 30, glide=0.55)), (0, 0.7, noise(length / 2, 70, brightness)))


def after(seconds, sound):
    """For a sound that the game starts this far in."""
    return mix((seconds, 1, sound))


def ratchet(length, period, frequency):
    clicks = [(i * period, 1 - 0.3 * (i % 2), mix((0, 1, noise(0.03, 140, 0.7, seed=i)), (0, 0.6, tone(frequency, 0.03, 110))))
              for i in range(int(length / period))]
    return mix((0, 0.4, noise(length, 0, 0.06, 0.03)), *clicks)


def loop(layers, length):
    """A seamless loop behind its lead-in: what rings past the end is folded onto the start."""
    played, size = mix(*layers), int(length * RATE)
    played += [0.0] * (2 * size - len(played))
    body = [early + late for early, late in zip(played[:size], played[size:])]
    return body[-int(LEAD_IN * RATE):] + body


def lounge():
    """Twelve bars of swing: walking bass, brushes, piano and vibraphone."""
    beat = 0.45
    walks = {"C": "C2 E2 G2 A2", "F": "F2 A2 C3 A2", "G": "G2 B2 D3 B2"}
    chords = {"C": "E3+A#3+D4", "F": "D#3+A3+D4", "G": "F3+B3+E4"}
    form = "CFCCFFCCGFCG"
    melody = ("G4 A4 C5 - E5 - C5 A4  C5 - - - . . A4 C5  E5 G5 E5 C5 D5 - C5 A4  G4 - - - . . . . "
              "A4 C5 D#5 - F5 - D#5 C5  D5 - C5 - . . A4 C5  E5 - G5 - A5 G5 E5 C5  E5 - - - . . . . "
              "D5 F5 G5 - F5 - D5 B4  C5 D#5 F5 - D#5 - C5 A4  C5 - E5 G4 A4 - C5 -  B4 - D5 - . . . .")
    layers = tune(melody, beat / 2, lambda f, length: vibes(f, length + 0.35), 0.5, swing=0.33)
    layers += tune(" ".join(walks[bar] for bar in form), beat, lambda f, length: pluck(f * 2, length), 0.6)
    layers += tune(" ".join(f"{chords[bar]} - . {chords[bar]} - . . ." for bar in form), beat / 2, pluck, 0.16, swing=0.33)
    for count in range(48):
        layers += [((count + late) * beat, 0.1, noise(0.12, 35, 0.95, seed=count)) for late in (0, 0.665)[:1 + count % 2]]
    return loop(layers, 48 * beat)


def waltz():
    """Sixteen bars for accordion and guitar."""
    beat = 0.4
    harmony = {"a": ("A2", "A3+C4+E4"), "d": ("D3", "A3+D4+F4"), "E": ("E2", "G#3+D4+E4"), "G": ("G2", "G3+B3+F4"), "C": ("C3", "G3+C4+E4")}
    form = "aaddEEaaddGCdaEa"
    melody = ("E4 - A4 B4 C5 -  E5 - - - C5 A4  D5 - F5 E5 D5 -  A4 - - - . .  G#4 - B4 C5 D5 -  F5 - E5 - D5 B4 "
              "C5 - B4 A4 G#4 A4  E4 - - - . .  F4 - A4 - D5 E5  F5 - - - E5 D5  B4 - D5 - G5 F5  E5 - - - D5 C5 "
              "D5 - F5 - A4 B4  C5 - E5 - A4 C5  B4 - G#4 - E4 G#4  A4 - - - . .")
    layers = tune(melody, beat / 2, reed, 0.3)
    layers += tune(" ".join(f"{harmony[bar][0]} - ." for bar in form), beat, pluck, 0.7)
    layers += tune(" ".join(f". {harmony[bar][1]} {harmony[bar][1]}" for bar in form), beat, voice(PLUCK, 10), 0.2)
    return loop(layers, 48 * beat)


def classic_slot():
    small = ("C5 E5 G5 C6 - -", "G5 E5 G5 C6 - -", "D5 F#5 A5 F#5 D6 - -", "F5 A5 C6 A5 C6 - -", "E5 G5 . E5 G5 C6 - -")
    big = ("C5 E5 G5 C6 . G5 C6+E6 - - - . E6 C6+G6 - - - -", "G4 C5 E5 G5 - E5 G5 - A5 - B5 - E5+C6 - - - -",
           "F5 F5 F5 A5 - F5 A5 C6 - A5 C6 D6 A5+F6 - - - -", "D5 F#5 A5 D6 E5 G5 B5 E6 F#5 A5 C#6 E6 D6+F#6 - - - -")
    sounds = {
        "BtnDown": knock(420, 0.06, 0.6),
        "BtnUp": knock(640, 0.05, 0.8),
        "BtnOver": tone(1500, 0.04, 80),
        "SpinStart": after(0.1, mix((0, 0.8, ratchet(0.2, 0.025, 700)), (0.18, 1, knock(130, 0.22)))),
        "Spin": after(0.06, ratchet(1.1, 0.055, 950)),
        "SpinStop": mix((0, 1, knock(150, 0.2)), (0, 0.12, bell(1250, 0.15, 30))),
        "SpinForcedStop": mix((0, 0.5, tone(1400, 0.2, 10, CHIP, glide=0.25)), (0.05, 1, knock(110, 0.25))),
        "ScrollUpWin": mix(*tune("E6 G6 E6 C7", 0.075, lambda f, length: bell(f, length, 25))),
        "BgMusic": lounge(),
    }
    for number, score in enumerate(small + big, 1):
        sounds[f"LineWin{number}"] = mix(*tune(score, 0.09, chip, 0.6), *tune(score, 0.09, chime, 0.5))
    return sounds


def devezaraz_azive():
    fanfare = "G4 G4 G4 C5+E4 - - E5+G4 - - G5+C5+E4 - - - - -"
    triumph = "C5 C5 C5 C5+E4 - - G#4+D#4 - A#4+F4 - C5+G4 - A#4 C5+E5+G5+C4 - - - - - -"
    harp = "A3 C4 E4 A4 C5 E5 C5 A4 " * 4
    return {
        "ButtonClick": after(0.05, knock(520, 0.07, 0.5)),
        "Spin": mix((0, 0.7, ratchet(2.3, 0.09, 520)), *tune(harp, 0.072, lambda f, length: pluck(f, 0.2), 0.3)),
        "SpinStop": knock(200, 0.16, 0.25),
        "LineWin": mix(*tune("C5 E5 G5 C6 E6 - C6 E6+G6 - -", 0.08, chime), *tune("C4+E4+G4 - - - - - - -", 0.1, reed, 0.15)),
        "NoWin": mix(*tune("E4 C4 - -", 0.13, pluck)),
        "BonusStart": mix(*tune(fanfare, 0.09, brass), *tune("C6 E6 G6 C7", 0.07, chime, 0.7, 0.8)),
        "BonusFail": after(0.45, mix(*tune("D#3 D3", 0.2, brass), (0.4, 1, tone(pitch("C#3"), 0.5, 3, BRASS, 0.9, 0.02)))),
        "BonusWin1": mix(*tune("C5 E5 G5 C6+E5 - - - -", 0.11, brass), *tune("G6 E6 G6 C7", 0.08, chime, 0.6, 0.35)),
        "BonusWin2": mix(*tune(triumph, 0.1, brass), *tune("C6 E6 G6 C7 G6 C7 E7", 0.08, chime, 0.8, 1.3)),
        "Hammer": mix((0, 0.8, knock(330, 0.12)), (0.16, 1, knock(280, 0.25))),
        "BgMusic": waltz(),
    }


def video_poker():
    return {
        "CardSound": after(0.05, mix((0, 1, noise(0.07, 55, 0.8)), (0.01, 0.35, tone(880, 0.07, 40, CHIP)))),
        "ButtonClick": mix((0, 1, tone(660, 0.06, 45, CHIP)), (0, 0.5, noise(0.02, 150, 0.8))),
        "CardClicked": mix(*tune("E5 B5", 0.045, voice(CHIP, 22))),
        "SmallWinSound": mix(*tune("C5 E5 G5 C6 G5 C6 - -", 0.075, chip)),
        "BigWinSound": mix(*tune("C5 E5 G5 C6 D5 F5 A5 D6 E5 G5 B5 E6 . E6 G6+C6 - - - - -", 0.08, chip),
                           *tune("C3 - - - D3 - - - E3 - - - G3 - C4 - - - - -", 0.08, pluck, 0.7)),
    }


for game, prefix, sounds in (("classicSlot", "CS_", classic_slot()), ("devezarazAzive", "", devezaraz_azive()),
                             ("videoPoker", "VP", video_poker())):
    for name, sound in sounds.items():
        save(f"src/games/{game}/sounds/{prefix}{name}.wav", sound)
