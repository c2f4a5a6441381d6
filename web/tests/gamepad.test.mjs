// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A gamepad with the desktop's mapping, through the Gamepad API: a pad of
// the test's own stands in for one plugged in (headless Chromium has none).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
    browserForTests, caption, frontBox, isHidden, openGame, pictures, settled, sleep, startWithBuiltInSet,
} from './support/browser.mjs';


const session = browserForTests();

// A standard-mapping pad that the page reads through navigator.getGamepads().
function fakePad() {
    const pad = {
        id: 'Test pad', index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })),
    };
    navigator.getGamepads = () => [pad];
    window.testPad = pad;
}

// Holds `button` (or leans the stick by `axes`) for a few frames, then lets go.
async function push(page, { button, axes }) {
    await page.evaluate((b, a) => {
        if (b !== undefined) window.testPad.buttons[b] = { pressed: true, value: 1 };
        if (a) window.testPad.axes = a;
    }, button, axes);
    await sleep(100);
    await page.evaluate((b) => {
        if (b !== undefined) window.testPad.buttons[b] = { pressed: false, value: 0 };
        window.testPad.axes = [0, 0, 0, 0];
    }, button);
    await sleep(50);
    await settled(page);
}

// The character's column in the second row, on its start square or stepped.
const column = async (page) => (await pictures(page)).slice(15, 30).findIndex((p) => p === 16 || p === 18);

test('the D-pad and the stick walk, A answers a box, Back undoes, X restarts, Start pauses', async () => {
    const page = await openGame(session, { watch: (p) => p.evaluateOnNewDocument(fakePad) });
    await startWithBuiltInSet(page);
    await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));

    await push(page, { button: 15 });  // D-pad right: onto the message square
    assert.equal((await frontBox(page))?.title, 'Brimvale!');
    await push(page, { button: 0 });  // A: OK
    assert.equal(await frontBox(page), null);
    assert.equal(await column(page), 2);
    await push(page, { axes: [0.9, 0.1, 0, 0] });  // the stick, leant right
    assert.equal(await column(page), 3);
    await push(page, { button: 8 });  // Back: undo
    assert.equal(await column(page), 2);
    await push(page, { button: 15 });
    assert.equal(await column(page), 3);

    await push(page, { button: 9 });  // Start
    assert.equal(await isHidden(page, '#board-notice'), false);
    assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), true);
    await push(page, { button: 9 });
    assert.equal(await page.evaluate(() => window.brimvaleTest.paused()), false);

    await push(page, { button: 2 });  // X: restart
    assert.equal(await column(page), 1);
    assert.equal(await caption(page), 'First Steps');
    assert.deepEqual(page.problems, []);
    await page.close();
});
