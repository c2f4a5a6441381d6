// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page in headless Chromium, as a player uses it: the built-in set, moving,
// a death box with ticks running inside it, the password box, the help pages,
// the credits, opening files by the picker and by a drop, a refused file, the
// end of the game, and the page's looks and size. The tests post every tick
// themselves (the page's "?test" hook), so nothing depends on timing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { describe, test } from 'node:test';

import {
    FIXTURES, SHOTS, SITE, answerBox, browserForTests, caption, chooseFile, closeWithoutProblems, dropFile, frontBox,
    isHidden, menu, openGame, pictures, settled, shortcut, startWithBuiltInSet, tick, waitForBox,
} from './support/browser.mjs';

const cell = (row, col) => row * 15 + col;
const DEAD = "Excuse me, but I believe you're dead...";

const session = browserForTests();

describe('the built-in set', () => {
    test('starts on its first level and the arrow keys move the player', async () => {
        const page = await openGame(session);
        assert.deepEqual(await waitForBox(page, 'file'), {
            kind: 'file', title: 'Open Level Set', text: 'Which level set do you want to play?',
        });
        await startWithBuiltInSet(page);
        assert.equal(await caption(page), 'First Steps');
        assert.equal(await page.title(), 'First Steps – Brimvale');
        assert.deepEqual(await page.evaluate(() => window.brimvaleTest.runningTimers()), ['hold', 'world']);
        const before = await pictures(page);
        assert.equal(before[cell(1, 1)], 16);
        assert.equal(before[cell(1, 2)], 30);

        // The first step lands on the message square: its box shows the
        // level's message as plain text.
        await page.keyboard.press('ArrowRight');
        await settled(page);
        const box = await frontBox(page);
        assert.equal(box.title, 'Brimvale!');
        assert.match(box.text, /^Welcome to Brimvale! Walk with the arrow keys/);
        await answerBox(page, 'OK');
        const after = await pictures(page);
        assert.equal(after[cell(1, 2)], 18);
        await page.keyboard.press('ArrowRight');
        await settled(page);
        const moved = await pictures(page);
        assert.equal(moved[cell(1, 3)], 18);
        assert.equal(moved[cell(1, 2)], 30);
        await closeWithoutProblems(page);
    });

    test('the password box takes the player to the level named', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await menu(page, 'File', 'password');
        await settled(page);
        const box = await frontBox(page);
        assert.equal(box.kind, 'input');
        assert.equal(box.title, 'Brimvale: Password Entry');
        assert.match(box.text, /^Enter a password here\./);
        await page.type('dialog.input-box input', 'Pen Pals');
        await answerBox(page, 'OK');
        assert.equal(await caption(page), 'Pen Pals');

        // Alt+P opens it too; Cancel (or a name no level has) stays put.
        await shortcut(page, 'Alt', 'KeyP');
        assert.equal((await frontBox(page)).kind, 'input');
        await answerBox(page, 'Cancel');
        assert.equal(await caption(page), 'Pen Pals');
        await closeWithoutProblems(page);
    });

    test('the help pages page through and give the main window back', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await shortcut(page, 'Control', 'KeyH');
        assert.equal(await isHidden(page, '#help-window'), false);
        assert.equal(await page.evaluate(() => window.brimvaleTest.mainUsable()), false);
        assert.deepEqual(await page.evaluate(() => window.brimvaleTest.runningTimers()), ['hold']);

        const helpPage = () => page.evaluate(() => ({
            page: document.getElementById('help-window').dataset.page,
            rows: [...document.querySelectorAll('#help-rows .help-caption')].map((c) => c.textContent),
            prev: document.querySelector('[data-help="prev"]').disabled,
            next: document.querySelector('[data-help="next"]').disabled,
        }));
        let shown = await helpPage();
        assert.equal(shown.page, '1');
        assert.equal(shown.rows.length, 10);
        assert.match(shown.rows[0], /^This is your starting point\./);
        assert.deepEqual([shown.prev, shown.next], [true, false]);
        for (let k = 0; k < 4; ++k) {
            await page.click('[data-help="next"]');
            await settled(page);
        }
        shown = await helpPage();
        assert.equal(shown.page, '5');
        assert.equal(shown.rows.length, 9);
        assert.match(shown.rows[8], /Credits Token/);
        assert.deepEqual([shown.prev, shown.next], [false, true]);
        await page.click('[data-help="prev"]');
        await settled(page);
        assert.equal((await helpPage()).page, '4');

        // Keys do nothing while the help is open.
        const before = await pictures(page);
        await page.keyboard.press('ArrowDown');
        await settled(page);
        assert.deepEqual(await pictures(page), before);

        await page.click('[data-help="ok"]');
        await settled(page);
        assert.equal(await isHidden(page, '#help-window'), true);
        assert.equal(await page.evaluate(() => window.brimvaleTest.mainUsable()), true);
        assert.deepEqual(await page.evaluate(() => window.brimvaleTest.runningTimers()), ['hold', 'world']);

        // The keys of the desktop's help: arrows and Page Up/Down turn the
        // pages (not past the first), Escape closes it, and the keys go back
        // to the board.
        await shortcut(page, 'Control', 'KeyH');
        const turns = [['ArrowLeft', '3'], ['ArrowLeft', '2'], ['ArrowLeft', '1'], ['ArrowLeft', '1'],
            ['ArrowRight', '2'], ['PageDown', '3'], ['PageUp', '2']];
        assert.equal((await helpPage()).page, '4', 'the help opens where it was left');
        for (const [key, shownPage] of turns) {
            await page.keyboard.press(key);
            await settled(page);
            assert.equal((await helpPage()).page, shownPage, key);
        }
        await page.keyboard.press('Escape');
        await settled(page);
        assert.equal(await isHidden(page, '#help-window'), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'board');
        await closeWithoutProblems(page);
    });
});

describe('the status bar', () => {
    test('counts the level, the keys of each colour, the gun and the bombs', async () => {
        const page = await openGame(session);
        await chooseFile(page, join(FIXTURES, 'pickups.txt'));
        const status = () => page.evaluate(() => window.brimvaleTest.status());
        assert.deepEqual(await status(), ['Level 1 of 2', 0, 0, 0, 0, 0]);
        const steps = [
            ['ArrowRight', ['Level 1 of 2', 1, 0, 0, 0, 0]],
            ['ArrowRight', ['Level 1 of 2', 1, 1, 0, 0, 0]],
            ['ArrowRight', ['Level 1 of 2', 1, 1, 1, 0, 0]],
            ['ArrowRight', ['Level 1 of 2', 1, 1, 1, 1, 0]],
            ['ArrowRight', ['Level 1 of 2', 1, 1, 1, 1, 1]],
            [' ', ['Level 1 of 2', 1, 1, 1, 0, 1]],
        ];
        for (const [key, shown] of steps) {
            await page.keyboard.press(key);
            await settled(page);
            assert.deepEqual(await status(), shown, key);
        }
        // The keys are kept into the next level; the gun and bomb are not.
        await menu(page, 'File', 'password');
        await settled(page);
        await page.type('dialog.input-box input', 'Second Field');
        await answerBox(page, 'OK');
        assert.deepEqual(await status(), ['Level 2 of 2', 1, 1, 1, 0, 0]);
        await page.screenshot({ path: join(SHOTS, 'status-bar-dpr1.png') });
        await closeWithoutProblems(page);
    });
});

describe('boxes and ticks', () => {
    test('ticks go on inside the death box that a tick opened', async () => {
        const page = await openGame(session);
        await chooseFile(page, join(FIXTURES, 'rockfall.txt'));
        assert.equal(await caption(page), 'Rockfall');
        await page.keyboard.press('ArrowLeft');
        await settled(page);
        assert.equal((await pictures(page))[cell(2, 3)], 18);

        // The tick kills the player next to the hole, after the rock fell a row.
        await tick(page, 'world');
        assert.deepEqual(await frontBox(page), { kind: 'message', title: 'Brimvale!', text: DEAD });
        assert.equal((await pictures(page))[cell(6, 6)], 88);
        await tick(page, 'world', 3);
        await tick(page, 'hold', 2);
        const inside = await pictures(page);
        assert.equal(inside[cell(9, 6)], 88, 'the rock goes on falling while the box is open');
        assert.equal(inside[cell(6, 6)], 21);
        assert.equal((await frontBox(page)).text, DEAD);

        // OK: the level starts again, the rock back at the top.
        await answerBox(page, 'OK');
        assert.equal(await frontBox(page), null);
        const again = await pictures(page);
        assert.equal(again[cell(5, 6)], 88);
        assert.equal(again[cell(2, 4)], 16);
        await closeWithoutProblems(page);
    });
});

describe('level-set files', () => {
    test('a file dropped on the page opens like File > Open', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await dropFile(page, '#board', 'rockfall.txt', readFileSync(join(FIXTURES, 'rockfall.txt'), 'utf8'));
        await settled(page);
        assert.equal(await frontBox(page), null);
        assert.equal(await caption(page), 'Rockfall');

        // Dropped on the file dialog of File > Open.
        await menu(page, 'File', 'open');
        await settled(page);
        await dropFile(page, 'dialog.file-box', 'mine.txt', readFileSync(join(FIXTURES, 'rockfall.txt'), 'utf8'));
        await page.waitForFunction(() => !document.querySelector('dialog.file-box[open]'));
        await settled(page);
        assert.equal(await caption(page), 'Rockfall');
        await closeWithoutProblems(page);
    });

    test('a refused file is named, the dialog asks again, and Cancel ends the game', async () => {
        const page = await openGame(session);
        await chooseFile(page, join(FIXTURES, 'unclosed-quote.txt'));
        // The player's own name of the file, not where the page keeps it.
        const refused = await frontBox(page);
        assert.equal(refused.title, 'Brimvale!');
        assert.match(refused.text, /^The level set "unclosed-quote\.txt" ends inside a quoted text/);
        await answerBox(page, 'OK');
        assert.equal((await frontBox(page)).kind, 'file');
        await answerBox(page, 'Cancel');

        assert.equal(await isHidden(page, '#game-over'), false);
        assert.equal(await isHidden(page, '#main-window'), true);
        assert.deepEqual(await page.evaluate(() => window.brimvaleTest.runningTimers()), []);
        // Start again: a new game asks for a level set again.
        await page.click('#start-again');
        await settled(page);
        assert.equal((await frontBox(page)).kind, 'file');
        await startWithBuiltInSet(page);
        assert.equal(await caption(page), 'First Steps');
        await closeWithoutProblems(page);
    });

    test('Exit ends the game, with an offer to start again', async () => {
        const page = await openGame(session);
        await startWithBuiltInSet(page);
        await shortcut(page, 'Control', 'KeyX');
        assert.equal(await isHidden(page, '#game-over'), false);
        assert.equal(await page.$eval('#game-over p', (p) => p.textContent), 'The game has ended.');
        await closeWithoutProblems(page);
    });
});

describe('the credits', () => {
    test('roll after the last level of a Brimvale.txt set, then THE END ends the game', async () => {
        const page = await openGame(session);
        await chooseFile(page, join(FIXTURES, 'credits', 'Brimvale.txt'));
        await page.keyboard.press('ArrowRight');
        await settled(page);
        assert.deepEqual(await frontBox(page), {
            kind: 'message', title: 'Finished!', text: 'You have finished Brimvale! Wow!',
        });
        await answerBox(page, 'OK');
        assert.equal(await isHidden(page, '#main-window'), true);
        assert.equal(await isHidden(page, '#credits-window'), false);
        const lineTop = (k) => page.$eval(`.credit-line:nth-child(${k + 1})`, (l) => l.style.top);
        assert.equal(await page.$eval('.credit-line:nth-child(2)', (l) => l.textContent), 'CREDITS:');
        assert.equal(await lineTop(1), '250px');

        await tick(page, 'credits', 200);
        assert.equal(await lineTop(1), '50px');
        await page.screenshot({ path: join(SHOTS, 'credits-rolling.png') });
        assert.equal(await isHidden(page, '#the-end'), true);
        await tick(page, 'credits', 410);
        assert.equal(await isHidden(page, '#the-end'), false);
        assert.equal(await isHidden(page, '#credits-logo'), true);
        assert.match(await page.$eval('#credits-banner', (b) => b.textContent), /^Thanks for playing Brimvale!/);
        await page.screenshot({ path: join(SHOTS, 'credits-end.png') });

        await page.click('#the-end');
        await settled(page);
        assert.equal(await isHidden(page, '#credits-window'), true);
        assert.equal(await isHidden(page, '#game-over'), false);
        await closeWithoutProblems(page);
    });
});

describe('the page', () => {
    const shots = SHOTS;

    for (const ratio of [1, 2, 3]) {
        test(`draws the board crisp at device pixel ratio ${ratio}`, async () => {
            const page = await openGame(session, { ratio });
            await waitForBox(page, 'file');
            await page.screenshot({ path: join(shots, `start-dpr${ratio}.png`) });
            await startWithBuiltInSet(page);
            const board = await page.evaluate(() => {
                const canvas = document.getElementById('board');
                const rect = canvas.getBoundingClientRect();
                return { width: canvas.width, height: canvas.height, cssWidth: rect.width };
            });
            const scale = board.width / 225;
            assert.ok(Number.isInteger(scale) && scale >= 1, `canvas width ${board.width}`);
            assert.equal(board.height, 226 * scale);
            assert.equal(board.cssWidth * ratio, board.width, 'one canvas pixel per device pixel');

            // Every cell shows its own picture's pixels at the 15-pixel pitch,
            // each picture pixel a whole square of device pixels.
            const wrong = await page.evaluate(async (k) => {
                const sheet = new Image();
                sheet.src = 'pictures/tiles.png';
                await sheet.decode();
                const sheetCanvas = new OffscreenCanvas(160, 160);
                const sc = sheetCanvas.getContext('2d');
                sc.drawImage(sheet, 0, 0);
                const tiles = sc.getImageData(0, 0, 160, 160).data;
                const board = document.getElementById('board').getContext('2d')
                    .getImageData(0, 0, 225 * k, 226 * k).data;
                const pics = window.brimvaleTest.pictures();
                const bad = [];
                for (let y = 0; y < 226; ++y) {
                    for (let x = 0; x < 225; ++x) {
                        const row = Math.min(Math.floor(y / 15), 14);
                        const col = Math.min(Math.floor(x / 15), 14);
                        const pic = pics[row * 15 + col];
                        const tx = (pic % 10) * 16 + x - col * 15;
                        const ty = Math.floor(pic / 10) * 16 + y - row * 15;
                        const want = tiles.slice((ty * 160 + tx) * 4, (ty * 160 + tx) * 4 + 3).join();
                        for (const [dx, dy] of [[0, 0], [k - 1, k - 1]]) {
                            const at = ((y * k + dy) * 225 * k + x * k + dx) * 4;
                            const got = board.slice(at, at + 3).join();
                            if (got !== want && bad.length < 5) bad.push(`${x},${y}: ${got} not ${want}`);
                        }
                    }
                }
                return bad;
            }, scale);
            assert.deepEqual(wrong, []);

            await page.screenshot({ path: join(shots, `board-dpr${ratio}.png`) });
            await menu(page, 'Help', 'how-to-play');
            await settled(page);
            await page.screenshot({ path: join(shots, `help-dpr${ratio}.png`) });
            await page.click('[data-help="ok"]');
            await settled(page);
            await page.keyboard.press('ArrowRight');
            await settled(page);
            await page.screenshot({ path: join(shots, `message-dpr${ratio}.png`) });
            await closeWithoutProblems(page);
        });
    }

    test('the site is at most 170 KB compressed without the level set', async () => {
        // Every file a visit downloads: what the service worker keeps, and itself.
        const worker = readFileSync(join(SITE, 'service-worker.js'), 'utf8');
        const files = [...JSON.parse(worker.match(/^const FILES = (.*);$/m)[1]), 'service-worker.js']
            .map((file) => (file === './' ? 'index.html' : file))
            .filter((file) => file !== 'Brimvale.txt');
        assert.ok(files.includes('brimvale.wasm') && files.includes('pictures/icon-512.png'), files.join());
        const sizes = files.map((file) => [file, gzipSync(readFileSync(join(SITE, file)), { level: 9 }).length]);
        const total = sizes.reduce((sum, [, bytes]) => sum + bytes, 0);
        assert.ok(total <= 170 * 1024, `${total} bytes: ${JSON.stringify(sizes)}`);
        console.log(`compressed site without the level set: ${(total / 1024).toFixed(1)} KB`);

        // The server compresses what the page fetches as a host would.
        const page = await openGame(session, { query: '?levels=builtin' });
        await page.waitForSelector('#main-window:not([hidden])');
        const wasm = await page.evaluate(() => performance.getEntriesByType('resource')
            .find((e) => e.name.endsWith('/brimvale.wasm')).encodedBodySize);
        assert.equal(wasm, Object.fromEntries(sizes)['brimvale.wasm']);
        await closeWithoutProblems(page);
    });
});
