// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window's controls wired to the core's window: what the user types, ticks and moves
// goes to it, each click or change runs its handler there, and afterwards every control
// shows what the core says, the picture, what can be used, where the focus goes and the
// error box. Nothing here decides a rule of the window.

(() => {
    const byId = (id) => document.getElementById(id);
    const Form1 = byId('Form1');
    // The intro page, on top of the others.
    const introPage = Form1.querySelector('[data-role="introPage"]');
    Inert.adopt(Form1);
    // The panels under the intro page come in a template, so that the first frame holds
    // only the intro page; these are theirs once putWindowInPlace has put them in place,
    // before the core starts.
    let plotCanvas;
    let plotDescription;
    let emptyPlotColour;
    let edits;
    let choices;
    let buttons;
    let bars;
    let plot;
    // Whether the core's window has been created, and so has a picture to paint.
    let started = false;

    function putWindowInPlace() {
        for (const template of Form1.querySelectorAll('template')) {
            template.replaceWith(template.content);
        }
        Inert.adopt(Form1);
        TabOrder.follow();
        plotCanvas = Form1.querySelector('canvas.plot');
        plotDescription = byId(plotCanvas.getAttribute('aria-describedby'));
        emptyPlotColour = getComputedStyle(plotCanvas).backgroundColor;
        edits = [...Form1.querySelectorAll('input[type="text"]')];
        choices = [...Form1.querySelectorAll('input[type="checkbox"], input[type="radio"]')];
        buttons = [...Form1.querySelectorAll('button')];
        // A button the markup names by its caption is named by its text alone, which the
        // snapshot's caption changes in place, and every engine announces the new name.
        for (const button of buttons.filter((b) => b.getAttribute('aria-label') === b.textContent)) {
            button.removeAttribute('aria-label');
        }
        bars = [...Form1.querySelectorAll('[role="scrollbar"]')]
            .map((element) => new ZoomBar(element, (position) => run(() => CoreBridge.change(element.id, position)),
                (notches) => run(() => CoreBridge.wheel(element.id, notches))));
        // Kept in memory, not on the graphics card: putting the picture there costs WebKit
        // ten times as much, and a canvas this small is drawn on the screen quickly from memory.
        plot = plotCanvas.getContext('2d', { alpha: false, willReadFrequently: true });
        // Another arrangement, or a resize within one, gives the plot another size.
        new ResizeObserver(repaintAtNewSize).observe(plotCanvas);
    }

    // The browser's language decides the decimal separator; 0 when it cannot tell, and
    // the core takes its own.
    function localeSeparator() {
        try {
            const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
                .find((part) => part.type === 'decimal');
            if (decimal !== undefined && decimal.value.length > 0) {
                return decimal.value.codePointAt(0);
            }
        } catch {
            // An unknown language tag: the core's default.
        }
        return 0;
    }

    function showError(message) {
        // The box takes the pointer: a held arrow or thumb lets go.
        for (const bar of bars) {
            bar.endPress();
        }
        ErrorBox.show(message);
    }

    // The canvas holds as many pixels as its box covers on the screen, which the arrangement
    // puts on whole device pixels: the core draws the picture at that size, and the browser
    // shows it 1 : 1. A box not laid out (the page hidden) keeps the canvas as it is.
    // Whether the picture changed.
    function paintPlot() {
        const box = plotCanvas.getBoundingClientRect();
        const width = Math.round(box.width * window.devicePixelRatio);
        const height = Math.round(box.height * window.devicePixelRatio);
        if (width === 0 || height === 0) {
            return false;
        }
        if (plotCanvas.width !== width || plotCanvas.height !== height) {
            plotCanvas.width = width;
            plotCanvas.height = height;
        }
        // Only the rectangle where the picture changed goes to the canvas.
        const change = CoreBridge.plotChange(width, height);
        if (change?.picture === null) {
            plot.fillStyle = emptyPlotColour;
            plot.fillRect(change.left, change.top, change.width, change.height);
        } else if (change !== null) {
            plot.putImageData(change.picture, 0, 0, change.left, change.top, change.width, change.height);
        }
        return change !== null;
    }

    // The size of a device pixel in CSS px, which the arrangement rounds the plot's box to,
    // and the picture drawn anew when it changes: a zoom, or the window on another screen.
    // iOS 15 knows the ratio in a query only by its prefixed name.
    function followDevicePixels(onChange) {
        const ratio = window.devicePixelRatio;
        document.documentElement.style.setProperty('--device-pixel', `${1 / ratio}px`);
        window.matchMedia(`(resolution: ${ratio}dppx), (-webkit-device-pixel-ratio: ${ratio})`)
            .addEventListener('change', () => {
                followDevicePixels(onChange);
                onChange();
            }, { once: true });
    }
    function repaintAtNewSize() {
        if (started) {
            guarded(paintPlot);
        }
    }
    followDevicePixels(repaintAtNewSize);

    // The pixels and the words for them: the description is the canvas's accessible
    // description, as text, never markup. It comes from a hidden element the canvas
    // names (aria-describedby): WebKit hands a screen reader no aria-description.
    function repaintPlot(description) {
        const changed = paintPlot();
        if (plotDescription.textContent !== description) {
            plotDescription.textContent = description;
            // Chromium keeps the words of a hidden element the canvas named once: named anew,
            // the canvas takes the new ones.
            const describedBy = plotCanvas.getAttribute('aria-describedby');
            plotCanvas.removeAttribute('aria-describedby');
            plotCanvas.setAttribute('aria-describedby', describedBy);
        }
        return changed;
    }

    // What the window shows after a handler, the core's snapshot. Only what differs is
    // written, so that a field's caret and the page's layout stay as they are where
    // nothing changed. Whether the picture changed.
    function show() {
        const shown = CoreBridge.shown();
        for (const [name, text] of Object.entries(shown.texts)) {
            const edit = byId(name);
            if (edit.value !== text) {
                edit.value = text;
            }
        }
        for (const [name, checked] of Object.entries(shown.checked)) {
            const choice = byId(name);
            if (choice.checked !== checked) {
                choice.checked = checked;
            }
        }
        for (const bar of bars) {
            bar.show(shown.positions[bar.element.id]);
        }
        // A button's caption is its name for a screen reader where the table gives it no
        // other (putWindowInPlace).
        for (const [name, caption] of Object.entries(shown.captions)) {
            const button = byId(name);
            if (button.textContent !== caption) {
                button.textContent = caption;
            }
        }
        // An element's children are inert and hidden with it, so the window's own
        // children carry what can be used and what is hidden.
        // The intro page opens at the start of its words, wherever it was left: it is put
        // back there as it closes, since WebKit, showing it again, keeps the old place and
        // takes no scroll in the same task.
        if (!introPage.hidden && shown.hidden[introPage.id]) {
            introPage.scrollTo(0, 0);
        }
        for (const panel of Form1.children) {
            if (panel.id in shown.usable) {
                Inert.set(panel, !shown.usable[panel.id]);
                if (panel.hidden !== shown.hidden[panel.id]) {
                    panel.hidden = shown.hidden[panel.id];
                }
            }
        }
        const plotChanged = repaintPlot(shown.description);
        if (shown.focus !== '') {
            byId(shown.focus).focus();
        }
        // The one way the sound stops here, whatever stopped it in the core: the sound
        // button, Escape, a new picture or an error box.
        if (!shown.soundPlaying) {
            PageSound.stop();
        }
        if (shown.errorBox !== '') {
            showError(shown.errorBox);
        }
        return plotChanged;
    }

    // The page asked the core for something it does not have, or the core trapped again on
    // the fresh instance that took the trapped one's place: the box says so in German, and
    // the fault's own words go to the console for the developer. What the user typed since
    // the window's last record goes to the fresh instance, so that no text is lost.
    function guarded(body) {
        try {
            body();
        } catch (fault) {
            console.error(fault);
            showError(PageTable.texts.faceFault);
            if (fault instanceof WebAssembly.RuntimeError) {
                retype();
            }
        }
    }

    function retype() {
        try {
            for (const edit of edits.filter((e) => !e.readOnly)) {
                CoreBridge.type(edit.id, edit.value);
            }
        } catch (fault) {
            console.error(fault);
        }
    }

    // A handler, the window as the core shows it after it, and then the handler's answer
    // (ui/answer.h), if it gave one: the page is already what the answer goes with. All
    // within the user's click or key, which gives the page the right to write the
    // clipboard and to start a sound.
    function run(handler) {
        let answer;
        guarded(() => {
            answer = handler();
            if (show()) {
                PlotInView.bring(plotCanvas);
            }
        });
        carryOut[answer ?? 'none'](answer);
    }

    // The core's own picture at its own size, whatever the canvas shows, on a canvas of its
    // own: iPadOS 15 has no OffscreenCanvas.
    function clipboardCanvas() {
        const picture = CoreBridge.clipboardPicture();
        const canvas = document.createElement('canvas');
        canvas.width = picture.width;
        canvas.height = picture.height;
        canvas.getContext('2d').putImageData(picture, 0, 0);
        return canvas;
    }

    // The plot as a PNG. An empty plot area empties the clipboard as far as a page can:
    // an empty text takes the place of what was there, and nothing is pasted from it.
    // Called within the user's click or key, which is what gives the page the right to write.
    function toClipboard(answer) {
        const refused = () => run(() => CoreBridge.clipboardRefused());
        const clipboard = navigator.clipboard;
        if (clipboard === undefined || typeof clipboard.write !== 'function'
            || typeof clipboard.writeText !== 'function' || typeof ClipboardItem === 'undefined') {
            refused();
            return;
        }
        let written;
        if (answer === 'emptyClipboard') {
            written = clipboard.writeText('');
        } else {
            const png = new Promise((resolve, reject) => {
                clipboardCanvas().toBlob((blob) => (blob === null ? reject(new Error('no picture')) : resolve(blob)),
                    'image/png');
            });
            written = clipboard.write([new ClipboardItem({ 'image/png': png })]);
        }
        written.catch(refused);
    }

    // A page may close only a window that a script opened. Where the browser keeps the tab,
    // the program ends all the same: the window goes, and a note says how to start again.
    function close() {
        window.close();
        Form1.hidden = true;
        byId('Ended').hidden = false;
        byId('Restart').focus();
    }

    // Started within the user's click or key, as every engine's autoplay rule asks; the
    // sound's end and the engine's refusal come later and go to the core as its handlers.
    function playSound() {
        guarded(() => PageSound.play(CoreBridge.sound(), {
            ended: () => run(() => CoreBridge.soundEnded()),
            refused: () => run(() => CoreBridge.soundRefused()),
        }));
    }

    // What the page does for each of the core's answers (ui/answer.h), whichever button
    // or key gave it.
    const carryOut = { none() {}, close, putPicture: toClipboard, emptyClipboard: toClipboard, playSound };

    // The keys of the key table on a control of a kind it names go to the core, and not to
    // the browser, which would also press a button on Space's release, move among the
    // planets by itself or type the sound's chord into a field; every other key stays the
    // browser's, and so does one the core does not take now (Escape in silence).
    function theCoresKey(event) {
        const keys = PageTable.keys[PageTable.kinds[event.target.id]];
        const key = keyName(event);
        return keys !== undefined && Object.hasOwn(keys, key) && CoreBridge.takesKey(event.target.id, key) ? key : '';
    }

    function wire() {
        for (const edit of edits.filter((e) => !e.readOnly)) {
            edit.addEventListener('input', () => guarded(() => CoreBridge.type(edit.id, edit.value)));
        }
        for (const choice of choices) {
            if (choice.type === 'checkbox') {
                choice.addEventListener('change', () => guarded(() => CoreBridge.tick(choice.id, choice.checked)));
            } else {
                // RadioButtonNClick: the change event comes only when a button becomes
                // checked, by a click or a screen reader, never for the one checked already;
                // the arrow keys are the core's.
                choice.addEventListener('change', () => {
                    if (choice.checked) {
                        run(() => CoreBridge.click(choice.id));
                    }
                });
            }
        }
        Form1.addEventListener('keydown', (event) => {
            const key = theCoresKey(event);
            if (key !== '') {
                event.preventDefault();
                run(() => CoreBridge.key(event.target.id, key, event.repeat));
            }
        });
        Form1.addEventListener('keyup', (event) => {
            if (theCoresKey(event) !== '') {
                event.preventDefault();
            }
        });
        for (const button of buttons) {
            button.addEventListener('click', () => run(() => CoreBridge.click(button.id)));
        }
        byId('Restart').addEventListener('click', () => window.location.reload());
        revealFocus();
    }

    // A control that takes the focus shows whole, as the desktop scrolls it into view:
    // Firefox and WebKit scroll only until some of it shows. Not while a pointer is down,
    // which the page would move away from under the press.
    function revealFocus() {
        let pressing = false;
        for (const [type, down] of [['pointerdown', true], ['pointerup', false], ['pointercancel', false]]) {
            document.addEventListener(type, () => { pressing = down; }, true);
        }
        Form1.addEventListener('focusin', (event) => {
            if (!pressing) {
                event.target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            }
        });
    }

    function FormCreate() {
        guarded(() => CoreBridge.formCreate(localeSeparator()));
        started = true;
        wire();
        for (const button of buttons) {
            button.disabled = false;
        }
        run(() => {});
        document.documentElement.dataset.core = 'ready';
    }

    // Where the browser runs no WebAssembly the intro page stays readable, and says why
    // the simulation does not open.
    function coreMissing() {
        Inert.set(introPage, false);
        ErrorBox.show(PageTable.texts.noWebAssembly);
    }

    // The window under the intro page and the core come only after the intro page is on
    // the screen: a task after the next frame. A hidden page draws no frames, and a busy
    // one may draw late; the module then loads at once or after a moment.
    let loading = false;
    function loadCore() {
        if (!loading) {
            loading = true;
            putWindowInPlace();
            CoreBridge.load().then(FormCreate, coreMissing);
        }
    }
    function scheduleLoad() {
        if (document.visibilityState === 'hidden') {
            setTimeout(loadCore, 0);
        } else {
            requestAnimationFrame(() => setTimeout(loadCore, 0));
            setTimeout(loadCore, 500);
        }
    }
    // The core's script comes after this one, and the parser may pause between the two and
    // run timers meanwhile: only once the whole page has been read is the core there.
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', scheduleLoad, { once: true });
    } else {
        scheduleLoad();
    }
})();
