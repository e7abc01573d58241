"""The synthesised instruments. Each gives the samples of one note from its pitch (Hz) and its length (seconds)."""

import math
import random

RATE = 44100
TURN = 2 * math.pi


def times(seconds):
    return (index / RATE for index in range(round(seconds * RATE)))


def partials(pitch, seconds, table):
    """Sine waves that die away, each given as (multiple of the pitch, strength, speed of decay)."""
    samples = [0.0] * round(seconds * RATE)
    for multiple, strength, decay in table:
        if pitch * multiple < RATE / 2:
            step, fall = TURN * pitch * multiple / RATE, -decay / RATE
            for index in range(min(len(samples), round(-7 / fall))):
                samples[index] += strength * math.sin(step * index) * math.exp(fall * index)
    return samples


def swell(progress, peak):
    """Rises until `peak` and falls to nothing at the end."""
    return progress / peak if progress < peak else ((1 - progress) / (1 - peak)) ** 2


def zither(pitch, seconds):
    """A long plucked string, which rings on under the next notes."""
    return partials(pitch, seconds + 0.9,
                    [(n * (1 + 0.0003 * n * n), math.sin(n * 0.6) / n, 1.6 + 1.5 * n) for n in range(1, 9)])


def lute(pitch, seconds):
    """A short string, struck hard near the bridge."""
    return partials(pitch, seconds + 0.15, [(n, math.sin(n * 0.35) / n, 5 + 2 * n) for n in range(1, 13)])


def bell(pitch, seconds):
    return partials(pitch, seconds + 0.5, [(1, 0.7, 6), (2.76, 0.25, 11), (5.4, 0.1, 20)])


def gong(pitch, seconds):
    multiples = (1, 1.02, 1.48, 2.05, 2.63, 3.41, 4.27, 5.83, 7.9, 10.3)
    return partials(pitch, seconds, [(multiple, 0.35 / multiple ** 0.6, 2 + multiple * 0.6) for multiple in multiples])


def block(pitch, _seconds):
    return partials(pitch, 0.1, [(1, 0.8, 55), (2.4, 0.35, 90), (3.9, 0.15, 150)])


def drum(pitch, _seconds):
    """A barrel drum, whose skin slackens after the blow. The overtone carries it on a phone's speaker."""
    noise, samples, phase = random.Random(1), [], 0
    for t in times(0.45):
        phase += TURN * pitch * (1 + 0.9 * math.exp(-35 * t)) / RATE
        samples.append(0.7 * math.sin(phase) * math.exp(-10 * t) + 0.35 * math.sin(2.3 * phase) * math.exp(-18 * t)
                       + noise.uniform(-0.25, 0.25) * math.exp(-120 * t))
    return samples


def flute(pitch, seconds):
    """Bamboo: it scoops up to the note, and a held note gains vibrato."""
    samples, phase = [], 0
    for t, breath in zip(times(seconds), air(pitch * 2, seconds, peak=0.1, focus=4)):
        vibrato = 0.007 * min(1, t * t * 3) * math.sin(TURN * 5.2 * t)
        phase += TURN * pitch * (1 - 0.03 * math.exp(-30 * t) + vibrato) / RATE
        wave = 0.6 * math.sin(phase) + 0.16 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        samples.append((wave + 0.12 * breath) * min(1, t / 0.05, (seconds - t) / 0.08) * (1 - 0.3 * t / seconds))
    return samples


def tone(pitch, seconds, glide=1, peak=0.05):
    """A pure tone that slides to `glide` times its pitch."""
    samples, phase = [], 0
    for t in times(seconds):
        phase += TURN * pitch * glide ** (t / seconds) / RATE
        samples.append(math.sin(phase) * swell(t / seconds, peak))
    return samples


def air(pitch, seconds, glide=1, peak=0.02, focus=1, crackle=0):
    """Noise in a band around a sliding pitch. `focus` narrows the band; `crackle` is in sputters a second."""
    noise, samples = random.Random(round(pitch)), []
    low = band = 0
    sputter = 1
    for t in times(seconds):
        if crackle:
            sputter = 2.5 if noise.random() < crackle / RATE else sputter * 0.996
        tuning = min(0.9, TURN * pitch * glide ** (t / seconds) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) * sputter - low - band / focus)
        samples.append(band / math.sqrt(tuning * focus) * swell(t / seconds, peak))
    return samples


INSTRUMENTS = {play.__name__: play for play in (zither, lute, bell, gong, block, drum, flute, tone, air)}
