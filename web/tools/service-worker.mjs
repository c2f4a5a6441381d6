// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Writes the site's service worker at build time: the worker of
// web/offline/ with the list of the site's files it keeps, and the build's
// name, a digest of those files, so that a new build replaces the old cache.
//
//   node service-worker.mjs TEMPLATE SITE_DIR FILE...   (FILE: relative to SITE_DIR)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const WORKER = 'service-worker.js';
// Files on the site for hosts that read them, never fetched by the game.
export const HOST_FILES = new Set(['_headers', '.htaccess']);

// What the worker keeps of the site's `files` (paths relative to it): all
// but itself and the hosts' files, the page itself as the site's folder ('./').
export function keptFiles(files) {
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
    const [template, site, ...files] = process.argv.slice(2);
    if (!template || !site || files.length === 0) {
        console.error('usage: node service-worker.mjs TEMPLATE SITE_DIR FILE...');
        process.exit(2);
    }
    try {
        writeFileSync(join(site, WORKER), workerText(readFileSync(template, 'utf8'), site, keptFiles(files)));
    } catch (error) {
        console.error(`service-worker.mjs: ${error.message}`);
        process.exit(1);
    }
}
