// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Debian's Chromium through playwright-core over the DevTools protocol, which also
// hands out the accessibility tree and touch input.
import { importInstalled } from './installed.mjs';

const { chromium } = await importInstalled('playwright-core');

export const name = 'Chromium';
export const lacks = {
    exactRatioEmulation: 'Chromium lays out at an emulated device pixel ratio in 64ths of a CSS px, which miss the device '
        + 'pixels at most ratios: only a browser started at the ratio lays out on them',
};

// Chromium's own traffic (updates, sync, field trials) is switched off, so that any
// request the tests see comes from the page. Playwright adds --no-sandbox itself.
const flags = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

// The headless shell is Chromium's engine without the browser's own windows: a page opened
// in a quarter of the processor time the browser took, whose address bar opened pages of
// its own for its pop-ups with every window.
// A screen's device pixel ratio is set when the browser starts: laid out at it, as on a real
// screen, every box stands on the 64ths of a device pixel. An emulated ratio (a page's
// deviceScaleFactor) lays out in 64ths of a CSS px, which miss the device pixels at most
// ratios, and the boxes there are resampled.
export async function launch({ wholeBrowser, screen }) {
    // Each browser gets a fresh profile of its own in a temporary directory.
    const executablePath = wholeBrowser ? '/usr/bin/chromium' : '/usr/bin/chromium-headless-shell';
    const screenFlags = screen === undefined ? [] : [`--force-device-scale-factor=${screen.deviceScaleFactor}`,
        `--window-size=${screen.viewport.width},${screen.viewport.height}`];
    const browser = await chromium.launch({ executablePath, headless: true, args: [...flags, ...screenFlags] });
    // The context of the pages opened as in a browser that runs already (the web bench's),
    // with a blank tab kept open in it, as a running browser has one tab at least.
    let running = null;
    async function runningContext(options) {
        if (running === null) {
            running = await browser.newContext(options);
            await running.newPage();
        }
        return running;
    }
    return {
        version: async () => browser.version(),
        async open(url, { locale, permissions, initScript, viewport, deviceScaleFactor = 1, inRunningBrowser = false,
            forcedColors, touch = false }) {
            const settings = screen === undefined
                ? { locale, permissions, viewport, deviceScaleFactor, forcedColors, hasTouch: touch }
                : { locale, permissions, viewport: null, forcedColors, hasTouch: touch };
            const context = inRunningBrowser ? await runningContext(settings) : await browser.newContext(settings);
            const page = await context.newPage();
            const requests = [];
            const errors = [];
            page.on('request', (request) => requests.push(request.url()));
            page.on('pageerror', (error) => errors.push(String(error)));
            if (initScript) {
                await page.addInitScript(initScript);
            }
            await page.goto(url);
            return {
                requests,
                errors: async () => errors,
                evaluate: (source) => page.evaluate(source),
                // The page in the first frame, whose scripts run there; keys and pointer
                // reach it as they reach the page that frames it.
                frame: () => ({
                    evaluate: (source) => page.frames().find((frame) => frame !== page.mainFrame()).evaluate(source),
                }),
                // Why the engine would not offer to install the page as an app; none when it would.
                async installabilityErrors() {
                    const session = await context.newCDPSession(page);
                    try {
                        return (await session.send('Page.getInstallabilityErrors')).installabilityErrors;
                    } finally {
                        await session.detach();
                    }
                },
                async pointer(steps) {
                    for (const step of steps) {
                        await (step.type === 'move' ? page.mouse.move(step.x, step.y)
                            : page.mouse[step.type]({ button: step.button }));
                    }
                },
                async wheel(x, y, deltaY) {
                    await page.mouse.move(x, y);
                    await page.mouse.wheel(0, deltaY);
                },
                async press(keys) {
                    for (const key of keys) {
                        await page.keyboard.press(key);
                    }
                },
                type: (text) => page.keyboard.type(text),
                async touch(points) {
                    const session = await context.newCDPSession(page);
                    const send = (type, touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints });
                    await send('touchStart', [points[0]]);
                    for (const point of points.slice(1)) {
                        await send('touchMove', [point]);
                    }
                    await send('touchEnd', []);
                    await session.detach();
                },
                screenshot: () => page.screenshot(),
                async accessibilityTree() {
                    const session = await context.newCDPSession(page);
                    try {
                        return (await session.send('Accessibility.getFullAXTree')).nodes
                            .map((node) => ({ role: node.role?.value, name: node.name?.value, description: node.description?.value }));
                    } finally {
                        await session.detach();
                    }
                },
                // Null for an element the tree leaves out, as it does an inert one.
                async accessibleName(selector) {
                    const session = await context.newCDPSession(page);
                    try {
                        const { root } = await session.send('DOM.getDocument');
                        const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
                        const { nodes } = await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
                        return nodes[0]?.ignored ? null : nodes[0]?.name?.value ?? null;
                    } finally {
                        await session.detach();
                    }
                },
                // The viewport's new size in CSS px, at the device pixel ratio it opened with.
                resize: (size) => page.setViewportSize(size),
                // The session stays attached: the throttle ends with it.
                async throttleCpu(rate) {
                    const session = await context.newCDPSession(page);
                    await session.send('Emulation.setCPUThrottlingRate', { rate });
                },
                async setDeviceScaleFactor(deviceScaleFactor, viewport) {
                    const session = await context.newCDPSession(page);
                    try {
                        const size = viewport ?? await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
                        await session.send('Emulation.setDeviceMetricsOverride', { ...size, deviceScaleFactor, mobile: false });
                    } finally {
                        await session.detach();
                    }
                },
                isClosed: async () => page.isClosed(),
                close: () => (inRunningBrowser ? page.close() : context.close()),
            };
        },
        close: () => browser.close(),
    };
}
