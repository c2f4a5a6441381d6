// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page's pause: the timers post no world or hold-switch tick while the
// tab is hidden, nor afterwards until the player is back (a key, a tap, a
// gamepad button), nor while the player paused (P, or a gamepad's Start). The
// notice over the board says so, as it says when the game itself holds the
// world after a move taken back. A tick the game never got changes nothing:
// the world simply waits.

const NOTICES = {
    away: 'Paused while the page was hidden. Press a key or tap the board to go on.',
    paused: 'Paused. Press a key to go on.',
    // The game's own hold after a move taken back: the next key both lets
    // the world go on and does what it does.
    takenBack: 'Paused: press a key to go on',
};

export class Pause {
    // `inLevel()`: whether a level is in play (the world's timer runs).
    constructor(notice, inLevel) {
        this.notice = notice;
        this.inLevel = inLevel;
        this.reasons = new Set();  // 'hidden', 'away', 'paused'
        this.takenBack = false;    // the game holds the world after a move taken back
    }

    // The game says whether it holds the world after a move taken back.
    setTakenBack(held) {
        this.takenBack = held;
        this.show();
    }

    get active() {
        return this.reasons.size > 0;
    }

    // The tab was hidden or shown again.
    visibility(hidden) {
        if (hidden) {
            this.reasons.add('hidden');
        } else if (this.reasons.delete('hidden') && this.inLevel()) {
            this.reasons.add('away');
        }
        this.show();
    }

    // P or a gamepad's Start: pauses, or goes on.
    toggle() {
        if (this.reasons.has('paused') || this.reasons.has('away')) this.resume();
        else if (this.inLevel()) this.reasons.add('paused');
        this.show();
    }

    // The player is back: returns whether that ended a pause (the key that
    // did it does nothing else).
    resume() {
        const ended = this.reasons.delete('away') | this.reasons.delete('paused');
        this.show();
        return Boolean(ended);
    }

    // Held without a word while `on`: the level list is open, say.
    quiet(reason, on) {
        if (on) this.reasons.add(reason);
        else this.reasons.delete(reason);
        this.show();
    }

    // A new game, or the game's end: nothing stays paused but a hidden tab.
    clear() {
        this.reasons.delete('away');
        this.reasons.delete('paused');
        this.show();
    }

    show() {
        const why = ['away', 'paused'].find((reason) => this.reasons.has(reason)) ??
            (this.takenBack ? 'takenBack' : undefined);
        this.notice.hidden = !why;
        this.notice.textContent = why ? NOTICES[why] : '';
    }
}
