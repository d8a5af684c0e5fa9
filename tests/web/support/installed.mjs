// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A browser driver from tests/web/node_modules, or a message that says how to get it.
export async function importInstalled(name) {
    try {
        return await import(name);
    } catch (error) {
        if (error.code === 'ERR_MODULE_NOT_FOUND') {
            throw new Error(`${name} is missing: run "npm ci" in tests/web, as scripts/install-deps.sh does`);
        }
        throw error;
    }
}
