// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Taking moves back in the page, as on the desktop: Undo (Backspace) after
// a death, Redo (Ctrl+Y), Rewind while Shift+Backspace is held, the menu's
// items greyed where there is nothing to take back, and the world held
// after a move taken back until a key; the touch pad's Undo and Rewind.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import {
    FIXTURES, answerBox, browserForTests, chooseFile, closeWithoutProblems, frontBox, isHidden, openGame, pictures,
    settled, sleep, tick,
} from './support/browser.mjs';

const cell = (row, col) => row * 15 + col;
const DEAD = "Excuse me, but I believe you're dead...";
const session = browserForTests();

// Which of the File menu's Undo, Rewind and Redo can be chosen.
const menuItems = (page) => page.$$eval('.menu [data-take]', (items) => items.map((i) => [i.dataset.take, !i.disabled]));
const notice = (page) => page.$eval('#board-notice', (n) => (n.hidden ? null : n.textContent));
// The character's column in `row`, on its start square or stepped.
const column = async (page, row) => (await pictures(page)).slice(row * 15, row * 15 + 15)
    .findIndex((p) => p === 16 || p === 18);

test('Backspace after a death gives the character back, and the world waits for a key', async () => {
    const page = await openGame(session);
    await chooseFile(page, join(FIXTURES, 'rockfall.txt'));
    assert.deepEqual(await menuItems(page), [['undo', false], ['rewind', false], ['redo', false]]);
    await page.keyboard.press('ArrowLeft');
    await settled(page);
    assert.deepEqual(await menuItems(page), [['undo', true], ['rewind', true], ['redo', false]]);
    await tick(page, 'world');
    assert.equal((await frontBox(page)).text, DEAD);
    await answerBox(page, 'OK');
    assert.equal((await pictures(page))[cell(2, 4)], 16, 'the level starts again');

    await page.keyboard.press('Backspace');
    await settled(page);
    const alive = await pictures(page);
    assert.equal(alive[cell(2, 3)], 18, 'alive on its cell, just before the fatal tick');
    assert.equal(await notice(page), 'Paused: press a key to go on');
    assert.deepEqual(await menuItems(page), [['undo', true], ['rewind', true], ['redo', true]]);
    await tick(page, 'world', 3);
    assert.deepEqual(await pictures(page), alive, 'no tick while the world waits');

    // Redo goes forward again to the start after the death; Backspace back.
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyY');
    await page.keyboard.up('Control');
    await settled(page);
    assert.equal((await pictures(page))[cell(2, 4)], 16);
    await page.keyboard.press('Backspace');
    await settled(page);

    // A key goes on from there: the world moves again.
    await page.keyboard.press('ArrowUp');
    await settled(page);
    assert.equal(await notice(page), null);
    await tick(page, 'world');
    assert.notDeepEqual(await pictures(page), alive);
    await closeWithoutProblems(page);
});

test('Shift+Backspace held rewinds through keys and ticks, the status bar with it', async () => {
    const page = await openGame(session);
    await chooseFile(page, join(FIXTURES, 'pickups.txt'));
    for (let k = 0; k < 4; ++k) {
        await page.keyboard.press('ArrowRight');
        await tick(page, 'world', 2);
    }
    const status = () => page.evaluate(() => window.brimvaleTest.status());
    assert.deepEqual((await status()).slice(1), [1, 1, 1, 1, 0]);
    // Twelve events back at two steps a world tick's time: under half a second.
    await page.keyboard.down('Shift');
    await page.keyboard.down('Backspace');
    await sleep(800);
    await page.keyboard.up('Backspace');
    await page.keyboard.up('Shift');
    await settled(page);
    assert.equal(await column(page, 2), 1);
    assert.deepEqual((await status()).slice(1), [0, 0, 0, 0, 0]);
    assert.deepEqual(await menuItems(page), [['undo', false], ['rewind', false], ['redo', true]]);

    // From the menu: Redo one step, Undo it again.
    await page.click('.menu-title');
    await page.click('.menu-items:not([hidden]) [data-take="redo"]');
    await settled(page);
    assert.equal(await column(page, 2), 2);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'board');
    await closeWithoutProblems(page);
});

test('on a touch screen Undo takes a step back and Rewind runs while held', async () => {
    const page = await openGame(session, { touch: true, width: 390, height: 844, ratio: 2 });
    await chooseFile(page, join(FIXTURES, 'pickups.txt'));
    assert.equal(await page.$eval('#touch-pad .undo', (b) => b.disabled), true);
    for (let k = 0; k < 3; ++k) await page.tap('#touch-pad .right');
    await settled(page);
    assert.equal(await column(page, 2), 4);
    await page.tap('#touch-pad .undo');
    await settled(page);
    assert.equal(await column(page, 2), 3);
    assert.equal(await isHidden(page, '#board-notice'), false);

    const rewind = await (await page.$('#touch-pad .rewind')).boundingBox();
    await page.touchscreen.touchStart(rewind.x + rewind.width / 2, rewind.y + rewind.height / 2);
    await sleep(400);
    await page.touchscreen.touchEnd();
    await settled(page);
    assert.equal(await column(page, 2), 1);
    assert.equal(await page.$eval('#touch-pad .redo', (b) => b.disabled), false);
    await closeWithoutProblems(page);
});
