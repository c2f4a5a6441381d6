// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What keeps a game from being lost by a slip: Tab and Enter, the title
// bar's ×, the keys after a menu or a box, leaving the page, and a tab put
// in the background while the world runs.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    answerBox, browserForTests, closeWithoutProblems, frontBox, isHidden, openGame, pictures, settled, sleep,
    startWithBuiltInSet,
} from './support/browser.mjs';

const cell = (row, col) => row * 15 + col;
const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.className);

// Timers in a hidden tab run at full speed, so that only the page's own
// pause can keep the ticks back.
const session = browserForTests({ flags: ['--disable-background-timer-throttling'] });

describe('the keys stay with the game', () => {
    test('Tab then Enter does not end the game, and the × asks first', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await settled(page);
        assert.notEqual(await focused(page), 'close');
        assert.equal(await isHidden(page, '#game-over'), true);
        assert.equal(await isHidden(page, '#main-window'), false);
        await page.keyboard.press('Escape');  // the menu Tab and Enter may have opened

        await page.click('[data-close="main"]');
        assert.deepEqual(await frontBox(page), {
            kind: 'confirm', title: 'Brimvale', text: 'End the game? The level in play ends with it.',
        });
        await answerBox(page, 'Keep Playing');
        assert.equal(await focused(page), 'board');
        assert.equal(await isHidden(page, '#game-over'), true);
        // The game has the keys: the first step lands on the message square.
        await page.keyboard.press('ArrowRight');
        await settled(page);
        assert.equal((await frontBox(page)).title, 'Brimvale!');
        await page.keyboard.press('Enter');
        await settled(page);

        await page.click('[data-close="main"]');
        await answerBox(page, 'End the Game');
        assert.equal(await isHidden(page, '#game-over'), false);
        await closeWithoutProblems(page);
    });

    test('after a menu or a box, Enter and Space go to the board', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        // A menu opened and closed with the mouse.
        await page.click('.menu-title');
        await page.click('.menu-title');
        assert.equal(await focused(page), 'board');
        for (const key of ['Enter', ' ']) {
            await page.keyboard.press(key);
            await settled(page);
            assert.equal(await page.$$eval('.menu-items:not([hidden])', (open) => open.length), 0, key);
        }
        // One closed by a click on the board.
        await page.click('.menu-title');
        await page.click('#board');
        assert.equal(await focused(page), 'board');

        // A box closed with the mouse: the next keys move the player.
        await page.keyboard.press('ArrowRight');
        await settled(page);
        await answerBox(page, 'OK');
        assert.equal(await focused(page), 'board');
        await page.keyboard.press('ArrowRight');
        await settled(page);
        assert.equal((await pictures(page))[cell(1, 3)], 18);
        await closeWithoutProblems(page);
    });
});

describe('leaving and coming back', () => {
    test('leaving the page with a level in play asks first', async () => {
        const page = await openGame(session);
        await page.waitForSelector('dialog.file-box[open]');
        await page.click('dialog.file-box .box-text');  // the player has used the page
        await page.reload();
        assert.deepEqual(page.asked, [], 'no level in play yet');

        await startWithBuiltInSet(page);
        await page.keyboard.press('ArrowDown');
        await settled(page);
        await page.reload();
        assert.deepEqual(page.asked, ['beforeunload']);
        await closeWithoutProblems(page);
    });

    test('P pauses, and the key that goes on does nothing else', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await page.keyboard.press('KeyP');
        assert.equal(await page.$eval('#board-notice', (n) => n.textContent), 'Paused. Press a key to go on.');
        assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), true);
        const board = await pictures(page);
        await page.keyboard.press('ArrowDown');
        await settled(page);
        assert.deepEqual(await pictures(page), board);
        assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), false);
        assert.equal(await isHidden(page, '#board-notice'), true);
        await closeWithoutProblems(page);
    });

    test('a hidden tab holds the world back, and says so when it comes back', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await page.evaluate(() => window.brimvaleTest.realTimers());
        const posted = () => page.evaluate(() => window.brimvaleTest.ticksPosted());
        await sleep(300);
        assert.ok(await posted() > 0, 'the timers post ticks');

        const other = await page.browserContext().newPage();
        await other.bringToFront();
        await page.waitForFunction(() => document.hidden);
        const hidden = await posted();
        await sleep(600);
        assert.equal(await posted(), hidden, 'no tick while hidden');

        await page.bringToFront();
        await page.waitForFunction(() => !document.hidden);
        assert.equal(await isHidden(page, '#board-notice'), false);
        assert.match(await page.$eval('#board-notice', (n) => n.textContent), /^Paused while the page was hidden\./);
        await sleep(300);
        assert.equal(await posted(), hidden, 'no tick until the player is back');

        // The key that ends the pause does nothing else.
        const board = await pictures(page);
        await page.keyboard.press('ArrowDown');
        await settled(page);
        assert.deepEqual(await pictures(page), board);
        assert.equal(await isHidden(page, '#board-notice'), true);
        await sleep(300);
        assert.ok(await posted() > hidden, 'the ticks go on');
        await other.close();
        await closeWithoutProblems(page);
    });
});
