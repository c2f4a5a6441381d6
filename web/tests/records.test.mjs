// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page remembers: a win kept in the browser, a reload that continues on
// the next level with the keys held, the attempt's counts and the best
// beside the status bar, the level list (locked levels, playing one), and
// the records carried to another profile as the desktop's records file;
// one tab at a time keeps them.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import {
    FIXTURES, SHOTS, answerBox, browserForTests, caption, chooseFile, closeWithoutProblems, frontBox, openGame,
    settled, shortcut, sleep, tick, waitForBox,
} from './support/browser.mjs';

const SET = join(FIXTURES, 'three-rooms.txt');
const session = browserForTests();

const counts = (page) => page.evaluate(() => window.brimvaleTest.counts());
const status = (page) => page.evaluate(() => window.brimvaleTest.status());

// The level list's rows as shown: number, name, mark, best moves, best time.
async function levelList(page) {
    await shortcut(page, 'Alt', 'KeyL');
    await page.waitForSelector('dialog.levels-box[open]');
    return page.$$eval('dialog.levels-box .level-row', (rows) => rows.map((row) =>
        [...row.querySelectorAll('span')].map((s) => s.textContent)));
}

// Reloads as the page's own reload does, and waits for the game again.
async function reload(page) {
    await Promise.all([page.waitForNavigation(), page.evaluate(() => location.reload())]);
    await page.waitForSelector('#main-window:not([hidden])');
    await settled(page);
}

// Level 1 won: the key picked up on the way, two world ticks, the exit.
async function winKeyRoom(page) {
    await chooseFile(page, SET);
    assert.deepEqual(await counts(page), [false, '0 moves 0:00.0', 'no best yet']);
    await page.keyboard.press('ArrowRight');
    await tick(page, 'world', 2);
    assert.deepEqual(await counts(page), [false, '1 move 0:00.1', 'no best yet']);
    await page.keyboard.press('ArrowRight');
    await settled(page);
    assert.equal((await frontBox(page)).text, 'You beat the level! Cool!');
    await answerBox(page, 'OK');
    assert.equal(await caption(page), 'Second Room');
}

const KEPT_LIST = [
    ['1', 'Key Room', '✓', '2', '0:00.1'],
    ['2', 'Second Room', '', '', ''],
    ['3', 'not reached yet'],
];

test('a reload continues on the level reached with the keys held, and the level list shows the win', async () => {
    const page = await openGame(session);
    await winKeyRoom(page);
    assert.deepEqual(await status(page), ['Level 2 of 3', 1, 0, 0, 0, 0]);

    await reload(page);
    assert.deepEqual(page.asked, ['beforeunload']);
    assert.equal(await frontBox(page), null, 'no file dialog: the set played last is opened');
    assert.equal(await caption(page), 'Second Room');
    assert.deepEqual(await status(page), ['Level 2 of 3', 1, 0, 0, 0, 0]);

    assert.deepEqual(await levelList(page), KEPT_LIST);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.level), '2', 'the level in play first');
    assert.equal(await page.$eval('dialog.levels-box .level-row[data-level="3"]', (r) => r.disabled), true);
    await page.screenshot({ path: join(SHOTS, 'level-list-dpr1.png') });
    // The world waits while the list is open.
    assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), true);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await caption(page), 'Key Room');
    assert.deepEqual(await counts(page), [false, '0 moves 0:00.0', 'best 2 0:00.1']);
    assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), false);
    await closeWithoutProblems(page);
});

test('records exported as a file and imported in a fresh profile give the same level list', async () => {
    const downloads = mkdtempSync(join(tmpdir(), 'brimvale-downloads-'));
    try {
        const page = await openGame(session);
        await winKeyRoom(page);
        const cdp = await session.browser.target().createCDPSession();
        await cdp.send('Browser.setDownloadBehavior',
            { behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id });
        await page.click('.menu-title');
        await page.click('.menu-items:not([hidden]) [data-page="export-records"]');
        const file = join(downloads, 'records.txt');
        for (let k = 0; k < 100 && !existsSync(file); ++k) await sleep(50);
        assert.ok(existsSync(file), 'records.txt downloaded');
        await closeWithoutProblems(page);

        const fresh = await openGame(session);
        await chooseFile(fresh, SET);
        assert.equal(await caption(fresh), 'Key Room');
        await fresh.click('.menu-title');
        const [chooser] = await Promise.all([fresh.waitForFileChooser(),
            fresh.click('.menu-items:not([hidden]) [data-page="import-records"]')]);
        await chooser.accept([file]);
        assert.equal((await waitForBox(fresh, 'confirm')).title, 'Brimvale: Records');
        await Promise.all([fresh.waitForNavigation(), (async () => {
            await answerBox(fresh, 'Replace');
            await fresh.waitForSelector('dialog.message-box[open]');
            await fresh.click('dialog.message-box[open] button');
        })()]);
        await fresh.waitForSelector('#main-window:not([hidden])');
        await settled(fresh);
        assert.equal(await caption(fresh), 'Second Room', 'the imported records continue where they stood');
        assert.deepEqual(await levelList(fresh), KEPT_LIST);
        await closeWithoutProblems(fresh);
    } finally {
        rmSync(downloads, { recursive: true, force: true });
    }
});

test('a file that is no records file is refused with the reason, and nothing changes', async () => {
    const page = await openGame(session);
    await chooseFile(page, SET);
    await page.click('.menu-title');
    const [chooser] = await Promise.all([page.waitForFileChooser(),
        page.click('.menu-items:not([hidden]) [data-page="import-records"]')]);
    await chooser.accept([SET]);
    await answerBox(page, 'Replace');
    await page.waitForSelector('dialog.message-box[open]');
    assert.match((await frontBox(page)).text, /^three-rooms\.txt could not be imported: line 1: /);
    await answerBox(page, 'OK');
    assert.equal(await caption(page), 'Key Room');
    await closeWithoutProblems(page);
});

// The records this browser keeps for the site, as text, once every change
// `page` made is kept.
async function keptRecords(page) {
    await page.evaluate(() => window.brimvaleTest.kept());
    return page.evaluate(() => new Promise((resolve, reject) => {
        const opening = indexedDB.open('brimvale');
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
            const get = opening.result.transaction('files').objectStore('files').get('/records/records.txt');
            get.onerror = () => reject(get.error);
            get.onsuccess = () => {
                opening.result.close();
                resolve(new TextDecoder().decode(get.result.bytes));
            };
        };
    }));
}

// `page`'s tab brought to the front, as a player switches to it, and the
// pause of a level left hidden ended by a key (which does nothing else).
async function switchTo(page) {
    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden);
    if (await page.evaluate(() => window.brimvaleTest.paused())) await page.keyboard.press('ArrowDown');
    await settled(page);
}

test('a second tab reads the records, writes nothing and says so once; the next tab after the first keeps them', async () => {
    const context = await session.browser.createBrowserContext();
    try {
        const first = await openGame(session, { context });
        await winKeyRoom(first);
        const won = await keptRecords(first);

        const second = await openGame(session, { context });
        await second.waitForSelector('#main-window:not([hidden])');
        await settled(second);
        assert.deepEqual(await frontBox(second), { kind: 'message', title: 'Brimvale: Records',
            text: 'Another Brimvale is keeping your records, so what you play in this game is not recorded.' });
        await answerBox(second, 'OK');
        assert.equal(await caption(second), 'Second Room', 'it continues from the records it read');
        assert.deepEqual(await levelList(second), KEPT_LIST);
        await second.keyboard.press('Escape');
        await settled(second);

        // The first tab goes on recording...
        await switchTo(first);
        await first.keyboard.press('ArrowRight');
        await settled(first);
        await answerBox(first, 'OK');
        assert.equal(await caption(first), 'Third Room');
        const kept = await keptRecords(first);
        assert.notEqual(kept, won);

        // ...and the second's win, its level list and an import change none of it.
        await switchTo(second);
        await second.keyboard.press('ArrowRight');
        await settled(second);
        assert.equal((await frontBox(second)).text, 'You beat the level! Cool!');
        await answerBox(second, 'OK');
        assert.equal(await caption(second), 'Third Room');
        await second.click('.menu-title');
        await second.click('.menu-items:not([hidden]) [data-page="import-records"]');
        assert.match((await waitForBox(second, 'message')).text, /^Another Brimvale is keeping your records, so they /);
        await answerBox(second, 'OK');
        assert.equal(await keptRecords(second), kept);
        await closeWithoutProblems(first);

        // The first tab gone, a new one keeps the records where it left them
        // (the second, still open, does not take them over).
        const third = await openGame(session, { context });
        await third.waitForSelector('#main-window:not([hidden])');
        await settled(third);
        assert.equal(await frontBox(third), null, 'no notice');
        assert.equal(await caption(third), 'Third Room');
        assert.deepEqual((await levelList(third)).slice(0, 2).map((row) => row.slice(0, 3)),
            [['1', 'Key Room', '✓'], ['2', 'Second Room', '✓']]);
        await third.keyboard.press('Escape');
        // Its entry to the level is an attempt of its own, kept.
        assert.notEqual(await keptRecords(third), kept);
        await closeWithoutProblems(third);
        await closeWithoutProblems(second);
    } finally {
        await context.close();
    }
});
