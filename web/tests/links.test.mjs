// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Links into the game: ?level=NAME as Password, #set= with the set file
// packed into the link (as the editor's Copy Web Link makes it), ?set=URL
// from this site or another, and every refusal told in the player's words,
// naming the file as the player knows it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { after, before, test } from 'node:test';

import {
    FIXTURES, answerBox, browserForTests, caption, frontBox, openGame, settled, waitForBox,
} from './support/browser.mjs';

const ROCKFALL = readFileSync(join(FIXTURES, 'rockfall.txt'));
// The link's form: a zlib stream in base64url without padding.
const packed = (bytes) => deflateSync(bytes).toString('base64url');

const session = browserForTests();
let other;  // another site, on another origin, that shares its files or not
before(async () => {
    other = createServer((request, response) => {
        const shares = request.url.startsWith('/shared/');
        response.writeHead(200, { 'Content-Type': 'text/plain', ...(shares ? { 'Access-Control-Allow-Origin': '*' } : {}) });
        response.end(ROCKFALL);
    });
    await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
});
after(() => other?.close());

const otherSite = (path) => `http://localhost:${other.address().port}${path}`;

async function opened(query) {
    const page = await openGame(session, { query });
    await page.waitForFunction(() => !document.getElementById('main-window').hidden ||
        document.querySelector('dialog.box[open]'));
    // A box of the page's own waits for the player, so the game is not settled then.
    if (!await frontBox(page)) await settled(page);
    return page;
}

test('the levels a link names are played, and no box is shown for them', async () => {
    const cases = [
        ['?test&level=Pen%20Pals', 'Pen Pals'],
        ['?test&level=Nowhere', 'First Steps'],  // as Password: a name no level has stays put
        [`?test#set=${packed(ROCKFALL)}`, 'Rockfall'],
        [`?test&level=Quiet%20Meadow#set=${packed(ROCKFALL)}`, 'Quiet Meadow'],
        ['?test&set=Brimvale.txt', 'First Steps'],
        [`?test&set=${encodeURIComponent(otherSite('/shared/rockfall.txt'))}`, 'Rockfall'],
    ];
    for (const [query, level] of cases) {
        const page = await opened(query);
        assert.equal(await frontBox(page), null, query);
        assert.equal(await caption(page), level, query);
        assert.deepEqual(page.problems, [], query);
        await page.close();
    }
});

test('a link whose set cannot be had says why, then asks for a file', async () => {
    const site = session.url;
    const cases = [
        ['?test#set=AAAA', 'The level set in this link could not be read: it could not be unpacked.'],
        ['?test#set=a*b', 'The level set in this link could not be read: it is not base64url text.'],
        ['?test&set=missing.txt', `The level set at ${site}missing.txt could not be loaded: ` +
            'the site answered 404 Not Found.'],
        [`?test&set=${encodeURIComponent(otherSite('/private/rockfall.txt'))}`,
            `The level set at ${otherSite('/private/rockfall.txt')} could not be loaded: the address could not ` +
            'be reached, or its site does not share the file with other sites.'],
        // The game's own refusal, naming the address rather than the page's copy.
        ['?test&set=pictures/icon.png', `The file "${site}pictures/icon.png" is not a Brimvale level set: `],
    ];
    for (const [query, text] of cases) {
        const page = await opened(query);
        const box = await frontBox(page);
        assert.equal(box?.title, 'Brimvale!', query);
        assert.ok(box.text.startsWith(text), `${query}: ${box.text}`);
        await answerBox(page, 'OK');
        assert.equal((await waitForBox(page, 'file')).title, 'Open Level Set', query);
        // A refused cross-origin fetch is the browser's console error, not the page's.
        assert.deepEqual(page.problems.filter((p) => !p.includes('CORS') && !p.includes('Failed to load')), [], query);
        await page.close();
    }
});
