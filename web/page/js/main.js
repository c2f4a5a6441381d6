// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The page: starts the game and shows what it sends, operation by
// operation, in the windows, the board, the status bar and the boxes.

import { Board, WIDTH, HEIGHT, GRASS, showSprite } from './board.js';
import { closeAllBoxes, fileBox, inputBox, messageBox, whenBoxesClose } from './boxes.js';
import { GameLink } from './game-link.js';
import { Hints } from './hints.js';
import { installGamepad } from './gamepad.js';
import { isolation, keepForOffline } from './isolation.js';
import { KeptFiles } from './kept-files.js';
import { installKeys } from './keys.js';
import { LevelFiles } from './level-files.js';
import { readAddress } from './links.js';
import { Pause } from './pause.js';
import { Records } from './records.js';
import { Sounds } from './sounds.js';
import { StatusBar } from './status-bar.js';
import { TakeBack } from './take-back.js';
import { installTestHook } from './test-hook.js';
import { Timers } from './timers.js';
import { installTouchPad } from './touch-pad.js';
import { Windows } from './windows.js';

const params = new URLSearchParams(location.search);
// "?timing": the page's main-thread work per batch goes on the performance
// timeline (kept off otherwise: the entries would pile up as the game runs).
const timing = params.has('timing');
const link = new GameLink();
const board = new Board(document.getElementById('board'));
const windows = new Windows();
const statusBar = new StatusBar(document.getElementById('status-bar'));
const pause = new Pause(document.getElementById('board-notice'), () => timers.running.has('world'));
const timers = new Timers(link, () => pause.active, timing);
const kept = new KeptFiles();
const files = new LevelFiles(link, kept);
const takeBack = new TakeBack(link);
const hints = new Hints({ board, pause });
const sounds = new Sounds(link);
// Set once the page is to start again: leaving then asks nothing.
let leaving = false;
const records = new Records({
    link, kept, files, pause, board,
    reload: () => {
        leaving = true;
        location.reload();
    },
});
const status = document.getElementById('status');
const gameOver = document.getElementById('game-over');

// What the address asks for, taken once: the set, then the level.
const address = readAddress(location);
// "?levels=builtin", or a level named without a set: the start-up dialog is
// answered with the game's own set.
let startWith = address.set ?? (params.get('levels') === 'builtin' || address.level ? 'built-in' : null);
let goToLevel = address.level;
// The address names where to play: the game does not continue where it was left.
const fresh = Boolean(startWith || goToLevel);
let ended = false;
// Answers the page knows before the game asks, each for the box that the
// event with sequence number `seq` brings: a file dropped on the page opens
// through File > Open; the address's level through Password.
let dropped = null;      // { file, seq }
let password = null;     // { name, seq }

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
// or, at start-up, the set the address names (or the game's own). If that
// file is refused, the dialog shows after all.
function openFileBox(box, filter, batch) {
    let known = null;
    if (dropped && dropped.seq === batch.taken) {
        known = files.file(dropped.file);
        dropped = null;
    } else if (startWith) {
        known = startWith === 'built-in' ? files.builtIn() : files.linked(startWith);
        startWith = null;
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

function openInputBox(box, title, prompt, batch) {
    if (password && batch.taken >= password.seq) {
        answer(box, password.name);
        password = null;
        return;
    }
    inputBox(title, prompt).then((text) => answer(box, text ?? ''));
}

// The first time the main window shows: the address's level, as Password.
function mainShown() {
    if (!goToLevel) return;
    const seq = link.post('menu', 'password');
    if (seq > 0) password = { name: goToLevel, seq };
    goToLevel = null;
}

let boardDrawn = false;

const operations = {
    'new-game': () => {
        ended = false;
        gameOver.hidden = true;
        pause.clear();
        pause.setTakenBack(false);
        takeBack.show(false, false);
        hints.clear();
        windows.reset();
        board.fill(GRASS);
    },
    p: (cell, picture) => board.set(cell, picture),
    board: () => board.fill(GRASS),
    caption: (text) => windows.setCaption(text),
    icon: () => {},  // the page shows the game's icon from the start
    status: (level, levels, keys, guns, bombs) => statusBar.show(level, levels, keys, guns, bombs),
    'take-back': (canUndo, canRedo) => takeBack.show(canUndo, canRedo),
    held: (held) => pause.setTakenBack(held),
    counts: (active, moves, ticks, bests) => {
        // The line comes or goes: the board's room changes with it.
        if (records.showCounts(active, moves, ticks, bests)) fit();
    },
    stored: (entry, removed) => records.stored(entry, removed),
    'level-list': (levelFile, solved, next, rows) => records.showLevelList(levelFile, solved, next, rows),
    'records-notice': (text) => records.notice(text),
    'records-imported': (problem) => records.imported(problem),
    hint: (mode, cells) => hints.draw(mode, cells),
    'hint-preview': (tickMs, frames) => hints.play(tickMs, frames),
    'hint-note': (words) => hints.say(files.shownText(words)),
    'hint-clear': () => hints.clear(),
    message: (box, title, text, infoIcon) =>
        messageBox(title, files.shownText(text), infoIcon).then(() => answer(box, '')),
    input: openInputBox,
    file: openFileBox,
    timer: (name, running) => timers.set(name, running),
    window: (name, action) => {
        windows.apply(name, action);
        if (name === 'credits' && (action === 'show' || action === 'hide')) sounds.credits(action === 'show');
        if (action === 'show') fit();
        if (name === 'main' && action === 'show') {
            if (!boardDrawn) {
                boardDrawn = true;
                performance.mark('brimvale-first-board');
                keepForOffline();
            }
            mainShown();
        }
    },
    help: (page, prev, next, rows) => windows.showHelpPage(page, prev, next, rows),
    'credits-text': (lines, closing) => windows.setCreditsText(lines, closing),
    risen: (risen) => windows.setCreditsRisen(risen),
    finished: () => windows.finishCredits(),
    cue: (cue) => sounds.play(cue),
    ended: () => {
        ended = true;
        takeBack.stopRewind();
        sounds.credits(false);
        timers.stopAll();
        pause.clear();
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

// A level is on the board and the game goes on: leaving the page loses it.
const levelInPlay = () => !ended && !windows.main.hidden;

// The board at the largest whole number of device pixels per picture pixel
// that fits the window; the credits likewise. On a phone the board takes the
// screen's width: at a whole number where that comes close, else stretched
// with its pixels kept square-edged (nearest neighbour).
const PHONE = matchMedia('(pointer: coarse) and (max-width: 700px)');

function fit() {
    const ratio = window.devicePixelRatio || 1;
    const phone = PHONE.matches;
    const touch = document.getElementById('touch-pad');
    const chrome = 80 + document.getElementById('status-bar').offsetHeight +
        document.getElementById('status-counts').offsetHeight +
        document.getElementById('key-help').offsetHeight + (getComputedStyle(touch).display === 'none' ? 0 : 150);
    const width = Math.max(window.innerWidth - (phone ? 8 : 32), 1);
    const height = Math.max(window.innerHeight - chrome, 1);
    const room = Math.min(width / WIDTH, height / HEIGHT);  // CSS pixels per picture pixel
    const scale = Math.max(1, Math.floor(room * ratio));
    const stretch = phone && scale / ratio < 0.9 * room;
    board.resize(scale, stretch ? room / scale : 1 / ratio);
    // The status bar's pictures at the board's whole number of device pixels.
    document.documentElement.style.setProperty('--pixel', String(scale / ratio));
    const creditsScale = Math.max(1, Math.floor(Math.min(width, window.innerHeight - 80) / 250 * ratio));
    document.documentElement.style.setProperty('--credits-scale', String(creditsScale / ratio));
    if (!document.getElementById('status-counts').hidden) records.sizeCounts();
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

// Leaving the page (closing the tab, a reload) with a level in play asks first.
window.addEventListener('beforeunload', (event) => {
    if (!levelInPlay() || leaving) return;
    event.preventDefault();
    event.returnValue = '';
});
document.addEventListener('visibilitychange', () => pause.visibility(document.hidden));

// The game's thread stopped on an error: nothing more can happen in this page.
function stopped(reason) {
    ended = true;
    timers.stopAll();
    closeAllBoxes();
    status.hidden = false;
    status.textContent = `Brimvale stopped on an error (${reason}). Reload the page to play again.`;
}

async function boot() {
    const can = await isolation(() => {
        status.textContent = 'Setting Brimvale up for this browser…';
    });
    if (can !== 'isolated') {
        if (can === 'refused') {
            status.hidden = true;
            document.getElementById('key-help').hidden = true;
            document.getElementById('cannot-start').hidden = false;
        }
        return;
    }
    files.prefetchBuiltIn();
    // Read once this tab knows whether it keeps them (after the lock, no
    // other tab writes them); the database opened meanwhile.
    const keeps = kept.hold();
    kept.open().catch(() => {});  // said by all()
    const keptNow = keeps.then(() => kept.all());
    for (const sprite of document.querySelectorAll('.sprite[data-picture]'))
        showSprite(sprite, Number(sprite.dataset.picture));
    window.addEventListener('resize', fit);
    watchPixelRatio();
    fit();
    const pageCommands = {
        levels: () => link.post('level-list'),
        hint: () => link.post('hint'),
        'export-records': () => records.exportFile(),
        'import-records': () => records.chooseImport(),
    };
    const press = installKeys({ link, windows, pause, board: board.canvas, levelInPlay, takeBack, pageCommands, hints });
    installTouchPad(document.getElementById('touch-pad'), link, press, takeBack, pageCommands);
    installGamepad({ link, windows, pause, press });
    whenBoxesClose(() => windows.focusBoard());
    if (params.has('test')) installTestHook({ link, timers, board, windows, statusBar, pause, sounds, records });
    await Promise.all([loadSheet(), link.start(receive, stopped)]);
    // What the browser kept, and the game's own set, in the game's file
    // system before the game reads its records.
    for (const [path, bytes, shown] of await keptNow) files.restore(path, shown, bytes);
    await files.builtIn();
    link.post('storage-ready', '', (fresh ? 1 : 0) + (await keeps ? 0 : 2));
    status.hidden = true;
}

boot().catch((error) => {
    status.hidden = false;
    status.textContent = `Brimvale could not start: ${error.message}`;
    console.error(error);
});
