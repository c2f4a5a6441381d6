// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The status bar under the board, as the desktop's: the level (n of N), the
// keys held in each colour, and the gun and bomb charges, each count beside
// its tile picture.

export class StatusBar {
    constructor(element) {
        this.level = element.querySelector('#status-level');
        this.counts = [...element.querySelectorAll('[data-held] .count')];
    }

    // What the game sent: the level, the number of levels, the keys held
    // (blue, red, purple), the gun's charges and the bombs.
    show(level, levels, keys, guns, bombs) {
        this.level.textContent = `Level ${level} of ${levels}`;
        [...keys, guns, bombs].forEach((count, k) => {
            this.counts[k].textContent = String(count);
        });
    }

    // The counts as shown, for the tests: [level text, blue, red, purple, gun, bomb].
    shown() {
        return [this.level.textContent, ...this.counts.map((count) => Number(count.textContent))];
    }
}
