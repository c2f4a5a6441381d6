// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The buttons under the board on a touch screen: arrows that step once when
// tapped and keep stepping while held, Fire, Bomb and Restart, Undo and Redo,
// and Rewind while held. Each is a key press of the board (js/keys.js).

import { Repeat } from './repeat.js';

export function installTouchPad(pad, link, press, takeBack, pageCommands) {
    const repeat = new Repeat(link, press);
    for (const button of pad.querySelectorAll('[data-take]')) {
        // Held, Rewind runs time backwards; Undo and Redo take one step.
        button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            press(button.dataset.take);
        });
        if (button.dataset.take !== 'rewind') continue;
        for (const end of ['pointerup', 'pointercancel', 'pointerleave'])
            button.addEventListener(end, () => takeBack.stopRewind());
    }
    for (const button of pad.querySelectorAll('[data-page]')) {
        button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            pageCommands[button.dataset.page]();
        });
    }
    for (const button of pad.querySelectorAll('[data-key]')) {
        const arrow = button.dataset.key.startsWith('Arrow');
        button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            if (arrow) repeat.start(button.dataset.key);
            else press(button.dataset.key);
        });
        if (!arrow) continue;
        for (const end of ['pointerup', 'pointercancel', 'pointerleave'])
            button.addEventListener(end, () => repeat.stop());
    }
    // A long press would otherwise open the browser's menu over the pad.
    pad.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('visibilitychange', () => {
        repeat.stop();
        takeBack.stopRewind();
    });
}
