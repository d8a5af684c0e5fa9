// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Only in the published folder's page: registers the worker that keeps the folder for
// opening without the network. Where the browser has no workers (a file from disk, plain
// http from another machine, a private window) or refuses one, the page runs as it
// does anyway and says nothing: being offline-ready is a bonus, not a feature to report.

(() => {
    const workerUrl = 'service_worker.js';

    function register() {
        try {
            if (!navigator.serviceWorker) {
                return;
            }
            // Under trusted types the worker's address must come from a policy; this one
            // lets through that one address and nothing else.
            const url = window.trustedTypes
                ? window.trustedTypes.createPolicy('lumidip-worker', {
                    createScriptURL: (text) => {
                        if (text !== workerUrl) {
                            throw new TypeError(`not the worker: ${text}`);
                        }
                        return text;
                    },
                }).createScriptURL(workerUrl)
                : workerUrl;
            navigator.serviceWorker.register(url, { updateViaCache: 'none' }).catch(() => {});
        } catch {
            // A browser that forbids workers here: the page runs without.
        }
    }

    // After the first paint and the core's start, which matter more to the one waiting.
    if (document.readyState === 'complete') {
        register();
    } else {
        window.addEventListener('load', register, { once: true });
    }
})();
