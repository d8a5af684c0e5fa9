// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The page as built, both the file and the published folder's, against the oldest engines
// it is for (web/.browserslistrc): its scripts, the core's loader and the service worker
// with eslint-plugin-compat, its style with doiuse, from caniuse's and MDN's data in
// tests/web/node_modules, with no network. A feature they lack is used only where the page
// works without it; each such place is named below with the test that runs the page
// without the feature. (inert, which Chrome 100 lacks, escapes eslint-plugin-compat, being
// an element's property: web/inert.js stands in for it, and layout.test.mjs runs the
// intro page without it.)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import browserslist from 'browserslist';
import doiuse from 'doiuse';
import { Linter } from 'eslint';
import compat from 'eslint-plugin-compat';
import postcss from 'postcss';
import { appFolder, pagePath } from './support/browser.mjs';

const browsers = browserslist.loadConfig({ path: new URL('../../web/', import.meta.url).pathname });

// What a script may use all the same, because it asks first and goes on without.
const detected = {
    // web/offline.js hands the worker's address over as a plain text where there are no
    // trusted types, which only an engine that enforces them refuses
    // (offline_app.test.mjs: "without trusted types the service worker takes control").
    trustedTypes: 'offline.js',
};

const pages = { 'lumidip.html': readFileSync(pagePath, 'utf8'), 'lumidip/index.html': readFileSync(join(appFolder, 'index.html'), 'utf8') };
const inline = (html, tag) => [...html.matchAll(new RegExp(`<${tag}[^>]*>([\\s\\S]*?)</${tag}>`, 'g'))].map((match) => match[1]);

const scripts = [
    ...Object.entries(pages).flatMap(([name, html]) => inline(html, 'script').map((code, i) => [`${name}, script ${i + 1}`, code])),
    ['lumidip/service_worker.js', readFileSync(join(appFolder, 'service_worker.js'), 'utf8')],
];

test('the page\'s scripts use only what the oldest engines have, or ask first', () => {
    const linter = new Linter({ configType: 'flat' });
    const config = [{
        files: ['**/*'],
        plugins: { compat },
        settings: { browsers, lintAllEsApis: true },
        // The syntax of ES2022, less the one part that iOS 15 lacks.
        languageOptions: { ecmaVersion: 2022, sourceType: 'script' },
        rules: {
            'compat/compat': 'error',
            'no-restricted-syntax': ['error', { selector: 'StaticBlock', message: 'iOS 15 has no static blocks in a class' }],
        },
    }];
    const found = scripts.flatMap(([name, code]) => linter.verify(code, config, 'page.js')
        .filter((message) => !Object.keys(detected).some((feature) => message.message.startsWith(`${feature} `)))
        .map((message) => `${name}:${message.line}:${message.column}: ${message.message}`));
    assert.deepEqual(found, []);
});

// Runs the style through doiuse: each use of a feature an oldest engine lacks, in part or
// whole, with the declaration it was found in.
async function featuresLacked(css) {
    const found = [];
    await postcss([doiuse({
        browsers,
        onFeatureUsage: ({ feature, message, usage }) => found.push({ feature, message, declaration: usage }),
    })]).process(css, { from: undefined });
    return found;
}

// What the oldest engines lack of a feature they have in part, and so what the style may use:
const partlyThere = {
    // iOS 15 lacks only the keyword clip and the two-keyword form of overflow.
    'css-overflow': (declaration) => declaration.type === 'decl' && /^(visible|hidden|scroll|auto)$/.test(declaration.value),
    // Firefox 115 and iOS 15 lack only the keyword stretch of the intrinsic sizes.
    'intrinsic-width': (declaration) => declaration.type === 'decl' && /^(max|min|fit)-content$/.test(declaration.value),
    // iOS 15 knows a screen's density only as -webkit-device-pixel-ratio: each resolution
    // asked for must be asked that way too.
    'css-media-resolution': (declaration) => declaration.type === 'atrule' &&
        [...declaration.params.matchAll(/\(resolution: *([0-9.]+)dppx\)/g)].every(([, ratio]) =>
            declaration.params.includes(`(-webkit-device-pixel-ratio: ${ratio})`)),
};

test('the page\'s style uses only what the oldest engines have', async () => {
    for (const [name, html] of Object.entries(pages)) {
        const found = (await featuresLacked(inline(html, 'style').join('\n')))
            .filter(({ feature, declaration }) => !partlyThere[feature]?.(declaration))
            .map(({ message, declaration }) => `${message}: ${declaration.toString()}`);
        assert.deepEqual(found, [], name);
    }
});
