// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A plain static web server of the test's own, as a school's: the published folder under a
// sub-path, and beside it pages of the test's (a learning platform's page that frames the
// folder). It listens on 127.0.0.1, which the browsers also reach as localhost, a second
// origin on the same server. It records every request, can be stopped and started again on
// the same port, and can be handed the folder of another release. Given another address of
// this machine, it listens there instead, as a school server reached over the network.
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
};

export async function startFolderServer({ folder, base = '/schule/lumidip/', pages = {}, address = '127.0.0.1' }) {
    let served = folder;
    const requests = [];
    const handler = async (request, response) => {
        const path = new URL(request.url, 'http://server').pathname;
        requests.push({ host: request.headers.host, path });
        let body;
        let type;
        if (path in pages) {
            [body, type] = [pages[path], types['.html']];
        } else if (path.startsWith(base) && !path.slice(base.length).includes('/') && !path.includes('..')) {
            const name = path.slice(base.length) || 'index.html';
            type = types[extname(name)];
            body = type && await readFile(join(served, name)).catch(() => undefined);
        }
        if (body === undefined) {
            response.writeHead(404).end();
        } else {
            response.writeHead(200, { 'content-type': type }).end(body);
        }
    };
    let server;
    let port = 0;
    async function start() {
        server = createServer(handler);
        server.listen(port, address);
        await once(server, 'listening');
        port = server.address().port;
    }
    await start();
    return {
        // At the address it listens on, or at another name of it (localhost for 127.0.0.1).
        url: (path = base, host = address) => `http://${host}:${port}${path}`,
        base,
        // Path to markup; changed while the server runs, it is served so from then on.
        pages,
        requests,
        start,
        async stop() {
            const closed = once(server, 'close');
            server.close();
            server.closeAllConnections();
            await closed;
        },
        serve(other) {
            served = other;
        },
    };
}
