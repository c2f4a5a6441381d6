// The page's side of the link to the game: starts the WebAssembly module
// (whose game runs on a thread of its own), posts the page's events into the
// game's queue, and hands each batch of operations the game sends to the
// page. The page never waits for the game.

/* global createBrimvale */

export class GameLink {
    constructor() {
        this.module = null;
        this.lastPosted = 0;  // the sequence number of the last event posted
        this.taken = 0;       // the last event the game has taken
        this.waiting = false; // the game waits for an event
        this.onBatch = () => {};
        this.settleWaiters = [];
    }

    // Starts the game; `onBatch(batch)` receives every batch of operations.
    async start(onBatch) {
        this.onBatch = onBatch;
        this.module = {
            brimvaleBatch: (json) => this.receive(json),
            print: (text) => console.log(text),
            printErr: (text) => console.error(text),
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

    // Whether every event posted has been taken and the game waits.
    get settledNow() {
        return this.waiting && this.taken >= this.lastPosted;
    }

    // Resolves once the game has taken every event posted so far and waits
    // for the next one (in its main loop or inside a box).
    settled() {
        if (this.settledNow) return Promise.resolve();
        return new Promise((resolve) => this.settleWaiters.push(resolve));
    }

    receive(json) {
        const batch = JSON.parse(json);
        this.taken = batch.taken;
        this.waiting = batch.waiting;
        this.onBatch(batch);
        if (this.settledNow) {
            const waiters = this.settleWaiters;
            this.settleWaiters = [];
            for (const resolve of waiters) resolve();
        }
    }
}
