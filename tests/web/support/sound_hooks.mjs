// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Web Audio as the page's tests see it: an init script, run before the page's scripts,
// records every AudioContext the page opens and every source it starts with the samples
// in the source's buffer, and keeps the sound from the engine's output, so that a sound
// never ends by itself while a test runs and no test depends on an audio device. The
// sound's end and a late refusal come from the test (endSound, refuseSound), as the
// scenario set's steps report them.
import { createHash } from 'node:crypto';
import { coreSound, coreSoundRate } from './scenario_player.mjs';

// Runs in the page, before its scripts. `refusal` is how the engine refuses: 'none',
// 'resume' (every resume() rejects, as an engine without an output does later),
// or 'missing' (no Web Audio at all).
// A function, as every engine's adapter takes an init script.
export function soundHooksScript(refusal = 'none') {
    return new Function(`(${installSoundHooks})(${JSON.stringify(refusal)});`);
}

function installSoundHooks(refusal) {
    const heard = { contexts: 0, plays: [], pendingResumes: [], captionsAtStart: [] };
    window.lumidipSoundHooks = heard;
    if (refusal === 'missing') {
        delete window.AudioContext;
        delete window.webkitAudioContext;
        return;
    }
    const Engine = window.AudioContext;
    window.AudioContext = class extends Engine {
        constructor(...options) {
            super(...options);
            heard.contexts += 1;
        }
    };
    // A resume stays pending until the test refuses it; nothing waits for its success.
    Engine.prototype.resume = function resume() {
        return new Promise((_, reject) => {
            if (refusal === 'resume') {
                reject(new DOMException('no audio output', 'NotAllowedError'));
            } else {
                heard.pendingResumes.push(reject);
            }
        });
    };
    // The samples as the page handed them over, hashed here: the whole sound would be
    // slow to carry out of every engine's driver.
    const fnv = (bytes) => {
        let hash = 0x811c9dc5;
        for (const byte of bytes) {
            hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
        }
        return hash.toString(16).padStart(8, '0');
    };
    const Source = window.AudioBufferSourceNode;
    Source.prototype.start = function start() {
        const { buffer } = this;
        const channel = buffer.getChannelData(0);
        heard.captionsAtStart.push(Object.fromEntries([...document.querySelectorAll('button')]
            .map((button) => [button.id, button.textContent])));
        heard.plays.push({
            source: this, stopped: false, ended: false, startedAt: performance.now(),
            record: { rate: buffer.sampleRate, channels: buffer.numberOfChannels, length: buffer.length,
                hash: fnv(new Uint8Array(channel.buffer, channel.byteOffset, channel.byteLength)),
                first: Array.from(channel.subarray(0, 4)) },
        });
    };
    Source.prototype.stop = function stop() {
        const play = heard.plays.find((p) => p.source === this);
        if (play !== undefined) {
            play.stopped = true;
        }
    };
    heard.playing = () => heard.plays.some((p) => !p.stopped && !p.ended);
    heard.end = () => {
        const play = heard.plays.at(-1);
        play.ended = true;
        play.source.dispatchEvent(new Event('ended'));
    };
    heard.refuse = () => {
        for (const reject of heard.pendingResumes.splice(0)) {
            reject(new DOMException('the output went away', 'NotAllowedError'));
        }
    };
}

// What the page has handed to Web Audio: { contexts, plays: [{ rate, channels, length,
// hash, first, stopped, ended }] }, and whether a source plays now; null on a page
// opened without the hooks.
export async function heard(page) {
    return page.evaluate(() => {
        const hooks = window.lumidipSoundHooks;
        return hooks === undefined ? null : { contexts: hooks.contexts, playing: hooks.playing?.() ?? false,
            plays: hooks.plays.map((p) => ({ ...p.record, stopped: p.stopped, ended: p.ended })) };
    });
}

// Every button's caption at each start of a sound, by the button's id.
export async function captionsAtSoundStart(page) {
    return page.evaluate(() => window.lumidipSoundHooks.captionsAtStart);
}

export async function endSound(page) {
    await page.evaluate(() => window.lumidipSoundHooks.end());
}

// Rejects every resume() still pending, as an engine whose output goes away; the page
// hears of it a task later.
export async function refuseSound(page) {
    await page.evaluate(() => new Promise((resolve) => { window.lumidipSoundHooks.refuse(); setTimeout(resolve, 0); }));
}

// The core's sound after these actions, as the page should hand it over: the record
// installSoundHooks makes of it.
export function expectedRecord(actions, separator = ',') {
    const bytes = coreSound(actions, separator);
    const samples = new Int16Array(bytes.buffer, bytes.byteOffset, bytes.length / 2);
    const floats = Float32Array.from(samples, (sample) => sample / 32768);
    let hash = 0x811c9dc5;
    for (const byte of new Uint8Array(floats.buffer)) {
        hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
    }
    return { rate: coreSoundRate(), channels: 1, length: samples.length, hash: hash.toString(16).padStart(8, '0'), first: Array.from(floats.subarray(0, 4)),
        digest: createHash('sha256').update(bytes).digest('hex') };
}
