// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writes the site's service worker at build time: the worker of
// web/offline/ with the list of the site's files it keeps, and the build's
// name, a digest of those files, so that a new build replaces the old cache.
//
//   node service-worker.mjs TEMPLATE SITE_DIR
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';

export const WORKER = 'service-worker.js';
// Files on the site for hosts that read them, never fetched by the game.
export const HOST_FILES = new Set(['_headers', '.htaccess']);

// The files of the site the game fetches, as paths relative to it; the
// page itself stands as the site's folder ('./').
export function siteFiles(site) {
    const files = [];
    const walk = (folder) => {
        for (const entry of readdirSync(folder, { withFileTypes: true })) {
            const path = join(folder, entry.name);
            if (entry.isDirectory()) walk(path);
            else files.push(relative(site, path).split(sep).join('/'));
        }
    };
    walk(site);
    return files.filter((file) => file !== WORKER && !HOST_FILES.has(file))
        .map((file) => (file === 'index.html' ? './' : file))
        .sort();
}

// The worker's text for `files` of `site`.
export function workerText(template, site, files) {
    const digest = createHash('sha256');
    for (const file of files) {
        digest.update(`${file}\0`);
        digest.update(readFileSync(join(site, file === './' ? 'index.html' : file)));
    }
    const build = digest.digest('hex').slice(0, 16);
    const lines = { BUILD: `const BUILD = '${build}';`, FILES: `const FILES = ${JSON.stringify(files)};` };
    let text = template;
    for (const [name, line] of Object.entries(lines)) {
        const pattern = new RegExp(`^const ${name} = .*;$`, 'm');
        if (!pattern.test(text)) throw new Error(`the template has no line 'const ${name} = ...;'`);
        text = text.replace(pattern, () => line);
    }
    return text;
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const [template, site] = process.argv.slice(2);
    if (!template || !site) {
        console.error('usage: node service-worker.mjs TEMPLATE SITE_DIR');
        process.exit(2);
    }
    try {
        writeFileSync(join(site, WORKER), workerText(readFileSync(template, 'utf8'), site, siteFiles(site)));
    } catch (error) {
        console.error(`service-worker.mjs: ${error.message}`);
        process.exit(1);
    }
}
