// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window's controls and their handlers, named as on the desktop: each handler hands
// the field texts to the core, runs the command there, writes back what the core wrote
// and repaints the plot; an error shows the error box and the page goes on.

(() => {
    const byId = (id) => document.getElementById(id);
    const Form1 = byId('Form1');
    const Image1 = byId('Image1');
    const Image1Description = byId('Image1Description');
    const Panel8 = byId('Panel8');
    const Button7 = byId('Button7');
    const CheckBox1 = byId('CheckBox1');
    const CheckBox2 = byId('CheckBox2');
    const edits = [1, 2, 3, 4, 5, 6].map((n) => [n, byId(`Edit${n}`)]);
    const simulation = ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5', 'Panel7'].map(byId);
    const plot = Image1.getContext('2d', { alpha: false });
    const formWidth = 1001;
    const formHeight = 709;

    const ScrollBar1 = new ZoomBar(byId('ScrollBar1'), ScrollBar1Change);
    const ScrollBar2 = new ZoomBar(byId('ScrollBar2'), ScrollBar2Change);

    // The whole window shrinks to fit a smaller viewport; it never grows.
    function fitToViewport() {
        const scale = Math.min(1, window.innerWidth / formWidth, window.innerHeight / formHeight);
        Form1.style.transform = scale < 1 ? `scale(${scale})` : '';
    }

    // The browser's language decides the decimal separator; ',' when it cannot tell.
    function localeSeparator() {
        try {
            const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
                .find((part) => part.type === 'decimal');
            if (decimal !== undefined && decimal.value.length > 0) {
                return decimal.value.codePointAt(0);
            }
        } catch {
            // An unknown language tag: the German default below.
        }
        return 0x2c;
    }

    function showError(message) {
        // The box takes the pointer: a held arrow or thumb lets go.
        ScrollBar1.endPress();
        ScrollBar2.endPress();
        ErrorBox.show(message);
    }

    // The pixels and the words for them: the description is the canvas's accessible
    // description, as text, never markup. It comes from a hidden element the canvas
    // names (aria-describedby): WebKit hands a screen reader no aria-description.
    function repaintPlot() {
        const pixels = CoreBridge.plotPixels(Image1.width, Image1.height);
        if (pixels !== null) {
            plot.putImageData(pixels, 0, 0);
        }
        Image1Description.textContent = CoreBridge.plotDescription();
    }

    function receiveFields(numbers) {
        for (const [n, edit] of edits) {
            if (numbers.includes(n)) {
                edit.value = CoreBridge.field(n);
            }
        }
    }

    // A command on the plot: the core reads the fields and both boxes, the readouts come
    // back on every exit (a failing uniform branch keeps the limb-darkened result), and
    // the plot shows what was drawn, also when the box then reports an error.
    function plotCommand(command) {
        CoreBridge.setFields(edits.map(([n, edit]) => [n, edit.value]));
        const message = command(CheckBox1.checked, CheckBox2.checked);
        receiveFields([1, 2]);
        repaintPlot();
        if (message !== '') {
            showError(message);
        }
    }

    function Button1Click() {
        plotCommand((limbDarkened, uniform) => CoreBridge.button1Click(limbDarkened, uniform));
    }

    function Button4Click() {
        CoreBridge.button4Click();
        repaintPlot();
    }

    function ScrollBar1Change(position) {
        plotCommand((limbDarkened, uniform) => CoreBridge.scrollBar1Change(position, limbDarkened, uniform));
    }

    function ScrollBar2Change(position) {
        plotCommand((limbDarkened, uniform) => CoreBridge.scrollBar2Change(position, limbDarkened, uniform));
    }

    // RadioButton1Click … RadioButton6Click: the change event comes only when a button
    // becomes checked, by mouse or arrow keys, never for the one checked already.
    function RadioButtonClick(row) {
        const message = CoreBridge.radioButtonClick(row);
        receiveFields([1, 2, 3, 4, 5, 6]);
        if (message !== '') {
            showError(message);
        }
    }

    // The plot as a PNG. An empty plot area empties the clipboard as far as a page can:
    // an empty text takes the place of what was there, and nothing is pasted from it.
    function Button6Click() {
        const refused = () => showError(CoreBridge.clipboardMessage());
        const clipboard = navigator.clipboard;
        if (clipboard === undefined || typeof clipboard.write !== 'function'
            || typeof clipboard.writeText !== 'function' || typeof ClipboardItem === 'undefined') {
            refused();
            return;
        }
        // Called within the click, which is what gives the page the right to write.
        let written;
        if (CoreBridge.plotEmpty()) {
            written = clipboard.writeText('');
        } else {
            const png = new Promise((resolve, reject) => {
                Image1.toBlob((blob) => (blob === null ? reject(new Error('no picture')) : resolve(blob)), 'image/png');
            });
            written = clipboard.write([new ClipboardItem({ 'image/png': png })]);
        }
        written.catch(refused);
    }

    function showIntro(visible) {
        Panel8.hidden = !visible;
        // Only "zur Simulation" can be used while the intro page covers the rest.
        for (const panel of simulation) {
            panel.inert = visible;
        }
    }

    function Button5Click() {
        showIntro(true);
        Button7.focus();
    }

    // The focus moves on to the next stop, the planets, at the checked one.
    function Button7Click() {
        const focusOnIntro = Panel8.contains(document.activeElement);
        showIntro(false);
        if (focusOnIntro) {
            document.querySelector('input[name="planet"]:checked').focus();
        }
    }

    // A page may close only a window that a script opened. Where the browser keeps the tab,
    // the program ends all the same: the window goes, and a note says how to start again.
    function Button2Click() {
        window.close();
        Form1.hidden = true;
        byId('Ended').hidden = false;
        byId('Restart').focus();
    }

    // The arrow keys move through the planets in their order on screen and stop at either
    // end, as on the desktop, where the browser would wrap around.
    function keepPlanetsFromWrapping(event) {
        const planets = [...document.querySelectorAll('input[name="planet"]')];
        const at = planets.indexOf(event.target);
        const back = event.key === 'ArrowUp' || event.key === 'ArrowLeft';
        const on = event.key === 'ArrowDown' || event.key === 'ArrowRight';
        if ((back && at === 0) || (on && at === planets.length - 1)) {
            event.preventDefault();
        }
    }

    function FormCreate() {
        const planets = CoreBridge.planets();
        for (const planet of planets) {
            const button = byId(planet.button);
            button.labels[0].textContent = planet.caption;
            button.addEventListener('change', () => {
                if (button.checked) {
                    RadioButtonClick(planet.row);
                }
            });
        }
        byId('Panel2').addEventListener('keydown', keepPlanetsFromWrapping);
        CoreBridge.formCreate(localeSeparator(), ScrollBar1.value, ScrollBar2.value);
        receiveFields([3, 4, 5, 6]);
        repaintPlot();
        byId('Button1').addEventListener('click', Button1Click);
        byId('Button2').addEventListener('click', Button2Click);
        byId('Button4').addEventListener('click', Button4Click);
        byId('Button5').addEventListener('click', Button5Click);
        byId('Button6').addEventListener('click', Button6Click);
        Button7.addEventListener('click', Button7Click);
        byId('Restart').addEventListener('click', () => window.location.reload());
        Button7.disabled = false;
        if (document.activeElement === document.body) {
            Button7.focus();
        }
        document.documentElement.dataset.core = 'ready';
    }

    fitToViewport();
    window.addEventListener('resize', fitToViewport);
    showIntro(true);
    // Where the browser runs no WebAssembly the intro page stays readable, and says why
    // the simulation does not open.
    function coreMissing() {
        ErrorBox.show('Die Simulation kann in diesem Browser nicht starten: WebAssembly ist nicht verfügbar.');
    }

    // The core is instantiated only after the intro page is on the screen: a task after the
    // next frame. A hidden page draws no frames, and a busy one may draw late; the module
    // then loads at once or after a moment.
    let loading = false;
    function loadCore() {
        if (!loading) {
            loading = true;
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
