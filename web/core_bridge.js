// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The bridge to the core: the window of the desktop edition's C++ core in WebAssembly
// (web/bridge.h), whose functions this turns into calls with JavaScript strings. Every
// rule of the window is the core's; the page only hands over what the user did and
// shows what comes back. A call the core refuses as the page's own fault (a misnamed
// control, a bar position out of range) throws.
//
// What the page offers beyond what a user sees: nothing but its DOM. Every control has
// its designer name from the layout table (ui/layout.cpp) as id, the error box is the dialog #ErrorBox (message #ErrorBoxMessage, button #ErrorBoxOK),
// and after "Ende" a tab that stays open shows #Ended with the button #Restart.
// <html data-core="ready"> marks the moment start-up has filled the fields and enabled
// "zur Simulation". Every handler runs synchronously inside its DOM event, core call and
// canvas update included (the clipboard and the sound's end and refusal alone finish
// asynchronously).
//
// A WebAssembly trap (WebKitGTK 2.50 now and then loses a loop's locals, and a failed
// memory growth traps too) leaves the instance in an unknown state. The bridge then puts
// a fresh instance of the same module in its place, with the window of the record the core
// wrote after the last command, and redoes the call once: the user sees its result as if
// nothing had happened. Only a second trap reaches the page, as a RuntimeError.

const CoreBridge = (() => {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    let core = null;
    // The module compiled once, from which a fresh instance comes when a trap has left the
    // one in use in an unknown state; the separator and the window's last record, which
    // put the window back in place in it.
    let module = null;
    let separator = 0;
    let record = '';

    function faultText() {
        return text(core._lumidip_fault());
    }
    // The core's fault text is empty after every call it did not refuse.
    function refused() {
        return core.HEAPU32[(core._lumidip_fault() >> 2) + 1] !== 0;
    }
    function fault() {
        return new Error(`the core refused the page's call: ${faultText()}`);
    }

    // A text the core hands out: a pointer to { data, size } in its memory.
    function text(pointer) {
        const at = pointer >> 2;
        const data = core.HEAPU32[at];
        const size = core.HEAPU32[at + 1];
        return decoder.decode(core.HEAPU8.subarray(data, data + size));
    }

    // A control's name in UTF-8, encoded once: a zoom bar names itself at every step.
    const names = new Map();
    function nameBytes(name) {
        if (!names.has(name)) {
            names.set(name, encoder.encode(name));
        }
        return names.get(name);
    }

    // An instance of the module, its loader's Module object ready at once: the loader
    // takes the instance made here and, with nothing left to wait for, runs before it returns.
    function instantiate() {
        const fresh = {
            instantiateWasm(imports, receive) {
                const instance = new WebAssembly.Instance(module, imports);
                receive(instance, module);
                return instance.exports;
            },
        };
        LumidipCore(fresh);
        return fresh;
    }

    // Drops the trapped instance for a fresh one with the window of the last record: a
    // trap leaves the instance's stack and heap wherever it found them.
    function replaceCore(trap) {
        console.error('the core trapped; it is replaced by a fresh one', trap);
        core = instantiate();
        if (record === '') {
            // Trapped in start-up itself, which the redo does again.
            return;
        }
        const bytes = encoder.encode(record);
        const at = core._lumidip_arguments(bytes.length);
        core.HEAPU8.set(bytes, at);
        core._lumidip_restore(separator, at, bytes.length);
        if (refused()) {
            throw fault();
        }
    }

    // Runs a call; when it traps, runs it once more on a fresh instance, and when that traps
    // too, leaves a fresh instance in place and throws the trap. A command keeps the record
    // it leaves behind, as the same attempt: a trap while recording redoes the command.
    function retried(attempt) {
        try {
            return attempt();
        } catch (trap) {
            if (!(trap instanceof WebAssembly.RuntimeError)) {
                throw trap;
            }
            replaceCore(trap);
        }
        try {
            return attempt();
        } catch (trap) {
            if (trap instanceof WebAssembly.RuntimeError) {
                replaceCore(trap);
            }
            throw trap;
        }
    }

    function keepRecord() {
        const pointer = core._lumidip_record();
        if (pointer === 0) {
            throw fault();
        }
        record = text(pointer);
    }

    function command(name, texts, ...others) {
        return retried(() => {
            const result = call(name, texts, ...others);
            keepRecord();
            return result;
        });
    }

    function query(name, texts, ...others) {
        return retried(() => call(name, texts, ...others));
    }

    // Calls a core function with the texts' bytes as (bytes, length) pairs before the
    // other arguments, and throws when the core reports a fault.
    function call(name, texts, ...others) {
        const pairs = [];
        if (texts.length > 0) {
            let at = core._lumidip_arguments(texts.reduce((sum, bytes) => sum + bytes.length, 0));
            for (const bytes of texts) {
                core.HEAPU8.set(bytes, at);
                pairs.push(at, bytes.length);
                at += bytes.length;
            }
        }
        const result = core[name](...pairs, ...others);
        if (refused()) {
            throw fault();
        }
        return result;
    }

    // The ImageData over the picture in the core's memory, made again only when that
    // memory moves: a new one at every change would make the browser collect garbage
    // in the middle of a drag.
    let shownPicture = null;
    function picture(pixels, width, height) {
        const bytes = shownPicture?.data;
        if (bytes?.buffer !== core.HEAPU8.buffer || bytes.byteOffset !== pixels || shownPicture.width !== width
            || shownPicture.height !== height) {
            shownPicture = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height);
        }
        return shownPicture;
    }

    return {
        // Instantiates the module; LumidipCore is the loader emcc writes, with the
        // WebAssembly inside it. The page carries the loader as a script of a type no
        // browser runs, so that its code, mostly the WebAssembly as text, is not compiled
        // before the first frame. Put in place again without the type, the same element
        // runs at once, under the hash the policy already names.
        async load() {
            const loader = document.getElementById('CoreLoader');
            loader.removeAttribute('type');
            document.body.append(loader);
            // The WebAssembly as the loader holds it, compiled here without a fetch.
            const inside = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(loader.text);
            module = await WebAssembly.compile(Uint8Array.from(atob(inside[1]), (c) => c.charCodeAt(0)));
            core = instantiate();
        },

        // A new window for the decimal separator (a code point, or 0 for the core's
        // own), and its FormCreate.
        formCreate(shownSeparator) {
            separator = shownSeparator;
            command('_lumidip_form_create', [], separator);
        },

        // What the user did.
        type(edit, value) {
            command('_lumidip_type', [nameBytes(edit), encoder.encode(value)]);
        },
        tick(checkBox, checked) {
            command('_lumidip_tick', [nameBytes(checkBox)], checked);
        },

        // The handlers: a click on a button or a planet, and a key of the key table on a
        // control, each with the core's answer by its name (the layout table's "answers":
        // 'none', 'close', 'putPicture', …); a bar's new position, and the wheel over it.
        click(control) {
            return PageTable.answers[command('_lumidip_click', [nameBytes(control)])];
        },
        key(control, key, repeated) {
            return PageTable.answers[command('_lumidip_key', [nameBytes(control), nameBytes(key)], repeated)];
        },
        change(scrollBar, position) {
            command('_lumidip_change', [nameBytes(scrollBar)], position);
        },
        wheel(scrollBar, notches) {
            command('_lumidip_wheel', [nameBytes(scrollBar)], notches);
        },
        clipboardRefused() {
            command('_lumidip_clipboard_refused', []);
        },
        // Whether the page keeps this key of the key table from the browser now: Escape
        // only while the sound plays, so that in silence it stays the browser's.
        takesKey(control, key) {
            return query('_lumidip_takes_key', [nameBytes(control), nameBytes(key)]) === 1;
        },
        // The samples of the last 'playSound' answer as Web Audio takes them, { samples,
        // rate }: a Float32Array of sample / 32768 over the core's memory, to be read
        // before the next call.
        sound() {
            return retried(() => {
                const pointer = core._lumidip_sound();
                if (pointer === 0) {
                    throw fault();
                }
                const at = pointer >> 2;
                return { samples: new Float32Array(core.HEAPU8.buffer, core.HEAPU32[at + 3], core.HEAPU32[at + 1]),
                    rate: core.HEAP32[at + 2] };
            });
        },
        // The page's sound came to its end by itself, or the engine would not play it.
        soundEnded() {
            command('_lumidip_sound_ended', []);
        },
        soundRefused() {
            command('_lumidip_sound_refused', []);
        },

        // What the window shows, its snapshot (ui/snapshot.h): { texts, checked,
        // positions, captions, usable, hidden, focus, errorBox, description, soundPlaying }.
        shown() {
            return retried(() => {
                const pointer = core._lumidip_shown();
                if (pointer === 0) {
                    throw fault();
                }
                return JSON.parse(text(pointer));
            });
        },
        // The plot at width × height device pixels, and what changed on the canvas since the
        // last call, or null when nothing did: { picture, left, top, width, height }, the
        // picture the whole plot as ImageData, or null while the plot area is empty and
        // shows white. The call may grow the core's memory: the picture's view of it is
        // taken afterwards.
        plotChange(width, height) {
            return retried(() => {
                const pointer = core._lumidip_plot(width, height);
                if (pointer === 0) {
                    if (faultText() !== '') {
                        throw fault();
                    }
                    return null;
                }
                const at = pointer >> 2;
                const words = core.HEAP32;
                return { picture: words[at] === 0 ? null : picture(words[at], width, height),
                    left: words[at + 1], top: words[at + 2], width: words[at + 3], height: words[at + 4] };
            });
        },
        // The clipboard's picture, the core's own at its 750 × 500 pixels, whatever size the
        // canvas shows, as ImageData (valid until the next call), or null while the plot area is empty.
        clipboardPicture() {
            return retried(() => {
                const pointer = core._lumidip_clipboard_picture();
                if (pointer === 0) {
                    throw fault();
                }
                const at = pointer >> 2;
                const words = core.HEAP32;
                return words[at] === 0 ? null : picture(words[at], words[at + 3], words[at + 4]);
            });
        },
    };
})();
