// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A gamepad, through the browser's Gamepad API, with the desktop's mapping:
// the D-pad or the left stick for the arrows (repeating while held), A fires,
// B sets off a bomb, X restarts, Back undoes the last move, Start pauses. In
// a box A presses the chosen button and B cancels; in the help B or A closes
// it and left and right turn its pages; elsewhere A presses the button that
// has the focus (THE END, Start again). The pads are read once a frame while
// one is connected.

import { anyBoxOpen, cancelFrontBox } from './boxes.js';
import { Repeat } from './repeat.js';

const A = 0;
const B = 1;
const X = 2;
const BACK = 8;
const START = 9;
const DPAD = { 12: 'ArrowUp', 13: 'ArrowDown', 14: 'ArrowLeft', 15: 'ArrowRight' };
const BOARD_BUTTONS = { [A]: ' ', [B]: 'Enter', [X]: 'r', [BACK]: 'undo' };
// How far the stick leans before it counts as an arrow.
const LEAN = 0.5;

// The arrow a pad points to, or null.
export function directionOf(pad) {
    for (const [button, key] of Object.entries(DPAD)) if (pad.buttons[button]?.pressed) return key;
    const [x = 0, y = 0] = pad.axes;
    if (Math.max(Math.abs(x), Math.abs(y)) < LEAN) return null;
    if (Math.abs(x) >= Math.abs(y)) return x > 0 ? 'ArrowRight' : 'ArrowLeft';
    return y > 0 ? 'ArrowDown' : 'ArrowUp';
}

export function installGamepad({ link, windows, pause, press }) {
    const repeat = new Repeat(link, press);
    let before = new Set();  // buttons held at the last look, as "pad:button"
    let direction = null;
    let reading = false;

    const helpOpen = () => !windows.help.hidden && !windows.help.inert;
    const clickFocused = () => {
        if (document.activeElement instanceof HTMLButtonElement) document.activeElement.click();
    };

    function pressed(button, arrow) {
        if (anyBoxOpen()) {
            if (button === A) clickFocused();
            if (button === B) cancelFrontBox();
        } else if (helpOpen()) {
            const name = button === A || button === B ? 'ok' : { ArrowLeft: 'prev', ArrowRight: 'next' }[arrow];
            const target = name && windows.help.querySelector(`[data-help="${name}"]`);
            if (target && !target.disabled) link.post('help', name);
        } else if (!windows.mainUsable) {
            if (button === A) clickFocused();
        } else if (button === START) {
            pause.toggle();
        } else if (button in BOARD_BUTTONS) {
            press(BOARD_BUTTONS[button]);
        }
    }

    function read() {
        const pads = [...navigator.getGamepads()].filter((pad) => pad && pad.connected);
        if (pads.length === 0) {
            reading = false;
            repeat.stop();
            return;
        }
        const held = new Set();
        pads.forEach((pad, k) => pad.buttons.forEach((button, b) => {
            if (button.pressed) held.add(`${k}:${b}`);
        }));
        for (const key of held) {
            if (!before.has(key)) pressed(Number(key.split(':')[1]), null);
        }
        before = held;

        const now = pads.map(directionOf).find((d) => d) ?? null;
        if (now !== direction) {
            direction = now;
            if (now && windows.mainUsable && !anyBoxOpen()) repeat.start(now);
            else repeat.stop();
            if (now && helpOpen()) pressed(null, now);
        }
        requestAnimationFrame(read);
    }

    window.addEventListener('gamepadconnected', () => {
        if (reading) return;
        reading = true;
        requestAnimationFrame(read);
    });
}
