// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page remembers: a win kept in the browser, a reload that continues on
// the next level with the keys held, the attempt's counts and the best
// beside the status bar, the level list (locked levels, playing one), and
// the records carried to another profile as the desktop's records file.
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
