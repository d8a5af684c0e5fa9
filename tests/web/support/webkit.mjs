// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// WebKitGTK, the engine of Safari, through Debian's WebKitWebDriver, which starts
// MiniBrowser on an X server of the test's own. MiniBrowser takes its language from the
// driver process's LANG, so each language has a driver of its own; a session is kept
// for the next page of the same language and clipboard setting.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, openSync, readFileSync, readdirSync, readlinkSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { WebDriverSession, keyActions } from './webdriver.mjs';
import { startXvfb } from './xvfb.mjs';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export const name = 'WebKitGTK';
export const lacks = {
    cpuThrottling: 'only Chromium\'s driver slows the processor for a page',
    activeWindow: 'MiniBrowser\'s window on an Xvfb without a window manager is not always the active one, and WebKit '
        + 'matches :focus only in the active window',
    touchScreen: 'WebDriver cannot give the page a touch screen (the media feature any-pointer)',
    clipboardPermission: 'WebKit lets a click write the clipboard and asks for no permission that a test could withhold',
    accessibilityTree: 'WebDriver hands out no accessibility tree',
    forcedColors: 'WebDriver cannot turn on forced colours (the media feature forced-colors)',
    webSocketViolationReport: 'WebKit blocks a WebSocket by the policy without a securitypolicyviolation event',
    installabilityReport: 'only Chromium tells a driver why it would not install a page as an app',
    clipboardFramePolicy: 'WebKit lets a click in a frame write the clipboard whatever the frame allows',
    middleButton: 'WebKitWebDriver presses the middle button but never lets it go, and the page sees no input after',
    deviceScaleFactor: 'WebDriver cannot set the device pixel ratio: a zoom is the viewport\'s size in CSS px alone',
    touchPointer: 'WebKitWebDriver\'s touch actions reach the page as a mouse\'s pointer events',
    narrowWindow: 'MiniBrowser\'s window is no narrower than its toolbar, about 450 px, and a zoom to a narrower viewport '
        + 'needs the device pixel ratio that WebDriver cannot set',
};

// WebDriver's numbers of the mouse buttons (see lacks.middleButton).
const buttons = { left: 0, middle: 1 };

// WebKitWebDriver binds the port it is given and cannot be handed a socket, so a port is
// picked here and bound there later. Meanwhile any connection the machine opens may take it
// as its local port, the kernel drawing those from its ephemeral range; and a driver that
// finds its port taken exits, while another test's driver on that port would answer in its
// place, and the two tests would work one browser and fail in ways that name no cause. So
// the port comes from below the ephemeral range, and a driver counts as started only when
// the listening socket is its own.
const ephemeralLow = Number(readFileSync('/proc/sys/net/ipv4/ip_local_port_range', 'utf8').trim().split(/\s+/)[0]);
const firstPort = Math.max(1024, ephemeralLow - 10000);

async function freePort() {
    for (;;) {
        const port = firstPort + Math.floor(Math.random() * (ephemeralLow - firstPort));
        const server = createServer();
        const bound = await new Promise((resolve) => {
            server.once('error', () => resolve(false));
            server.listen(port, '127.0.0.1', () => resolve(true));
        });
        if (bound) {
            server.close();
            await once(server, 'close');
            return port;
        }
    }
}

function listensOn(pid, port) {
    const hexPort = `:${port.toString(16).toUpperCase().padStart(4, '0')}`;
    const listening = '0A';
    const inodes = ['/proc/net/tcp', '/proc/net/tcp6']
        .flatMap((table) => readFileSync(table, 'utf8').split('\n').slice(1))
        .map((line) => line.trim().split(/\s+/))
        .filter((fields) => fields.length > 9 && fields[1].endsWith(hexPort) && fields[3] === listening)
        .map((fields) => `socket:[${fields[9]}]`);
    const descriptors = readdirSync(`/proc/${pid}/fd`).map((fd) => {
        try {
            return readlinkSync(`/proc/${pid}/fd/${fd}`);
        } catch {
            return '';  // closed meanwhile
        }
    });
    return inodes.some((inode) => descriptors.includes(inode));
}

async function startDriver(display, locale, scale) {
    const language = `${locale.replace('-', '_')}.UTF-8`;
    // Without a GPU, WebKit paints through Mesa's software GL: that took 1.4 times the
    // processor time a page needs to open with Skia's own painting, and on 2 cores that
    // time is the suite's. (Without DMA buffers it would take less, but MiniBrowser then
    // never answers a request for a screenshot.)
    const env = {
        ...process.env, DISPLAY: display, LANG: language, LC_ALL: language, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1',
        ...(scale === undefined ? {} : { GDK_SCALE: String(scale) }),
    };
    delete env.LANGUAGE;
    for (let attempt = 1; ; attempt += 1) {
        const port = await freePort();
        const log = process.env.LUMIDIP_WEBKIT_LOG ? openSync(`${process.env.LUMIDIP_WEBKIT_LOG}.${port}`, 'w') : 'pipe';
        const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', log, log] });
        let output = '';
        driver.stdout?.on('data', (chunk) => { output += chunk; });
        driver.stderr?.on('data', (chunk) => { output += chunk; });
        const kill = () => driver.kill();
        process.once('exit', kill);
        const base = `http://127.0.0.1:${port}`;
        let answered = false;
        for (const end = Date.now() + 10000; driver.exitCode === null && !answered && Date.now() < end;) {
            await new Promise((resolve) => setTimeout(resolve, 50));
            answered = await WebDriverSession.command(base, 'GET', '/status').then(() => true, () => false) &&
                driver.exitCode === null && listensOn(driver.pid, port);
        }
        if (answered) {
            return {
                base,
                async stop() {
                    process.removeListener('exit', kill);
                    // A driver that has ended already sends no 'exit' to wait for.
                    if (driver.exitCode === null && driver.signalCode === null) {
                        const exited = once(driver, 'exit');
                        driver.kill();
                        await exited;
                    }
                },
            };
        }
        process.removeListener('exit', kill);
        driver.kill();
        if (driver.exitCode === null || attempt === 5) {
            throw new Error(`WebKitWebDriver did not start on ${base} (attempt ${attempt}): ${output.trim()}`);
        }
        console.error(`WebKitWebDriver could not listen on port ${port}, trying another: ${output.trim()}`);
    }
}

// Records what the page throws, from the moment it is called on: WebDriver reports
// nothing of the page's errors itself.
function recordErrors() {
    window.lumidipErrors = [];
    window.addEventListener('error', (event) => window.lumidipErrors.push(String(event.error ?? event.message)));
    window.addEventListener('unhandledrejection', (event) => window.lumidipErrors.push(String(event.reason)));
    return true;
}

// MiniBrowser answers a window request with the size its window took (no narrower than
// its toolbar) before the page has seen it: on a loaded machine the page still showed
// the old size when it was measured.
async function resizeWindow(session, rect) {
    const { width, height } = await session.setWindowRect(rect);
    const seen = await session.execute(`return (async ([width, height]) => {
        const deadline = performance.now() + 10000;
        while ((outerWidth !== width || outerHeight !== height) && performance.now() < deadline) {
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        return [outerWidth, outerHeight, innerWidth, innerHeight];
    })(arguments);`, [width, height]);
    if (seen[0] !== width || seen[1] !== height) {
        throw new Error(`MiniBrowser's window took ${width}x${height}, but its page still saw ${seen[0]}x${seen[1]} 10 s later`);
    }
    return { took: { width, height }, viewport: { width: seen[2], height: seen[3] } };
}

// The window is the viewport and MiniBrowser's own bar above it. The page may learn the
// window's new size before its viewport's: on 2 loaded cores, back from a turn, the
// viewport still had the turned height. So the window is set again from each measure
// until the viewport has the size asked for, or the window will take no other.
async function fitWindow(session, viewport) {
    let rect = viewport;
    for (let attempt = 1; ; attempt += 1) {
        const { took, viewport: seen } = await resizeWindow(session, rect);
        const next = { width: rect.width + viewport.width - seen.width, height: rect.height + viewport.height - seen.height };
        const fits = seen.width === viewport.width && seen.height === viewport.height;
        const clamped = took.width !== rect.width || took.height !== rect.height;
        if (fits || (clamped && attempt > 1)) {
            break;
        }
        if (attempt === 5) {
            throw new Error(`MiniBrowser's viewport stayed ${seen.width}x${seen.height}, not ${viewport.width}x${viewport.height}`);
        }
        // A viewport seen before it took the window's size can ask for none at all.
        rect = next.width > 0 && next.height > 0 ? next : viewport;
    }
    session.viewport = `${viewport.width}x${viewport.height}`;
}

// GDK_SCALE gives a screen of a whole device pixel ratio; GTK knows no other.
export const screenRatios = [1, 2, 3];
export async function launch({ screen }) {
    const x = await startXvfb();
    const drivers = new Map();
    const sessions = new Map();
    const scratch = mkdtempSync(join(tmpdir(), 'lumidip-webkit-'));
    // The engine's version, from the first session: a page's session ends with the page.
    let browserVersion;

    // A driver holds one session at a time. A page opens in a MiniBrowser of its own, as
    // in the other engines' fresh contexts, unless it opens in the running browser: one
    // MiniBrowser navigated from page to page now and then lost a click or a script's
    // result right after the next page opened (see doc/testing.md).
    async function sessionFor(locale, clipboard, viewport, inRunningBrowser) {
        const key = `${locale} ${clipboard}`;
        const kept = sessions.get(key);
        // The end button may have closed the window, and with it the session.
        if (inRunningBrowser && kept && (await kept.windowHandles().catch(() => [])).length > 0) {
            if (kept.viewport !== `${viewport.width}x${viewport.height}`) {
                await fitWindow(kept, viewport);
            }
            return kept;
        }
        await kept?.delete().catch(() => {});
        sessions.delete(key);
        if (!drivers.has(key)) {
            drivers.set(key, await startDriver(x.display, locale, screen?.deviceScaleFactor));
        }
        const args = ['--automation'];
        if (clipboard) {
            args.push('--javascript-can-access-clipboard=true');
        }
        const session = await WebDriverSession.create(drivers.get(key).base,
            { 'webkitgtk:browserOptions': { binary: miniBrowser, args } });
        browserVersion ??= session.capabilities.browserVersion;
        await fitWindow(session, viewport);
        sessions.set(key, session);
        return session;
    }

    // WebDriver has no script that runs before the page's own: a copy of the page gets
    // it as its first element, before the page's policy, which therefore leaves it alone.
    let copies = 0;
    function withInitScript(url, initScript) {
        const page = readFileSync(new URL(url), 'utf8');
        copies += 1;
        const copy = join(scratch, `page-${copies}.html`);
        writeFileSync(copy, page.replace('<head>', `<head><script>(${initScript})();</script>`));
        return pathToFileURL(copy).href;
    }

    return {
        // Known once a session has started.
        version: async () => browserVersion,
        async open(url, { locale, permissions, initScript, viewport, inRunningBrowser = false }) {
            const clipboard = permissions.some((p) => p.startsWith('clipboard'));
            const session = await sessionFor(locale, clipboard, viewport, inRunningBrowser);
            await session.navigate(initScript ? withInitScript(url, initScript) : url);
            await session.execute(`return (${recordErrors})();`);
            let closed = false;
            let wheels = 0;
            const pointer = (type, actions) =>
                session.perform([{ type: 'pointer', id: type, parameters: { pointerType: type }, actions }]);
            return {
                // WebKitWebDriver reports no requests.
                requests: null,
                errors: () => session.execute('return window.lumidipErrors ?? [];'),
                evaluate: (source) => session.execute(`return (${source});`),
                // The page in the first frame: its scripts and the keys go there; the pointer
                // stays the framing page's, whose viewport is where it lands.
                frame: () => {
                    async function inFrame(body) {
                        await session.send('POST', '/frame', { id: 0 });
                        try {
                            return await body();
                        } finally {
                            await session.send('POST', '/frame/parent', {});
                        }
                    }
                    return {
                        evaluate: (source) => inFrame(() => session.execute(`return (${source});`)),
                        press: (keys) => inFrame(() => session.perform([{ type: 'key', id: 'keyboard', actions: keys.flatMap(keyActions) }])),
                    };
                },
                pointer: (steps) => pointer('mouse', steps.map((step) => (step.type === 'move'
                    ? { type: 'pointerMove', x: step.x, y: step.y, duration: 0 }
                    : { type: step.type === 'down' ? 'pointerDown' : 'pointerUp', button: buttons[step.button] }))),
                // The mouse goes there first, as a user's hand does. WebKitWebDriver turns a
                // wheel once only: each turn has an input source of its own.
                async wheel(x, y, deltaY) {
                    await pointer('mouse', [{ type: 'pointerMove', x, y, duration: 0 }]);
                    wheels += 1;
                    await session.perform([{ type: 'wheel', id: `wheel${wheels}`,
                        actions: [{ type: 'scroll', x, y, deltaX: 0, deltaY, duration: 0 }] }]);
                },
                press: (keys) => session.perform([{ type: 'key', id: 'keyboard', actions: keys.flatMap(keyActions) }]),
                type: (text) => session.perform([{ type: 'key', id: 'keyboard',
                    actions: [...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]) }]),
                touch: (points) => pointer('touch', [
                    { type: 'pointerMove', x: points[0].x, y: points[0].y, duration: 0 },
                    { type: 'pointerDown', button: 0 },
                    ...points.slice(1).map(({ x: px, y: py }) => ({ type: 'pointerMove', x: px, y: py, duration: 0 })),
                    { type: 'pointerUp', button: 0 },
                ]),
                screenshot: () => session.screenshot(),
                resize: (size) => fitWindow(session, size),
                isClosed: async () => closed || (await session.windowHandles().catch(() => [])).length === 0,
                async close() {
                    if (!closed && !inRunningBrowser) {
                        await session.delete().catch(() => {});
                        if (sessions.get(`${locale} ${clipboard}`) === session) {
                            sessions.delete(`${locale} ${clipboard}`);
                        }
                    } else if (!closed && (await session.windowHandles().catch(() => [])).length > 0) {
                        // No release of the actions here: every click and key is let go within
                        // its own action, and the first click after a release in the same
                        // MiniBrowser was the one that now and then failed (doc/testing.md).
                        await session.navigate('about:blank');
                    }
                    closed = true;
                },
            };
        },
        async close() {
            for (const session of sessions.values()) {
                await session.delete().catch(() => {});
            }
            for (const driver of drivers.values()) {
                await driver.stop();
            }
            await x.stop();
            rmSync(scratch, { recursive: true, force: true });
        },
    };
}
