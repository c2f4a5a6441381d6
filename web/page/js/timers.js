// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's three timers. Each tick is posted into the game's queue; a
// timer posts its next tick only once the game has taken the last one, so
// that ticks never pile up behind a slow machine. While the page is paused
// (js/pause.js) no tick is posted.

const INTERVALS = { world: 75, hold: 75, credits: 50 };

export class Timers {
    // `paused()`: whether the page holds every tick back now. `timing`: each
    // tick's posting goes on the performance timeline.
    constructor(link, paused, timing = false) {
        this.link = link;
        this.paused = paused;
        this.timing = timing;
        this.running = new Map();   // timer name -> interval id
        this.lastTick = new Map();  // timer name -> sequence number of its last tick
        this.posted = 0;            // ticks posted by the timers
        this.real = true;           // tests post ticks themselves
    }

    set(name, running) {
        if (!(name in INTERVALS)) return;
        if (!running) {
            clearInterval(this.running.get(name));
            this.running.delete(name);
        } else if (!this.running.has(name)) {
            this.running.set(name, setInterval(() => this.fire(name), INTERVALS[name]));
        }
    }

    stopAll() {
        for (const name of [...this.running.keys()]) this.set(name, false);
    }

    fire(name) {
        if (!this.real || this.paused() || (this.lastTick.get(name) ?? 0) > this.link.taken) return;
        const start = this.timing ? performance.now() : 0;
        this.lastTick.set(name, this.link.post('tick', name));
        ++this.posted;
        if (this.timing) performance.measure('brimvale-tick-post', { start, end: performance.now() });
    }
}
