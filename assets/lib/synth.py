"""Signal tools shared by every sound. A signal is a numpy array of samples: (n,) for mono, (n, 2) for stereo."""

import re
import wave
import zlib

import numpy as np

RATE = 44100
CEILING = 0.89
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def reseed(name):
    """Makes a sound depend on its name alone, not on what the same process baked before it."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The pitch of a name such as "A4", "F#3" or "Bb2"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    semitone = "C D EF G A B".index(letter) + {"": 0, "#": 1, "b": -1}[accidental]
    return 440 * 2 ** ((semitone - 9) / 12 + int(octave) - 4)


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(signal):
    return np.sqrt(np.mean(signal ** 2))


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def fade(signal, attack=0.001, release=0.01):
    shaped = signal.copy()
    rise, fall = (min(samples(span), len(signal)) for span in (attack, release))
    shaped[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    shaped[len(shaped) - fall:] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return shaped


def _fast_size(count):
    return 1 << (count - 1).bit_length()


def band(signal, low, high):
    """A gentle band-pass filter."""
    size = _fast_size(len(signal))
    frequency = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal, size) * response, size)[:len(signal)]


def noise(seconds, low, high):
    hiss = band(_random.standard_normal(samples(seconds)), low, high)
    return 0.3 * hiss / rms(hiss)


def mix(*layers):
    """Sums layers of (start in seconds, level, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        total[samples(start):samples(start) + len(signal)] += level * signal
    return total


def fit(signal, seconds):
    return np.pad(signal, (0, max(0, samples(seconds) - len(signal))))[:samples(seconds)]


def wrap(signal, seconds):
    """Folds whatever rings past the end back onto the start, so the result loops without a seam."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(signal, wet, seconds):
    """Adds a room whose highs die first. Every call draws a new room, which makes a stereo pair wide."""
    t = clock(seconds)
    room = (noise(seconds, 180, 2200) * np.exp(-6.5 * t / seconds)
            + 0.5 * noise(seconds, 2200, 7000) * np.exp(-13 * t / seconds))
    room = np.pad(fade(room, 0.01, 0.1), (samples(0.015), 0))
    room *= wet / np.sqrt(np.sum(room ** 2))
    room[0] = 1
    length = len(signal) + len(room)
    size = _fast_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size), size)[:length]


def limit(signal):
    """Rounds off the peaks that would pass the ceiling and leaves the rest untouched."""
    knee = 0.6
    over = np.maximum(np.abs(signal) - knee, 0)
    return np.clip(signal, -knee, knee) + np.sign(signal) * (CEILING - knee) * np.tanh(over / (CEILING - knee))


def level(signal, decibels):
    """Sets the loudest 0.15 s to an RMS level, or lower where the limiter would be heard."""
    window = samples(0.15)
    energy = np.cumsum(np.pad(signal, (1, window)) ** 2)
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return limit(signal * min(gain(decibels) / loudest, 1.1 / np.max(np.abs(signal))))


def baked(name, render):
    """The (name, make) pair that the baker wants, for a function that returns the finished signal."""
    def make(path):
        reseed(name)
        signal = render()
        if not 0.01 < np.max(np.abs(signal)) < 1:
            raise ValueError("the signal is silent or clips")
        with wave.open(path, "wb") as file:
            file.setnchannels(signal.ndim)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
    return name, make
