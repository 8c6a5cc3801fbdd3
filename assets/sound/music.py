"""The music: six seamless stereo loops of sixteen bars.

A tune is bars parted by "|". A note is its name, its ornaments (see synth_instruments) and ":" with its length in
steps, one if left out; "-" rests. Chords are one to a bar. Patterns have one character to a step, "." resting.
"""

import re
from dataclasses import dataclass
from functools import partial

import numpy as np

import synth
from synth import hertz, uniform
from synth_instruments import block, drum, flute, gong, marimba, reeds, shaker, stick, zither

BARS = 16


@dataclass
class Piece:
    step: float  # seconds
    tune: str
    leads: tuple  # who plays the first and the second half of the tune
    chords: str
    picking: str  # chord tones: 0 root, 1 fifth, 2 octave, 3 tenth, 4 twelfth
    bass: str
    rhythm: str  # D both heads, k low head, t stick, r soft stick, g stick with a grace note, w block, s shaker
    fill: str  # the rhythm of every fourth bar
    loudness: float  # RMS in decibels; the table plays its music at a third of full volume, so that is baked louder
    drums: float = 1.0
    pad: float = 1.0
    room: float = 0.35
    gongs: bool = False


PIECES = {
    # Night falls: a slow air in three.
    "loading_BG_audio_clip": Piece(
        step=0.36, leads=(flute, flute), loudness=-23, drums=0.6, pad=1.3, room=0.5, gongs=True,
        tune="""E5<~:4 D5 C5 | A4~:6 | C5:2 D5:2 E5:2 | G5<:3 E5 D5~:2 |
                E5:3 G5 A5~:2 | A5:2 G5 E5 C5:2 | D5~:3 E5 D5 C5 | A4~:5 - |
                G5<~:3 A5 G5 E5 | D5~:4 E5 G5 | A5<~:3 C6 A5 G5 | E5~>:5 - |
                C5:2 D5 E5 A5:2 | G5:2 E5 D5 C5 D5 | A4~:6 | -:6""",
        chords="Am Am C G Am F G Am C G F Em F G Am Am",
        picking="012342", bass="0.....", rhythm="k...r.", fill="k..rt."),
    # A warm, swaying welcome.
    "Main_Sound": Piece(
        step=0.215, leads=(zither, flute), loudness=-23,
        tune="""D5:2 E5 G5~:3 E5:2 D5 B4:3 | A4:2 B4 D5:2 B4 G4~:6 | E5<:3 G5:2 E5 D5:2 E5 G5:3 | A5<~:6 G5 E5 D5 -:3 |
                D5:2 E5 G5~:3 A5:2 B5 A5:2 G5 | E5<~:5 D5 B4:3 D5:3 | A4:2 B4 D5:3 E5 D5 B4 A4:3 | G4~:9 -:3 |
                E5<~:6 G5:3 A5:3 | B5<~:5 A5 G5:3 D5:3 | E5:2 G5 A5:2 G5 E5~:3 B4:3 | D5~:9 -:3 |
                E5:3 G5:2 A5 G5~:3 E5:3 | D5:2 E5 D5:2 B4 G4:3 B4:3 | A4~:3 D5:3 E5 D5 B4 A4:3 | G4~:9 -:3""",
        chords="G G C D G Em D G C G Em D C G D G",
        picking="0.12.13.21.2", bass="0.....1.....", rhythm="D.gk.rk.gk.r", fill="D.gkrrk.tkrt"),
    # A fairground: quick and bouncing.
    "MiniGame_Sound": Piece(
        step=0.235, leads=(marimba, flute), loudness=-21, pad=0.4, room=0.2,
        tune="""C5 E5 G5 E5 A5 G5 E5:2 | D5 E5 D5 C5 A4:2 C5:2 | A4 C5 D5 C5 A5:2 G5 E5 | D5:2 G5:2 D5:2 -:2 |
                C5 E5 G5 E5 A5 G5 C6:2 | A5 G5 E5 G5 A5:2 E5:2 | D5 E5 G5 E5 D5 A4 D5:2 | C5:2 G4:2 C5:2 -:2 |
                A5<:3 G5 A5 C6 A5:2 | G5:3 E5 G5 - E5 - | D5 E5 D5 C5 D5 E5 A5:2 | G5~:6 -:2 |
                A5 - A5 G5 A5 C6 A5:2 | G5 - G5 E5 C5 D5 E5:2 | D5 E5 G5 A5 G5 E5 D5:2 | C5~:5 -:3""",
        chords="C Am F G C Am G C F C Dm G F C G C",
        picking=".3.2.3.4", bass="0.1.0.1.", rhythm="kswskkws", fill="kswsktgt"),
    # The small tables: unhurried, with room for the voices.
    "table_music": Piece(
        step=0.31, leads=(zither, zither), loudness=-19, drums=0.7, pad=0.8,
        tune="""A4:2 B4 D5 F#5<~:4 | E5 D5 B4:2 B4~:4 | D5:2 E5 D5 B4:2 D5:2 | E5<~:6 -:2 |
                A4:2 B4 D5 F#5:2 A5:2 | B5<:2 A5 F#5 D5~:4 | E5:2 F#5 E5 B4:2 A4:2 | D5~:6 -:2 |
                B4 D5 E5:2 D5:2 B4:2 | A4:3 F#4 A4~:4 | B4:2 D5 E5 B5<:2 A5 F#5 | E5~>:6 -:2 |
                F#5<:3 E5 D5:2 B4:2 | D5:2 B4 A4 B4~:4 | A4 B4 E5:2 F#5 E5 B4:2 | D5~:6 -:2""",
        chords="D Bm G A D Bm A D G D Em A Bm G A D",
        picking="0.12.13.", bass="0....1..", rhythm="k.sr.kr.", fill="k.sr.krr"),
    # The middle tables: a sly trot in the minor.
    "sound_BGM2": Piece(
        step=0.17, leads=(zither, flute), loudness=-19, pad=0.6, room=0.28,
        tune="""E4:2 G4 A4:2 B4 B4~:3 D5:2 B4 | A4:2 G4 A4:2 G4 E4~:6 | G4:2 A4 B4:2 D5 E5<~:6 | D5:2 B4 A4:2 B4 A4~:6 |
                E5<:3 E5:2 D5 B4:2 D5 E5:3 | G5<:3 E5:2 D5 E5~:6 | D5:2 B4 A4:3 B4 A4 G4 A4:3 | E4~:9 -:3 |
                E5<~:6 G5:2 E5 A5:3 | G5~:5 E5 D5:3 B4:3 | A4:2 B4 D5:2 E5 A5<:3 G5:2 E5 | B4~:9 -:3 |
                E5:2 G5 E5:2 D5 E5~:6 | A4:2 B4 A4:2 G4 A4:3 E5:3 | D5~:3 B4:2 A4 B4:2 A4 G4:3 | E4~:9 -:3""",
        chords="Em Em C D Em C D Em C G Am Bm C Am D Em",
        picking="..2..3..2.43", bass="0....01..1..", rhythm="D.rk.rk.tk.s", fill="D.rk.tktrkgt"),
    # The high table: dark, stately and tense.
    "sound_BGM3": Piece(
        step=0.3, leads=(flute, zither), loudness=-19, drums=1.15, pad=1.3, room=0.45, gongs=True,
        tune="""G4<~:6 Bb4 C5 | Eb5:2 C5~:6 | Eb5<:3 F5 Eb5:2 C5:2 | Bb4~>:6 -:2 |
                G4:2 C5:2 Eb5:2 G5:2 | F5~:4 Eb5 C5 F5:2 | G5<~:4 F5:2 Bb4:2 | C5~:6 -:2 |
                C5 C5 Eb5 C5 G5<~:4 | F5 G5 F5 Eb5 F5~:4 | G5 G5 Bb5 G5 Eb5<~:4 | F5:2 G5~>:4 -:2 |
                Eb5:2 F5 Eb5 C5~:4 | F4:2 G4 Bb4 C5:2 Eb5:2 | G4~:4 Bb4:2 G4:2 | C5<~:6 -:2""",
        chords="Cm Cm Ab Bb Cm Fm Gm Cm Ab Bb Eb Gm Ab Fm Gm Cm",
        picking="01210121", bass="0..0..0.", rhythm="k..k..t.", fill="k..kk.gt"),
}

STROKES = {
    "D": lambda: [(0, 1, drum()), (0.004, 0.6, stick())],
    "k": lambda: [(0, 0.8, drum())],
    "t": lambda: [(0, 0.7, stick())],
    "r": lambda: [(0, 0.3, stick())],
    "g": lambda: [(-0.06, 0.25, stick()), (0, 0.6, stick())],
    "w": lambda: [(0, 0.45, block(1050))],
    "s": lambda: [(0, 0.25, shaker())],
    ".": lambda: [],
}
LEAD_LEVELS = {flute: 0.5, zither: 1.0, marimba: 0.85}


def chord_tones(chord):
    root = hertz(chord.removesuffix("m") + "3")
    if root > hertz("F3"):
        root /= 2
    return [root * 2 ** (semitones / 12) for semitones in (0, 7, 12, 15 if chord.endswith("m") else 16, 19)]


def melody(piece):
    steps = len(piece.rhythm)
    for bar, text in enumerate(piece.tune.split("|")):
        lead = piece.leads[bar * 2 // BARS]
        step = 0
        for note in text.split():
            name, ornaments, length = re.fullmatch(r"([^<>~:]+)([<>~]*):?(\d*)", note).groups()
            length = int(length or 1)
            if name != "-":
                yield bar * steps + step, LEAD_LEVELS[lead], lead(hertz(name), length * piece.step, ornaments)
            step += length
        if step != steps:
            raise ValueError(f"bar {bar + 1} has {step} steps, not {steps}")


def plucked(piece, pattern, transpose, ring, brightness):
    for bar, chord in enumerate(piece.chords.split()):
        for step, tone in enumerate(pattern):
            if tone != ".":
                # Strings are damped at the bar line, before they can clash with the next chord.
                seconds = min(ring, len(pattern) - step - 0.5) * piece.step
                pitch = chord_tones(chord)[int(tone)] * transpose
                yield bar * len(pattern) + step, 1, zither(pitch, seconds, brightness=brightness)


def harmony(piece):
    steps = len(piece.rhythm)
    for bar, chord in enumerate(piece.chords.split()):
        yield bar * steps, 1, reeds(chord_tones(chord)[2:], steps * piece.step)
        if piece.gongs and bar % 8 == 0:
            yield bar * steps, 1.8, gong(chord_tones(chord)[0], 4)


def percussion(piece):
    for step, stroke in enumerate((piece.rhythm * 3 + piece.fill) * (BARS // 4)):
        for offset, level, signal in STROKES[stroke]():
            yield step + offset / piece.step, level, signal


def render(piece):
    seconds = BARS * len(piece.rhythm) * piece.step

    def perform(notes):
        # Slightly uneven timing and touch keep the band from sounding like a machine.
        layers = [((step * piece.step + uniform(0.004, 0.014)) % seconds, level * uniform(0.85, 1), signal)
                  for step, level, signal in notes]
        return synth.wrap(synth.mix(*layers), seconds)

    parts = (  # level, place from left (0) to right (1), notes
        (1.0, 0.56, perform(melody(piece))),
        (0.36, 0.28, perform(plucked(piece, piece.picking, 1, 3, 0.7))),
        (0.36, 0.5, perform(plucked(piece, piece.bass, 0.5, 5, 0.22))),
        (0.14 * piece.pad, 0.68, perform(harmony(piece))),
        (0.48 * piece.drums, 0.58, perform(percussion(piece))),
    )
    sides = [sum(level * law(place * np.pi / 2) * part for level, place, part in parts) for law in (np.cos, np.sin)]
    stereo = np.stack([synth.wrap(synth.reverb(side, piece.room, 1.9), seconds) for side in sides], axis=1)
    stereo -= stereo.mean(axis=0)
    return synth.limit(stereo * synth.gain(piece.loudness) / synth.rms(stereo))


def sounds():
    for name, piece in PIECES.items():
        yield synth.baked(name, partial(render, piece))
