#!/usr/bin/env python3
"""Makes the game's sound: a WAV (mono, 22050 Hz, 16-bit) and its clip data (assets/audio/NAME.json,
{"name", "length"} with the WAV's length) for every clip the game names, synthesised here from
square, triangle and noise voices: effects and short chiptune music loops.

Which clips: every assets/audio/*.json, every clip field of the scenes, templates and tables
(keys such as "jumpSound", "sfx", "clip", "bgm"), the music tracks below, and any NAME given on the
command line. Each name takes its recipe from RECIPES, else from the first KEYWORDS entry that its
name contains, else a blip pitched from the name, so a new clip always gets a sound; add a recipe
to RECIPES to give it a better one.

Usage: tools/make_sounds.py [--force] [NAME...]
  Writes the clips whose WAV is missing (all of them with --force) and brings every clip's data in
  line with its WAV's length. The output is the same on every run (noise is seeded by the name).
"""
import json
import math
import os
import random
import re
import struct
import sys
import wave
import zlib

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
AUDIO = os.path.join(ROOT, "audio")
# Authored JSON fields that hold a clip name.
CLIP_KEYS = {"clip", "bgm", "win1", "win2", "starAppear", "lose", "bossWarning"}
CLIP_KEY_SUFFIXES = ("Sound", "Sfx", "Clip", "sound", "sfx", "Music")
NOT_CLIP_KEYS = {"sfxTemplate", "sfxList", "haveSound"}
# Music every build carries, whether or not a scene names it yet.
MUSIC = ("menu_bgm", "level_bgm", "boss_bgm")


# ---- Voices ---------------------------------------------------------------------------------------

def note(n):
    """Frequency of a note name such as "C4", "F#5" or "Bb3"."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", n)
    semis = names[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    return 440.0 * 2 ** ((semis - 69) / 12)


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def env(t, length, attack=0.005, release=0.05):
    """Linear attack, linear release to 0 at `length`."""
    if t < 0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return a * r


class Track:
    def __init__(self, seconds):
        self.buf = [0.0] * int(round(seconds * RATE))

    def add(self, start, length, freq, wave_fn, gain, sweep_to=None, decay=0.0, vibrato=0.0,
            attack=0.005, release=0.04):
        """A tone from `start` for `length` seconds, gliding to sweep_to (exponentially), fading by
        `decay` per second."""
        i0 = int(start * RATE)
        n = int(length * RATE)
        phase = 0.0
        for k in range(n):
            i = i0 + k
            if i >= len(self.buf):
                break
            t = k / RATE
            f = freq if sweep_to is None else freq * (sweep_to / freq) ** (t / length)
            if vibrato:
                f *= 1 + 0.01 * math.sin(2 * math.pi * vibrato * t)
            phase += f / RATE
            amp = gain * env(t, length, attack, release) * math.exp(-decay * t)
            self.buf[i] += amp * wave_fn(phase)

    def noise(self, start, length, gain, rng, decay=8.0, smooth=0.0, release=0.02):
        """White noise, optionally low-passed (smooth 0..1), fading by `decay` per second."""
        i0 = int(start * RATE)
        last = 0.0
        for k in range(int(length * RATE)):
            i = i0 + k
            if i >= len(self.buf):
                break
            t = k / RATE
            last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
            self.buf[i] += gain * env(t, length, 0.001, release) * math.exp(-decay * t) * last

    def samples(self):
        return self.buf


# ---- Effect recipes -------------------------------------------------------------------------------

def sweep(f0, f1, length, duty=0.25, gain=0.45, wave_fn=None, decay=3.0):
    def make(rng):
        t = Track(length)
        t.add(0, length, f0, wave_fn or (lambda p: square(p, duty)), gain, sweep_to=f1, decay=decay)
        return t
    return make


def arpeggio(notes, step, gain=0.4, duty=0.5, tail=0.15, wave_fn=None):
    def make(rng):
        t = Track(step * len(notes) + tail)
        for k, n in enumerate(notes):
            last = k == len(notes) - 1
            t.add(k * step, step + (tail if last else 0), note(n), wave_fn or (lambda p: square(p, duty)), gain,
                  decay=2.0 if last else 0.0)
        return t
    return make


def thump(length=0.15, gain=0.6, f0=160, f1=50):
    def make(rng):
        t = Track(length)
        t.add(0, length, f0, triangle, gain, sweep_to=f1, decay=12)
        t.noise(0, length * 0.6, gain * 0.5, rng, decay=30, smooth=0.7)
        return t
    return make


def ding(n1, n2, length=0.4, gain=0.35):
    def make(rng):
        t = Track(length)
        t.add(0, 0.07, note(n1), lambda p: square(p, 0.5), gain)
        t.add(0.07, length - 0.07, note(n2), lambda p: square(p, 0.5), gain, decay=6)
        return t
    return make


def burst(length=0.5, gain=0.6, smooth=0.5, decay=6.0, low=None):
    def make(rng):
        t = Track(length)
        t.noise(0, length, gain, rng, decay=decay, smooth=smooth)
        if low:
            t.add(0, length, low, triangle, gain * 0.6, sweep_to=low / 3, decay=decay)
        return t
    return make


def footsteps(length=0.5, gain=0.35):
    def make(rng):
        t = Track(length)
        for start in (0.0, length / 2):
            t.noise(start, 0.06, gain, rng, decay=50, smooth=0.6)
            t.add(start, 0.05, 120, triangle, gain * 0.5, sweep_to=70, decay=40)
        return t
    return make


def siren(low, high, cycles, period, gain=0.25):
    def make(rng):
        t = Track(cycles * period)
        for c in range(cycles):
            t.add(c * period, period / 2, note(high), lambda p: square(p, 0.5), gain, release=0.02)
            t.add(c * period + period / 2, period / 2, note(low), lambda p: square(p, 0.5), gain, release=0.02)
        return t
    return make


def voice(base, length=0.45, gain=0.35):
    """A short chirpy "hey": a triangle syllable with a pitch bend and a pulse overtone."""
    def make(rng):
        t = Track(length)
        t.add(0, length * 0.45, base, triangle, gain, sweep_to=base * 1.5, vibrato=9)
        t.add(length * 0.4, length * 0.6, base * 1.5, triangle, gain, sweep_to=base * 1.1, decay=3, vibrato=9)
        t.add(0, length, base * 2, lambda p: square(p, 0.125), gain * 0.25, sweep_to=base * 2.5, decay=5)
        return t
    return make


def ouch(base, length=0.3, gain=0.4):
    def make(rng):
        t = Track(length)
        t.add(0, length, base * 2, lambda p: square(p, 0.25), gain, sweep_to=base * 0.8, decay=5)
        t.noise(0, 0.08, gain * 0.4, rng, decay=30, smooth=0.3)
        return t
    return make


def fanfare(notes, step, gain=0.3):
    """Notes as (name, beats) with a triangle an octave down under each."""
    def make(rng):
        t = Track(step * sum(b for _, b in notes))
        start = 0.0
        for n, beats in notes:
            length = step * beats
            t.add(start, length, note(n), lambda p: square(p, 0.5), gain, decay=1.5)
            t.add(start, length, note(n) / 2, triangle, gain * 0.8, decay=1.5)
            start += length
        return t
    return make


def ticks(length, gain=0.5):
    """A wheel's clicks, slowing down to a stop."""
    def make(rng):
        t = Track(length)
        at, gap = 0.0, 0.05
        while at < length - 0.05:
            t.add(at, 0.03, 2000, lambda p: square(p, 0.5), gain, decay=60)
            at += gap
            gap *= 1.12
        return t
    return make


def swish(length, low=300, high=1500, gain=0.35):
    """Noise through a sweeping band: a page turn, a swing."""
    def make(rng):
        t = Track(length)
        last, phase = 0.0, 0.0
        for k in range(len(t.buf)):
            u = k / len(t.buf)
            f = low + (high - low) * math.sin(math.pi * u)
            phase += f / RATE
            last = 0.7 * last + 0.3 * rng.uniform(-1, 1)
            t.buf[k] = gain * math.sin(math.pi * u) * last * (1 + 0.5 * math.sin(2 * math.pi * phase))
        return t
    return make


def clinks(length, gain=0.25):
    def make(rng):
        t = Track(length)
        for k, f in enumerate((2400, 3100, 2700)):
            t.add(k * length / 3, length / 3, f, triangle, gain, decay=25)
            t.add(k * length / 3, length / 3, f * 1.5, lambda p: square(p, 0.5), gain * 0.3, decay=40)
        return t
    return make


def roar(length, gain=0.6):
    def make(rng):
        t = Track(length)
        t.add(0, length, 90, lambda p: square(p, 0.3), gain * 0.5, sweep_to=60, vibrato=18, attack=0.1,
              release=0.4)
        t.noise(0, length, gain * 0.6, rng, decay=1.5, smooth=0.85, release=0.4)
        return t
    return make


def blip(name):
    """The default: a short two-step blip pitched from the name."""
    base = 300 + zlib.crc32(name.encode()) % 600
    return sweep(base, base * 1.5, 0.2, duty=0.5, gain=0.35, decay=6)


# ---- Music ----------------------------------------------------------------------------------------

def chip_loop(bpm, chords, melody, gain=0.12, drums=True):
    """A loop of len(chords) bars of 4 beats: a triangle bass on each chord's root, a pulse arpeggio
    of the chord on eighths, a square melody (one note name or None per eighth) and noise drums.
    It ends on a bar line, so it loops without a seam."""
    beat = 60.0 / bpm

    def make(rng):
        bars = len(chords)
        t = Track(bars * 4 * beat)
        for b, chord in enumerate(chords):
            bar = b * 4 * beat
            root = note(chord[0])
            for q in range(4):
                t.add(bar + q * beat, beat * 0.9, root / 2, triangle, gain * 1.6, release=0.03)
            for e in range(8):
                n = chord[e % len(chord)]
                t.add(bar + e * beat / 2, beat / 2 * 0.8, note(n), lambda p: square(p, 0.125), gain * 0.45,
                      decay=4, release=0.02)
            if drums:
                for q in range(4):
                    if q % 2 == 0:
                        t.add(bar + q * beat, 0.12, 150, triangle, gain * 2.2, sweep_to=45, decay=20)
                    else:
                        t.noise(bar + q * beat, 0.12, gain * 1.1, rng, decay=25, smooth=0.2)
                    t.noise(bar + (q + 0.5) * beat, 0.04, gain * 0.5, rng, decay=60)
        # Ties ("-") hold the note before them.
        e = 0
        while e < len(melody):
            n = melody[e]
            if n is None or n == "-":
                e += 1
                continue
            k = e + 1
            while k < len(melody) and melody[k] == "-":
                k += 1
            start = e * beat / 2
            length = (k - e) * beat / 2 * 0.92
            t.add(start, length, note(n), lambda p: square(p, 0.25), gain, vibrato=5, decay=0.8, release=0.03)
            e = k
        return t
    return make


def phrase(text):
    """Melody text: note names and "-" (hold) or "." (rest), one per eighth."""
    return [None if w == "." else w for w in text.split()]


def made_up_melody(chords, seed):
    """Eighths over the chords, an octave up: chord tones on the beats, steps between them, a few
    holds and rests, and the last bar's root held to close the loop."""
    rng = random.Random(zlib.crc32(seed.encode()))
    out = []
    for b, chord in enumerate(chords):
        tones = [re.sub(r"(-?\d)$", lambda m: str(int(m.group(1)) + 1), n) for n in chord]
        last = b == len(chords) - 1
        for e in range(8):
            if last and e >= 4:
                out.append(tones[0] if e == 4 else "-")
            elif e % 2 == 0 or rng.random() < 0.6:
                out.append(rng.choice(tones) if e % 2 == 0 else rng.choice(tones + ["-", None]))
            else:
                out.append("-")
    return out


def music(bpm, chords, name, drums=True):
    return chip_loop(bpm, chords, made_up_melody(chords, name), drums=drums)


LEVEL_CHORDS = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 2
LEVEL_MELODY = phrase(
    "E5 - G5 E5 C5 - D5 E5  C5 - E5 C5 A4 - . A4  F4 A4 C5 F5 E5 - C5 -  D5 - B4 - G4 . B4 D5 "
    "E5 - G5 E5 C5 - D5 E5  A5 - G5 E5 C5 - E5 -  F5 - E5 D5 C5 - A4 -  B4 - D5 - C5 - - .")
MENU_CHORDS = [("F3", "A3", "C4"), ("C4", "E4", "G4"), ("D3", "F3", "A3"), ("Bb3", "D4", "F4")] * 2
MENU_MELODY = phrase(
    "A4 - - C5 F5 - E5 -  G4 - - C5 E5 - D5 -  F4 - A4 - D5 - C5 -  Bb4 - - - D5 - F5 - "
    "A5 - - G5 F5 - E5 -  G5 - - E5 C5 - D5 -  A4 - D5 - F5 - E5 -  D5 - - - . . . .")
BOSS_CHORDS = [("A3", "C4", "E4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("E3", "G#3", "B3")] * 2
BOSS_MELODY = phrase(
    "A4 . A4 C5 E5 . D5 C5  B4 . A4 B4 C5 - B4 .  F5 . E5 D5 C5 . A4 .  G#4 - B4 - E5 - - .  "
    "A5 . G5 F5 E5 . D5 C5  B4 . C5 D5 E5 - D5 .  F5 - E5 - D5 - C5 -  B4 - G#4 - E4 - - .")


# ---- The table ------------------------------------------------------------------------------------

RECIPES = {
    "player_jump": sweep(280, 760, 0.22, duty=0.25, gain=0.4, decay=4),
    "player_land": thump(0.14, gain=0.5),
    "player_run": footsteps(0.5),
    "player_hit": ouch(220, 0.35),
    "player_die": arpeggio(["E5", "C5", "A4", "F4", "D4", "B3"], 0.11, gain=0.35, duty=0.25, tail=0.3),
    "player_enter": arpeggio(["C5", "E5", "G5", "C6"], 0.08, gain=0.3, duty=0.25, tail=0.25),
    "player_shoot": sweep(1400, 300, 0.2, duty=0.5, gain=0.3, decay=10),
    "player_stomp": arpeggio(["C4", "G4"], 0.06, gain=0.45, duty=0.5, tail=0.12),
    "checkpoint": arpeggio(["G5", "C6", "E6"], 0.09, gain=0.3, duty=0.5, tail=0.3),
    "level_win1": fanfare([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 3)], 0.2),
    "level_win2": fanfare([("A5", 1), ("B5", 1), ("C6", 1), ("D6", 1), ("E6", 2), ("C6", 4)], 0.18),
    "level_star": arpeggio(["E6", "G6", "C7"], 0.07, gain=0.25, duty=0.125, tail=0.25),
    "level_lose": fanfare([("G4", 2), ("F#4", 2), ("F4", 2), ("E4", 4)], 0.2),
    "level_boss_warning": siren("A4", "E5", 6, 0.5),
    "coin": ding("B5", "E6"),
    "gem": arpeggio(["E6", "B6", "E7"], 0.05, gain=0.25, duty=0.25, tail=0.3),
    "button": sweep(900, 1200, 0.06, duty=0.5, gain=0.25, decay=20),
    "popup_open": sweep(400, 900, 0.15, duty=0.5, gain=0.25, decay=6),
    "popup_close": sweep(900, 400, 0.15, duty=0.5, gain=0.25, decay=6),
    "voice_pip": voice(520), "voice_pip_hit": ouch(520),
    "voice_nova": voice(440), "voice_nova_hit": ouch(440),
    "voice_juno": voice(600), "voice_juno_hit": ouch(600),
    "voice_rook": voice(260), "voice_rook_hit": ouch(260),
    "voice_blaze": voice(340), "voice_blaze_hit": ouch(340),
    "level_bgm": chip_loop(150, LEVEL_CHORDS, LEVEL_MELODY),
    "menu_bgm": chip_loop(120, MENU_CHORDS, MENU_MELODY, drums=False),
    # The menu's popups each have a short loop of their own.
    "menu_shop_bgm": music(132, [("C4", "E4", "G4"), ("F3", "A3", "C4"), ("D3", "F3", "A3"), ("G3", "B3", "D4")],
                           "menu_shop_bgm"),
    "menu_level_start_bgm": music(144, [("D4", "F#4", "A4"), ("B3", "D4", "F#4"), ("G3", "B3", "D4"),
                                        ("A3", "C#4", "E4")], "menu_level_start_bgm"),
    "menu_mission_bgm": music(100, [("G3", "B3", "D4"), ("E3", "G3", "B3"), ("C4", "E4", "G4"), ("D4", "F#4", "A4")],
                              "menu_mission_bgm", drums=False),
    "menu_spin_bgm": music(160, [("E3", "G3", "B3"), ("C4", "E4", "G4"), ("D4", "F#4", "A4"), ("B3", "D#4", "F#4")],
                           "menu_spin_bgm"),
    "menu_spin": ticks(3.0),
    "menu_page": swish(0.35),
    "menu_gift_open": arpeggio(["C5", "E5", "G5", "C6", "E6", "G6"], 0.07, gain=0.3, duty=0.25, tail=0.4),
    "menu_receive_1": fanfare([("G5", 1), ("C6", 1), ("E6", 2)], 0.15),
    "menu_receive_2": fanfare([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("C6", 3)], 0.13),
    # Items and mechanisms.
    "item_pickup": ding("B5", "E6"),
    "mech_attack": swish(0.25, low=600, high=2400),
    "mech_break": burst(0.4, gain=0.45, smooth=0.3, decay=10, low=220),
    "mech_cannon": thump(0.45, gain=0.7, f0=130, f1=30),
    "mech_chain": clinks(0.5),
    "mech_click": sweep(1500, 1800, 0.04, duty=0.5, gain=0.25, decay=30),
    "mech_move": sweep(110, 130, 0.6, duty=0.5, gain=0.12, decay=0),
    "mech_pop": sweep(300, 1200, 0.08, duty=0.5, gain=0.35, decay=20),
    "mech_secret": arpeggio(["G4", "F#5", "D#5", "A4", "G#4", "E5", "G#5", "C6"], 0.09, gain=0.25, duty=0.25),
    "mech_shake": burst(0.6, gain=0.35, smooth=0.9, decay=2, low=60),
    "mech_splash": burst(0.5, gain=0.4, smooth=0.8, decay=5),
    "mech_spring": sweep(180, 900, 0.3, duty=0.5, gain=0.35, decay=4),
    "mech_step": footsteps(0.2, gain=0.3),
    "mech_stop": thump(0.2, gain=0.5, f0=200, f1=80),
    # Enemies and bosses.
    "enemy_hop": sweep(250, 500, 0.12, duty=0.25, gain=0.3, decay=10),
    "enemy_hurt": ouch(300, 0.25),
    "enemy_die": arpeggio(["A4", "E4", "C4", "A3"], 0.07, gain=0.35, duty=0.5, tail=0.2),
    "enemy_shoot": sweep(900, 200, 0.18, duty=0.5, gain=0.3, decay=10),
    "enemy_thunder": burst(1.0, gain=0.4, smooth=0.4, decay=3, low=80),
    "boss_roar": roar(1.2),
    "boss_rumble": burst(1.5, gain=0.5, smooth=0.95, decay=1.5, low=45),
    "boss_bgm": chip_loop(168, BOSS_CHORDS, BOSS_MELODY),
}

# Names without a recipe of their own: the first keyword the name contains picks the sound.
KEYWORDS = [
    ("bgm", None), ("music", None),
    ("coin", ding("B5", "E6")), ("gem", RECIPES["gem"]), ("diamond", RECIPES["gem"]),
    ("star", RECIPES["level_star"]), ("heal", arpeggio(["C5", "E5", "G5", "E6"], 0.06, gain=0.3)),
    ("power", arpeggio(["C5", "G5", "C6", "G6"], 0.06, gain=0.3)), ("magnet", sweep(200, 1200, 0.4, gain=0.3)),
    ("explo", burst(0.7, gain=0.7, smooth=0.6, decay=5, low=120)), ("boom", burst(0.7, gain=0.7, low=120)),
    ("break", burst(0.35, gain=0.6, smooth=0.3, decay=12, low=200)), ("brick", burst(0.35, gain=0.6, low=200)),
    ("die", arpeggio(["C5", "A4", "F4", "D4"], 0.08, gain=0.35, duty=0.25)),
    ("death", arpeggio(["C5", "A4", "F4", "D4"], 0.08, gain=0.35, duty=0.25)),
    ("hit", ouch(300)), ("hurt", ouch(300)), ("damage", ouch(300)),
    ("shoot", RECIPES["player_shoot"]), ("fire", RECIPES["player_shoot"]), ("attack", sweep(900, 250, 0.2)),
    ("jump", RECIPES["player_jump"]), ("bounce", sweep(200, 900, 0.25, duty=0.5)), ("spring", sweep(200, 900, 0.25)),
    ("land", thump()), ("step", footsteps(0.3)), ("run", footsteps()), ("walk", footsteps()),
    ("cannon", thump(0.4, gain=0.7, f0=120, f1=30)), ("splash", burst(0.5, gain=0.4, smooth=0.8, decay=5)),
    ("water", burst(0.5, gain=0.4, smooth=0.8, decay=5)), ("button", RECIPES["button"]),
    ("click", RECIPES["button"]), ("open", RECIPES["popup_open"]), ("close", RECIPES["popup_close"]),
    ("win", RECIPES["level_win1"]), ("lose", RECIPES["level_lose"]), ("warning", RECIPES["level_boss_warning"]),
    ("check", RECIPES["checkpoint"]), ("buy", ding("E5", "A5")), ("reward", RECIPES["level_win1"]),
    ("move", sweep(120, 160, 0.5, duty=0.5, gain=0.15, decay=0)), ("gear", footsteps(0.4, gain=0.2)),
    ("door", thump(0.4, gain=0.5, f0=90, f1=40)), ("gate", thump(0.4, gain=0.5, f0=90, f1=40)),
    ("switch", ding("C5", "G5", 0.2)), ("voice", voice(400)),
]


def recipe_for(name):
    if name in RECIPES:
        return RECIPES[name]
    lowered = name.lower()
    for keyword, make in KEYWORDS:
        if keyword in lowered:
            # Music of its own: a loop over the level's first four chords with a tune from its name.
            return make or music(132, LEVEL_CHORDS[:4], name)
    return blip(name)


# ---- Finding the names ----------------------------------------------------------------------------

def clip_names_in(value, out):
    if isinstance(value, dict):
        for key, v in value.items():
            is_clip_key = key in CLIP_KEYS or (key.endswith(CLIP_KEY_SUFFIXES) and key not in NOT_CLIP_KEYS)
            if is_clip_key and isinstance(v, str) and v:
                out.add(v)
            elif is_clip_key and isinstance(v, list):
                out.update(x for x in v if isinstance(x, str) and x)
            clip_names_in(v, out)
    elif isinstance(value, list):
        for v in value:
            clip_names_in(v, out)


def object_ids_in(value, out):
    if isinstance(value, dict):
        if isinstance(value.get("id"), str):
            out.add(value["id"])
        for v in value.values():
            object_ids_in(v, out)
    elif isinstance(value, list):
        for v in value:
            object_ids_in(v, out)


def named_clips():
    names = set(MUSIC)
    for f in os.listdir(AUDIO):
        if f.endswith(".json"):
            names.add(f[:-5])
    for folder in ("scenes", "prefabs", "tables"):
        path = os.path.join(ROOT, folder)
        for f in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            if f.endswith(".json"):
                with open(os.path.join(path, f), encoding="utf-8") as fh:
                    data = json.load(fh)
                found, ids = set(), set()
                clip_names_in(data, found)
                object_ids_in(data, ids)
                names |= found - ids  # a field such as "sfx" may name an object (a slider) instead
    return {n for n in names if re.fullmatch(r"[A-Za-z0-9_\-]+", n)}


# ---- Writing --------------------------------------------------------------------------------------

def write_wav(path, samples):
    peak = max((abs(s) for s in samples), default=0.0)
    scale = 0.9 / peak if peak > 0.9 else 1.0  # never clip: a loud mix is scaled down whole
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def wav_length(path):
    with wave.open(path, "rb") as w:
        return w.getnframes() / w.getframerate()


def write_data(name, length):
    path = os.path.join(AUDIO, name + ".json")
    data = {"name": name}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            try:
                data = json.load(fh)
            except ValueError:
                pass
    data.setdefault("name", name)
    data["length"] = round(length, 4)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(json.dumps(data) + "\n")


def main(argv):
    force = "--force" in argv
    names = named_clips() | {a for a in argv if not a.startswith("--")}
    made = 0
    for name in sorted(names):
        wav = os.path.join(AUDIO, name + ".wav")
        if force or not os.path.exists(wav):
            rng = random.Random(zlib.crc32(name.encode()))
            write_wav(wav, recipe_for(name)(rng).samples())
            made += 1
        write_data(name, wav_length(wav))
    print(f"make_sounds: {len(names)} clips, {made} written")


if __name__ == "__main__":
    main(sys.argv[1:])
