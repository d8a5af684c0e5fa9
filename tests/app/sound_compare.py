#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""Compares a null sink's recording with the core's samples of one sound.

Usage: sound_compare.py <expected.raw> <recorded.raw>, both 16-bit little-endian mono at
48 kHz. The recording must hold the sound twice: played to its end, then stopped early
(after about a second). A sound server's monitor is not bit-exact: it may skip or repeat a few
milliseconds where the server rewinds its sink (here once 7.5 ms forth and later back), so
the two are compared window by window: each window's correlation at the offset followed
from the window before, found afresh nearby where the monitor skipped, the length of each
tone, and the pitch in each window, counted as zero crossings.
"""

import array
import math
import sys

RATE = 48000
LOUD = 300  # well above the monitor's noise, well below the tones' amplitude
WINDOW = RATE // 100  # the envelope's step, 10 ms
TRACK_WINDOW = RATE // 20
# Less than half the period of the highest tone, so that the followed offset cannot slip
# by a whole period.
TRACK_STEP = 16
SKIP = RATE // 50  # the farthest a monitor's skip may move the offset, 20 ms


def samples(path):
    data = array.array("h")
    with open(path, "rb") as file:
        data.frombytes(file.read())
    if sys.byteorder != "little":
        data.byteswap()
    return data


def loud_windows(data, start=0):
    """The start of each 10 ms window from `start` on that holds a loud sample."""
    return [i for i in range(start, len(data) - WINDOW, WINDOW)
            if max(abs(s) for s in data[i:i + WINDOW]) > LOUD]


def first_loud(data, start=0):
    for i in range(start, len(data)):
        if abs(data[i]) > LOUD:
            return i
    raise SystemExit("no sound after sample %d" % start)


def last_loud(data, start, end):
    for i in range(min(end, len(data)) - 1, start, -1):
        if abs(data[i]) > LOUD:
            return i
    return start


def correlation(expected, recorded, lag, begin, end):
    sxy = sxx = syy = 0.0
    for i in range(begin, end):
        x, y = expected[i], recorded[i + lag]
        sxy += x * y
        sxx += x * x
        syy += y * y
    return sxy / math.sqrt(sxx * syy) if sxx and syy else 0.0


def aligned(expected, recorded, guess):
    """The lag, near the onsets' difference, at which 20 ms of the tone match best: a tenth
    of a second in, since a monitor that wakes up may miss the first milliseconds."""
    begin = first_loud(expected) + RATE // 10
    end = begin + RATE // 50
    lags = [lag for lag in range(guess - 600, guess + 601) if lag + begin >= 0 and lag + end <= len(recorded)]
    return max(lags, key=lambda lag: correlation(expected, recorded, lag, begin, end))


def tracked(expected, recorded, lag, begin, end):
    """Each window's correlation, from `begin` to `end` of the expected samples, at the
    offset followed from `lag`: the worst, the skips, and the offset at the end."""
    worst, skips, at, pitch = 1.0, [], lag, 0
    for start in range(begin, end - TRACK_WINDOW, TRACK_WINDOW):
        probe = start + TRACK_WINDOW // 5

        def best(near, reach):
            return max(range(max(near - reach, -start), near + reach + 1),
                       key=lambda candidate: correlation(expected, recorded, candidate, start, probe))
        followed = best(at, TRACK_STEP)
        if correlation(expected, recorded, followed, start, start + TRACK_WINDOW) < 0.95:
            found = best(at, SKIP)
            skips.append((start / RATE, (found - at) / RATE))
            followed = found
        at = followed
        worst = min(worst, correlation(expected, recorded, at, start, start + TRACK_WINDOW))
        want = crossings(expected, start, start + TRACK_WINDOW)
        got = crossings(recorded, start + at, start + at + TRACK_WINDOW)
        pitch = max(pitch, abs(got - want) - max(1, want // 100))
    return worst, skips, at, pitch


def crossings(data, begin, end):
    return sum(1 for i in range(begin + 1, end) if (data[i - 1] < 0) != (data[i] < 0))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    expected, recorded = samples(sys.argv[1]), samples(sys.argv[2])
    tone_begin, tone_end = first_loud(expected), last_loud(expected, 0, len(expected))
    print("expected: %d samples, loud from %.3f s to %.3f s" % (len(expected), tone_begin / RATE, tone_end / RATE))

    # Played to its end.
    onset = first_loud(recorded)
    lag = aligned(expected, recorded, onset - tone_begin)
    if lag + len(expected) > len(recorded):
        fail("the recording ends before the sound")
    worst, skips, end_lag, pitch = tracked(expected, recorded, lag, tone_begin + RATE // 10, tone_end)
    heard_end = last_loud(recorded, lag + tone_begin, lag + len(expected) + RATE // 2)
    length_error = (heard_end - end_lag - tone_end) / RATE
    print("played through: starts at %.3f s, worst correlation of a 50 ms window %.4f, ends %+.4f s from "
          "the core's end; the monitor skipped %s" % (lag / RATE, worst, length_error,
                                                       ", ".join("%+.4f s at %.2f s" % (d, t) for t, d in skips) or "nothing"))
    if worst < 0.95:
        fail("the recording does not follow the core's samples (a window's correlation %.4f)" % worst)
    if len(skips) > 4:
        fail("the recording skips %d times" % len(skips))
    if abs(length_error) > 0.02:
        fail("the sound ends %.4f s away from the core's end" % length_error)
    if pitch > 0:
        fail("a window's pitch differs from the core's by %d zero crossings more than allowed" % pitch)
    print("pitch: the zero crossings of every 50 ms window within 1 % (at least 1) of the core's")

    # Stopped early: the same start, and silence long before its end.
    onset = first_loud(recorded, lag + len(expected) + RATE // 4)
    second = aligned(expected, recorded, onset - tone_begin)
    stopped = last_loud(recorded, second + tone_begin, min(len(recorded), second + len(expected)))
    heard = (stopped - second - tone_begin) / RATE
    start, skips, _, pitch = tracked(expected, recorded, second, tone_begin + RATE // 10, min(stopped - second, tone_end))
    print("stopped: starts %.3f s after the first ends, worst window correlation %.4f, heard for %.3f s"
          % ((second - lag - len(expected)) / RATE, start, heard))
    if start < 0.95:
        fail("the second sound does not follow the core's samples (correlation %.4f)" % start)
    if not 0.5 < heard < 2.0:
        fail("Escape did not stop the sound after about a second (heard %.3f s)" % heard)


main()
