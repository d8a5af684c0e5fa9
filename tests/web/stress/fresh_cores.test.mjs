// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Many fresh cores in a page, each taken through the page's own bridge from start-up to
// both curves drawn, as the first "Kurve berechnen und zeichnen" after opening: every core
// is compiled anew, and the engine moves its code from tier to tier while it runs. That is
// when WebKitGTK 2.50 lost the bound of a running loop of the line algorithm and hung the
// page (doc/testing.md, "A WebKit page that spun"). Every core must answer within the
// time, with the picture and the description of the first. Run by hand, not in the suite:
// that WebKit's fault still strikes elsewhere now and then.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from '../support/browser.mjs';
import { ready } from '../support/window.mjs';

const pages = 4;
const coresPerPage = 500;
const coresPerCall = 50;
// A call takes about 2 s; a core that spins never answers.
const answerWithin = 60000;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs in the page: `count` fresh cores, each with a new window, the first planet and both
// curves; a digest of each one's picture and description.
async function drawWithFreshCores(count) {
    const canvas = document.querySelector('canvas.plot');
    const digests = [];
    for (let i = 0; i < count; ++i) {
        await CoreBridge.load();
        CoreBridge.formCreate(','.codePointAt(0));
        CoreBridge.click('Button7');
        CoreBridge.tick('CheckBox2', true);
        CoreBridge.click('Button1');
        const { picture } = CoreBridge.plotChange(canvas.width, canvas.height);
        const words = new Uint32Array(picture.data.buffer, picture.data.byteOffset, picture.data.length / 4);
        let hash = 0x811c9dc5;
        for (const word of words) {
            hash = Math.imul(hash ^ word, 0x01000193);
        }
        digests.push(`${hash >>> 0} ${CoreBridge.shown().description}`);
    }
    return digests;
}

function answered(promise, what) {
    let timer;
    const late = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`no answer within ${answerWithin / 1000} s ${what}`)), answerWithin);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

test(`${pages * coresPerPage} fresh cores draw the same curves, none of them hangs`, async () => {
    let first;
    for (let p = 1; p <= pages; ++p) {
        const page = await openPage(browser);
        try {
            await ready(page);
            for (let done = 0; done < coresPerPage; done += coresPerCall) {
                const digests = await answered(page.evaluate(drawWithFreshCores, coresPerCall),
                    `from cores ${done + 1} to ${done + coresPerCall} of page ${p}`);
                first ??= digests[0];
                assert.deepEqual(digests.filter((digest) => digest !== first), [],
                    `cores ${done + 1} to ${done + coresPerCall} of page ${p} drew otherwise than the first`);
            }
        } finally {
            await page.close();
        }
    }
});
