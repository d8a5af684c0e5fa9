// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Many fresh cores in a page, each compiled anew and taken from start-up to both curves
// drawn by the page's own buttons, as the first "Kurve berechnen und zeichnen" after
// opening: the engine moves each core's code from tier to tier while it runs. That is
// when WebKitGTK 2.50 lost the bound of a running loop of the line algorithm and hung the
// page, and it still loses a loop's locals now and then, which traps (doc/testing.md, "A
// WebKit page that spun"). Every core must answer within the time, with the picture and
// the description of the first, and show no error box: the page replaces a trapped core
// and redoes the click. Run by hand, not in the suite (doc/testing.md), with
// LUMIDIP_STRESS_PAGES pages of LUMIDIP_STRESS_CORES_PER_PAGE cores; it prints the cores,
// the traps the console kept, those recovered and the error boxes shown, as one line of
// JSON after "stress:".
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from '../support/browser.mjs';
import { ready } from '../support/window.mjs';

const pages = Number(process.env.LUMIDIP_STRESS_PAGES ?? 4);
const coresPerPage = Number(process.env.LUMIDIP_STRESS_CORES_PER_PAGE ?? 500);
const coresPerCall = 25;
// A call takes 1 to 4 s; a core that spins never answers. WebKitWebDriver gives up on a
// script after 30 s itself.
const answerWithin = 30000;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs in the page, once: keeps what the page tells the console of a trap. The bridge
// logs each trap as it replaces the core; a RuntimeError logged alone is one the redo
// met again, which reached the page and its error box.
function watchTraps() {
    window.lumidipStress = { traps: [], reachedPage: 0 };
    const error = console.error.bind(console);
    console.error = (...parts) => {
        const [first, trap] = parts;
        if (typeof first === 'string' && first.startsWith('the core trapped')) {
            window.lumidipStress.traps.push(`${trap}\n${trap?.stack ?? ''}`);
        } else if (first instanceof WebAssembly.RuntimeError) {
            window.lumidipStress.reachedPage += 1;
        }
        error(...parts);
    };
}

// Runs in the page: `count` fresh cores, each with a new window, and then the user's
// clicks on "zur Simulation", the second curve and "Kurve berechnen und zeichnen"; a
// digest of each one's canvas and description, the boxes shown, and the traps so far.
async function drawWithFreshCores(count) {
    const byId = (id) => document.getElementById(id);
    const canvas = document.querySelector('canvas.plot');
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    const digests = [];
    const boxes = [];
    for (let i = 0; i < count; ++i) {
        await CoreBridge.load();
        try {
            CoreBridge.formCreate(','.codePointAt(0));
        } catch (fault) {
            boxes.push(`FormCreate: ${fault}`);
            continue;
        }
        // The page shows the last core's window until the first handler shows this one's.
        byId('Button7').click();
        if (!byId('CheckBox2').checked) {
            byId('CheckBox2').click();
        }
        byId('Button1').click();
        while (byId('ErrorBox').open) {
            boxes.push(byId('ErrorBoxMessage').textContent);
            byId('ErrorBoxOK').click();
        }
        const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
        const words = new Uint32Array(data.buffer);
        let hash = 0x811c9dc5;
        for (const word of words) {
            hash = Math.imul(hash ^ word, 0x01000193);
        }
        digests.push(`${hash >>> 0} ${byId(canvas.getAttribute('aria-describedby')).textContent}`);
    }
    return { digests, boxes, traps: window.lumidipStress.traps, reachedPage: window.lumidipStress.reachedPage };
}

// Whether a page that gave no answer in time answers after all, within two minutes: a
// loaded machine only slowed it, where a spinning core never lets its page answer again.
async function answersLate(page) {
    for (let attempt = 0; attempt < 4; ++attempt) {
        try {
            return await answered(page.evaluate(() => true), 'to a late question');
        } catch {
            // Still busy.
        }
    }
    return false;
}

function answered(promise, what) {
    let timer;
    const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`no answer within ${answerWithin / 1000} s ${what}`)), answerWithin);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

test(`${pages * coresPerPage} fresh cores draw the same curves, none of them hangs or shows a box`, async () => {
    const started = Date.now();
    const figures = { cores: 0, traps: 0, recovered: 0, shown: 0, drewOtherwise: 0, slow: 0, hung: 0, seconds: 0,
        faults: [] };
    const report = () => {
        figures.seconds = Math.round((Date.now() - started) / 1000);
        console.log(`stress: ${JSON.stringify({ ...figures, first })}`);
    };
    const pageErrors = [];
    let first;
    // Every page goes on to its end whatever an earlier one met, so that the figures are
    // those of all the cores; the test fails at the end.
    for (let p = 1; p <= pages; ++p) {
        const page = await openPage(browser);
        try {
            await ready(page);
            await page.evaluate(watchTraps);
            let seen = { traps: [], reachedPage: 0 };
            for (let done = 0; done < coresPerPage; done += coresPerCall) {
                const { digests, boxes, traps, reachedPage } = await answered(page.evaluate(drawWithFreshCores, coresPerCall),
                    `from cores ${done + 1} to ${done + coresPerCall} of page ${p}`);
                const newTraps = traps.slice(seen.traps.length);
                first ??= digests[0];
                figures.cores += digests.length;
                figures.shown += boxes.length;
                const otherwise = digests.filter((digest) => digest !== first);
                figures.drewOtherwise += otherwise.length;
                figures.faults.push(...otherwise.map((digest) => `drew ${digest}`));
                figures.traps += newTraps.length;
                // A trap the redo met again is the second of two: neither was recovered.
                figures.recovered += newTraps.length - 2 * (reachedPage - seen.reachedPage);
                figures.faults.push(...newTraps.map((trap) => trap.split('\n', 1)[0]), ...boxes);
                seen = { traps, reachedPage };
                if (newTraps.length > 0) {
                    console.log(`traps in cores ${done + 1} to ${done + coresPerCall} of page ${p}:\n${newTraps.join('\n')}`);
                }
            }
            pageErrors.push(...await page.errors());
        } catch (fault) {
            if (!/no answer within|script timed out/.test(fault.message)) {
                throw fault;
            }
            // The page goes no further either way: the cores of the late call are not counted.
            figures[await answersLate(page) ? 'slow' : 'hung'] += 1;
            figures.faults.push(fault.message.split('\n', 1)[0]);
        } finally {
            await page.close();
            report();
        }
    }
    assert.deepEqual({ shown: figures.shown, drewOtherwise: figures.drewOtherwise, hung: figures.hung, pageErrors },
        { shown: 0, drewOtherwise: 0, hung: 0, pageErrors: [] });
});
