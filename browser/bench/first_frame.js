// How long the page takes to its first frame, beside a bare page built and loaded the same way
// (the menu's buttons and labels on a plain window, shell/bench/bare_form.cpp): in turn, each in a
// fresh headless Chromium with an empty cache, from a local server. Prints the medians of the time
// from the page being asked for to the program's first painted frame, and their ratio. Only
// prints figures; it never fails because a machine is slow.
//   node first_frame.js SITE BENCH [ROUNDS]   SITE: the page's folder; BENCH: the bare page's
'use strict';

const fs = require('fs');
const path = require('path');
const { Chromium } = require('../tests/chromium.js');
const { startServer } = require('../serve.js');

const [site, bench, rounds = '9'] = process.argv.slice(2);
if (!site || !bench) {
    process.stderr.write('usage: node first_frame.js SITE BENCH [ROUNDS]\n');
    process.exit(2);
}

// Milliseconds from the navigation's start to the first frame, and from the page's load event
// (its HTML and script loaded) to it: the program prints the steady clock, which in a page is
// performance.now(), counted from the navigation's start.
async function firstFrame(url) {
    const browser = await Chromium.launch();
    try {
        const page = await browser.newPage();
        await page.navigate(`${url}?probe`);
        const line = await page.waitFor(() => page.console.find((l) => l.text.startsWith('first-frame ')),
            `the first frame of ${url}`, 60000);
        const frame = Number(line.text.split(' ')[1]) / 1e6;
        const loaded = await page.evaluate("performance.getEntriesByType('navigation')[0].loadEventEnd");
        return { frame, afterLoad: frame - loaded };
    } finally {
        await browser.close();
    }
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function bytes(folder, names) {
    return names.reduce((sum, name) => sum + fs.statSync(path.join(folder, name)).size, 0);
}

async function main() {
    const servers = [await startServer(site), await startServer(bench)];
    const pages = [
        { name: 'Vantor', url: `${servers[0].url}vantor.html`, times: [],
          size: bytes(site, ['vantor.html', 'vantor.js', 'vantor.wasm', 'vantor-interface.ttf']) },
        { name: 'bare form', url: `${servers[1].url}bare.html`, times: [],
          size: bytes(bench, ['bare.html', 'bare.js', 'bare.wasm', 'vantor-interface.ttf']) },
    ];
    try {
        for (let round = 0; round < Number(rounds); ++round) {
            // Each goes first every other round.
            for (const page of round % 2 ? [...pages].reverse() : pages)
                page.times.push(await firstFrame(page.url));
            process.stdout.write(`round ${round + 1}: ${pages.map((p) => `${p.name} ${p.times.at(-1).frame.toFixed(0)} ms`).join(', ')}\n`);
        }
    } finally {
        for (const server of servers)
            server.close();
    }
    for (const page of pages) {
        const frames = page.times.map((t) => t.frame);
        page.frame = median(frames);
        page.afterLoad = median(page.times.map((t) => t.afterLoad));
        process.stdout.write(`${page.name}: first frame ${page.frame.toFixed(0)} ms after the page was asked for `
            + `(median of ${frames.length}, ${Math.min(...frames).toFixed(0)} to ${Math.max(...frames).toFixed(0)}), `
            + `${page.afterLoad.toFixed(0)} ms after its load event; ${(page.size / 1e6).toFixed(1)} MB loaded\n`);
    }
    process.stdout.write(`Vantor/bare form: ${(pages[0].frame / pages[1].frame).toFixed(2)} from the request, `
        + `${(pages[0].afterLoad / pages[1].afterLoad).toFixed(2)} from the load event\n`);
}

main().catch((error) => {
    process.stderr.write(`${error.stack || error}\n`);
    process.exitCode = 1;
});
