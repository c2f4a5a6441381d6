// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The player's keys and buttons: game keys for the board, the menus'
// shortcuts, the touch pad, and the windows' buttons, each posted to the game
// as the desktop windows would deliver it.

import { anyBoxOpen } from './boxes.js';

// Menu shortcuts by key. Ctrl+O, Ctrl+P and Ctrl+R are the browser's own in
// many browsers, so the menus show Alt+O, Alt+P and Alt+R; the Ctrl forms
// still work where the browser lets the page have them.
const SHORTCUTS = {
    KeyO: { command: 'open', alt: true },
    KeyP: { command: 'password', alt: true },
    KeyR: { command: 'reset', alt: true },
    KeyX: { command: 'exit' },
    KeyA: { command: 'about' },
    KeyH: { command: 'how-to-play' },
};

function shortcutOf(event) {
    const shortcut = SHORTCUTS[event.code];
    if (!shortcut || event.shiftKey || event.metaKey) return null;
    if (event.ctrlKey && !event.altKey) return shortcut.command;
    if (event.altKey && !event.ctrlKey && shortcut.alt) return shortcut.command;
    return null;
}

function typingInto(target) {
    return target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement;
}

export function installKeys(link, windows) {
    const usable = () => windows.mainUsable && !anyBoxOpen();

    document.addEventListener('keydown', (event) => {
        if (anyBoxOpen() || typingInto(event.target)) return;
        const command = shortcutOf(event);
        if (command) {
            event.preventDefault();
            if (usable()) link.post('menu', command);
            return;
        }
        if (event.ctrlKey || event.altKey || event.metaKey || !usable()) return;
        // A focused button or menu item takes Enter and Space itself.
        const onButton = event.target instanceof HTMLButtonElement;
        if (onButton && (event.key === 'Enter' || event.key === ' ')) return;
        if (link.post('key', event.key) > 0) event.preventDefault();
    });

    for (const item of document.querySelectorAll('[data-menu]')) {
        item.addEventListener('click', () => {
            windows.closeMenus();
            document.getElementById('board').focus();
            if (usable()) link.post('menu', item.dataset.menu);
        });
    }
    for (const pad of document.querySelectorAll('#touch-pad [data-key]')) {
        pad.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            if (usable()) link.post('key', pad.dataset.key);
        });
    }
    for (const button of document.querySelectorAll('[data-help]'))
        button.addEventListener('click', () => link.post('help', button.dataset.help));
    for (const button of document.querySelectorAll('[data-close]'))
        button.addEventListener('click', () => link.post('close', button.dataset.close));
    document.getElementById('the-end').addEventListener('click', () => link.post('credits-end'));
}
