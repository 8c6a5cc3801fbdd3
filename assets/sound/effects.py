"""The sound effects. A recipe returns layers of (start in seconds, level, signal)."""

from functools import partial

import numpy as np

import synth
from synth import hertz, mix, uniform
from synth_instruments import (bell, block, burst, coin, drum, flute, glide, gong, horn, marimba, small_gong, stick,
                               struck, swish, zither)

LOUD, NORMAL, SOFT, FAINT = -14, -17, -21, -26
SCALE = "C D E G A".split()
RISING = " ".join(f"{letter}{octave}" for octave in (4, 5) for letter in SCALE) + " C6"
# The jewel's fate is shown this long after its sound starts.
ENCHANT_SECONDS = 2.6


def run(instrument, notes, gap):
    return mix(*[(index * gap, 1, instrument(hertz(note))) for index, note in enumerate(notes.split())])


def pluck(pitch):
    return zither(pitch, 0.5, brightness=1.3)


def call(notes, step):
    """A horn call of notes written "name:steps", doubled a fourth below."""
    layers, start = [], 0
    for note in notes.split():
        name, length = note.split(":")
        seconds = int(length) * step
        layers += [(start, level, horn(hertz(name) * ratio, seconds * 0.88)) for ratio, level in ((1, 1), (0.75, 0.4))]
        start += seconds
    return mix(*layers)


def scatter(make, count, seconds):
    """A handful of things landing: thick at first, then thinning out."""
    return mix(*[(seconds * ((index + uniform(0, 0.8)) / count) ** 1.4 if index else 0,
                  uniform(0.5, 1) * (1 - 0.6 * index / count), make()) for index in range(count)])


def sparkle(seconds):
    def glint():
        return bell(hertz(SCALE[int(uniform(0, 5))] + str(int(uniform(6, 8)))), 0.1)
    return scatter(glint, round(seconds * 16), seconds)


def roll(seconds):
    """A drum roll that speeds up and swells."""
    return mix(*[(seconds * done ** 0.8, 0.2 + 0.8 * done ** 2, drum(110, 0.05) if index % 2 else stick())
                 for index, done in enumerate(np.linspace(0, 1, round(seconds * 15), endpoint=False))])


def slap(weight):
    """Stiff plastic on a padded mat."""
    snap = struck(1750, 0.008, ((1, 1), (1.5, 0.7), (2.3, 0.6)))
    return mix((0, 1, burst(0.009, 1100, 8000)), (0, 0.6, snap), (0.002, 0.6, burst(0.02, 300, 1600)),
               (0.002, 0.5 * weight, drum(150, 0.02 + 0.015 * weight)))


def banknote():
    return mix((0, 0.7, swish(0.09, 2200, 6000)), (0.05, 0.7, scatter(lambda: burst(0.005, 1500, 8000), 5, 0.06)))


def ingot():
    return struck(uniform(850, 1250), 0.13, ((1, 1), (2.76, 0.8), (4.1, 0.4), (5.4, 0.4)))


def click():
    return [(0, 1, block(1150)), (0, 0.4, glide(520, 760, 0.05))]


def notice():
    return [(0, 1, run(bell, "E6 C6 G6", 0.13))]


def countdown():
    beats = [(second, 0.6 + 0.1 * second, block(1250)) for second in range(5)]
    offbeats = [(second + 0.5, 0.4 + 0.08 * second, block(850)) for second in range(5)]
    return beats + offbeats + [(second, 0.3, bell(hertz("A5"), 0.09)) for second in (2, 3, 4, 4.5)]


def fanfare_small():
    return [(0, 0.7, call("G4:1 C5:1 E5:1 G5:5", 0.1)), (0.3, 0.7, drum()), (0.3, 0.35, small_gong()),
            (0.3, 0.4, run(pluck, "C4 G4 E5", 0.02)), (0.35, 0.25, sparkle(0.7))]


def fanfare_big():
    beats = [(step * 0.12, 0.7, drum()) for step in (0, 3, 6, 9, 12)]
    return beats + [(0, 0.7, call("G4:1 G4:1 G4:1 C5:3 E5:2 D5:1 E5:1 G5:1 A5:1 C6:9", 0.12)),
                    (0.36, 0.4, small_gong()), (1.44, 0.5, small_gong(0.3)), (1.44, 0.8, gong(hertz("C3"), 2)),
                    (1.44, 0.35, horn(hertz("E5"), 1)), (1.44, 0.3, sparkle(1.2))]


def fail():
    return [(0, 0.8, run(partial(zither, seconds=0.1), "G4 Eb4", 0.19)), (0.38, 1, zither(hertz("C4"), 0.7, "~>")),
            (0.38, 0.5, drum(70))]


def jackpot_open():
    return [(0, 1, gong(hertz("C3"))), (0, 0.8, drum(60, 0.2)), (0.4, 0.4, run(pluck, RISING, 0.08)),
            (0.5, 0.4, roll(0.8)), (1.31, 0.7, call("G5:1 A5:1 C6:7", 0.12)), (1.31, 0.5, small_gong(0.3)),
            (1.5, 0.35, sparkle(1.4))]


def bright_pair():
    return [(0, 1.1, gong(hertz("A2"), 3.5)), (0, 0.5, small_gong(0.3)),
            *[(start, 0.9, drum(62, 0.2)) for start in (0, 0.45, 0.9, 1.35, 1.8)],
            (0.45, 0.7, call("A4:2 C5:1 D5:2 E5:1 G5:1 E5:1 G5:1 A5:9", 0.15)),
            (1.8, 0.8, gong(hertz("A2"), 2.2)), (1.8, 0.5, small_gong(0.3)), (1.8, 0.35, sparkle(1.7))]


def roulette_wheel():
    # The pegs of a wheel that slows evenly and rests after five seconds.
    return [(5 * (1 - np.sqrt(1 - peg / 56)), uniform(0.7, 1), block(1500 - 6 * peg)) for peg in range(56)] + [
        (0, 0.5, swish(0.9, 1800, 400))]


def enchant(outcome):
    hammer = [(start, 0.7, mix((0, 1, ingot()), (0, 0.6, burst(0.01, 1000, 8000)))) for start in (0, 0.45, 0.9)]
    return hammer + [(1.2, 0.45, roll(ENCHANT_SECONDS - 1.25)), (1.4, 0.2, swish(1.3, 400, 5000)),
                     (ENCHANT_SECONDS, 1, mix(*outcome()))]


def shatter():
    return [(0, 1, burst(0.06, 1500, 11000)), (0, 0.7, scatter(coin, 16, 0.35)), (0.2, 0.8, mix(*fail()))]


def draw_backdrop():
    pulse = [(beat * 0.5 + lag, level * (0.6 + 0.03 * beat), drum(64, 0.11))
             for beat in range(14) for lag, level in ((0, 1), (0.17, 0.6))]
    notes = ("A2 E3 A3 E3 " * 4 + "C3 G3 C4 G3 " * 2 + "D3 A3 E3 B3").strip()
    return pulse + [(0, 0.45, run(partial(zither, seconds=0.2), notes, 0.25))]


def draw_shuffle():
    passes = [(3.2 * (index / 16) ** 0.8, 0.7, mix((0, 0.7, swish(0.13, 900, 4500)), (0.1, 0.6, slap(0.3))))
              for index in range(16)]
    return passes + [(2, 0.4, roll(1.4))]


def reels():
    tune = "C5 G5 E5 G5 D5 A5 E5 A5 C5 G5 E5 C6 D5 A5 G5 E5"
    layers = [(0.01, 0.6, run(marimba, tune, 0.1))] + [(0.01 + 0.05 * peg, 0.25, block(1700)) for peg in range(32)]
    return synth.level(synth.wrap(mix(*layers), 1.6), SOFT)


# name: (seconds, loudness, reverb, recipe)
EFFECTS = {
    # Everywhere
    "nomal_Button": (0.12, SOFT, 0, click),
    "sound_button_wav": (0.12, SOFT, 0, click),
    "noti_audioClip": (1.4, NORMAL, 0.2, notice),
    "popup_open": (0.3, SOFT, 0.1, lambda: [(0, 0.6, swish(0.14, 700, 3500)), (0.06, 0.6, glide(480, 900, 0.11))]),
    "popup_close": (0.25, FAINT, 0.1, lambda: [(0, 0.6, swish(0.14, 3000, 700)), (0.03, 0.5, glide(760, 420, 0.1))]),
    "coin_shower": (1.8, NORMAL, 0.2, lambda: [(0, 1, scatter(coin, 48, 1.45))]),
    "fanfare_small": (1.5, LOUD, 0.25, fanfare_small),
    "fanfare_big": (3.3, LOUD, 0.3, fanfare_big),
    "fail": (1.4, NORMAL, 0.2, fail),
    "stamp": (0.4, NORMAL, 0.15, lambda: [(0, 1, drum(105, 0.05)), (0, 0.6, block(420)), (0, 0.5, slap(1))]),
    "whoosh": (0.4, SOFT, 0, lambda: [(0, 1, swish(0.38, 350, 3800))]),
    "tick": (0.08, FAINT, 0, lambda: [(0, 1, block(1500))]),
    # Start-up and lobby
    "splash": (2.2, NORMAL, 0.35, lambda: [
        (0, 0.5, run(pluck, "G3 C4 D4 E4 G4 A4", 0.06)), (0.4, 0.9, zither(hertz("C5"), 1.4, "<~")),
        (0.4, 0.6, gong(hertz("C3"), 1.8)), (0.5, 0.2, sparkle(0.8))]),
    "lotto_scratch": (0.22, FAINT, 0, lambda: [
        (0, 1, swish(0.2, 2500, 5000)), (0.02, 0.6, scatter(lambda: burst(0.003, 2000, 9000), 14, 0.16))]),
    "LottoResultSoundClip": (1.8, LOUD, 0.25, lambda: fanfare_small() + [(0.4, 0.4, scatter(coin, 20, 1))]),
    "spinStop_audioClip": (0.3, NORMAL, 0.1, lambda: [
        (0, 1, drum(120, 0.04)), (0, 0.7, block(620)), (0.045, 0.3, block(950))]),
    "MiniSlotResultSoundClip": (1.4, NORMAL, 0.2, lambda: [
        (0, 1, run(bell, "C6 E6 G6 C7", 0.07)), (0.2, 0.5, scatter(coin, 14, 0.7))]),
    # The table
    "sound_button": (0.12, SOFT, 0, click),
    "sound_card": (0.2, SOFT, 0.05, lambda: [(0, 0.4, swish(0.08, 1800, 5500)), (0.055, 1, slap(0.4))]),
    "sound_cardFlip": (0.28, SOFT, 0.05, lambda: [
        (0, 0.4, burst(0.004, 2000, 8000)), (0, 0.5, swish(0.15, 1200, 6000)), (0.14, 0.8, slap(0.2))]),
    "sound_cardHit": (0.35, LOUD, 0.15, lambda: [(0, 1, slap(1.4))]),
    "sound_cardLight": (1.5, NORMAL, 0.35, lambda: [
        (0, 0.6, run(bell, "C5 E5 G5 A5 C6 E6 G6", 0.045)), (0, 0.4, swish(0.5, 1500, 8000)),
        (0.3, 0.4, sparkle(0.7))]),
    "drawGameLight": (0.5, NORMAL, 0.3, lambda: [
        (0, 1, drum(90, 0.05)), (0, 0.5, drum(420, 0.01)), (0.01, 0.25, swish(0.3, 2000, 6000))]),
    "sound_hiddenOpen": (1.7, NORMAL, 0.25, lambda: [
        *[(start, level, drum(66, 0.1)) for start, level in ((0, 1), (0.2, 0.6), (0.7, 1), (0.9, 0.6))],
        (0, 0.4, zither(hertz("E3"), 1.2, "<~")), (0.1, 0.2, swish(1.3, 300, 3000))]),
    "sound_moneyCoin": (0.55, SOFT, 0.1, lambda: [(0, 1, scatter(coin, 5, 0.24))]),
    "sound_moneyPaperOne": (0.3, SOFT, 0.05, lambda: [(0, 1, banknote()), (0.1, 0.2, drum(170, 0.02))]),
    "sound_moneyPaperMany": (0.65, SOFT + 2, 0.08, lambda: [
        (0, 1, scatter(banknote, 8, 0.36)), (0.3, 0.5, drum(130, 0.035))]),
    "sound_moneyGold": (0.95, NORMAL, 0.15, lambda: [
        (0, 1, scatter(ingot, 5, 0.32)), (0, 0.6, drum(110, 0.05)), (0.1, 0.3, scatter(coin, 6, 0.35))]),
    "sound_moneyGet": (1.3, NORMAL, 0.15, lambda: [
        (0, 0.6, swish(0.6, 3000, 700)), (0, 0.8, scatter(coin, 28, 0.9)), (0, 0.5, scatter(banknote, 7, 0.6))]),
    "sound_myTurn": (0.7, NORMAL, 0.2, lambda: [(0, 1, run(partial(bell, decay=0.16), "G5 D6", 0.09))]),
    "sound_timer": (5.0, SOFT, 0.08, countdown),
    "sound_noticeBell": (1.4, NORMAL, 0.2, notice),
    "sound_comeInUser": (0.8, NORMAL, 0.2, lambda: [(0, 1, run(marimba, "G4 C5 E5", 0.09))]),
    "sound_userOut": (0.6, NORMAL, 0.15, lambda: [(0, 1, run(marimba, "E5 C5 G4", 0.09))]),
    "sound_gameStart": (1.5, LOUD, 0.25, lambda: [
        (0, 0.8, drum()), (0.16, 0.4, stick()), (0.22, 0.7, stick()), (0.38, 1, drum()),
        (0.38, 0.6, run(pluck, "D4 A4 D5", 0.025))]),
    "sound_gameStart_re": (2.0, LOUD, 0.25, lambda: [
        (0, 0.6, roll(0.45)), (0.48, 1, drum(62, 0.2)), (0.48, 0.9, gong(hertz("D3"), 1.5)),
        (0.48, 0.4, small_gong())]),
    "sound_gameEnd": (1.6, LOUD, 0.3, lambda: [
        (0, 0.6, run(pluck, "G4 A4 C5 E5", 0.07)), (0.3, 0.6, flute(hertz("G5"), 0.6, "<~")),
        (0.3, 0.5, run(pluck, "C3 G3 C5", 0.02)), (0.3, 0.6, drum())]),
    "sound_gameEnd_re": (2.0, LOUD, 0.3, lambda: fanfare_small() + [(0.3, 0.8, gong(hertz("C3"), 1.7))]),
    "sound_38": (4.0, LOUD, 0.3, bright_pair),
    "sound_jackpotOpen": (3.4, LOUD, 0.3, jackpot_open),
    "sound_jackpotWin": (4.0, LOUD, 0.3, lambda: fanfare_big() + [
        (0, 0.7, gong(hertz("C3"), 1.5)), (1.4, 0.45, scatter(coin, 70, 2.3))]),
    # Card-open game
    "cardopen_good_card": (1.1, NORMAL, 0.25, lambda: [
        (0, 1, slap(1)), (0.05, 0.5, run(bell, "G5 C6 E6 G6", 0.06))]),
    "cardopen_pick": (0.5, NORMAL, 0.15, lambda: [(0, 1, slap(1)), (0.01, 0.4, marimba(hertz("G5")))]),
    "cardopen_result_high": (2.2, LOUD, 0.3, lambda: fanfare_small() + [
        (0.3, 0.7, gong(hertz("C3"), 1.8)), (0.4, 0.4, scatter(coin, 30, 1.4))]),
    "cardopen_result_low": (1.1, NORMAL, 0.2, lambda: [
        (0, 1, run(marimba, "E5 D5 G5", 0.13)), (0.26, 0.4, scatter(coin, 4, 0.3))]),
    "cardopen_start": (1.2, NORMAL, 0.2, lambda: [
        (0, 0.8, drum()), (0, 0.4, run(pluck, RISING, 0.04)), (0.05, 0.6, scatter(lambda: slap(0.2), 10, 0.6))]),
    # Lucky roulette
    "roulette_wheel": (5.0, SOFT, 0.08, roulette_wheel),
    "result_good": (3.2, LOUD, 0.3, lambda: fanfare_big() + [(0, 0.35, scatter(coin, 24, 1.2))]),
    "result_bad": (1.4, NORMAL, 0.2, fail),
    # Jewel mining
    "jewel_success": (4.2, LOUD, 0.25, partial(enchant, fanfare_small)),
    "jewel_broken": (4.2, LOUD - 1, 0.25, partial(enchant, shatter)),
    "jewel_kept": (3.7, NORMAL, 0.25, partial(enchant, lambda: [(0, 1, run(marimba, "G4 E4 G4", 0.16))])),
    "jewel_pick": (0.45, FAINT, 0.2, lambda: [(0, 0.7, ingot()), (0, 1, burst(0.015, 600, 6000))]),
    # Gwang-select
    "gwang_start": (2.0, LOUD, 0.3, lambda: [
        (0, 0.9, gong(hertz("A2"), 2)), (0, 0.4, small_gong()), (0.15, 0.6, call("E5:1 G5:1 A5:5", 0.12))]),
    "gwang_draw_background": (7.5, SOFT + 2, 0.3, draw_backdrop),
    "gwang_draw": (3.7, NORMAL, 0.15, draw_shuffle),
    "gwang_reveal": (1.8, LOUD, 0.3, lambda: [
        (0, 1, slap(1.4)), (0, 0.6, gong(hertz("A2"), 1.7)), (0.05, 0.35, sparkle(1))]),
}


def render(seconds, loudness, wet, recipe):
    signal = mix(*recipe())
    if wet:
        signal = synth.reverb(signal, wet, min(1.4, seconds))
    return synth.level(synth.fade(synth.fit(signal, seconds), 0.0003, min(0.35, seconds / 4)), loudness)


def sounds():
    for name, effect in EFFECTS.items():
        yield synth.baked(name, partial(render, *effect))
    yield synth.baked("spin_audioClip", reels)
