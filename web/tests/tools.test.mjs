// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The web build's own tools and the page's rules, without a browser: XPM
// reading and PNG writing, the service worker's list of files, the server's
// path checks, box texts, the file dialog's accept list, the links' forms and
// the gamepad's arrows.
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { deflateSync, inflateSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { acceptList, boxText } from '../page/js/boxes.js';
import { attemptText, bestText, listBest, timeText } from '../page/js/counts.js';
import { directionOf } from '../page/js/gamepad.js';
import { shownText } from '../page/js/level-files.js';
import { fileNameOf, fromBase64Url, readAddress, unpackLinkedSet } from '../page/js/links.js';
import { enlarged, encodePng, readXpm } from '../tools/pictures.mjs';
import { fileFor } from '../tools/serve.mjs';
import { keptFiles, workerText } from '../tools/service-worker.mjs';

const XPM = `/* XPM */
static const char *t[] = {
"2 2 3 1",
"k c #000000",
"r c #FF0000",
". c None",
"kr",
".k"};`;

test('an XPM is read pixel by pixel, None as transparent', () => {
    const { width, height, rgba } = readXpm(XPM);
    assert.deepEqual([width, height], [2, 2]);
    assert.deepEqual([...rgba], [0, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255]);
});

test('a damaged XPM is refused with the reason', () => {
    const cases = [
        ['no strings', 'nothing here', /no XPM strings/],
        ['two characters per pixel', XPM.replace('"2 2 3 1"', '"2 2 3 2"'), /2 characters per pixel/],
        ['a short row', XPM.replace('"kr"', '"k"'), /row 0 is 1 pixels, not 2/],
        ['an unknown colour key', XPM.replace('".k"', '".x"'), /unknown colour 'x' at 1,1/],
        ['a colour name', XPM.replace('#FF0000', 'red'), /colour 'red' is not #RRGGBB or None/],
        ['missing rows', XPM.replace(',\n".k"', ''), /ends early/],
    ];
    for (const [what, text, error] of cases) assert.throws(() => readXpm(text, 'x.xpm'), error, what);
});

test('the PNG holds the image: signature, size and rows', () => {
    const image = readXpm(XPM);
    const png = encodePng(image);
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.equal(png.readUInt32BE(16), 2);
    assert.equal(png.readUInt32BE(20), 2);
    const idatAt = png.indexOf('IDAT');
    const rows = inflateSync(png.subarray(idatAt + 4, idatAt + 4 + png.readUInt32BE(idatAt - 4)));
    assert.deepEqual([...rows], [0, ...image.rgba.subarray(0, 8), 0, ...image.rgba.subarray(8)]);
});

test('the server sends only files under the site', () => {
    const root = '/srv/site';
    const cases = [
        ['/', '/srv/site/index.html'],
        ['/js/main.js?x=1', '/srv/site/js/main.js'],
        ['/pictures/tiles.png', '/srv/site/pictures/tiles.png'],
        ['/%2e%2e/secret', null],
        ['/../secret', null],
        ['/a/../../secret', null],
        ['/%00', null],
        ['/%E0%A4%A', null],
    ];
    for (const [url, file] of cases) assert.equal(fileFor(root, url), file, url);
});

test('box texts are cut as on the desktop', () => {
    assert.equal(boxText('short'), 'short');
    assert.equal(boxText('x'.repeat(4000)), 'x'.repeat(4000));
    assert.equal(boxText('x'.repeat(4001)), `${'x'.repeat(4000)}\u2026`);
    const lines = Array.from({ length: 45 }, (_, i) => `line ${i}`);
    assert.equal(boxText(lines.join('\n')), `${lines.slice(0, 40).join('\n')}\u2026`);
    assert.equal(boxText(lines.slice(0, 40).join('\n')), lines.slice(0, 40).join('\n'));
});

test("the file dialog's filters become an accept list", () => {
    assert.equal(acceptList('Text files (*.txt)|*.txt'), '.txt');
    assert.equal(acceptList('Text files (*.txt)|*.txt|All files|*.*'), '.txt');
    assert.equal(acceptList('All files|*.*'), '');
    assert.equal(acceptList('Sets|*.txt;*.lvl'), '.txt,.lvl');
    assert.equal(acceptList(''), '');
});


test('an enlarged picture repeats each pixel, and its PNG stores a repeated row as "up"', () => {
    const image = enlarged(readXpm(XPM), 3);
    assert.deepEqual([image.width, image.height], [6, 6]);
    const pixel = (x, y) => [...image.rgba.subarray((y * 6 + x) * 4, (y * 6 + x) * 4 + 4)];
    assert.deepEqual([pixel(2, 2), pixel(3, 2), pixel(0, 3), pixel(5, 5)],
        [[0, 0, 0, 255], [255, 0, 0, 255], [0, 0, 0, 0], [0, 0, 0, 255]]);
    const png = encodePng(image);
    const idatAt = png.indexOf('IDAT');
    const rows = inflateSync(png.subarray(idatAt + 4, idatAt + 4 + png.readUInt32BE(idatAt - 4)));
    const filters = Array.from({ length: 6 }, (_, y) => rows[y * 25]);
    assert.deepEqual(filters, [0, 2, 2, 0, 2, 2]);
    assert.ok(rows.subarray(26, 50).every((b) => b === 0));
});

test("the service worker keeps every file of the site but its own and the hosts' files", () => {
    const site = mkdtempSync(join(tmpdir(), 'brimvale-site-'));
    try {
        for (const [file, text] of [['index.html', 'page'], ['brimvale.wasm', 'code'], ['pictures/tiles.png', 'png']]) {
            mkdirSync(join(site, file, '..'), { recursive: true });
            writeFileSync(join(site, file), text);
        }
        const files = keptFiles(['pictures/tiles.png', 'service-worker.js', 'index.html', '_headers', '.htaccess',
            'brimvale.wasm']);
        assert.deepEqual(files, ['./', 'brimvale.wasm', 'pictures/tiles.png']);
        const template = "const BUILD = 'unbuilt';\nconst FILES = [];\nrest();\n";
        const text = workerText(template, site, files);
        const build = text.match(/^const BUILD = '([0-9a-f]{16})';$/m)[1];
        assert.match(text, /^const FILES = \["\.\/","brimvale\.wasm","pictures\/tiles\.png"\];$/m);
        assert.match(text, /\nrest\(\);\n$/);
        // Another byte in any file is another build.
        writeFileSync(join(site, 'pictures/tiles.png'), 'png!');
        assert.notEqual(workerText(template, site, files).match(/BUILD = '(\w+)'/)[1], build);
        assert.throws(() => workerText('nothing', site, files), /no line 'const BUILD = \.\.\.;'/);
    } finally {
        rmSync(site, { recursive: true, force: true });
    }
});

test('the address names a level and a set', () => {
    const at = (href) => readAddress(new URL(href));
    assert.deepEqual(at('https://x.example/game/'), { level: null, set: null });
    assert.deepEqual(at('https://x.example/?level=Pen%20Pals'), { level: 'Pen Pals', set: null });
    assert.deepEqual(at('https://x.example/?level=A#set=eJz'), { level: 'A', set: { data: 'eJz' } });
    assert.equal(at('https://x.example/game/?set=sets/mine.txt').set.url.href, 'https://x.example/game/sets/mine.txt');
    // A set in the link wins over one at an address.
    assert.deepEqual(at('https://x.example/?set=a.txt#set=eJz').set, { data: 'eJz' });
    assert.equal(fileNameOf(new URL('https://x.example/sets/My%20Set.txt?v=2')), 'My Set.txt');
    assert.equal(fileNameOf(new URL('https://x.example/')), 'level set.txt');
    assert.equal(fileNameOf(new URL('https://x.example/a%2Fb.txt')), 'a_b.txt');
});

test("a link's set unpacks as the editor packs it, and damaged or oversized data is refused", async () => {
    const text = '"","Tiny"\n' + '21'.repeat(15) + '\n';
    const data = deflateSync(Buffer.from(text)).toString('base64url');
    assert.equal(new TextDecoder().decode(await unpackLinkedSet(data, 1000)), text);
    const padded = data + '='.repeat((4 - (data.length % 4)) % 4);
    assert.equal(new TextDecoder().decode(await unpackLinkedSet(padded, 1000)), text, 'padding is forgiven');
    assert.deepEqual([...fromBase64Url('-_8')], [0xfb, 0xff]);
    const refusals = [
        ['a*b', /not base64url/],
        ['abcde', /not base64url/],
        [Buffer.from('not zlib at all').toString('base64url'), /could not be unpacked/],
        [deflateSync(Buffer.from(text)).subarray(0, 20).toString('base64url'), /could not be unpacked/],
        [deflateSync(Buffer.alloc(5000)).toString('base64url'), /larger than/],
    ];
    for (const [packed, error] of refusals) await assert.rejects(unpackLinkedSet(packed, 4096), error, packed);
});

test('messages name a file as the player knows it', () => {
    const shown = new Map([['/uploads/a.txt', 'a.txt'], ['/uploads/a.txt.bak', 'a.txt.bak'], ['/links/x', 'https://x/y']]);
    assert.equal(shownText('The file "/uploads/a.txt" and "/uploads/a.txt.bak"', shown), 'The file "a.txt" and "a.txt.bak"');
    assert.equal(shownText('all of the levels in /links/x!!!!!', shown), 'all of the levels in https://x/y!!!!!');
    assert.equal(shownText('nothing here', shown), 'nothing here');
});

test("a gamepad's arrow: the D-pad first, else the stick where it leans furthest", () => {
    const pad = (pressed = [], axes = [0, 0]) => ({
        buttons: Array.from({ length: 17 }, (_, b) => ({ pressed: pressed.includes(b) })), axes,
    });
    const cases = [
        [pad(), null],
        [pad([12]), 'ArrowUp'], [pad([13]), 'ArrowDown'], [pad([14]), 'ArrowLeft'], [pad([15]), 'ArrowRight'],
        [pad([15], [-1, 0]), 'ArrowRight'],
        [pad([], [0.4, -0.3]), null],
        [pad([], [0.6, -0.2]), 'ArrowRight'], [pad([], [-0.6, 0.7]), 'ArrowDown'], [pad([], [0.1, -0.9]), 'ArrowUp'],
        [pad([], [-0.55, 0.55]), 'ArrowLeft'],
    ];
    for (const [given, arrow] of cases) assert.equal(directionOf(given), arrow, JSON.stringify(given));
});

test('the counts in words, as the desktop writes them', () => {
    const none = [-1, -1, -1, -1, false, false];
    const cases = [
        [timeText(0), '0:00.0'], [timeText(13), '0:00.9'], [timeText(14), '0:01.0'], [timeText(871), '1:05.3'],
        [attemptText(1, 0), '1 move 0:00.0'], [attemptText(12, 80), '12 moves 0:06.0'],
        [bestText(none), 'no best yet'],
        [bestText([38, 400, 38, 400, false, false]), 'best 38 0:30.0'],
        [bestText([38, 400, 30, 300, true, true]), 'best 38 0:30.0, 30 0:22.5 with help'],
        [bestText([-1, -1, 30, 300, true, true]), 'best 30 0:22.5 with help'],
        [listBest(none, 0), ''],
        [listBest([38, 400, 38, 400, false, false], 0), '38'],
        [listBest([38, 400, 30, 300, true, false], 0), '38 (30 with help)'],
        [listBest([38, 400, 30, 400, true, false], 1), '0:30.0'],
        [listBest([-1, -1, 30, 300, true, true], 1), '0:22.5 with help'],
    ];
    for (const [got, want] of cases) assert.equal(got, want);
});
