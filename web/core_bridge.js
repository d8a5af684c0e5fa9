// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The bridge to the core: the desktop's C++ core in WebAssembly (web/bridge.cpp), whose
// functions this turns into calls with JavaScript strings. All arithmetic, number texts,
// presets and drawing happen in the core; the page only shows what comes back.
//
// What the page offers beyond what a user sees: nothing but its DOM. Every control has
// its desktop designer name as id (Panel1 … Panel5, Panel7, Panel8, Image1, Image2,
// Edit1 … Edit6, CheckBox1, CheckBox2, RadioButton1 … RadioButton6, ScrollBar1, ScrollBar2,
// Button1, Button2, Button4 … Button7, Label1 … Label9, Label13, Label14, Shape1),
// the error box is the dialog #ErrorBox (message #ErrorBoxMessage, button #ErrorBoxOK),
// and after "Ende" a tab that stays open shows #Ended with the button #Restart.
// <html data-core="ready"> marks the moment start-up has filled the fields and enabled
// "zur Simulation". Every handler runs synchronously inside its DOM event, core call and
// canvas update included (the clipboard alone finishes asynchronously).

const CoreBridge = (() => {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    let core = null;

    // A text the core hands out: a pointer to { data, size } in its memory.
    function text(pointer) {
        const at = pointer >> 2;
        const data = core.HEAPU32[at];
        const size = core.HEAPU32[at + 1];
        return decoder.decode(core.HEAPU8.subarray(data, data + size));
    }

    function writeField(edit, value) {
        const bytes = encoder.encode(value);
        const buffer = core._lumidip_field_buffer(edit, bytes.length);
        core.HEAPU8.set(bytes, buffer);
    }

    return {
        // Instantiates the module; LumidipCore is the loader emcc writes, with the
        // WebAssembly inside it.
        async load() {
            core = await LumidipCore();
        },

        formCreate(separator, yPosition, xPosition) {
            core._lumidip_form_create(separator, yPosition, xPosition);
        },

        planets() {
            const rows = [];
            for (let row = 0; row < core._lumidip_planet_count(); ++row) {
                rows.push({
                    row,
                    button: text(core._lumidip_planet_button(row)),
                    caption: text(core._lumidip_planet_caption(row)),
                });
            }
            return rows;
        },

        // The texts of Edit1 … Edit6 by number, for the command to read and change.
        setFields(texts) {
            for (const [edit, value] of texts) {
                writeField(edit, value);
            }
        },
        field(edit) {
            return text(core._lumidip_field(edit));
        },

        // The handlers; each returns the error box's text, or "" when all went well.
        button1Click(limbDarkened, uniform) {
            return text(core._lumidip_button1_click(limbDarkened, uniform));
        },
        button4Click() {
            return text(core._lumidip_button4_click());
        },
        scrollBar1Change(position, limbDarkened, uniform) {
            return text(core._lumidip_scroll_bar1_change(position, limbDarkened, uniform));
        },
        scrollBar2Change(position, limbDarkened, uniform) {
            return text(core._lumidip_scroll_bar2_change(position, limbDarkened, uniform));
        },
        radioButtonClick(row) {
            return text(core._lumidip_radio_button_click(row));
        },

        // What a screen reader says of the plot, the desktop's sentence.
        plotDescription() {
            return text(core._lumidip_plot_description());
        },
        plotEmpty() {
            return core._lumidip_plot_empty() !== 0;
        },
        // The plot as canvas pixels, or null when nothing changed since the last call.
        plotPixels(width, height) {
            const pixels = core._lumidip_canvas_pixels();
            if (pixels === 0) {
                return null;
            }
            return new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height);
        },
        clipboardMessage() {
            return text(core._lumidip_clipboard_message());
        },
    };
})();
