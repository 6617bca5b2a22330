// The real page in a headless Chromium, as a player uses it: served from the site folder, every
// menu button opens its tool, which closes from its title bar; a calculation shows its exact
// result; a refused input shows its message, which OK closes; a class chooser shows its hint
// and opens a sheet; a link opens a new tab; the page can be pinned as an app; closing the last
// window ends the program and the page says so. No uncaught exception, no warning or error on the
// console, from the program, Qt or the browser.
//   node page_test.js SITE [PICTURES]   PICTURES: a folder for pictures of the page, as it goes
'use strict';

const fs = require('fs');
const path = require('path');
const { Chromium } = require('./chromium.js');
const { startServer } = require('../serve.js');

const [site, pictures] = process.argv.slice(2);
if (!site) {
    process.stderr.write('usage: node page_test.js SITE [PICTURES]\n');
    process.exit(2);
}

// The browser says these of its software WebGL; they are not the page's.
const BROWSER_NOISE = [/GPU stall due to ReadPixels/, /Automatic fallback to software WebGL/];

// The menu's buttons and the window each opens (shell/main_forms.cpp).
const MENU = [
    ['Command1', 'cdamage'], ['Command2', 'absorb'], ['Command3', 'cselect'], ['Command4', 'cselect2'],
    ['Command5', 'combocalc'], ['Command6', 'honor'], ['Command7', 'txtsm'], ['Command8', 'm_penalty'],
];
const CHOOSER_HINT = '원하시는 직업을 선택하신 후 확인 버튼을 눌러주기 바랍니다.';
const NOTICE_FROM = '^^';
// The skill damage calculator's result for its design-time boxes (damage/tests/cdamage_cases.h).
const DEFAULT_DAMAGE = [
    '스킬 데미지 : 2,349', '패널티 : 2029', '일반 데미지 : 335', '크리티컬 적용 데미지 : 719', '평균데미지 : 527',
    '크확적용누적평균데미지 : 527',
].join('\n');
const NOT_A_NUMBER = '아이템 관련 입력 사항 중 공(마공)격력 총합은 숫자로만 입력되야 합니다.';

let passed = 0;
let failed = 0;
// What the page shows, for a failure's message; and how the page starts afresh after one, so
// that the next check does not inherit its windows.
let describe = async () => '';
let startAfresh = async () => {};
let currentPage;
let traced = 0;
async function check(name, body) {
    try {
        await body();
        if (process.env.VANTOR_PAGE_TEST_TRACE)
            process.stdout.write(`         console: ${JSON.stringify(currentPage.console.slice(traced).map((l) => l.text))}\n`);
        traced = currentPage.console.length;
        passed += 1;
        process.stdout.write(`PASS   : ${name}\n`);
    } catch (error) {
        failed += 1;
        process.stdout.write(`FAIL!  : ${name}: ${error.message}\n         windows: ${await describe()}\n`);
        await startAfresh();
    }
}
function expect(condition, message) {
    if (!condition)
        throw new Error(typeof message === 'function' ? message() : message);
}

// Fails with every uncaught exception and every warning or error the page's console had.
function consoleClean(page) {
    const complaints = page.console.filter((line) => ['warning', 'error', 'assert'].includes(line.type)
        && !BROWSER_NOISE.some((noise) => noise.test(line.text)));
    const all = [...page.exceptions.map((e) => `exception: ${e}`), ...complaints.map((l) => `${l.type}: ${l.text}`)];
    expect(all.length === 0, () => all.join('\n'));
}

async function main() {
    const server = await startServer(site);
    try {
        const browser = await Chromium.launch({ width: 1366, height: 768 });
        const newTabs = [];
        browser.listeners.add((message) => {
            if (message.method === 'Target.targetCreated' && message.params.targetInfo.type === 'page')
                newTabs.push(message.params.targetInfo);
        });
        try {
            await browser.send('Target.setDiscoverTargets', { discover: true });
            await run(await browser.newPage(), server.url, newTabs);
        } finally {
            await browser.close();
        }
        // A small page, as on a small laptop or a tablet: every window still stands whole on it,
        // scrolling where it is larger, and its close box closes it.
        const small = await Chromium.launch({ width: 800, height: 600 });
        try {
            await runSmall(await small.newPage(), server.url);
        } finally {
            await small.close();
        }
    } finally {
        server.close();
    }
}

async function runSmall(page, url) {
    currentPage = page;
    traced = 0;
    const windows = async () => JSON.parse(await page.evaluate('vantorProgram.vantorWindows()'));
    const windowNamed = async (name) => (await windows()).find((w) => w.name === name);
    const centre = (rect) => [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2];
    const press = async (window, name) => page.click(...centre(window.controls.find((c) => c.name === name).rect));
    const message = async () => (await windows()).find((w) => w.kind === 'QMessageBox');
    const pressOk = async () => {
        const box = await page.waitFor(message, 'a message box');
        await page.click(...centre(box.controls.find((c) => c.kind === 'QPushButton').rect));
        await page.waitFor(async () => !(await message()), 'the message box to close');
    };
    const front = (name) => page.waitFor(async () => {
        const window = await windowNamed(name);
        return window && window.active && window;
    }, `${name} in front`);
    await page.navigate(`${url}vantor.html?probe`);
    await page.waitFor(() => page.console.find((line) => line.text.startsWith('first-frame')), 'the first frame', 60000);
    const [width, height] = await page.evaluate('[innerWidth, innerHeight]');
    const whole = (window) => window.frame[0] >= 0 && window.frame[1] >= 0 && window.frame[0] + window.frame[2] <= width
        && window.frame[1] + window.frame[3] <= height;
    await check(`on a page of ${width} x ${height}, every window stands whole and closes`, async () => {
        // The tools, then a skill sheet and a stat sheet through their choosers.
        const opened = [...MENU.filter(([, name]) => !name.startsWith('cselect')), ['Command3', 'skillcalc1'], ['Command4', 'statcalc1']];
        for (const [button, name] of opened) {
            await press(await windowNamed('main'), button);
            if (name.startsWith('skillcalc') || name.startsWith('statcalc')) {
                const chooser = name.startsWith('skill') ? 'cselect' : 'cselect2';
                await pressOk();
                await press(await front(chooser), 'Command1');
            }
            const window = await front(name);
            expect(whole(window), `${name} stands at ${window.frame}`);
            await page.click(window.frame[0] + window.frame[2] - 14, window.frame[1] + 13);
            await page.waitFor(async () => !(await windowNamed(name)), `${name} to close`);
        }
        expect(whole(await windowNamed('main')), 'the menu stands off the page');
    });
    await check('no uncaught exception, no warning or error on the console on the small page', () => consoleClean(page));
}

async function run(page, url, newTabs) {
    currentPage = page;
    let pictureNumber = 0;
    async function picture(name) {
        if (!pictures)
            return;
        fs.mkdirSync(pictures, { recursive: true });
        await page.screenshot(path.join(pictures, `${name}.png`));
        pictureNumber += 1;
    }
    const windows = async () => JSON.parse(await page.evaluate('vantorProgram.vantorWindows()'));
    describe = async () => JSON.stringify((await windows().catch(() => [])).map((w) => [w.name || w.kind, w.frame, w.active,
        w.controls.filter((c) => c.focused).map((c) => c.name)]));
    startAfresh = async () => {
        const before = page.console.length;
        await page.navigate(`${url}vantor.html?probe`);
        await page.waitFor(() => page.console.slice(before).find((line) => line.text.startsWith('first-frame')), 'a new start');
    };
    const windowNamed = async (name) => (await windows()).find((w) => w.name === name);
    const control = (window, name) => {
        const found = window.controls.find((c) => c.name === name);
        expect(found, `${window.name} has no ${name}`);
        return found;
    };
    const centre = (rect) => [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2];
    const press = async (window, name) => page.click(...centre(control(window, name).rect));
    // The close box the page's title bar draws: 14 pixels square, 2 below the top of the 18-pixel
    // title bar inside a 4-pixel border and 2 short of its right end (Qt's wasm compositor).
    const closeBox = async (window) => page.click(window.frame[0] + window.frame[2] - 14, window.frame[1] + 13);
    const message = async () => (await windows()).find((w) => w.kind === 'QMessageBox');
    const messageText = (box) => box.controls.filter((c) => c.kind === 'QLabel' && c.text).map((c) => c.text).join('\n');
    const okOf = (box) => {
        const ok = box.controls.find((c) => c.kind === 'QPushButton');
        expect(ok, 'the message box has no button');
        return ok;
    };
    const waitForWindow = (name) => page.waitFor(() => windowNamed(name), `the window ${name}`);
    // Shown and in front, where the keys go.
    const waitForFront = (name) => page.waitFor(async () => {
        const window = await windowNamed(name);
        return window && window.active && window;
    }, async () => `${name} in front: ${JSON.stringify((await windows()).map((w) => [w.name, w.active]))}`);
    const waitForMessage = () => page.waitFor(message, 'a message box');
    const waitForNoMessage = () => page.waitFor(async () => !(await message()), 'the message box to close');
    const waitGone = (name) => page.waitFor(async () => !(await windowNamed(name)), `${name} to close`);

    // Clicks a text box and waits until it has the keys.
    const focus = async (window, name) => {
        await page.click(...centre(control(window, name).rect));
        await page.waitFor(async () => control(await windowNamed(window.name), name).focused, `${name} to take the keys`);
    };

    const started = Date.now();
    await page.navigate(`${url}vantor.html?probe`);
    await check('the menu paints its first frame', async () => {
        await page.waitFor(() => page.console.find((line) => line.text.startsWith('first-frame')), 'the first frame', 60000);
        process.stdout.write(`         (${Date.now() - started} ms after the page was asked for)\n`);
    });
    const menu = await waitForWindow('main');
    await picture('main');

    await check('the windows draw in the page\'s font, with their title bar, on the page', async () => {
        expect(menu.font === 'Vantor Interface', `the menu draws in ${menu.font}`);
        expect(menu.frame[1] < menu.client[1], 'the menu has no title bar');
        const [width, height] = await page.evaluate('[innerWidth, innerHeight]');
        expect(menu.frame[0] >= 0 && menu.frame[1] >= 0 && menu.frame[0] + menu.frame[2] <= width
               && menu.frame[1] + menu.frame[3] <= height, `the menu stands at ${menu.frame}, off the page`);
    });

    await check('every menu button opens its tool, and its close box closes it', async () => {
        for (const [button, name] of MENU) {
            await press(await windowNamed('main'), button);
            // The class choosers show their hint first, over the chooser.
            if (name.startsWith('cselect')) {
                const hint = await waitForMessage();
                expect(messageText(hint).includes(CHOOSER_HINT), `${name}'s hint: ${messageText(hint)}`);
                await page.click(...centre(okOf(hint).rect));
                await waitForNoMessage();
            }
            const tool = await waitForFront(name);
            expect(tool.frame[1] >= 0, `${name}'s title bar is off the page`);
            await closeBox(tool);
            await waitGone(name);
        }
    });

    await check('the skill damage calculator shows its exact result', async () => {
        await press(await windowNamed('main'), 'Command1');
        let tool = await waitForWindow('cdamage');
        await press(tool, 'Command1');
        tool = await page.waitFor(async () => {
            const now = await windowNamed('cdamage');
            return control(now, 'Text5').text !== '' && now;
        }, 'the result');
        expect(control(tool, 'Text5').text === DEFAULT_DAMAGE, () => `the result reads ${JSON.stringify(control(tool, 'Text5').text)}`);
        await picture('cdamage');
    });

    await check('a refused input shows its message, and OK closes it', async () => {
        let tool = await windowNamed('cdamage') || (await press(await windowNamed('main'), 'Command1'), await waitForFront('cdamage'));
        // The attack box emptied key by key and typed anew, as a player does.
        await focus(tool, 'Text3');
        await page.key('End', { code: 'End', keyCode: 35 });
        for (let i = 0; i < 3; ++i)
            await page.key('Backspace', { code: 'Backspace', keyCode: 8 });
        await page.type('9x0');
        tool = await page.waitFor(async () => {
            const now = await windowNamed('cdamage');
            return control(now, 'Text3').text === '9x0' && now;
        }, async () => `the typed text, not ${JSON.stringify(control(await windowNamed('cdamage'), 'Text3').text)}`);
        await press(tool, 'Command1');
        const box = await waitForMessage();
        expect(box.title === 'Vantor', `the box is titled ${box.title}`);
        expect(messageText(box) === NOT_A_NUMBER, `the message reads ${JSON.stringify(messageText(box))}`);
        const blocked = (await windows()).filter((w) => w.kind !== 'QMessageBox');
        expect(blocked.every((w) => w.blocked), 'a window stays usable under the message box');
        const [width, height] = await page.evaluate('[innerWidth, innerHeight]');
        expect(box.frame[0] >= 0 && box.frame[1] >= 0 && box.frame[0] + box.frame[2] <= width
               && box.frame[1] + box.frame[3] <= height, `the box stands at ${box.frame}, off the page`);
        await picture('refused');
        // A title bar's close box does nothing to a window the box blocks.
        await closeBox(await windowNamed('cdamage'));
        await page.click(...centre(okOf(box).rect));
        await waitForNoMessage();
        tool = await windowNamed('cdamage');
        expect(tool, 'the calculator closed under its message box');
        expect(control(tool, 'Text3').text === '9x0', 'the typed text is gone');
        expect(control(tool, 'Text5').text === DEFAULT_DAMAGE, 'the earlier result is gone');
        await closeBox(tool);
        await waitGone('cdamage');
    });

    await check('the ^^ button shows its notice', async () => {
        const main = await windowNamed('main');
        expect(control(main, 'Command9').text === NOTICE_FROM, 'Command9 is not ^^');
        await press(main, 'Command9');
        const box = await waitForMessage();
        expect(messageText(box).length > 0, 'the notice is empty');
        await page.key('Enter', { code: 'Enter', keyCode: 13, text: '\r' });
        await waitForNoMessage();
    });

    await check('a class chooser opens a sheet', async () => {
        await press(await windowNamed('main'), 'Command3');
        const hint = await waitForMessage();
        await picture('cselect');
        await page.click(...centre(okOf(hint).rect));
        await waitForNoMessage();
        const chooser = await waitForWindow('cselect');
        await press(chooser, 'op(1)');
        await press(await windowNamed('cselect'), 'Command1');
        const sheet = await waitForFront('skillcalc2');
        await waitGone('cselect');
        await picture('skillcalc2');
        // A sheet taller than the page scrolls inside it, its title bar on the page.
        expect(sheet.frame[1] >= 0, 'the sheet\'s title bar is off the page');
        await closeBox(sheet);
        await waitGone('skillcalc2');
    });

    await check('a link opens a new tab with its address', async () => {
        const main = await windowNamed('main');
        const before = newTabs.length;
        await press(main, 'Label1');
        const tab = await page.waitFor(() => newTabs.slice(before).find((t) => t.url.startsWith('https://')
            || t.openerId !== undefined), 'a new tab');
        expect(!(await message()), 'a link showed a message instead');
        process.stdout.write(`         (a tab opened for ${tab.url || 'the address'})\n`);
    });

    await check('the page can be pinned as an app', async () => {
        const manifest = await page.send('Page.getAppManifest');
        expect(manifest.errors.length === 0, () => `the manifest: ${JSON.stringify(manifest.errors)}`);
        const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
        expect(installabilityErrors.length === 0, () => `not installable: ${JSON.stringify(installabilityErrors)}`);
    });

    await check('closing the last window ends the program, and the page says so', async () => {
        await closeBox(await windowNamed('main'));
        await page.waitFor(async () => (await windows()).length === 0, 'every window to close');
        const status = await page.waitFor(() => page.evaluate(
            "!document.getElementById('status').hidden && document.getElementById('status-text').textContent"), 'the page to say so');
        expect(status === 'Vantor를 닫았습니다.', `the page says ${status}`);
        // The pointer goes on over the page, where no window is any more.
        await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 5, y: 5 });
        await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 700, y: 400 });
        await picture('ended');
    });

    await check('no uncaught exception, no warning or error on the console', () => consoleClean(page));
}

main().then(() => {
    process.stdout.write(`${passed} passed, ${failed} failed\n`);
    process.exitCode = failed === 0 ? 0 : 1;
}, (error) => {
    process.stdout.write(`FAIL!  : ${error.stack || error}\n${passed} passed, ${failed + 1} failed\n`);
    process.exitCode = 1;
});
