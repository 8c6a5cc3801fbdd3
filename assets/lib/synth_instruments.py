"""The band. Every instrument returns one mono note that starts and ends in silence.

Ornaments of the zither and the flute: "~" is a deep vibrato, "<" slides up into the note, ">" lets its end fall.
"""

import numpy as np

from synth import RATE, TAU, band, clock, fade, mix, noise, phase, samples, uniform


def _bend(t, seconds, ornaments):
    """The pitch through a note, as a ratio to its written pitch."""
    depth = 0.38 if "~" in ornaments else 0.05
    semitones = depth * np.clip((t - 0.15) / 0.35, 0, 1) * np.sin(TAU * uniform(4.6, 5.4) * t)
    if "<" in ornaments:
        semitones -= 2 * np.exp(-(t / 0.08) ** 2)
    if ">" in ornaments:
        semitones -= 2 * np.clip((t / seconds - 0.7) / 0.3, 0, 1) ** 2
    return 2 ** (semitones / 12)


def zither(pitch, seconds, ornaments="", brightness=1.0):
    """A Karplus-Strong silk string, read back at a varying speed for exact tuning and for bends."""
    t = clock(seconds + 0.35)
    # A fixed period gives every note the same tone; the loop's two-point average makes it half a sample longer.
    period = 200
    position = np.cumsum(_bend(t, seconds, ornaments)) * pitch * (period + 0.5) / RATE
    harmonics = np.arange(1, 29)[:, None]
    strengths = np.sin(np.pi * harmonics * uniform(0.14, 0.2)) / harmonics ** 1.25
    strengths *= np.exp(-(harmonics * pitch / (4200 * brightness)) ** 2)
    string = np.zeros(int(position[-1]) + 2 * period + 2)
    string[1:period + 1] = np.sum(strengths * np.sin(TAU * harmonics * np.arange(period) / period), axis=0)
    loss = np.exp(-1 / (pitch * 0.62 * (300 / pitch) ** 0.35))
    for start in range(period + 1, len(string) - period, period):
        string[start:start + period] = loss / 2 * (string[start - period:start] + string[start - period - 1:start - 1])
    tone = np.interp(position, np.arange(len(string)), string)
    return fade(mix((0, 0.8, tone), (0, 0.16 * brightness, burst(0.008, 300, 3500))), 0.002, 0.35)


def flute(pitch, seconds, ornaments=""):
    """Bamboo: a round tone, breath, and a membrane that buzzes as the note swells."""
    t = clock(seconds + 0.06)
    angle = phase(pitch * _bend(t, seconds, ornaments))
    swell = 0.75 + 0.25 * np.sin(np.pi * t / t[-1])
    tone = np.sin(angle) + 0.22 * np.sin(2 * angle)
    tone += swell ** 3 * sum(strength * np.sin(n * angle) for n, strength in ((3, 0.15), (4, 0.04), (5, 0.035)))
    breath = noise(seconds + 0.06, 1200, 4500) * (0.035 + 0.16 * np.exp(-t / 0.05))
    flutter = 1 + 0.1 * noise(seconds + 0.06, 3, 40)
    return fade(0.6 * swell * (tone * flutter + breath), min(0.05, seconds / 4), min(0.12, seconds / 2))


def reeds(pitches, seconds):
    """A soft mouth-organ chord."""
    t = clock(seconds + 0.4)
    angles = [TAU * pitch * detune * t + uniform(0, TAU) for pitch in pitches for detune in (0.9985, 1.0015)]
    tone = sum(np.sin(angle + 0.7 * np.sin(angle)) for angle in angles)
    return fade(tone / len(angles), 0.4, 0.5)


def horn(pitch, seconds):
    """The bright conical oboe of a street band."""
    t = clock(seconds + 0.08)
    angle = phase(pitch * _bend(t, seconds, "") * (1 - 0.02 * np.exp(-t / 0.02)))
    tone = sum(np.sin(n * angle) / n * np.exp(-(n * pitch / 3800) ** 2) for n in range(1, 12))
    return fade(0.55 * tone * (0.75 + 0.25 * np.exp(-t / 0.1)), 0.012, min(0.3, seconds / 2 + 0.04))


def struck(pitch, decay, modes):
    """A struck body with modes of (frequency ratio, strength); the higher ones die sooner."""
    t = clock(decay * 6)
    audible = [(ratio, strength) for ratio, strength in modes if pitch * ratio < 16000]
    tone = sum(strength * np.sin(TAU * pitch * ratio * t) * np.exp(-t * ratio ** 0.6 / decay)
               for ratio, strength in audible)
    return fade(tone / sum(strength for _, strength in audible), 0.0006, decay)


def bell(pitch, decay=0.3):
    return struck(pitch, decay, ((1, 1), (2, 0.35), (3.01, 0.16), (4.2, 0.1), (5.43, 0.05)))


def marimba(pitch, seconds=0, ornaments=""):
    return struck(pitch, 0.17, ((1, 1), (3.98, 0.2), (9.9, 0.03)))


def block(pitch=900):
    body = struck(pitch, 0.022, ((1, 1), (1.58, 0.4), (2.7, 0.25)))
    return mix((0, 1, body), (0, 0.3, burst(0.003, 1500, 7000)))


def coin():
    modes = ((1, 1), (1.007, 0.6), (1.73, 0.6), (2.33, 0.45), (3.9, 0.2))
    return mix((0, 1, struck(uniform(2500, 4100), uniform(0.04, 0.08), modes)), (0, 0.3, burst(0.002, 3000, 11000)))


def burst(decay, low, high):
    return fade(noise(decay * 7, low, high) * np.exp(-clock(decay * 7) / decay), 0.0004, decay)


def drum(pitch=80, decay=0.14):
    """The hourglass drum's low head, or at a lower pitch the barrel drum."""
    t = clock(decay * 6)
    angle = phase(pitch * (1 + 0.55 * np.exp(-t / 0.025)))
    skin = np.sin(angle) * np.exp(-t / decay) + 0.45 * np.sin(2.3 * angle) * np.exp(-2.2 * t / decay)
    return fade(mix((0, 0.8, skin), (0, 0.35, burst(0.012, 150, 1400))), 0.001, decay)


def stick():
    """The hourglass drum's high head, hit with a bamboo switch."""
    head = struck(uniform(325, 340), 0.045, ((1, 1), (1.59, 0.7), (2.14, 0.5), (2.65, 0.35)))
    return mix((0, 0.8, head), (0, 0.7, burst(0.012, 1400, 6000)))


def shaker():
    return fade(burst(0.022, 4500, 10000), 0.008)


def gong(pitch=130, seconds=3.0):
    """The large gong: its pitch lifts and its overtones bloom after the stroke."""
    t = clock(seconds)
    angle = phase(pitch * (1 - 0.025 * np.exp(-t / 0.25)))
    modes = ((1, 1), (1.018, 0.45), (2, 0.6), (2.03, 0.3), (2.98, 0.4), (4.1, 0.22), (5.4, 0.14), (6.9, 0.08))
    tone = sum(strength * np.sin(ratio * angle) * (1 - np.exp(-t / (0.004 * ratio ** 2)))
               * np.exp(-3 * t * ratio ** 0.3 / seconds) for ratio, strength in modes)
    return fade(mix((0, 0.4, tone), (0, 0.3, burst(0.02, 100, 900))), 0.002, seconds / 3)


def small_gong(decay=0.16):
    modes = [(1, 1), (1.52, 0.8)] + [(uniform(2, 8), uniform(0.2, 0.6)) for _ in range(12)]
    return mix((0, 1.4, struck(880, decay, modes)), (0, 0.3, burst(decay / 2, 3000, 10000)))


def swish(seconds, start, end):
    """Air, its colour gliding from one frequency to another."""
    progress = np.linspace(0, 1, samples(seconds))
    layers = (noise(seconds, centre * 0.75, centre * 1.3) * np.exp(-((progress - step / 5) / 0.2) ** 2)
              for step, centre in enumerate(np.geomspace(start, end, 6)))
    return band(sum(layers), 60, 14000) * np.sin(np.pi * progress) ** 2


def glide(start, end, seconds):
    t = clock(seconds)
    return fade(np.sin(phase(np.geomspace(start, end, len(t)))) * np.exp(-2 * t / seconds), 0.004, seconds / 2)
