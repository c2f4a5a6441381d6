// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Level-set files for the game's reader: the page writes the chosen file's
// bytes into the module's file system and answers the file dialog with its
// path, so that every file goes through the same reader as on the desktop.
// The game names that path in its messages; the player sees the file's own
// name (or the address it came from) instead.

import { messageBox } from './boxes.js';
import { fetchSet, fileNameOf, unpackLinkedSet } from './links.js';

const BUILT_IN_URL = 'Brimvale.txt';
// The game's own set: the credits follow its last level, as the rules ask
// of a set named Brimvale.txt.
const BUILT_IN_PATH = '/levels/Brimvale.txt';
const UPLOADS = '/uploads';
const LINKS = '/links';
const LINKED_NAME = 'level set in the link';
// A level set of 100 levels with long messages is a few hundred kilobytes;
// a larger file is refused before it is copied into the game's memory.
export const MAX_FILE_BYTES = 32 * 1024 * 1024;

// `text` with every path of `shown` (path -> name) replaced by its name.
export function shownText(text, shown) {
    let out = text;
    for (const path of [...shown.keys()].sort((a, b) => b.length - a.length)) out = out.replaceAll(path, shown.get(path));
    return out;
}

export class LevelFiles {
    // `kept` keeps the player's sets for the next visit (js/kept-files.js).
    constructor(link, kept) {
        this.link = link;
        this.kept = kept;
        this.builtInBytes = null;
        this.builtInWritten = false;
        this.shown = new Map();  // path in the file system -> what the player calls it
    }

    // Fetches the game's own set, so that the start-up dialog answers
    // without a wait.
    prefetchBuiltIn() {
        this.builtInBytes ??= fetch(BUILT_IN_URL).then((response) => {
            if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
            return response.arrayBuffer();
        });
        this.builtInBytes.catch(() => {});  // said when the set is chosen
    }

    get fs() {
        return this.link.module.FS;
    }

    // The message `text` as the player is to read it.
    shownText(text) {
        return shownText(text, this.shown);
    }

    // The path of the game's own set, or nothing if it could not be fetched.
    async builtIn() {
        if (!this.builtInWritten) {
            this.prefetchBuiltIn();
            let bytes;
            try {
                bytes = new Uint8Array(await this.builtInBytes);
            } catch (error) {
                await messageBox('Brimvale!', `The game's own level set could not be loaded: ${error.message}.`, true);
                return null;
            }
            this.write(BUILT_IN_PATH, 'Brimvale.txt', bytes);
            this.builtInWritten = true;
        }
        return BUILT_IN_PATH;
    }

    // The path a player's file is read from, or nothing if it is refused.
    async file(file) {
        if (file.size > MAX_FILE_BYTES) {
            const megabytes = (file.size / (1024 * 1024)).toFixed(1);
            await messageBox('Brimvale!', `${file.name} is ${megabytes} MB: too large to be a level set ` +
                `(at most ${MAX_FILE_BYTES / (1024 * 1024)} MB).`, true);
            return null;
        }
        let bytes;
        try {
            bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
            await messageBox('Brimvale!', `${file.name} could not be read: ${error.message}`, true);
            return null;
        }
        // A file name never holds a slash; anything else is kept as it is.
        const name = file.name.replaceAll('/', '_') || 'level set';
        return this.keep(`${UPLOADS}/${name}`, file.name || name, bytes);
    }

    // The path of the set the page's address names ({ url } or { data }),
    // or nothing if it could not be had (the player is told why).
    async linked(set) {
        try {
            if (set.url) {
                const bytes = await fetchSet(set.url, MAX_FILE_BYTES);
                return this.keep(`${LINKS}/${fileNameOf(set.url)}`, set.url.href, bytes);
            }
            return this.keep(`${LINKS}/linked set.txt`, LINKED_NAME, await unpackLinkedSet(set.data, MAX_FILE_BYTES));
        } catch (error) {
            const what = set.url ? `The level set at ${set.url.href} could not be loaded` :
                'The level set in this link could not be read';
            await messageBox('Brimvale!', `${what}: ${error.message}.`, true);
            return null;
        }
    }

    // A set of the player's: kept in the browser too, for the next visit.
    keep(path, shownAs, bytes) {
        this.kept.put(path, bytes, shownAs);
        return this.write(path, shownAs, bytes);
    }

    // A file the browser kept, back in the game's file system.
    restore(path, shownAs, bytes) {
        this.write(path, shownAs ?? path.slice(path.lastIndexOf('/') + 1), bytes);
    }

    write(path, shownAs, bytes) {
        const folder = path.slice(0, path.lastIndexOf('/'));
        if (!this.fs.analyzePath(folder).exists) this.fs.mkdirTree(folder);
        this.fs.writeFile(path, bytes);
        this.shown.set(path, shownAs);
        return path;
    }
}
