// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page's sounds: made in the page by the game's own synthesizer, sample
// for sample what the desktop game's build writes as WAV files, and played
// through the Web Audio API as the game gives its cues; M turns them off.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { answerBox, openGame, settled, startBrowser, startWithBuiltInSet } from './support/browser.mjs';

const NATIVE = process.env.BRIMVALE_NATIVE_SOUNDS;
// The cues in their order (play/sound_cue.h), as the WAV files are named.
const CUES = ['floor', 'push', 'key', 'gun', 'bomb', 'shield', 'door', 'lasers_off', 'lasers_back', 'shot', 'cannon',
    'explosion', 'rock', 'swallow', 'pipe', 'shield_lost', 'target', 'message', 'death', 'win'];

let session;
before(async () => {
    session = await startBrowser();
});
after(async () => {
    await session?.close();
});

function wavSamples(name) {
    const bytes = readFileSync(join(NATIVE, `${name}.wav`));
    const samples = [];
    for (let at = 44; at + 1 < bytes.length; at += 2) samples.push(bytes.readInt16LE(at));
    return samples;
}

test('every sound is made in the page as the desktop build makes it', async () => {
    assert.ok(NATIVE, 'BRIMVALE_NATIVE_SOUNDS names the native build\'s sounds');
    assert.equal(readdirSync(NATIVE).filter((f) => f.endsWith('.wav')).length, CUES.length + 1);
    const page = await openGame(session);
    await startWithBuiltInSet(page);
    assert.equal(await page.evaluate(() => window.brimvaleTest.musicNumber()), CUES.length);
    for (const [number, name] of [...CUES, 'credits'].entries()) {
        const made = await page.evaluate((n) => window.brimvaleTest.soundSamples(n), number);
        assert.deepEqual(made, wavSamples(name), name);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a cue is heard when the game gives it, and M turns the sound off', async () => {
    const page = await openGame(session);
    await startWithBuiltInSet(page);
    const sounds = () => page.evaluate(() => window.brimvaleTest.sounds());
    assert.deepEqual(await sounds(), { played: 0, on: true, music: false });
    // The first step lands on the message square: its chime, then its box.
    await page.keyboard.press('ArrowRight');
    await settled(page);
    assert.equal((await sounds()).played, 1);
    await answerBox(page, 'OK');
    await page.keyboard.press('KeyM');
    assert.equal((await sounds()).on, false);
    assert.equal(await page.evaluate(() => localStorage.getItem('brimvale.sound')), 'off');
    assert.deepEqual(page.problems, []);
    await page.close();
});
