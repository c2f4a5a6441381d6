// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The level list (File → Levels..., Alt+L), as the desktop's: every level of
// the set in play with its number, a small picture of its board, its name, a
// mark when it is solved and its bests. A level not yet reached shows its
// number alone and stays locked, since the set's passwords are its
// designer's gate. The arrows choose a level, Enter plays it (as Password
// does), Escape closes the list; Next Unsolved plays the first level after
// the one in play that is not solved yet.

import { button, element, openBox } from './boxes.js';
import { listBest } from './counts.js';

const SIDE = 15;
const TILE = 16;
const SHEET_SIDE = 10;
const CELL = 4;  // pixels of a cell in the small picture

function boardPicture(pictures, sheet) {
    const canvas = element('canvas', 'level-picture');
    canvas.width = SIDE * CELL;
    canvas.height = SIDE * CELL;
    const context = canvas.getContext('2d');
    pictures.forEach((picture, cell) => {
        const p = picture >= 1 && picture <= 99 ? picture : 0;
        context.drawImage(sheet, (p % SHEET_SIDE) * TILE, Math.floor(p / SHEET_SIDE) * TILE, TILE, TILE,
            (cell % SIDE) * CELL, Math.floor(cell / SIDE) * CELL, CELL, CELL);
    });
    return canvas;
}

function rowOf([number, reached, inPlay, solved, sharesNameWith, name, bests, pictures], sheet, choose) {
    const row = button('', 'level-row');
    row.dataset.level = String(number);
    row.classList.toggle('in-play', inPlay);
    row.classList.toggle('solved', solved);
    row.append(element('span', 'level-number', String(number)));
    if (!reached) {
        row.disabled = true;
        row.append(element('span', 'level-name locked', 'not reached yet'));
        return row;
    }
    const named = sharesNameWith ? `${name} (Password leads to level ${sharesNameWith})` : name;
    row.append(boardPicture(pictures, sheet), element('span', 'level-name', named),
        element('span', 'level-mark', solved ? '✓' : ''),
        element('span', 'level-best', listBest(bests, 0)), element('span', 'level-best', listBest(bests, 1)));
    row.addEventListener('click', () => choose(number));
    return row;
}

// Shows the list `title` of `rows` (as the game sends them); resolves to the
// level chosen, or 0 when none was.
export function levelListBox(title, rows, next, sheet) {
    return openBox('levels', title, (dialog, finish) => {
        const list = element('div', 'level-rows');
        list.setAttribute('role', 'list');
        const head = element('div', 'level-head');
        for (const text of ['', '', 'Level', '', 'Fewest moves', 'Shortest time']) head.append(element('span', '', text));
        list.append(head, ...rows.map((row) => rowOf(row, sheet, finish)));
        const enabled = () => [...list.querySelectorAll('.level-row:not(:disabled)')];
        list.addEventListener('keydown', (event) => {
            const rowsNow = enabled();
            const at = rowsNow.indexOf(document.activeElement);
            const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 5, PageUp: -5 };
            let to = null;
            if (event.key in moves) to = Math.min(Math.max(at + moves[event.key], 0), rowsNow.length - 1);
            else if (event.key === 'Home') to = 0;
            else if (event.key === 'End') to = rowsNow.length - 1;
            if (to === null) return;
            event.preventDefault();
            rowsNow[to]?.focus();
        });
        const nextButton = button('Next Unsolved');
        nextButton.disabled = next === 0;
        nextButton.addEventListener('click', () => finish(next));
        const close = button('Close');
        close.addEventListener('click', () => finish(0));
        const buttons = element('footer', 'box-buttons');
        buttons.append(nextButton, close);
        dialog.append(list, buttons);
        // The level in play has the keys first.
        requestAnimationFrame(() => (list.querySelector('.in-play:not(:disabled)') ?? enabled()[0])?.focus());
        return { cancelValue: 0 };
    });
}
