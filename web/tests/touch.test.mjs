// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page on a phone (390 x 844 CSS pixels): the board across the screen's
// width, the touch pad's arrows (repeating while held), Fire, Bomb and
// Restart (Undo, Rewind and Redo: take-back.test.mjs), and a footer that
// speaks of touch.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';

import {
    FIXTURES, SHOTS, answerBox, browserForTests, chooseFile, frontBox, openGame, pictures, settled, sleep,
    startWithBuiltInSet,
} from './support/browser.mjs';

const PHONE = { touch: true, width: 390, height: 844 };

const session = browserForTests();

// The column of the character (on its start square, or stepped) in row `row`, or -1.
async function playerColumn(page, row) {
    return (await pictures(page)).slice(row * 15, row * 15 + 15).findIndex((p) => p === 16 || p === 18);
}

async function tap(page, selector) {
    await page.tap(selector);
    await settled(page);
}

for (const ratio of [1, 2, 3]) {
    test(`the board fills the phone's width at device pixel ratio ${ratio}`, async () => {
        const page = await openGame(session, { ...PHONE, ratio });
        await startWithBuiltInSet(page);
        const shown = await page.evaluate(() => {
            const canvas = document.getElementById('board');
            return {
                width: canvas.width,
                cssWidth: canvas.getBoundingClientRect().width,
                rendering: getComputedStyle(canvas).imageRendering,
                room: window.innerWidth,
            };
        });
        assert.equal(shown.width % 225, 0, `canvas width ${shown.width}`);
        assert.ok(shown.cssWidth >= 0.9 * shown.room && shown.cssWidth <= shown.room, JSON.stringify(shown));
        assert.equal(shown.rendering, 'pixelated');
        // At 3 device pixels a whole number of them per picture pixel fills
        // it (5, 1125 of 1170); at 1 and 2 the board is stretched.
        if (ratio === 3) assert.equal(shown.cssWidth * ratio, shown.width);

        const footer = await page.$eval('#key-help', (f) => f.innerText);
        assert.match(footer, /^Tap an arrow to walk one square; hold it to keep walking\./);
        assert.doesNotMatch(footer, /Ctrl|Alt|drop/i);
        await page.screenshot({ path: join(SHOTS, `phone-dpr${ratio}.png`) });
        await page.tap('#touch-pad .right');
        await settled(page);
        await page.screenshot({ path: join(SHOTS, `phone-message-dpr${ratio}.png`) });
        assert.deepEqual(page.problems, []);
        await page.close();
    });
}

test('the buttons in words and pictures: Fire, Bomb, Restart; an arrow held keeps walking', async () => {
    const page = await openGame(session, { ...PHONE, ratio: 2 });
    await chooseFile(page, join(FIXTURES, 'pickups.txt'));
    const labels = await page.$$eval('#touch-pad .action', (buttons) => buttons.map((b) => ({
        text: b.textContent.trim(), picture: b.querySelector('.sprite, svg') !== null,
    })));
    assert.deepEqual(labels, ['Fire', 'Bomb', 'Restart', 'Undo', 'Rewind', 'Hint', 'Redo'].map((text) => ({ text, picture: true })));
    const status = () => page.evaluate(() => window.brimvaleTest.status());

    // Four taps: three keys and the gun; Fire uses the gun's charge.
    for (let k = 0; k < 4; ++k) await tap(page, '#touch-pad .right');
    assert.equal(await playerColumn(page, 2), 5);
    assert.deepEqual((await status()).slice(1), [1, 1, 1, 1, 0]);
    await tap(page, '#touch-pad .fire');
    assert.deepEqual((await status()).slice(1), [1, 1, 1, 0, 0]);
    await tap(page, '#touch-pad .right');
    assert.deepEqual((await status()).slice(1), [1, 1, 1, 0, 1]);
    await tap(page, '#touch-pad .bomb');
    assert.equal((await status())[5], 0);
    for (let box = await frontBox(page); box; box = await frontBox(page)) await answerBox(page, 'OK');

    await tap(page, '#touch-pad .restart');
    assert.equal(await playerColumn(page, 2), 1);

    // Held for a second: one step at once, then one every 125 ms after 300 ms.
    const right = await (await page.$('#touch-pad .right')).boundingBox();
    await page.touchscreen.touchStart(right.x + right.width / 2, right.y + right.height / 2);
    await sleep(1000);
    await page.touchscreen.touchEnd();
    await settled(page);
    const walked = await playerColumn(page, 2);
    assert.ok(walked >= 5, `at column ${walked} after a second's hold`);
    await sleep(400);
    await settled(page);
    assert.equal(await playerColumn(page, 2), walked, 'the walk stops when the finger lifts');
    assert.deepEqual(page.problems, []);
    await page.close();
});
