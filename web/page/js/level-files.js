// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Level-set files for the game's reader: the page writes the chosen file's
// bytes into the module's file system and answers the file dialog with its
// path, so that every file goes through the same reader as on the desktop.

import { messageBox } from './boxes.js';

const BUILT_IN_URL = 'Brimvale.txt';
// The game's own set: the credits follow its last level, as the rules ask
// of a set named Brimvale.txt.
const BUILT_IN_PATH = '/levels/Brimvale.txt';
const UPLOADS = '/uploads';
// A level set of 100 levels with long messages is a few hundred kilobytes;
// a larger file is refused before it is copied into the game's memory.
export const MAX_FILE_BYTES = 32 * 1024 * 1024;

export class LevelFiles {
    constructor(link) {
        this.link = link;
        // Fetched at once, so that the start-up dialog answers without a wait.
        this.builtInBytes = fetch(BUILT_IN_URL).then((response) => {
            if (!response.ok) throw new Error(`${BUILT_IN_URL}: ${response.status} ${response.statusText}`);
            return response.arrayBuffer();
        });
        this.builtInWritten = false;
    }

    get fs() {
        return this.link.module.FS;
    }

    // The path of the game's own set, or nothing if it could not be fetched.
    async builtIn() {
        if (!this.builtInWritten) {
            let bytes;
            try {
                bytes = new Uint8Array(await this.builtInBytes);
            } catch (error) {
                await messageBox('Brimvale!', `The game's own level set could not be loaded: ${error.message}`, true);
                return null;
            }
            this.write(BUILT_IN_PATH, bytes);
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
        const path = `${UPLOADS}/${name}`;
        this.write(path, bytes);
        return path;
    }

    write(path, bytes) {
        const folder = path.slice(0, path.lastIndexOf('/'));
        if (!this.fs.analyzePath(folder).exists) this.fs.mkdirTree(folder);
        this.fs.writeFile(path, bytes);
    }
}
