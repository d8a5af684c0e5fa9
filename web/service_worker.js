// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Keeps the published folder's files for opening without the network. One cache a
// release and a folder: the build writes the release and the file list in place of the
// @-marked names (web/write_app_folder.mjs). A new release's worker fetches all of its
// files afresh before it takes over, answers only from its own cache, and drops the old
// release's cache once it is in charge, so that no open mixes two releases.

'use strict';

const release = '@RELEASE@';
const files = @FILES@;
// The folder can be published twice under one origin (two paths on one school server):
// each copy keeps a cache of its own.
const cachePrefix = `lumidip ${self.registration.scope} `;
const cacheName = `${cachePrefix}${release}`;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // Past the HTTP cache, which may still hold the old release's files.
        await cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        const names = await caches.keys();
        await Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
            .map((name) => caches.delete(name)));
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', (event) => {
    const { request } = event;
    // Anything outside the folder is not this worker's to answer or to fetch.
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) {
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        return await cache.match(request, { ignoreSearch: true }) ?? fetch(request);
    })());
});
