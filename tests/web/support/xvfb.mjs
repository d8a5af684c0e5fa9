// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// An X server of the test's own, for a browser that needs a display: Xvfb on a free
// display, stopped again when the test is done or its process ends.
import { spawn } from 'node:child_process';
import { once } from 'node:events';

export async function startXvfb() {
    // -displayfd picks a free display and reports its number once the server accepts
    // clients; -noreset keeps it from resetting, and refusing clients meanwhile, each
    // time its last client leaves. The screen holds a browser window of the largest
    // viewport the tests ask for, a school PC's 1920 × 947, with its bars.
    const server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '2048x1280x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    const kill = () => server.kill();
    process.once('exit', kill);
    let log = '';
    server.stderr.on('data', (chunk) => { log += chunk; });
    const display = await new Promise((resolve, reject) => {
        let number = '';
        server.stdio[3].on('data', (chunk) => {
            number += chunk;
            if (number.includes('\n')) {
                resolve(`:${number.trim()}`);
            }
        });
        server.once('error', reject);
        server.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}: ${log}`)));
    });
    return {
        display,
        async stop() {
            process.removeListener('exit', kill);
            if (server.exitCode === null && server.signalCode === null) {
                const exited = once(server, 'exit');
                server.kill();
                await exited;
            }
        },
    };
}
