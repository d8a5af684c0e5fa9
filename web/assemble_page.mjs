// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Writes the web edition as one file: the page with its style, the window's controls
// and their boxes written from the layout table and its arrangements (layout.json, printed by the core), the
// intro picture and the icon read from assets/ now (so each has one source), the page's
// scripts and the core's loader with its WebAssembly inside, and a
// Content-Security-Policy that lets the page run its own inline code and nothing else,
// and connect nowhere.
//
//   node assemble_page.mjs --output lumidip.html --page page.html --style page.css
//        --intro-style intro.css --layout layout.json --intro intro.svg --intro-words intro_words.json
//        --icon icon.svg --core core.js
//        --script a.js --script b.js …
//
// For the folder that is published on a web server (web/write_app_folder.mjs writes the
// rest of it), --manifest and --home-screen-icon name its manifest and the icon an iPad
// puts on its home screen, and --worker its service worker: the policy then lets the page
// load exactly these from its own origin, and a trusted-types policy of that one name
// hands the worker's address to the browser.

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { arrangementsStyle, outsideRange, tabOrders } from './arrangement_style.mjs';
import { introWords } from './intro_words.mjs';
import { controlsMarkup, controlsStyle } from './layout_markup.mjs';

const maximumBytes = 1024 * 1024;

function options(args) {
    const parsed = { script: [] };
    for (let i = 0; i < args.length; i += 2) {
        const name = args[i].replace(/^--/, '');
        if (Array.isArray(parsed[name])) {
            parsed[name].push(args[i + 1]);
        } else {
            parsed[name] = args[i + 1];
        }
    }
    for (const name of ['output', 'page', 'style', 'intro-style', 'layout', 'intro', 'intro-words', 'icon', 'core']) {
        if (parsed[name] === undefined) {
            fail(`--${name} is missing`);
        }
    }
    const app = ['manifest', 'home-screen-icon', 'worker'].filter((name) => parsed[name] !== undefined);
    if (app.length !== 0 && app.length !== 3) {
        fail('--manifest, --home-screen-icon and --worker come together');
    }
    return parsed;
}

function fail(message) {
    console.error(`assemble_page: ${message}`);
    process.exit(1);
}

const read = (path) => readFileSync(path, 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The picture's diagrams go into the page as markup, so it must hold nothing that the
// policy would block or that would reach outside the file.
function checkedPicture(path) {
    const svg = read(path)
        .replace(/^\uFEFF/, '')
        .replace(/<\?xml[^>]*\?>/g, '')
        .replace(/<!DOCTYPE[^>]*>/gi, '')
        .trim();
    const forbidden = [
        [/<script/i, 'a script'],
        [/<style/i, 'a style sheet'],
        [/<foreignObject/i, 'foreign content'],
        [/\sstyle\s*=/i, 'a style attribute'],
        [/\son[a-z]+\s*=/i, 'an event handler'],
        [/href\s*=\s*["'](?!#)/i, 'a link outside the picture'],
        [/url\(\s*(?!#)/i, 'a reference outside the picture'],
    ];
    for (const [pattern, what] of forbidden) {
        if (pattern.test(svg)) {
            fail(`${path} holds ${what}, which the page cannot carry`);
        }
    }
    if (!svg.startsWith('<svg')) {
        fail(`${path} does not start with <svg`);
    }
}

// The picture's words and diagrams, which every arrangement shows (intro.css).
function introPicture(path, wordsPath) {
    checkedPicture(path);
    return introWords(JSON.parse(read(wordsPath)));
}

// A media query for the viewports outside the table's arrangement, from the core's
// ranges, so that the intro page's first frame has its form before the core runs.
function outsideTable(arrangements) {
    const table = arrangements.list.filter((entry) => entry.kind === 'table');
    if (table.length !== 1) {
        fail(`the intro page's style expects one range of the table's arrangement, not ${table.length}`);
    }
    return outsideRange(table[0]);
}

function introStyle(css, layout, wordsStyle) {
    const page = layout.controls.find((control) => control.role === 'introPage');
    const picture = layout.controls.find((control) => control.role === 'introPicture');
    const controls = layout.controls.filter((control) => control.parent === page.name && control !== picture)
        .map(({ name, rect }) => `#${name} { width: auto; min-width: ${rect.width}px; }`).join('\n    ');
    const filled = fill(css, { INTRO_REFLOWED: outsideTable(layout.arrangements), INTRO_PAGE: page.name,
        INTRO_PICTURE: picture.name, INTRO_CONTROLS: controls });
    const [red, green, blue] = layout.controls.find((control) => control.kind === 'Form').background;
    return `:root { --intro-picture-width: ${picture.rect.width}px; --intro-surround: rgb(${red}, ${green}, ${blue}); ` +
        `--intro-margin: ${layout.arrangements.margin}px; }\n` +
        `${wordsStyle}${filled}`;
}

function inlineScript(text, what) {
    if (/<\/script/i.test(text) || /<!--/.test(text)) {
        fail(`${what} contains text that would end its <script> element`);
    }
    return text;
}

function fill(template, places) {
    return template.replace(/@([A-Z_]+)@/g, (whole, name) => {
        if (!(name in places)) {
            fail(`the page has an unknown place ${whole}`);
        }
        return places[name];
    });
}

const o = options(process.argv.slice(2));
const layout = JSON.parse(read(o.layout));
const intro = introPicture(o.intro, o['intro-words']);
// The intro page's own style comes last: outside the table, where the arrangement stands
// it over the viewport, it lays out and scrolls its words, which no rule for the panels
// may undo.
const style = `${read(o.style)}\n/* Written from the layout table */\n${controlsStyle(layout)}` +
    `/* The core's arrangements for each viewport */\n${arrangementsStyle(layout)}` +
    `/* The intro page, its words from the picture */\n${introStyle(read(o['intro-style']), layout, intro.style)}`;
// What the page's scripts take from the table besides the markup: its own texts
// (ui/texts.h), the key table by the controls' kinds, each control's kind, the names of
// the core's answers by their numbers, for the zoom bars the wheel's rule and their
// parts' sizes, and the Tab order where a panel flows.
const pageTable = JSON.stringify({ texts: layout.texts, keys: layout.keys, errorBoxKeys: layout.errorBoxKeys,
    answers: layout.answers, wheelTurnsBar: layout.wheelTurnsBar, zoomBar: layout.zoomBar, tabOrders: tabOrders(layout),
    kinds: Object.fromEntries(layout.controls.filter((control) => control.kind in layout.keys)
        .map((control) => [control.name, control.kind])) });
const script = inlineScript(`"use strict";\nconst PageTable = ${pageTable};\n${o.script.map(read).join('\n')}`,
    'the page script');
const core = inlineScript(read(o.core), 'the core loader');
const icon = `data:image/svg+xml;base64,${readFileSync(o.icon).toString('base64')}`;

// Relative to the page, wherever the folder is published.
const served = o.worker !== undefined;
const appLinks = served
    ? `\n<link rel="manifest" href="${o.manifest}">\n<link rel="apple-touch-icon" href="${o['home-screen-icon']}">`
    : '';

const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} ${hash(core)} 'wasm-unsafe-eval'`,
    ...(served ? ["worker-src 'self'", "manifest-src 'self'"] : []),
    `style-src ${hash(style)}`,
    // The favicon and the drawn indicators of the radio buttons and check boxes; served,
    // also the manifest's icons, which Chromium loads under the page's policy.
    served ? "img-src data: 'self'" : 'img-src data:',
    "connect-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    // No script may turn a text into markup or code (innerHTML, eval and the like): where
    // the browser enforces this, field texts can only ever be shown as text.
    "require-trusted-types-for 'script'",
    served ? 'trusted-types lumidip-worker' : "trusted-types 'none'",
].join('; ');

const escaped = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const page = fill(read(o.page), {
    CONTENT_SECURITY_POLICY: policy,
    TITLE: layout.controls.find((control) => control.kind === 'Form').caption,
    DESCRIPTION: escaped(layout.texts.description),
    ICON: icon,
    APP_LINKS: appLinks,
    STYLE: style,
    CONTROLS: controlsMarkup(layout, { introPicture: intro.markup }),
    ENDED: escaped(layout.texts.ended),
    RESTART: escaped(layout.texts.restart),
    SCRIPT: script,
    CORE: core,
});
const bytes = Buffer.byteLength(page, 'utf8');
if (bytes > maximumBytes) {
    fail(`the page has ${bytes} bytes, more than ${maximumBytes}`);
}
writeFileSync(o.output, page);
