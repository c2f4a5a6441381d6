// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The player's keys and buttons: game keys for the board, taking moves
// back, the menus' shortcuts, the help viewer's keys and the windows'
// buttons, each posted to the game as the desktop windows would deliver it.
// A key never presses a button the player did not reach with the keyboard:
// the title bars' × takes no focus at all, and a click leaves the keys with
// the board.

import { anyBoxOpen, confirmBox } from './boxes.js';
import { takeBackOf } from './take-back.js';

// Menu shortcuts by key. Ctrl+O, Ctrl+P and Ctrl+R are the browser's own in
// many browsers, so the menus show Alt+O, Alt+P and Alt+R; the Ctrl forms
// still work where the browser lets the page have them. Ctrl+L is always the
// browser's (its address bar): the level list is Alt+L alone. A `page`
// command is the page's own, not the game's.
const SHORTCUTS = {
    KeyL: { command: 'levels', alt: true, page: true },
    KeyO: { command: 'open', alt: true },
    KeyP: { command: 'password', alt: true },
    KeyR: { command: 'reset', alt: true },
    KeyX: { command: 'exit' },
    KeyA: { command: 'about' },
    KeyH: { command: 'how-to-play' },
};

// The help viewer's keys: its buttons, as on the desktop.
const HELP_KEYS = { Escape: 'ok', ArrowLeft: 'prev', PageUp: 'prev', ArrowRight: 'next', PageDown: 'next' };

// Keys that never end a pause: held alone they are not a press of the player's.
const NOT_A_PRESS = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'Tab', 'Unidentified']);

function shortcutOf(event) {
    const shortcut = SHORTCUTS[event.code];
    if (!shortcut || event.shiftKey || event.metaKey) return null;
    if (event.ctrlKey && !event.altKey && !shortcut.page) return shortcut;
    if (event.altKey && !event.ctrlKey && shortcut.alt) return shortcut;
    return null;
}

function typingInto(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
}

// Installs the keys; returns `press(key)`, which the touch pad and the
// gamepad use as a key press of the board: it ends a pause, or posts the key
// and returns its sequence number. 'undo' and 'redo' take one step along
// the level's timeline, 'rewind' starts a held rewind.
// `pageCommands` are the menu items of the page's own (the records').
export function installKeys({ link, windows, pause, board, levelInPlay, takeBack, pageCommands, hints }) {
    const usable = () => windows.mainUsable && !anyBoxOpen();
    const helpOpen = () => !windows.help.hidden && !windows.help.inert;

    const press = (key) => {
        if (pause.resume() || !usable()) return 0;
        if (key === 'rewind') {
            takeBack.startRewind();
            return 0;
        }
        return key === 'undo' || key === 'redo' ? takeBack.post(key) : link.post('key', key);
    };

    document.addEventListener('keydown', (event) => {
        if (anyBoxOpen() || typingInto(event.target)) return;
        // Any key stops a hint's preview, and does nothing else.
        if (hints.previewing && !NOT_A_PRESS.has(event.key)) {
            event.preventDefault();
            hints.stopPreview();
            return;
        }
        if (event.key === 'F1' && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            if (usable()) pageCommands.hint();
            return;
        }
        const back = takeBackOf(event);
        if (back) {
            event.preventDefault();
            if (pause.resume() || !usable()) return;
            if (back === 'rewind') takeBack.startRewind();
            else takeBack.post(back);
            return;
        }
        const shortcut = shortcutOf(event);
        if (shortcut) {
            event.preventDefault();
            if (!usable()) return;
            if (shortcut.page) pageCommands[shortcut.command]();
            else link.post('menu', shortcut.command);
            return;
        }
        if (event.ctrlKey || event.altKey || event.metaKey) return;
        if (helpOpen() && event.key in HELP_KEYS) {
            const button = windows.help.querySelector(`[data-help="${HELP_KEYS[event.key]}"]`);
            event.preventDefault();
            if (!button.disabled) link.post('help', button.dataset.help);
            return;
        }
        if (!usable()) return;
        // A button the player reached with Tab takes Enter and Space itself.
        const onButton = event.target instanceof HTMLButtonElement;
        if (onButton && (event.key === 'Enter' || event.key === ' ')) return;
        if (!NOT_A_PRESS.has(event.key) && pause.resume()) {
            event.preventDefault();
            return;
        }
        // P or the Pause key pauses, as on the desktop; any key goes on.
        if ((event.code === 'KeyP' || event.key === 'Pause') && !event.shiftKey && !event.repeat) {
            event.preventDefault();
            pause.toggle();
            return;
        }
        if (link.post('key', event.key) > 0) event.preventDefault();
        // Any other key still lets the world go on after a move taken back.
        else if (pause.takenBack && !NOT_A_PRESS.has(event.key)) link.post('go-on');
    });
    // A rewind lasts while Shift and Backspace are held.
    document.addEventListener('keyup', (event) => {
        if (event.key === 'Backspace' || event.key === 'Shift') takeBack.stopRewind();
    });
    window.addEventListener('blur', () => takeBack.stopRewind());

    // A click never leaves the focus on the title bars' and menu bar's
    // buttons, where Enter or Space would press them.
    for (const button of document.querySelectorAll('.title-bar button, .menu-title'))
        button.addEventListener('mousedown', (event) => event.preventDefault());

    board.addEventListener('pointerdown', () => pause.resume());

    for (const item of document.querySelectorAll('[data-menu], .menu [data-page], .menu [data-take]')) {
        item.addEventListener('click', () => {
            windows.closeMenus();
            windows.focusBoard();
            if (!usable()) return;
            // From the menu, Rewind is one step.
            if (item.dataset.take) takeBack.post(item.dataset.take);
            else if (item.dataset.page) pageCommands[item.dataset.page]();
            else link.post('menu', item.dataset.menu);
        });
    }
    for (const button of document.querySelectorAll('[data-help]'))
        button.addEventListener('click', () => link.post('help', button.dataset.help));
    // Closing the main window ends the game: asked first while a level is in play.
    document.querySelector('[data-close="main"]').addEventListener('click', async () => {
        if (!usable()) return;
        if (levelInPlay() && !await confirmBox('Brimvale', 'End the game? The level in play ends with it.',
            'End the Game', 'Keep Playing')) return;
        link.post('close', 'main');
    });
    document.querySelector('[data-close="credits"]').addEventListener('click', () => link.post('close', 'credits'));
    document.getElementById('the-end').addEventListener('click', () => link.post('credits-end'));
    return press;
}
