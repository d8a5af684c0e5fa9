// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A W3C WebDriver client for a driver on this machine: one session, the commands the
// tests use, and the driver's errors as exceptions that name the command.
export class WebDriverSession {
    constructor(base, id, capabilities) {
        this.base = base;
        this.id = id;
        this.capabilities = capabilities;
    }

    static async command(base, method, path, body) {
        const request = body === undefined ? '' : ` ${JSON.stringify(body).slice(0, 300)}`;
        // A driver waiting for a page that no longer answers (its script running on) keeps
        // the request open until node's fetch gives up after 300 s, as "fetch failed".
        const response = await fetch(`${base}${path}`, {
            method,
            headers: { 'content-type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        }).catch((failure) => {
            throw new Error(`WebDriver ${method} ${path}: no answer: ${failure.cause?.code ?? failure.cause ?? failure.message}\n(request${request})`);
        });
        const { value } = await response.json();
        if (!response.ok) {
            // The stack trace is the driver's only account of an "unknown error" with no message.
            const trace = value?.stacktrace ? `\n${value.stacktrace}` : '';
            throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}${trace}\n(request${request})`);
        }
        return value;
    }

    static async create(base, capabilities) {
        const created = await WebDriverSession.command(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
        return new WebDriverSession(base, created.sessionId, created.capabilities);
    }

    // An "unknown error" without a message is what WebKitWebDriver answers when the
    // browser's end of the session has gone (its web process or the browser ended): the
    // error then says whether the session still answers at all.
    async send(method, path, body) {
        try {
            return await WebDriverSession.command(this.base, method, `/session/${this.id}${path}`, body);
        } catch (error) {
            if (!/: unknown error: \n/.test(`${error.message}\n`)) {
                throw error;
            }
            const probe = await WebDriverSession.command(this.base, 'GET', `/session/${this.id}/url`)
                .then((url) => `the session still answers, at ${url}`, (failure) => `the session answers no more: ${failure.message}`);
            error.message += `\n${probe}`;
            throw error;
        }
    }

    navigate(url) {
        return this.send('POST', '/url', { url });
    }

    // The script is a function body; a promise it returns is awaited.
    execute(script, args = []) {
        return this.send('POST', '/execute/sync', { script, args });
    }

    // One action sequence per input source; each source keeps what it holds pressed
    // from one call to the next.
    perform(sources) {
        return this.send('POST', '/actions', { actions: sources });
    }

    async screenshot() {
        return Buffer.from(await this.send('GET', '/screenshot'), 'base64');
    }

    setWindowRect(rect) {
        return this.send('POST', '/window/rect', rect);
    }

    windowHandles() {
        return this.send('GET', '/window/handles');
    }

    delete() {
        return this.send('DELETE', '');
    }
}

// Key names as the tests write them ('Enter', 'Shift+Tab', 'Control+A') as the key
// values of WebDriver and WebDriver BiDi: what goes down, in order, and comes up again.
const keyValues = {
    Backspace: '\uE003', Tab: '\uE004', Enter: '\uE006', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
    Escape: '\uE00C', Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
};

export function keyValuesOf(combination) {
    const names = combination.split('+');
    const modified = names.length > 1;
    return names.map((name) => {
        if (name in keyValues) {
            return keyValues[name];
        }
        if ([...name].length !== 1) {
            throw new Error(`unknown key ${name}`);
        }
        // A shortcut's letter is the key's own, not the shifted one.
        return modified ? name.toLowerCase() : name;
    });
}

export function keyActions(combination) {
    const values = keyValuesOf(combination);
    return [...values.map((value) => ({ type: 'keyDown', value })),
        ...[...values].reverse().map((value) => ({ type: 'keyUp', value }))];
}
