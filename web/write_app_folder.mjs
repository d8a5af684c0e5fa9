// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Writes the published folder's manifest and service worker beside its index.html and
// icons. The manifest's name and colours are the window's, from the layout table; every
// address in both is relative, so that the folder works under any path of any server.
//
//   node write_app_folder.mjs --folder lumidip --layout layout.json --release 1.0.0
//        --worker service_worker.js --manifest manifest.webmanifest
//        --icon icon-192.png:192:any --icon icon-512.png:512:any
//        --icon icon-maskable-512.png:512:maskable --home-screen-icon icon-180.png

import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: o } = parseArgs({
    options: {
        folder: { type: 'string' },
        layout: { type: 'string' },
        release: { type: 'string' },
        worker: { type: 'string' },
        manifest: { type: 'string' },
        icon: { type: 'string', multiple: true },
        'home-screen-icon': { type: 'string' },
    },
});
for (const name of ['folder', 'layout', 'release', 'worker', 'manifest', 'icon', 'home-screen-icon']) {
    if (o[name] === undefined) {
        console.error(`write_app_folder: --${name} is missing`);
        process.exit(1);
    }
}

const layout = JSON.parse(readFileSync(o.layout, 'utf8'));
const form = layout.controls.find((control) => control.kind === 'Form');
// The window's own colour, for the browser's bar and for the screen before the first paint.
const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;

const icons = o.icon.map((entry) => {
    const [src, size, purpose] = entry.split(':');
    return { src, sizes: `${size}x${size}`, type: 'image/png', purpose };
});
const manifest = {
    id: './',
    name: form.caption,
    short_name: form.caption,
    lang: 'de',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    theme_color: hex(form.background),
    background_color: hex(form.background),
    icons,
};
writeFileSync(join(o.folder, o.manifest), `${JSON.stringify(manifest, null, 2)}\n`);

// What the worker keeps: the start URL, the page under its own name, and whatever the
// page and its manifest point to.
const files = ['./', 'index.html', o.manifest, ...icons.map((icon) => icon.src), o['home-screen-icon']];
const worker = readFileSync(o.worker, 'utf8')
    .replace('@RELEASE@', o.release)
    .replace('@FILES@', JSON.stringify(files));
writeFileSync(join(o.folder, basename(o.worker)), worker);
