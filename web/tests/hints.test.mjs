// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints in the page, as on the desktop: F1 (or Help → Hint) shows the next
// move as an arrow, asked again the next few, a third time the whole way as
// a path played as a preview that holds the world and leaves the level as it
// was; a move puts the hint away; a level the checker refuses has none.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import {
    FIXTURES, SHOTS, browserForTests, chooseFile, closeWithoutProblems, isHidden, openGame, pictures, settled, tick,
} from './support/browser.mjs';

const session = browserForTests();

const note = (page) => page.$eval('#hint-note', (n) => (n.hidden ? null : n.textContent));
// The note once it is more than the search's own "Looking for a hint...".
const noteFound = (page) => page.waitForFunction(() => {
    const n = document.getElementById('hint-note');
    return !n.hidden && !n.textContent.startsWith('Looking') && n.textContent;
}, { timeout: 20000 }).then((handle) => handle.jsonValue());
// How many pixels of the marks over the board are drawn.
const marked = (page) => page.$eval('#hint-marks', (c) => {
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let k = 3; k < data.length; k += 4) n += data[k] > 0 ? 1 : 0;
    return n;
});

test('F1 three times: the next move, the next few, the whole way played and the level as it was', async () => {
    const page = await openGame(session);
    // Key Room: the character at row 2, column 1, a key beside it, the exit past the key.
    await chooseFile(page, join(FIXTURES, 'three-rooms.txt'));
    const before = await pictures(page);
    assert.equal(await note(page), null);

    await page.keyboard.press('F1');
    assert.equal(await noteFound(page), 'Hint: right. 2 moves to the win.');
    assert.ok(await marked(page) > 0, 'an arrow over the board');
    await page.screenshot({ path: join(SHOTS, 'hint-dpr1.png') });

    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('hint-note').textContent.includes('next 2'));
    assert.equal(await note(page), 'Hint: the next 2 moves: right, right. 2 moves to the win.');

    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('hint-note').textContent.startsWith('The whole way'));
    assert.equal(await note(page), 'The whole way: 2 moves. Any key stops the preview.');
    assert.equal(await isHidden(page, '#hint-preview'), false, 'the preview plays over the board');
    // The world is held while the preview plays: ticks change nothing.
    await tick(page, 'world', 3);
    assert.deepEqual(await pictures(page), before);
    await page.waitForFunction(() => document.getElementById('hint-preview').hidden, { timeout: 5000 });
    assert.deepEqual(await pictures(page), before, 'the level as it was after the preview');

    // A move of the player's puts the hint away.
    await page.keyboard.press('ArrowRight');
    await settled(page);
    assert.equal(await note(page), null);
    assert.equal(await marked(page), 0);
    await closeWithoutProblems(page);
});

test('a key stops the preview and moves nobody', async () => {
    const page = await openGame(session);
    await chooseFile(page, join(FIXTURES, 'three-rooms.txt'));
    const before = await pictures(page);
    for (const grade of ['Hint: right', 'Hint: the next', 'The whole way']) {
        await page.keyboard.press('F1');
        await page.waitForFunction((g) => document.getElementById('hint-note').textContent.startsWith(g), {}, grade);
    }
    assert.equal(await isHidden(page, '#hint-preview'), false);
    await page.keyboard.press('ArrowRight');
    await settled(page);
    assert.equal(await isHidden(page, '#hint-preview'), true);
    assert.deepEqual(await pictures(page), before, 'the key stopped the preview and moved nobody');
    await closeWithoutProblems(page);
});

test('no hints on a level the checker refuses', async () => {
    // Key Room with a floor row one character short: the game plays it, the checker refuses it.
    const lines = readFileSync(join(FIXTURES, 'three-rooms.txt'), 'utf8').split('\n');
    lines[1] = lines[1].slice(0, 29);
    const file = join(mkdtempSync(join(tmpdir(), 'brimvale-hints-')), 'short-row.txt');
    writeFileSync(file, lines.join('\n'));
    const page = await openGame(session);
    await chooseFile(page, file);
    await page.keyboard.press('F1');
    const words = await noteFound(page);
    assert.match(words, /^No hints on this level: the level set checker finds errors in level 1/);
    // The file by the name the player gave it, not by its place in the page's file system.
    assert.match(words, /short-row\.txt:2:1: error: /);
    assert.doesNotMatch(words, /\/uploads\//);
    await closeWithoutProblems(page);
});

test('no proof of a loss where quicker keys than the ticks may win', async () => {
    // A corridor along row 7: the character, a falling floor, the exit. Searched
    // at a key a tick it is never won, but a player's keys come between two
    // ticks, so the page says that quicker keys may still win.
    const floor = Array(225).fill('21');
    const object = Array(225).fill('00');
    const at = (row, col) => row * 15 + col;
    for (let r = 6; r <= 8; ++r)
        for (let c = 0; c <= 14; ++c)
            if (r !== 7 || c === 0 || c === 14) object[at(r, c)] = '11';
    object[at(7, 2)] = '16';
    floor[at(7, 3)] = '41';
    object[at(7, 4)] = '17';
    const rows = (codes) => Array.from({ length: 15 }, (_, r) => codes.slice(r * 15, r * 15 + 15).join(''));
    const file = join(mkdtempSync(join(tmpdir(), 'brimvale-hints-')), 'crumbling-corridor.txt');
    writeFileSync(file, ['"","Crumbling Corridor"', ...rows(floor), ...rows(object), ''].join('\r\n'));
    const page = await openGame(session);
    await chooseFile(page, file);
    await page.keyboard.press('F1');
    assert.equal(await noteFound(page), 'No hint: no way to win was found at one key a tick; quicker keys may still win');
    await closeWithoutProblems(page);
});
