// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The site as a host serves it: from Python's plain static server (no
// headers of the site's asking), where the site's service worker makes the
// page isolated and it reloads once; offline after one visit; a new build
// replacing the old cache; installable as an app; and, where a browser
// allows none of it, a page that tells the player what to do without
// downloading the game.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    SHOTS, caption, copySite, openGame, playProof, pythonServer, settled, startBrowser, waitForBox,
} from './support/browser.mjs';

const PROOFS = new URL('../../tests/levelset/', import.meta.url).pathname;

const cachesOf = (page) => page.evaluate(() => caches.keys());

describe('a plain static server', () => {
    let site;
    let session;
    before(async () => {
        site = copySite();
        session = await startBrowser({ server: pythonServer(site) });
    });
    after(async () => {
        await session?.close();
        rmSync(site, { recursive: true, force: true });
    });

    test('the first visit reloads once, isolated, and plays level 1 to the exit', async () => {
        const loads = [];
        const page = await openGame(session, {
            query: '?test&levels=builtin',
            watch: (p) => p.on('load', () => loads.push(p.url())),
        });
        await page.waitForSelector('#main-window:not([hidden])');
        assert.equal(await page.evaluate(() => crossOriginIsolated), true);
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
        assert.deepEqual(loads, Array(2).fill(`${session.url}?test&levels=builtin`),
            'one reload, back at the same address');
        assert.equal(await caption(page), 'First Steps');

        const boxes = await playProof(page, join(PROOFS, 'level_01.script'));
        assert.match(boxes[0], /^Welcome to Brimvale!/);
        assert.equal(boxes.at(-1), 'You beat the level! Cool!');
        assert.notEqual(await caption(page), 'First Steps');
        assert.deepEqual(page.problems, []);

        // A second visit is isolated at once: no reload.
        let loadsAgain = 0;
        const again = await openGame(session, {
            query: '?test&levels=builtin',
            context: page.browserContext(),
            watch: (p) => p.on('load', () => ++loadsAgain),
        });
        await again.waitForSelector('#main-window:not([hidden])');
        assert.equal(loadsAgain, 1);
        assert.deepEqual(again.problems, []);
        await again.close();
        await page.close();
    });

    test('after one visit the game plays with the server gone', async () => {
        const page = await openGame(session, { query: '?test&levels=builtin' });
        await page.waitForSelector('#main-window:not([hidden])');
        await page.evaluate(() => navigator.serviceWorker.ready);
        await session.server.stop();
        try {
            // The page's own reload (DevTools' reload of a page that a
            // service worker made isolated leaves it unisolated).
            await Promise.all([page.waitForNavigation(), page.evaluate(() => location.reload())]);
            await page.waitForSelector('#main-window:not([hidden])');
            assert.equal(await caption(page), 'First Steps');
            await page.keyboard.press('ArrowRight');
            await settled(page);
            assert.equal((await waitForBox(page, 'message')).title, 'Brimvale!');
            assert.deepEqual(page.problems, []);
        } finally {
            session.server = await pythonServer(site)();
            session.url = session.server.url;
        }
        await page.close();
    });

    test('a new build replaces the old cache', async () => {
        const page = await openGame(session, { query: '?test&levels=builtin' });
        await page.waitForSelector('#main-window:not([hidden])');
        await page.evaluate(() => navigator.serviceWorker.ready);
        const [old] = await cachesOf(page);
        assert.match(old, /^brimvale-[0-9a-f]{16}$/);

        // Another build: a worker of another name, on the same address.
        const worker = join(site, 'service-worker.js');
        writeFileSync(worker, readFileSync(worker, 'utf8').replace(/^const BUILD = '[0-9a-f]+';$/m,
            "const BUILD = '0123456789abcdef';"));
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await page.waitForFunction(async () => {
            const keys = await caches.keys();
            return keys.length === 1 && keys[0] === 'brimvale-0123456789abcdef';
        });
        await page.close();
    });

    test('passes the browser\'s installability check, with the game\'s icons', async () => {
        // Not in a private profile, where nothing installs.
        const page = await openGame(session, {
            query: '?test&levels=builtin', context: session.browser.defaultBrowserContext(),
        });
        await page.waitForSelector('#main-window:not([hidden])');
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const { errors, data } = await cdp.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, 'Brimvale');
        for (const icon of manifest.icons) {
            const size = await page.evaluate(async (src) => {
                const image = new Image();
                image.src = src;
                await image.decode();
                return `${image.naturalWidth}x${image.naturalHeight}`;
            }, icon.src);
            assert.equal(size, icon.sizes, icon.src);
        }
        await page.close();
    });
});

test('a browser that allows neither says what to do, and downloads no game', async () => {
    // Not a secure context: neither the isolation nor a service worker.
    const site = copySite();
    const session = await startBrowser({
        server: pythonServer(site),
        flags: ['--host-resolver-rules=MAP brimvale.example 127.0.0.1'],
    });
    try {
        const page = await session.browser.newPage();
        const requested = [];
        page.on('request', (request) => requested.push(new URL(request.url()).pathname));
        await page.goto(session.url.replace('127.0.0.1', 'brimvale.example'));
        await page.waitForSelector('#cannot-start:not([hidden])');
        const text = await page.$eval('#cannot-start', (s) => s.textContent);
        assert.match(text, /Brimvale cannot start in this window/);
        assert.match(text, /Reload the page once/);
        assert.doesNotMatch(text, /Cross-Origin|header|SharedArrayBuffer/i);
        assert.equal(await page.$eval('#status', (s) => s.hidden), true);
        assert.deepEqual(requested.filter((path) => /brimvale\.(wasm|js|worker\.js)$/.test(path)), []);
        await page.screenshot({ path: join(SHOTS, 'cannot-start.png') });
        await page.close();
    } finally {
        await session.close();
        rmSync(site, { recursive: true, force: true });
    }
});
