// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page: starts the game and shows what it sends, operation by
// operation, in the windows, the board and the boxes.

import { Board, WIDTH, HEIGHT, GRASS } from './board.js';
import { closeAllBoxes, fileBox, inputBox, messageBox } from './boxes.js';
import { GameLink } from './game-link.js';
import { installKeys } from './keys.js';
import { LevelFiles } from './level-files.js';
import { Sounds } from './sounds.js';
import { installTestHook } from './test-hook.js';
import { Timers } from './timers.js';
import { Windows } from './windows.js';

const params = new URLSearchParams(location.search);
// "?timing": the page's main-thread work per batch goes on the performance
// timeline (kept off otherwise: the entries would pile up as the game runs).
const timing = params.has('timing');
const link = new GameLink();
const board = new Board(document.getElementById('board'));
const windows = new Windows();
const timers = new Timers(link, timing);
const files = new LevelFiles(link);
const sounds = new Sounds(link);
const status = document.getElementById('status');
const gameOver = document.getElementById('game-over');

// "?levels=builtin": the start-up dialog is answered with the game's own set.
let answerStartWithBuiltIn = params.get('levels') === 'builtin';
let ended = false;
// A file dropped on the page opens through File > Open: the dialog that the
// Open event brings is answered with the file.
let dropped = null;

function answer(box, text) {
    if (!ended) link.post('answer', text, box);
}

// Reading a level-set file into the game's file system; the game gets its
// path as the answer to file dialog `box`, unless the file is refused.
// Tests count the game settled only once the answer is posted.
function answerWithFile(box, reading) {
    return link.track(reading.then((path) => {
        if (path) answer(box, path);
        return path;
    }));
}

// The file dialog, unless the page already knows the answer: a dropped file
// or, at start-up, the game's own set. If that file is refused, the dialog
// shows after all.
function openFileBox(box, filter, batch) {
    let known = null;
    if (dropped && dropped.seq === batch.taken) {
        known = files.file(dropped.file);
        dropped = null;
    } else if (answerStartWithBuiltIn) {
        known = files.builtIn();
        answerStartWithBuiltIn = false;
    }
    if (!known) showFileBox(box, filter);
    else answerWithFile(box, known).then((path) => path || showFileBox(box, filter));
}

function showFileBox(box, filter) {
    fileBox(filter, {
        builtIn: () => answerWithFile(box, files.builtIn()),
        file: (file) => answerWithFile(box, files.file(file)),
    }).then((path) => {
        if (path === '') answer(box, '');  // cancelled
    });
}

let boardDrawn = false;

const operations = {
    'new-game': () => {
        ended = false;
        gameOver.hidden = true;
        windows.reset();
        board.fill(GRASS);
    },
    p: (cell, picture) => board.set(cell, picture),
    board: () => board.fill(GRASS),
    caption: (text) => windows.setCaption(text),
    icon: () => {},  // the page shows the game's icon from the start
    message: (box, title, text, infoIcon) => messageBox(title, text, infoIcon).then(() => answer(box, '')),
    input: (box, title, prompt) => inputBox(title, prompt).then((text) => answer(box, text ?? '')),
    file: openFileBox,
    timer: (name, running) => timers.set(name, running),
    window: (name, action) => {
        windows.apply(name, action);
        if (name === 'credits' && (action === 'show' || action === 'hide')) sounds.credits(action === 'show');
        if (action === 'show') fit();
        if (name === 'main' && action === 'show' && !boardDrawn) {
            boardDrawn = true;
            performance.mark('brimvale-first-board');
        }
    },
    help: (page, prev, next, rows) => windows.showHelpPage(page, prev, next, rows),
    'credits-text': (lines, closing) => windows.setCreditsText(lines, closing),
    risen: (risen) => windows.setCreditsRisen(risen),
    finished: () => windows.finishCredits(),
    cue: (cue) => sounds.play(cue),
    ended: () => {
        ended = true;
        sounds.credits(false);
        timers.stopAll();
        closeAllBoxes();
        windows.reset();
        gameOver.hidden = false;
        document.getElementById('start-again').focus();
    },
};

function receive(batch) {
    const start = timing ? performance.now() : 0;
    if (dropped && batch.taken > dropped.seq) dropped = null;
    for (const [name, ...args] of batch.ops) {
        const operation = operations[name];
        if (operation) operation(...args, batch);
        else console.error(`Brimvale: unknown operation '${name}'`);
    }
    if (timing) performance.measure('brimvale-batch', { start, end: performance.now() });
}

// The board at the largest whole number of device pixels per picture pixel
// that fits the window; the credits likewise.
function fit() {
    const ratio = window.devicePixelRatio || 1;
    const touch = document.getElementById('touch-pad');
    const chrome = 100 + document.getElementById('key-help').offsetHeight +
        (getComputedStyle(touch).display === 'none' ? 0 : 150);
    const width = Math.max(window.innerWidth - 32, 1);
    const height = Math.max(window.innerHeight - chrome, 1);
    const boardScale = Math.max(1, Math.floor(Math.min(width / WIDTH, height / HEIGHT) * ratio));
    board.resize(boardScale, 1 / ratio);
    const creditsScale = Math.max(1, Math.floor(Math.min(width, window.innerHeight - 80) / 250 * ratio));
    document.documentElement.style.setProperty('--credits-scale', String(creditsScale / ratio));
}

function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        fit();
        watchPixelRatio();
    }, { once: true });
}

function loadSheet() {
    const sheet = new Image();
    sheet.src = 'pictures/tiles.png';
    return sheet.decode().then(() => board.setSheet(sheet));
}

document.getElementById('start-again').addEventListener('click', () => {
    gameOver.hidden = true;
    link.post('restart');
});

// Dropped on the page outside the file dialog: opened as File > Open would.
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (!file || !windows.mainUsable || document.querySelector('dialog[open]')) return;
    const seq = link.post('menu', 'open');
    if (seq > 0) dropped = { file, seq };
});

// The game's thread stopped on an error: nothing more can happen in this page.
function stopped(reason) {
    ended = true;
    timers.stopAll();
    closeAllBoxes();
    status.hidden = false;
    status.textContent = `Brimvale stopped on an error (${reason}). Reload the page to play again.`;
}

async function boot() {
    if (!window.crossOriginIsolated) {
        status.textContent = 'Brimvale needs a page served with the Cross-Origin-Opener-Policy and ' +
            'Cross-Origin-Embedder-Policy headers (see the README); this one was not.';
        return;
    }
    window.addEventListener('resize', fit);
    watchPixelRatio();
    fit();
    installKeys(link, windows);
    if (params.has('test')) installTestHook({ link, timers, board, windows, sounds });
    await Promise.all([loadSheet(), link.start(receive, stopped)]);
    status.hidden = true;
}

boot().catch((error) => {
    status.hidden = false;
    status.textContent = `Brimvale could not start: ${error.message}`;
    console.error(error);
});
