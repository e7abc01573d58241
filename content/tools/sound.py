"""Plays a score from sounds/ on the instruments and encodes it as MP3. README.md describes the notation."""

import array
import functools
import hashlib
import math
import operator
import re
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

import instruments
from instruments import INSTRUMENTS, RATE

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_NAME = re.compile(r"([A-G])(b?)(\d)")
# Leaves room for the overshoot of MP3 decoding.
CEILING = 0.8
LOUDNESS_WINDOW = RATE // 5
RELEASE = RATE // 50
ROOM_TAIL = RATE // 3
# The silence that an encoder puts around a file. A loop is cut short by as much, so that it restarts on the beat.
ENCODER_PADDING = 1700


@dataclass
class Voice:
    instrument: str
    options: dict[str, float]
    bars: list[str] = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 60
    level: float = -16
    room: float = 0
    loop: float = 0
    voices: list[Voice] = field(default_factory=list)


def settings(words):
    return {key: float(value) for key, _, value in (word.partition("=") for word in words)}


def parse(text):
    lines = [line for line in (line.partition("#")[0].strip() for line in text.splitlines()) if line]
    if len(lines) < 2:
        raise ValueError("a score needs a line of settings and a voice")
    score = Score(**settings(lines[0].split()))
    for line in lines[1:]:
        head, *bars = line.split("|")
        if head or not score.voices:
            instrument, *options = head.split()
            if instrument not in INSTRUMENTS:
                raise ValueError(f"'{instrument}' is none of the instruments {', '.join(INSTRUMENTS)}")
            score.voices.append(Voice(instrument, settings(options)))
        score.voices[-1].bars += bars
    return score


def frequency(pitch):
    name = NOTE_NAME.fullmatch(pitch)
    if not name:
        return float(pitch)
    return 440 * 2 ** ((SEMITONES[name[1]] - len(name[2]) - 9) / 12 + int(name[3]) - 4)


def notes(score, voice):
    """Yields (start, pitch, length), in beats and Hz. In a loop, a voice repeats until the end."""
    beat = 0
    while True:
        for bar in voice.bars:
            start, length = beat, 1
            for word in bar.split():
                pitches, _, beats = word.partition(":")
                length = float(beats or length)
                if pitches != "-":
                    yield from ((beat, frequency(pitch), length) for pitch in pitches.split("+"))
                beat += length
            if score.loop and not math.isclose(beat - start, 4):
                raise ValueError(f"the bar '{bar.strip()}' does not have four beats")
        if not 0 < beat < score.loop:
            return


def fade_out(samples, count):
    count = min(count, len(samples))
    samples[-count:] = [sample * (1 - index / count) for index, sample in enumerate(samples[-count:], 1)]
    return samples


def player(voice):
    """A function from pitch and seconds to the voice's samples, which makes each distinct note once."""
    options = dict(voice.options)
    gain = options.pop("gain", 1)

    @functools.cache
    def play(pitch, seconds):
        return fade_out([gain * sample for sample in INSTRUMENTS[voice.instrument](pitch, seconds, **options)], RELEASE)

    return play


def mix(score):
    beat, track = 60 / score.tempo, []
    for voice in score.voices:
        play = player(voice)
        for start, pitch, length in notes(score, voice):
            samples, first = play(pitch, length * beat), round(start * beat * RATE)
            last = first + len(samples)
            track += [0.0] * (last - len(track))
            track[first:last] = map(operator.add, track[first:last], samples)
    if score.room:
        # Scaled down first, because sox clips at 1.
        quiet = 0.25 / max(map(abs, track))
        wet = sox([sample * quiet for sample in track] + [0.0] * ROOM_TAIL, "-t", "f32", "-", "reverb", f"{score.room:g}")
        track = list(array.array("f", wet))
    if score.loop:
        length = round(score.loop * beat * RATE) - ENCODER_PADDING
        track = (track + [0.0] * length)[:length]
    return fade_out(track, RATE // 8 if score.room else RELEASE)


def levelled(track, decibels):
    """Brings the loudest fifth of a second to a level, as far as the peaks allow."""
    windows = (track[start:start + LOUDNESS_WINDOW] for start in range(0, len(track), LOUDNESS_WINDOW // 2))
    loudness = max(math.hypot(*window) for window in windows) / math.sqrt(LOUDNESS_WINDOW)
    gain = min(10 ** (decibels / 20) / loudness, CEILING / max(map(abs, track)))
    return [sample * gain for sample in track]


def sox(samples, *output):
    run = subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", *output],
                         input=array.array("f", samples).tobytes(), capture_output=True, check=False)
    if run.returncode != 0:
        raise ValueError(run.stderr.decode().strip())
    return run.stdout


def render(path, cache):
    """The MP3 data of a score. It is made again only when the score or the synthesiser has changed."""
    sources = b"".join(Path(source).read_bytes() for source in (path, __file__, instruments.__file__))
    mp3 = cache / f"{path.stem}-{hashlib.sha256(sources).hexdigest()[:16]}.mp3"
    if not mp3.exists():
        score = parse(path.read_text("utf-8"))
        data = sox(levelled(mix(score), score.level), "-t", "mp3", "-C", "96", "-")
        cache.mkdir(parents=True, exist_ok=True)
        for stale in cache.glob(f"{path.stem}-*"):
            stale.unlink()
        scratch = mp3.with_suffix(".part")
        scratch.write_bytes(data)
        scratch.replace(mp3)
    return mp3.read_bytes()
