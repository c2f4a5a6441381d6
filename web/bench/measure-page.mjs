// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Measures the page in headless Chromium on the local server, with the
// browser's performance timeline: the compressed download (of the first
// board, and of the whole site kept for offline), the time from navigation
// to the first board drawn (and on a plain static server, the first visit's
// reload included), and the page's main-thread time per timer tick while a
// level plays with the real timers.
//
//   node web/bench/measure-page.mjs [SECONDS] [LEVEL_NAME]
//
// Needs the site built (scripts/build-web.sh). Timings depend on the machine
// and its load; they are reported, never asserted.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { SITE, copySite, menu, openGame, pythonServer, startBrowser } from '../tests/support/browser.mjs';

const seconds = Number(process.argv[2] ?? 10);
const level = process.argv[3] ?? 'Bomb Pen';
const LOADS = 10;

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

// What a first visit fetches for the first board (a fresh profile).
async function download(session) {
    const context = await session.browser.createBrowserContext();
    const page = await openGame(session, { query: '?levels=builtin', context });
    await page.waitForSelector('#main-window:not([hidden])');
    const entries = await page.evaluate(() => performance.getEntriesByType('navigation')
        .concat(performance.getEntriesByType('resource'))
        .map((e) => ({ name: new URL(e.name).pathname, compressed: e.encodedBodySize, size: e.decodedBodySize })));
    await context.close();
    return entries;
}

// Every file the service worker keeps, and itself, gzipped as a host would.
function wholeSite() {
    const worker = readFileSync(join(SITE, 'service-worker.js'), 'utf8');
    const files = [...JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]), 'service-worker.js']
        .map((file) => (file === './' ? 'index.html' : file));
    return files.map((name) => ({ name, compressed: gzipSync(readFileSync(join(SITE, name)), { level: 9 }).length }));
}

// Milliseconds from the first navigation to the first board on a plain
// static server, the service worker's one reload included, fresh each time.
async function firstVisitWithoutHeaders() {
    const session = await startBrowser({ server: pythonServer(copySite()) });
    const times = [];
    try {
        for (let k = 0; k < 5; ++k) {
            const context = await session.browser.createBrowserContext();
            const page = await context.newPage();
            const start = Date.now();
            await page.goto(`${session.url}?levels=builtin`);
            await page.waitForFunction(() => crossOriginIsolated &&
                performance.getEntriesByName('brimvale-first-board').length > 0);
            times.push(Date.now() - start);
            await context.close();
        }
    } finally {
        await session.close();
    }
    return times;
}

// Milliseconds from navigation to the first board, in a fresh context each time.
async function firstBoard(session) {
    const times = [];
    for (let k = 0; k < LOADS; ++k) {
        const context = await session.browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(`${session.url}?levels=builtin`);
        await page.waitForFunction(() => performance.getEntriesByName('brimvale-first-board').length > 0);
        times.push(await page.evaluate(() => performance.getEntriesByName('brimvale-first-board')[0].startTime));
        await context.close();
    }
    return times;
}

async function ticks(session) {
    const page = await openGame(session, { query: '?levels=builtin&timing' });
    await page.waitForSelector('#main-window:not([hidden])');
    await menu(page, 'File', 'password');
    await page.waitForSelector('dialog.input-box[open] input');
    await page.type('dialog.input-box input', level);
    await page.keyboard.press('Enter');
    await page.waitForFunction((name) => document.getElementById('caption').textContent === name, {}, level);
    await page.evaluate(() => performance.clearMeasures());

    await page.tracing.start({ categories: ['toplevel', 'devtools.timeline'] });
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    const timing = await page.evaluate(() => ({
        posts: performance.getEntriesByName('brimvale-tick-post').map((e) => e.duration),
        batches: performance.getEntriesByName('brimvale-batch').map((e) => e.duration),
        boxes: document.querySelectorAll('dialog.box[open]').length,
    }));
    await page.close();

    // The renderer's main thread: every top-level task it ran while measured.
    const events = trace.traceEvents;
    const main = events.find((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain');
    const tasks = events.filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.ph === 'X' &&
        (e.name === 'RunTask' || e.name === 'ThreadControllerImpl::RunTask'));
    // Wall time, and the thread's own CPU time (what a loaded machine does
    // not inflate).
    const busy = tasks.reduce((sum, e) => sum + e.dur, 0) / 1000;
    const cpu = tasks.reduce((sum, e) => sum + (e.tdur ?? 0), 0) / 1000;
    return { ...timing, busy, cpu };
}

const session = await startBrowser();
try {
    const entries = await download(session);
    const counted = entries.filter((e) => !e.name.endsWith('/Brimvale.txt'));
    const total = (list, key) => list.reduce((sum, e) => sum + e[key], 0) / 1024;
    console.log('download (KB compressed / as served):');
    for (const e of entries) console.log(`  ${e.name.padEnd(28)} ${(e.compressed / 1024).toFixed(1).padStart(7)} ${(e.size / 1024).toFixed(1).padStart(8)}`);
    console.log(`  without the level set:       ${total(counted, 'compressed').toFixed(1).padStart(7)} ${total(counted, 'size').toFixed(1).padStart(8)}`);
    const site = wholeSite();
    const siteTotal = (list) => (list.reduce((sum, e) => sum + e.compressed, 0) / 1024).toFixed(1);
    console.log(`the whole site, kept for offline (gzip -9): ${siteTotal(site)} KB; ` +
        `without the level set ${siteTotal(site.filter((e) => e.name !== 'Brimvale.txt'))} KB`);

    const loads = await firstBoard(session);
    console.log(`first board after navigation, ${LOADS} loads: median ${median(loads).toFixed(0)} ms, ` +
        `best ${Math.min(...loads).toFixed(0)} ms, worst ${Math.max(...loads).toFixed(0)} ms`);

    const visits = await firstVisitWithoutHeaders();
    console.log(`first board on a plain static server, first visit with its reload, 5 loads: ` +
        `median ${median(visits).toFixed(0)} ms, best ${Math.min(...visits)} ms`);

    const t = await ticks(session);
    const n = t.posts.length;
    const own = t.posts.reduce((a, b) => a + b, 0) + t.batches.reduce((a, b) => a + b, 0);
    console.log(`${level}, ${seconds} s of real timers: ${n} ticks posted, ${t.batches.length} batches` +
        (t.boxes ? ` (${t.boxes} box open at the end)` : ''));
    console.log(`  page's own work per tick (posting + batches): ${(own / n).toFixed(3)} ms mean; ` +
        `batch median ${median(t.batches).toFixed(3)} ms, worst ${Math.max(...t.batches).toFixed(3)} ms`);
    console.log(`  main thread per tick, every task in the trace: ${(t.busy / n).toFixed(3)} ms wall, ` +
        `${(t.cpu / n).toFixed(3)} ms CPU`);
} finally {
    await session.close();
}
