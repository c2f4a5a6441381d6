// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the browser tests share: the site served by the local server, the
// system's Chromium driven by puppeteer-core (it downloads no browser), and
// steps a player takes on the page.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

import { startServer } from '../../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const FIXTURES = join(here, '..', 'fixtures');
export const SITE = process.env.BRIMVALE_SITE ?? join(here, '..', '..', '..', 'build-web', 'site');
const CHROMIUM = process.env.BRIMVALE_CHROMIUM ?? '/usr/bin/chromium';
// Screenshots to look at: build-web/screenshots/.
export const SHOTS = join(SITE, '..', 'screenshots');
mkdirSync(SHOTS, { recursive: true });

// The flags a closed network and a root user need; a fresh profile each time.
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--font-render-hinting=none'];

// One browser for the tests of a file: started before them and closed after
// them, with startBrowser's options.
export function browserForTests(options) {
    const session = {};
    before(async () => {
        Object.assign(session, await startBrowser(options));
    });
    after(async () => {
        await session.close?.();
    });
    return session;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page showed no error; it is closed.
export async function closeWithoutProblems(page) {
    assert.deepEqual(page.problems, []);
    await page.close();
}

// The site served by web/tools/serve.mjs (the isolation headers sent), or,
// with `server: start`, by a server of the caller's: `start()` resolves to
// { url, stop() }. `flags`: more for Chromium.
export async function startBrowser({ server: start = serveSite, flags = [] } = {}) {
    const server = await start();
    const profile = mkdtempSync(join(tmpdir(), 'brimvale-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: CHROMIUM, headless: true, args: [...FLAGS, ...flags, `--user-data-dir=${profile}`],
    });
    return {
        url: server.url,
        server,
        browser,
        async close() {
            await browser.close();
            await this.server.stop();  // the server now, which a test may have restarted
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

async function serveSite() {
    const { server, url } = await startServer({ root: SITE, port: 0 });
    return {
        url,
        stop: () => {
            server.closeAllConnections();
            return new Promise((resolve) => server.close(resolve));
        },
    };
}

// A copy of the site in a folder of its own, to change or serve as it is.
export function copySite() {
    const folder = mkdtempSync(join(tmpdir(), 'brimvale-site-'));
    cpSync(SITE, folder, { recursive: true });
    return folder;
}

// `root` served by Python's plain static server, which sends no header of
// the site's asking (as a project-pages host serves it).
export function pythonServer(root) {
    return async () => {
        const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', root],
            { stdio: ['ignore', 'pipe', 'ignore'] });
        const port = await new Promise((resolve, reject) => {
            let text = '';
            child.stdout.on('data', (data) => {
                text += data;
                const found = text.match(/port (\d+)/);
                if (found) resolve(Number(found[1]));
            });
            child.once('exit', (code) => reject(new Error(`python3 -m http.server exited with ${code}`)));
        });
        return {
            url: `http://127.0.0.1:${port}/`,
            stop: () => new Promise((resolve) => {
                if (child.exitCode !== null) resolve();
                child.once('exit', resolve);
                child.kill();
            }),
        };
    };
}

// A page of the game at `query` ("?test" by default), in a profile of its
// own unless `context` names one (so that no test sees another's records or
// service worker); console errors and page errors are collected in
// `page.problems`, the questions the page asked before it was left (and
// that were answered: leave) in `page.asked`. `watch(page)` runs before the
// page is opened.
export async function openGame(session, {
    query = '?test', ratio = 1, width = 900, height = 760, touch = false, context = null, watch = () => {},
} = {}) {
    const own = context ? null : await session.browser.createBrowserContext();
    const page = await (context ?? own).newPage();
    if (own) page.once('close', () => own.close().catch(() => {}));
    page.problems = [];
    page.asked = [];
    page.on('pageerror', (error) => page.problems.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error') page.problems.push(message.text());
    });
    page.on('dialog', (dialog) => {
        page.asked.push(dialog.type());
        dialog.accept();
    });
    watch(page);
    await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
    await page.goto(session.url + query);
    return page;
}

export const settled = (page) => page.evaluate(() => window.brimvaleTest.settled());
export const tick = (page, timer, count = 1) => page.evaluate((t, n) => window.brimvaleTest.tick(t, n), timer, count);
export const pictures = (page) => page.evaluate(() => window.brimvaleTest.pictures());

// The open box in front: its kind, title and text; null when none is open.
export async function frontBox(page) {
    return page.evaluate(() => {
        const boxes = [...document.querySelectorAll('dialog.box[open]')];
        const box = boxes[boxes.length - 1];
        if (!box) return null;
        const text = box.querySelector('.box-text');
        return { kind: box.dataset.box, title: box.querySelector('h2').textContent, text: text && text.textContent };
    });
}

export async function waitForBox(page, kind) {
    await page.waitForSelector(`dialog.box[data-box="${kind}"][open]`);
    return frontBox(page);
}

// Clicks a button of the box in front by its text, then waits for the game.
export async function answerBox(page, buttonText) {
    const buttons = await page.$$('dialog.box[open]:last-of-type button');
    for (const button of buttons) {
        if ((await button.evaluate((b) => b.textContent)) === buttonText) {
            await button.click();
            await settled(page);
            return;
        }
    }
    throw new Error(`no button '${buttonText}' in the box in front`);
}

export async function startWithBuiltInSet(page) {
    await waitForBox(page, 'file');
    await answerBox(page, "Brimvale's own levels");
    await page.waitForSelector('#main-window:not([hidden])');
}

// Answers the open file dialog with a file through its picker.
export async function chooseFile(page, path) {
    await waitForBox(page, 'file');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('dialog.file-box .pick-file')]);
    await chooser.accept([path]);
    // The page reads the file before it answers: wait until the dialog goes.
    await page.waitForFunction(() => !document.querySelector('dialog.file-box[open]') ||
        document.querySelectorAll('dialog.box[open]').length > 1);
    await settled(page);
}

// Drops a file with `text` named `name` on `selector`, as a player's drag would.
export async function dropFile(page, selector, name, text) {
    await page.evaluate((sel, fileName, fileText) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([fileText], fileName, { type: 'text/plain' }));
        const target = document.querySelector(sel);
        target.dispatchEvent(new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true }));
        target.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, selector, name, text);
}

export async function menu(page, title, item) {
    const titles = await page.$$('.menu-title');
    for (const handle of titles) {
        if ((await handle.evaluate((b) => b.textContent)) === title) {
            await handle.click();
            await page.click(`.menu-items:not([hidden]) [data-menu="${item}"]`);
            return;
        }
    }
    throw new Error(`no menu '${title}'`);
}

// Presses `key` with `modifier` held ("Control" or "Alt"), then waits for the game.
export async function shortcut(page, modifier, key) {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
    await settled(page);
}

export const caption = (page) => page.$eval('#caption', (h) => h.textContent);
export const isHidden = (page, selector) => page.$eval(selector, (e) => e.hidden);

// Plays the key, tick and hold lines of a level's proof (tests/levelset/)
// on the page, closing each message box as it opens. Returns the texts of
// the boxes closed, in order.
export async function playProof(page, proofFile) {
    const keys = { left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown', space: ' ', enter: 'Enter' };
    const seen = [];
    for (const line of readFileSync(proofFile, 'utf8').split('\n')) {
        const [word, what] = line.trim().split(/\s+/);
        if (word === 'key') await page.keyboard.press(keys[what] ?? what.toUpperCase());
        else if (word === 'tick') await tick(page, 'world');
        else if (word === 'hold') await tick(page, 'hold');
        else continue;
        await settled(page);
        for (let box = await frontBox(page); box; box = await frontBox(page)) {
            seen.push(box.text);
            await answerBox(page, 'OK');
        }
    }
    return seen;
}
