// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the page keeps in the browser between visits (IndexedDB): the
// records' entries and the level-set files of the sets played last, each by
// its path in the game's file system. The game reads and writes them there;
// the page puts them in before the game starts and keeps each change.
// One tab of the site at a time keeps them (hold()): each holds them in
// memory and writes them whole, so two would drop what the other kept.

const DATABASE = 'brimvale';
const FILES = 'files';
// Level-set files kept for Continue and Open Recent, the latest first.
const SETS_KEPT = 8;
const SET_FOLDERS = ['/uploads/', '/links/'];

function request(r) {
    return new Promise((resolve, reject) => {
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
    });
}

export class KeptFiles {
    constructor() {
        this.database = null;
        this.writing = Promise.resolve();  // every change, in order
        this.failed = () => {};            // told why a change could not be kept
        this.keeps = true;                 // false: another tab keeps them
    }

    // Whether this tab keeps them: the first tab holds a lock for as long as
    // it lives (the browser lets it go when the tab closes or crashes);
    // another reads them and changes nothing. Every tab keeps them where the
    // browser has no such locks.
    hold() {
        return new Promise((told) => {
            const locks = navigator.locks;
            if (!locks) told(true);
            else locks.request('brimvale-records', { ifAvailable: true }, (lock) => {
                told(this.keeps = Boolean(lock));
                return lock && new Promise(() => {});
            }).catch(() => told(true));
        });
    }

    open() {
        this.database ??= new Promise((resolve, reject) => {
            const opening = indexedDB.open(DATABASE, 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore(FILES);
            opening.onsuccess = () => resolve(opening.result);
            opening.onerror = () => reject(opening.error);
        });
        return this.database;
    }

    // Every file kept, as [path, bytes, what the player calls it]; none
    // where the browser keeps nothing.
    async all() {
        try {
            const store = (await this.open()).transaction(FILES).objectStore(FILES);
            const [paths, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
            return paths.map((path, k) => [path, values[k].bytes, values[k].shown]);
        } catch (error) {
            this.failed(`this browser keeps nothing for the page (${error?.message ?? error})`);
            return [];
        }
    }

    put(path, bytes, shown = path) {
        return this.change((store) => store.put({ bytes, shown, time: Date.now() }, path)).then(() => {
            if (SET_FOLDERS.some((folder) => path.startsWith(folder))) return this.forgetOldSets();
            return undefined;
        });
    }

    remove(path) {
        return this.change((store) => store.delete(path));
    }

    // Waits until every change so far is kept (or has failed).
    settled() {
        return this.writing;
    }

    change(action) {
        if (!this.keeps) return this.writing;
        this.writing = this.writing.then(async () => {
            const transaction = (await this.open()).transaction(FILES, 'readwrite');
            action(transaction.objectStore(FILES));
            await new Promise((resolve, reject) => {
                transaction.oncomplete = resolve;
                transaction.onerror = () => reject(transaction.error);
                transaction.onabort = () => reject(transaction.error);
            });
        }).catch((error) => this.failed(error?.message ?? String(error)));
        return this.writing;
    }

    async forgetOldSets() {
        const store = (await this.open()).transaction(FILES).objectStore(FILES);
        const [paths, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
        const sets = paths.map((path, k) => [path, values[k].time])
            .filter(([path]) => SET_FOLDERS.some((folder) => path.startsWith(folder)))
            .sort((a, b) => b[1] - a[1]);
        for (const [path] of sets.slice(SETS_KEPT)) await this.remove(path);
    }
}
