// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Converts the game's XPM pictures to PNG for the page, at build time
// (browsers do not show XPM): the 99 tile pictures become one sheet of 10 x 10
// tiles of 16 x 16 pixels (tile n at column n % 10, row n / 10; tile 0 is the
// plain black square), each other picture a PNG of its own, and the game's
// icon enlarged for the web manifest (an installed app's icons).
//
//   node pictures.mjs PICTURES_DIR OUT_DIR
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const TILE = 16;
const SHEET_SIDE = 10;
const OTHERS = ['icon', 'logo', 'arrow_left', 'arrow_right'];
// The manifest's icon sizes: whole-number enlargements of the 32-pixel icon.
export const APP_ICON_SIZES = [192, 512];

// An XPM image of one character per pixel as { width, height, rgba }.
export function readXpm(text, name = 'picture') {
    const strings = [...text.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
    if (strings.length === 0) throw new Error(`${name}: no XPM strings`);
    const [width, height, colours, perPixel] = strings[0].trim().split(/\s+/).map(Number);
    if (perPixel !== 1) throw new Error(`${name}: ${perPixel} characters per pixel (only 1 is read)`);
    if (strings.length < 1 + colours + height) throw new Error(`${name}: the file ends early`);
    const palette = new Map();
    for (const entry of strings.slice(1, 1 + colours)) {
        const key = entry[0];
        const value = entry.slice(1).match(/\bc\s+(\S+)/);
        if (!value) throw new Error(`${name}: colour '${key}' has no c value`);
        palette.set(key, colourOf(value[1], name));
    }
    const rgba = new Uint8Array(width * height * 4);
    strings.slice(1 + colours, 1 + colours + height).forEach((row, y) => {
        if (row.length !== width) throw new Error(`${name}: row ${y} is ${row.length} pixels, not ${width}`);
        for (let x = 0; x < width; ++x) {
            const colour = palette.get(row[x]);
            if (!colour) throw new Error(`${name}: unknown colour '${row[x]}' at ${x},${y}`);
            rgba.set(colour, (y * width + x) * 4);
        }
    });
    return { width, height, rgba };
}

function colourOf(value, name) {
    if (value.toLowerCase() === 'none') return [0, 0, 0, 0];
    const hex = value.match(/^#([0-9a-fA-F]{6})$/);
    if (!hex) throw new Error(`${name}: colour '${value}' is not #RRGGBB or None`);
    const n = parseInt(hex[1], 16);
    return [n >> 16, (n >> 8) & 255, n & 255, 255];
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc32(body), body.length + 4);
    return out;
}

// An 8-bit RGBA PNG of the image.
export function encodePng({ width, height, rgba }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const stride = width * 4;
    const rows = Buffer.alloc((stride + 1) * height);
    for (let y = 0; y < height; ++y) {
        const row = rgba.subarray(y * stride, (y + 1) * stride);
        // A row that repeats the one above (an enlarged picture's) is all
        // zeros under the "up" filter; any other row is stored as it is.
        const repeats = y > 0 && Buffer.compare(row, rgba.subarray((y - 1) * stride, y * stride)) === 0;
        rows[y * (stride + 1)] = repeats ? 2 : 0;
        if (!repeats) rows.set(row, y * (stride + 1) + 1);
    }
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', deflateSync(rows, { level: 9 })),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

// The image enlarged `factor` times, each pixel a square of pixels.
export function enlarged({ width, height, rgba }, factor) {
    const out = new Uint8Array(width * height * factor * factor * 4);
    for (let y = 0; y < height * factor; ++y) {
        for (let x = 0; x < width * factor; ++x) {
            const from = (Math.floor(y / factor) * width + Math.floor(x / factor)) * 4;
            out.set(rgba.subarray(from, from + 4), (y * width * factor + x) * 4);
        }
    }
    return { width: width * factor, height: height * factor, rgba: out };
}

// The sheet of tiles 0..99 from tile_01.xpm .. tile_99.xpm in `tilesDir`.
export function tileSheet(tilesDir) {
    const side = TILE * SHEET_SIDE;
    const rgba = new Uint8Array(side * side * 4);
    for (let i = 3; i < rgba.length; i += 4) rgba[i] = 255;  // opaque black
    for (let n = 1; n < SHEET_SIDE * SHEET_SIDE; ++n) {
        const name = `tile_${String(n).padStart(2, '0')}.xpm`;
        const tile = readXpm(readFileSync(join(tilesDir, name), 'latin1'), name);
        if (tile.width !== TILE || tile.height !== TILE) throw new Error(`${name}: not ${TILE} x ${TILE}`);
        const left = (n % SHEET_SIDE) * TILE;
        const top = Math.floor(n / SHEET_SIDE) * TILE;
        for (let y = 0; y < TILE; ++y)
            rgba.set(tile.rgba.subarray(y * TILE * 4, (y + 1) * TILE * 4), ((top + y) * side + left) * 4);
    }
    return { width: side, height: side, rgba };
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [picturesDir, outDir] = process.argv.slice(2);
    if (!picturesDir || !outDir) {
        console.error('usage: node pictures.mjs PICTURES_DIR OUT_DIR');
        process.exit(2);
    }
    try {
        mkdirSync(outDir, { recursive: true });
        writeFileSync(join(outDir, 'tiles.png'), encodePng(tileSheet(join(picturesDir, 'tiles'))));
        for (const name of OTHERS) {
            const xpm = readFileSync(join(picturesDir, `${name}.xpm`), 'latin1');
            writeFileSync(join(outDir, `${name}.png`), encodePng(readXpm(xpm, `${name}.xpm`)));
        }
        const icon = readXpm(readFileSync(join(picturesDir, 'icon.xpm'), 'latin1'), 'icon.xpm');
        for (const size of APP_ICON_SIZES) {
            if (size % icon.width !== 0) throw new Error(`icon.xpm: ${size} is not a multiple of ${icon.width}`);
            writeFileSync(join(outDir, `icon-${size}.png`), encodePng(enlarged(icon, size / icon.width)));
        }
    } catch (error) {
        console.error(`pictures.mjs: ${error.message}`);
        process.exit(1);
    }
}
