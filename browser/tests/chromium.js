// A headless Chromium driven over its DevTools protocol, through the pipe it offers on its file
// descriptors 3 and 4 (no port, no network): what the page test and the start-up measurement
// use to load the page, read its console, click and type, and take pictures.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// Debian's package chromium; CHROMIUM names another.
function chromiumPath() {
    for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
        if (candidate && fs.existsSync(candidate))
            return candidate;
    }
    throw new Error('no Chromium found: install the package chromium, or set CHROMIUM');
}

class Chromium {
    // Starts a fresh headless Chromium with a profile of its own, which goes with it.
    static async launch({ width = 1366, height = 768 } = {}) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantor-chromium-'));
        const flags = [
            '--headless', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
            // A closed network: nothing may wait on a server that cannot be reached.
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-extensions', '--disable-default-apps', '--metrics-recording-only',
            '--mute-audio', '--password-store=basic', '--use-mock-keychain',
            // WebGL with no GPU: Chromium's software renderer.
            '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
            `--window-size=${width},${height}`, `--user-data-dir=${profile}`,
            '--remote-debugging-pipe', 'about:blank',
        ];
        // Chromium's sandbox refuses to run as root.
        if (process.getuid && process.getuid() === 0)
            flags.unshift('--no-sandbox');
        const child = spawn(chromiumPath(), flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        const browser = new Chromium(child, profile);
        await browser.send('Browser.getVersion').catch(async (error) => {
            await browser.close();
            throw error;
        });
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.waiting = new Map();
        this.listeners = new Set();
        this.errorOutput = '';
        child.stderr.on('data', (data) => {
            this.errorOutput = (this.errorOutput + data).slice(-4000);
        });
        let pending = '';
        child.stdio[4].on('data', (data) => {
            pending += data.toString('utf8');
            let end;
            while ((end = pending.indexOf('\0')) >= 0) {
                this.dispatch(JSON.parse(pending.slice(0, end)));
                pending = pending.slice(end + 1);
            }
        });
        // A Chromium that cannot start closes its pipes and ends: what it said is the reason.
        for (const stream of [child.stdio[3], child.stdio[4]])
            stream.on('error', () => {});
        child.once('error', (error) => {
            this.errorOutput += `${error.message}\n`;
        });
        this.exited = new Promise((resolve) => child.once('close', resolve));
        this.exited.then(() => {
            for (const { reject } of this.waiting.values())
                reject(new Error(`Chromium ended: ${this.errorOutput.trim() || 'it said nothing'}`));
            this.waiting.clear();
        });
    }

    dispatch(message) {
        if (message.id !== undefined) {
            const call = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            if (call === undefined)
                return;
            if (message.error)
                call.reject(new Error(`${call.method}: ${message.error.message}`));
            else
                call.resolve(message.result);
            return;
        }
        for (const listener of this.listeners)
            listener(message);
    }

    send(method, params = {}, sessionId = undefined) {
        if (this.child.exitCode !== null || this.child.signalCode !== null)
            return Promise.reject(new Error(`Chromium ended: ${this.errorOutput.trim() || 'it said nothing'}`));
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.waiting.set(id, { method, resolve, reject });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    // A new tab, attached: commands go to it, its events to the page's listeners.
    async newPage() {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Log.enable');
        return page;
    }

    async close() {
        if (this.child.exitCode === null) {
            this.send('Browser.close').catch(() => {});
            const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
            await this.exited;
            clearTimeout(timer);
        }
        fs.rmSync(this.profile, { recursive: true, force: true });
    }
}

class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        // Every console line and uncaught exception, in order, as text.
        this.console = [];
        this.exceptions = [];
        this.handlers = new Set();
        browser.listeners.add((message) => {
            if (message.sessionId !== sessionId)
                return;
            if (message.method === 'Runtime.consoleAPICalled') {
                const text = message.params.args.map((arg) => (arg.value !== undefined ? String(arg.value) : arg.description || '')).join(' ');
                this.console.push({ type: message.params.type, text, time: message.params.timestamp });
            } else if (message.method === 'Runtime.exceptionThrown') {
                const details = message.params.exceptionDetails;
                this.exceptions.push((details.exception && details.exception.description) || details.text);
            } else if (message.method === 'Log.entryAdded') {
                const entry = message.params.entry;
                this.console.push({ type: entry.level, text: `${entry.source}: ${entry.text}`, time: entry.timestamp });
            }
            for (const handler of this.handlers)
                handler(message);
        });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    // The value of a JavaScript expression in the page (promises awaited).
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
            expression, returnByValue: true, awaitPromise: true,
        });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text}`);
        return result.value;
    }

    // Resolves once condition() gives something other than undefined, false or null; fails with
    // what() after timeout milliseconds.
    async waitFor(condition, what, timeout = 20000) {
        const started = Date.now();
        for (;;) {
            const value = await condition();
            if (value !== undefined && value !== false && value !== null)
                return value;
            if (Date.now() - started > timeout)
                throw new Error(`timed out waiting for ${typeof what === 'function' ? await what() : what}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    async navigate(url) {
        const loaded = new Promise((resolve) => {
            const handler = (message) => {
                if (message.method === 'Page.loadEventFired') {
                    this.handlers.delete(handler);
                    resolve();
                }
            };
            this.handlers.add(handler);
        });
        await this.send('Page.navigate', { url });
        await loaded;
    }

    async click(x, y) {
        const at = { x, y, button: 'left', clickCount: 1 };
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
    }

    // A key as a keyboard sends it: its key and code, and the text it types, if any.
    async key(key, { code = key, text, keyCode = 0, modifiers = 0 } = {}) {
        const common = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers };
        await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, ...common });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    }

    // Types text key by key: digits, letters, signs and the point as a keyboard types them.
    async type(text) {
        for (const character of text) {
            const upper = character.toUpperCase();
            let code = character;
            if (/[0-9]/.test(character))
                code = `Digit${character}`;
            else if (/[a-z]/i.test(character))
                code = `Key${upper}`;
            else if (character === '.')
                code = 'Period';
            else if (character === '-')
                code = 'Minus';
            else if (character === ',')
                code = 'Comma';
            const keyCode = { '.': 190, '-': 189, ',': 188 }[character] || upper.charCodeAt(0);
            await this.key(character, { code, text: character, keyCode });
        }
    }

    async screenshot(file) {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(file, Buffer.from(data, 'base64'));
    }
}

module.exports = { Chromium };
