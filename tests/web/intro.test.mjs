// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The intro page at every width. Where the window does not fit, its words show as text
// that reflows at the picture's sizes, nothing of it lies beyond the viewport's width,
// and its diagrams keep their size; where it fits, the words stand in the picture's box.
// In both, the words are the picture's own pieces of text, in its order and nothing
// else. Zoom is emulated with the device pixel ratio where the driver can, and otherwise
// with the window's size (an engine shows zoom Z on W × H as W/Z × H/Z CSS px).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { appFolder, engine, framedPage, launch, openPage } from './support/browser.mjs';
import { startFolderServer } from './support/folder_server.mjs';
import { arrangementFor, layoutTable } from './support/scenario_player.mjs';
import { screens } from './support/screens.mjs';
import { ready } from './support/window.mjs';

const introSvg = new URL('../../assets/intro.svg', import.meta.url);
const picture = layoutTable().controls.find((control) => control.role === 'introPicture');

// MiniBrowser's window is at least 447 px wide, and WebKitWebDriver sets no device pixel
// ratio: there the page lies in a frame of the viewport's size, whose media queries are
// the frame's own.
const inFrame = engine === 'webkit';

let browser;
let server;
before(async () => {
    browser = await launch();
    if (inFrame) {
        server = await startFolderServer({ folder: appFolder });
    }
});
after(async () => {
    await browser?.close();
    await server?.stop();
});

// The page in a viewport of that size and zoom, and how to close it.
async function openAt({ width, height, zoom = 1 }) {
    if (!inFrame) {
        const page = await openPage(browser, { viewport: { width, height }, deviceScaleFactor: zoom });
        return { page, close: () => page.close() };
    }
    const path = `/frame-${width}x${height}.html`;
    server.pages[path] = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Rahmen</title></head>
<body style="margin:0"><iframe src="${server.url()}" style="border:0;width:${width}px;height:${height}px"></iframe></body></html>`;
    const host = await openPage(browser, { url: server.url(path),
        viewport: { width: Math.max(width, 800), height: Math.max(height, 700) } });
    return { page: await framedPage(host), close: () => host.close() };
}

// The picture's pieces of text outside its diagrams (groups with a description), each with
// its size: what the page's words must say, in this order.
function pieces() {
    const svg = readFileSync(introSvg, 'utf8');
    const outsideDiagrams = svg.replace(/<g>\s*<desc>[\s\S]*?<\/g>/g, '');
    const entity = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
    return [...outsideDiagrams.matchAll(/<text\b[^>]*\bfont-size="([0-9.]+)"[^>]*>([\s\S]*?)<\/text>/g)]
        .map(([, size, inner]) => ({ size: Number(size),
            text: inner.replace(/<[^>]*>/g, '').replace(/&([a-z]+);/g, (whole, name) => entity[name] ?? whole) }))
        .filter(({ text }) => text.trim() !== '');
}

// Runs in the page: each piece found in the words in order (blanks aside), with the height
// of its first character as drawn; the words' characters beyond the pieces; and the boxes
// that tell whether anything lies beyond the viewport's width.
function introAsShown(expected) {
    const words = document.querySelector('.intro-words');
    const characters = [];
    const walker = document.createTreeWalker(words, NodeFilter.SHOW_TEXT,
        { acceptNode: (node) => (node.parentElement.closest('svg') === null ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT) });
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        [...node.data].forEach((character, offset) => {
            if (character.trim() !== '') {
                characters.push({ character, node, offset });
            }
        });
    }
    const text = characters.map(({ character }) => character).join('');
    const diagramBoxes = [...words.querySelectorAll('.intro-diagram')].map((box) => box.getBoundingClientRect());
    const overDiagrams = characters.filter(({ node, offset }) => {
        const range = document.createRange();
        range.setStart(node, offset);
        range.setEnd(node, offset + 1);
        const a = range.getBoundingClientRect();
        return diagramBoxes.some((b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
            && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5);
    }).map(({ character }) => character).join('');
    let at = 0;
    const found = expected.map(({ text: piece }) => {
        const bare = piece.replace(/\s+/g, '');
        const index = text.startsWith(bare, at) ? at : -1;
        if (index < 0) {
            return { piece, height: null };
        }
        at = index + bare.length;
        const range = document.createRange();
        range.setStart(characters[index].node, characters[index].offset);
        range.setEnd(characters[index].node, characters[index].offset + 1);
        return { piece, height: range.getBoundingClientRect().height };
    });
    const introPage = document.querySelector('[data-role="introPage"]');
    const boxes = [introPage, ...words.querySelectorAll('h2, p, .intro-diagram'), ...introPage.children]
        .map((element) => element.getBoundingClientRect())
        .map(({ left, right, width }) => ({ left, right, width }));
    const scrolling = document.scrollingElement;
    return {
        viewport: innerWidth,
        found,
        rest: text.slice(at),
        overDiagrams,
        boxes,
        introScrollsSideways: introPage.scrollWidth > introPage.clientWidth,
        pictureScrollsSideways: words.parentElement.scrollWidth > words.parentElement.clientWidth,
        documentScrollsSideways: scrolling.scrollWidth > innerWidth
            && getComputedStyle(document.documentElement).overflowX !== 'hidden',
        diagrams: [...words.querySelectorAll('.intro-diagram > svg')].map((svg) => ({
            drawn: svg.getBoundingClientRect().width, own: Number(svg.getAttribute('width')),
            scrolls: svg.parentElement.scrollWidth > svg.parentElement.clientWidth, stop: svg.parentElement.tabIndex === 0 })),
    };
}

// Faults of the words where they reflow: a piece missing, out of order or drawn smaller
// than its size, words beyond the pieces, anything beyond the viewport's width, a diagram
// not at its size or a scrolling diagram box that Tab does not reach.
function reflowFaults(shown, expected, at) {
    const faults = [];
    for (const [i, { piece, height: drawn }] of shown.found.entries()) {
        const { size } = expected[i];
        if (drawn === null) {
            faults.push(`${at}: ${JSON.stringify(piece)} is missing or out of order`);
        } else if (drawn < size) {
            faults.push(`${at}: ${JSON.stringify(piece)} is drawn ${drawn.toFixed(1)} px high, below its ${size} px`);
        }
    }
    if (shown.rest !== '') {
        faults.push(`${at}: the words go on with ${JSON.stringify(shown.rest.slice(0, 40))}`);
    }
    if (shown.overDiagrams !== '') {
        faults.push(`${at}: ${JSON.stringify(shown.overDiagrams)} lies over a diagram`);
    }
    const beyond = shown.boxes.filter(({ left, right }) => left < -0.5 || right > shown.viewport + 0.5);
    if (beyond.length > 0 || shown.introScrollsSideways || shown.documentScrollsSideways) {
        faults.push(`${at}: sideways ${JSON.stringify({ beyond, intro: shown.introScrollsSideways,
            document: shown.documentScrollsSideways })}`);
    }
    // A diagram at its size; one wider than the column scrolls in its own box, which the
    // keys then reach.
    for (const { drawn, own, scrolls, stop } of shown.diagrams) {
        if (Math.abs(drawn - own) > 0.5) {
            faults.push(`${at}: a diagram of ${own} px is drawn ${drawn} px wide`);
        }
        if (scrolls !== stop) {
            faults.push(`${at}: a diagram's box ${scrolls ? 'scrolls' : 'scrolls not'}, and Tab ${stop ? 'stops' : 'stops not'} there`);
        }
    }
    return faults;
}

// In the table's arrangement the words stand in the picture's box, which scrolls them
// downwards where they need more room than it has, never sideways.
test('in the table the words show at their size in the picture\'s box, with the diagrams at theirs', async () => {
    const page = await openPage(browser, { viewport: { width: 1280, height: 1024 } });
    try {
        await ready(page);
        const expected = pieces();
        const shown = await page.evaluate(introAsShown, expected);
        assert.deepEqual(shown.found.filter(({ height }, i) => height === null || height < expected[i].size), [],
            'pieces missing, out of order or drawn smaller than their size');
        assert.equal(shown.rest, '');
        assert.equal(shown.overDiagrams, '', 'characters over a diagram');
        assert.equal(shown.pictureScrollsSideways, false);
        assert.deepEqual(shown.diagrams.filter(({ drawn, own, scrolls }) => Math.abs(drawn - own) > 0.5 || scrolls), []);
        const box = await page.evaluate(() => {
            const { width, height } = document.querySelector('.intro-words').parentElement.getBoundingClientRect();
            return { width, height };
        });
        assert.deepEqual(box, { width: picture.rect.width, height: picture.rect.height });
    } finally {
        await page.close();
    }
});

// Runs in the page: whether the intro page's heading (the picture's title where the
// picture shows as drawn) and its button are in view, whole and on top, and how far the
// intro page is scrolled. scrollToEnd scrolls it to its end first.
function introStart(scrollToEnd) {
    const introPage = document.querySelector('[data-role="introPage"]');
    if (scrollToEnd) {
        introPage.scrollTop = introPage.scrollHeight;
    }
    const heading = document.querySelector('.intro-words h2');
    const title = heading.getBoundingClientRect().width > 1 ? heading : document.querySelector('.picture > svg text');
    const button = introPage.querySelector('button');
    const inView = (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        const page = introPage.getBoundingClientRect();
        const hit = document.elementFromPoint((left + right) / 2, (top + bottom) / 2);
        return left >= Math.max(0, page.left) - 0.5 && top >= Math.max(0, page.top) - 0.5
            && right <= Math.min(innerWidth, page.right) + 0.5 && bottom <= Math.min(innerHeight, page.bottom) + 0.5
            && hit !== null && (element.contains(hit) || hit.contains(element));
    };
    return { heading: inView(title), button: inView(button), focus: document.activeElement === button,
        scrolled: introPage.scrollTop, end: introPage.scrollHeight - introPage.clientHeight };
}

// On every screen: where the window does not fit, the words reflow in the viewport's
// width; on opening and after "Info" the intro page shows its heading, and its button is in
// view wherever it is scrolled.
test('the intro page reflows outside the table, and on opening and after "Info" shows its heading with its button in view',
    async () => {
        const expected = pieces();
        const faults = [];
        for (const { name, width, height, zoom } of screens) {
            const viewport = { width: Math.floor(width / zoom), height: Math.floor(height / zoom) };
            const { page, close } = await openAt({ ...viewport, zoom: inFrame ? 1 : zoom });
            try {
                await ready(page);
                if (arrangementFor(viewport.width, viewport.height).kind !== 'table') {
                    const shown = await page.evaluate(introAsShown, expected);
                    assert.equal(shown.viewport, viewport.width, `${name}: the viewport asked for`);
                    faults.push(...reflowFaults(shown, expected, name));
                }
                const check = async (when, scrollToEnd) => {
                    const shown = await page.evaluate(introStart, scrollToEnd);
                    if (!scrollToEnd && (!shown.heading || shown.scrolled > 0)) {
                        faults.push(`${name} ${when}: the heading is out of view, scrolled ${shown.scrolled} of ${shown.end}`);
                    }
                    if (!shown.button || !shown.focus) {
                        faults.push(`${name} ${when}: the button is ${shown.button ? '' : 'out of view, '}` +
                            `${shown.focus ? 'focused' : 'not focused'}${scrollToEnd ? ' at the intro\'s end' : ''}`);
                    }
                };
                await check('on opening', false);
                await check('on opening', true);
                await page.click('#Button7');
                await page.click('#Button5');
                await check('after "Info"', false);
                await check('after "Info"', true);
            } finally {
                await close();
            }
        }
        assert.deepEqual(faults, []);
    });
