// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The page's sound output: the core's samples through Web Audio. The one AudioContext
// opens at the first press, inside the click or key that asked for the sound, since
// every engine lets only a user's gesture start audio; the samples are the core's
// (Window::Sound), mono, as the floats Web Audio plays (the bridge turns them).
// What the page does when the sound ends by itself or the engine refuses to play is the
// caller's: it tells the core, which decides what the window shows.

const PageSound = (() => {
    let context = null;
    let buffer = null;
    // The source that plays now, or null: an end or a refusal that arrives for any
    // other is of a sound the core has already stopped.
    let playing = null;

    function stop() {
        const source = playing;
        playing = null;
        source?.stop();
    }

    // Plays { samples, rate } from within the user's gesture; calls ended() when it
    // comes to its end by itself, refused() when the engine will not play it, at once or
    // later (a resume() the engine rejects).
    function play({ samples, rate }, { ended, refused }) {
        stop();
        let source;
        try {
            context ??= new AudioContext();
            // One buffer while the length stays: an engine's fresh buffer costs more to
            // fill the first time than the copy of the samples.
            if (buffer?.length !== samples.length || buffer.sampleRate !== rate) {
                buffer = context.createBuffer(1, samples.length, rate);
            }
            buffer.copyToChannel(samples, 0);
            source = new AudioBufferSourceNode(context, { buffer });
            source.connect(context.destination);
            source.addEventListener('ended', () => {
                if (playing === source) {
                    playing = null;
                    ended();
                }
            });
            source.start();
            playing = source;
        } catch (fault) {
            console.error(fault);
            refused();
            return;
        }
        context.resume().catch((fault) => {
            if (playing === source) {
                console.error(fault);
                stop();
                refused();
            }
        });
    }

    return { play, stop };
})();
