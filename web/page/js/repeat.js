// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Something held: a held arrow on the touch pad or a gamepad (one step at
// once, then more while it stays held, as a held key repeats), or a held
// rewind. A step is posted only once the game has taken the last, so that
// steps never pile up behind a slow machine.

export const FIRST_REPEAT_MS = 300;
export const REPEAT_MS = 125;

export class Repeat {
    // `press(key)` posts one step and returns its sequence number (0: none);
    // the next comes `first` ms later, then one every `every` ms.
    constructor(link, press, { first = FIRST_REPEAT_MS, every = REPEAT_MS } = {}) {
        this.link = link;
        this.press = press;
        this.first = first;
        this.every = every;
        this.held = null;
        this.timer = 0;
        this.last = 0;
    }

    start(key) {
        this.stop();
        this.held = key;
        this.last = this.press(key);
        this.timer = setTimeout(() => this.again(), this.first);
    }

    stop() {
        clearTimeout(this.timer);
        this.held = null;
    }

    again() {
        if (this.held === null) return;
        if (this.link.taken >= this.last) this.last = this.press(this.held);
        this.timer = setTimeout(() => this.again(), this.every);
    }
}
