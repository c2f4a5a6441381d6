// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The web build's own tools and the page's text rules, without a browser:
// XPM reading and PNG writing, the server's path checks, box texts and the
// file dialog's accept list.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { test } from 'node:test';

import { acceptList, boxText } from '../page/js/boxes.js';
import { encodePng, readXpm } from '../tools/pictures.mjs';
import { fileFor } from '../tools/serve.mjs';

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

test('the page preloads every module it loads', () => {
    const html = readFileSync(new URL('../page/index.html', import.meta.url), 'utf8');
    const preloaded = [...html.matchAll(/rel="modulepreload" href="js\/([^"]+)"/g)].map((m) => m[1]).sort();
    const modules = readdirSync(new URL('../page/js/', import.meta.url)).filter((f) => f.endsWith('.js')).sort();
    assert.deepEqual(preloaded, modules);
});
