// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page's side of the link to the game: starts the WebAssembly module
// (whose game runs on a thread of its own), posts the page's events into the
// game's queue, and hands each batch of operations the game sends to the
// page. The page never waits for the game.

/* global createBrimvale */

const GLUE = 'brimvale.js';

// The module's glue (which defines createBrimvale), loaded only where the
// game can run; the page's head has started its download already.
function loadGlue() {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = GLUE;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${GLUE} could not be loaded`));
        document.head.append(script);
    });
}

export class GameLink {
    constructor() {
        this.module = null;
        this.lastPosted = 0;  // the sequence number of the last event posted
        this.taken = 0;       // the last event the game has taken
        this.waiting = false; // the game waits for an event
        this.onBatch = () => {};
        this.settleWaiters = [];
        this.busy = 0;        // the page's own work under way that will post
    }

    // Starts the game; `onBatch(batch)` receives every batch of operations,
    // `onAbort(reason)` hears of a game that stopped for good.
    async start(onBatch, onAbort) {
        this.onBatch = onBatch;
        await loadGlue();
        this.module = {
            brimvaleBatch: (json) => this.receive(json),
            print: (text) => console.log(text),
            printErr: (text) => console.error(text),
            onAbort,
        };
        await createBrimvale(this.module);
    }

    // Posts an event (see the game's readPageEvent); returns its sequence
    // number, or 0 when the game does not know it.
    post(kind, name = '', number = 0) {
        const seq = this.module.ccall('brimvale_post', 'number', ['string', 'number', 'string'], [kind, number, name]);
        if (seq > 0) this.lastPosted = seq;
        return seq;
    }

    // Whether every event posted has been taken, the game waits, and the page
    // has no work under way that may post more (a file being read).
    get settledNow() {
        return this.waiting && this.taken >= this.lastPosted && this.busy === 0;
    }

    // Resolves once the game has taken every event posted so far and waits
    // for the next one (in its main loop or inside a box).
    settled() {
        if (this.settledNow) return Promise.resolve();
        return new Promise((resolve) => this.settleWaiters.push(resolve));
    }

    // The page's own `work` (a promise) keeps the game from being settled
    // until it is done.
    track(work) {
        ++this.busy;
        return work.finally(() => {
            --this.busy;
            this.checkSettled();
        });
    }

    receive(json) {
        const batch = JSON.parse(json);
        this.taken = batch.taken;
        this.waiting = batch.waiting;
        this.onBatch(batch);
        this.checkSettled();
    }

    checkSettled() {
        if (!this.settledNow) return;
        const waiters = this.settleWaiters;
        this.settleWaiters = [];
        for (const resolve of waiters) resolve();
    }
}
