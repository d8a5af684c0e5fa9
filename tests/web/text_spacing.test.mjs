// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window under a reader's own text spacing (WCAG 1.4.12: line height 1.5, letters
// 0.12 em, words 0.16 em, paragraphs 2 em apart), at the smallest viewport of each of the
// core's ranges, so in every arrangement and every way a panel flows: no caption is cut,
// none runs out of its panel, and none covers another control; the intro's words lie
// beside its diagrams, never over them, and none is cut; no field's value is cut, the
// readouts' after a compute among them.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { arrangementFor, layoutTable } from './support/scenario_player.mjs';
import { ready } from './support/window.mjs';

const spacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important } '
    + 'p { margin-bottom: 2em !important }';

// Runs in the page: the reader's style, as a browser extension adds it, beside the
// page's own, which its policy keeps from markup.
function addStyle(text) {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(text);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

// Runs in the page: what is wrong with each caption shown in the panels `panels` selects —
// its text beyond its own box or its panel's, or over another control's box.
function captionFaults(panels) {
    const box = (node) => {
        const { left, top, right, bottom } = node.getBoundingClientRect();
        return { left, top, right, bottom };
    };
    const within = (a, b) => a.left >= b.left - 0.5 && a.top >= b.top - 0.5 && a.right <= b.right + 0.5
        && a.bottom <= b.bottom + 0.5;
    const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
        && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const shown = (element) => element.checkVisibility() && element.getClientRects().length > 0;
    const controls = [...document.querySelectorAll(`${panels} > *`)].filter(shown);
    const faults = [];
    for (const element of document.querySelectorAll(`${panels} .label, ${panels} button, ${panels} .caption`)) {
        if (!shown(element)) {
            continue;
        }
        const name = element.id || `${element.htmlFor}'s caption`;
        const range = document.createRange();
        range.selectNodeContents(element);
        const text = box(range);
        if (!within(text, box(element))) {
            faults.push(`${name} is cut`);
        }
        if (!within(text, box(element.parentElement))) {
            faults.push(`${name} runs out of ${element.parentElement.id}`);
        }
        const own = element.classList.contains('caption') ? document.getElementById(element.htmlFor) : element;
        for (const other of controls) {
            if (other !== element && other !== own && !(other.classList.contains('caption') && other.htmlFor === own.id)
                && overlap(text, box(other))) {
                faults.push(`${name} covers ${other.id || `${other.htmlFor}'s caption`}`);
            }
        }
    }
    return faults;
}

// Runs in the page: what is wrong with the intro page's words — a line of text over one
// of its diagrams, or beyond the picture's box or the intro page's sides, which would cut
// it off. The intro page is left scrolled to its end.
function introFaults() {
    const words = document.querySelector('.intro-words');
    const picture = words.parentElement;
    const introPage = picture.parentElement;
    introPage.scrollTop = introPage.scrollHeight;
    const diagrams = [...words.querySelectorAll('.intro-diagram')].map((box) => box.getBoundingClientRect());
    const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5
        && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
    const sides = picture.getBoundingClientRect();
    const faults = [];
    const walker = document.createTreeWalker(words, NodeFilter.SHOW_TEXT,
        { acceptNode: (node) => (node.parentElement.closest('svg') === null && node.data.trim() !== ''
            ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT) });
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(node);
        for (const line of range.getClientRects()) {
            const where = JSON.stringify(node.data.trim().slice(0, 30));
            if (diagrams.some((diagram) => overlap(line, diagram))) {
                faults.push(`the intro's ${where} lies over a diagram`);
            }
            if (line.left < sides.left - 0.5 || line.right > sides.right + 0.5) {
                faults.push(`the intro's ${where} runs out of its picture`);
            }
        }
    }
    for (const [element, what] of [[picture, 'picture'], [introPage, 'page']]) {
        if (element.scrollWidth > element.clientWidth) {
            faults.push(`the intro's ${what} scrolls sideways`);
        }
    }
    return faults;
}

const introPage = `#${layoutTable().controls.find((control) => control.role === 'introPage').name}`;

// Runs in the page: each field shown whose value its box cuts, across or up and down.
function valueFaults() {
    return [...document.querySelectorAll('#Form1 .edit')]
        .filter((field) => field.checkVisibility() && field.value !== ''
            && (field.scrollWidth > field.clientWidth || field.scrollHeight > field.clientHeight))
        .map((field) => `${field.id}'s value "${field.value}" is cut: ${field.scrollWidth} × ${field.scrollHeight} ` +
            `in ${field.clientWidth} × ${field.clientHeight}`);
}

const viewports = layoutTable().arrangements.list.map(({ smallest }) => [smallest.width, smallest.height]);

// Every fault in every viewport, found with one browser.
const faults = [];
before(async () => {
    const browser = await launch();
    try {
        for (const [width, height] of viewports) {
            const page = await openPage(browser, { viewport: { width, height } });
            try {
                await ready(page);
                await page.evaluate(addStyle, spacing);
                // The intro page's own button and credit line: whether one covers another
                // control at the intro's start, where its bar stands over no words yet, and
                // whether one is cut at its end, where both show.
                const found = (await page.evaluate(captionFaults, introPage)).filter((fault) => fault.includes(' covers '));
                found.push(...await page.evaluate(introFaults));
                found.push(...(await page.evaluate(captionFaults, introPage)).filter((fault) => !fault.includes(' covers ')));
                await page.click('#Button7');
                await page.focus('#Button1');
                await page.press('Enter');
                found.push(...await page.evaluate(captionFaults, '#Form1 > .panel'), ...await page.evaluate(valueFaults));
                faults.push(...found.map((fault) => `${width} × ${height} (${arrangementFor(width, height).kind}): ${fault}`));
            } finally {
                await page.close();
            }
        }
    } finally {
        await browser.close();
    }
});

test('under a reader\'s text spacing no caption is cut or runs out of its panel', () => {
    assert.deepEqual(faults.filter((fault) => !fault.includes(' covers ') && !fault.includes('the intro\'s ')
        && !fault.includes('\'s value ')), []);
});

test('under a reader\'s text spacing the intro\'s words lie beside its diagrams, none cut', () => {
    assert.deepEqual(faults.filter((fault) => fault.includes('the intro\'s ')), []);
});

test('under a reader\'s text spacing no field\'s value is cut', () => {
    assert.deepEqual(faults.filter((fault) => fault.includes('\'s value ')), []);
});

test('under a reader\'s text spacing no caption covers another control', () => {
    assert.deepEqual(faults.filter((fault) => fault.includes(' covers ')), []);
});
