// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Taking moves back, as on the desktop: Undo (Backspace, Ctrl+Z), Rewind
// while Shift+Backspace (or the touch pad's Rewind) is held, at twice the
// timers' pace, and Redo (Ctrl+Y, Ctrl+Shift+Z). The menu items and the
// touch pad's buttons are greyed where the game has nothing to take back or
// redo; the game itself refuses them inside a box.

import { Repeat } from './repeat.js';

// Half the world timer's 75 ms: time runs backwards at twice its speed.
export const REWIND_MS = 37;

// The take-back a key press asks for: 'undo', 'rewind', 'redo' or null.
export function takeBackOf(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.key === 'Backspace' && !event.ctrlKey) return event.shiftKey ? 'rewind' : 'undo';
    if (!event.ctrlKey) return null;
    if (event.code === 'KeyZ') return event.shiftKey ? 'redo' : 'undo';
    if (event.code === 'KeyY' && !event.shiftKey) return 'redo';
    return null;
}

export class TakeBack {
    constructor(link) {
        this.link = link;
        this.rewinding = new Repeat(link, () => this.post('rewind'), { first: REWIND_MS, every: REWIND_MS });
        this.show(false, false);
    }

    // One undo, rewind step or redo; its sequence number.
    post(kind) {
        return this.link.post('take-back', kind);
    }

    // A held rewind: a step at once, then one every REWIND_MS until stopped.
    startRewind() {
        if (this.rewinding.held === null) this.rewinding.start('rewind');
    }

    stopRewind() {
        this.rewinding.stop();
    }

    // What the game says can be done now.
    show(canUndo, canRedo) {
        for (const control of document.querySelectorAll('[data-take]'))
            control.disabled = control.dataset.take === 'redo' ? !canRedo : !canUndo;
    }
}
