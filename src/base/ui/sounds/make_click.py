#!/usr/bin/env python3
"""Writes click.wav, the key click: 25 ms of a damped 3.2 kHz tick over a short noise burst,
48 kHz mono 16-bit. Deterministic (fixed seed), so the file is reproducible."""
import math
import random
import struct
import wave

RATE = 48000
LENGTH = int(RATE * 0.025)
random.seed(1105)
samples = []
for n in range(LENGTH):
    t = n / RATE
    tick = math.sin(2 * math.pi * 3200 * t) * math.exp(-t / 0.0025)
    body = math.sin(2 * math.pi * 1100 * t) * math.exp(-t / 0.006) * 0.5
    noise = (random.random() * 2 - 1) * math.exp(-t / 0.0012) * 0.6
    attack = min(1.0, n / 24)  # 0.5 ms fade-in, no pop
    samples.append(int(max(-1.0, min(1.0, (tick + body + noise) * 0.55 * attack)) * 32767))

with wave.open("click.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    out.writeframes(struct.pack("<%dh" % len(samples), *samples))
