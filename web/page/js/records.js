// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records in the page: each change the game makes to them kept in the
// browser (js/kept-files.js), the attempt's moves and time and the level's
// best under the status bar, the level list, the records' notices, and the
// records carried to or from the desktop as its own records file
// (File → Export Records... and Import Records...).

import { confirmBox, messageBox } from './boxes.js';
import { attemptText, bestText } from './counts.js';
import { levelListBox } from './level-list.js';

const FOLDER = '/records';
const STORE = `${FOLDER}/records.txt`;
const IMPORTED = '/import/records.txt';
const TITLE = 'Brimvale: Records';

export class Records {
    // `files`: the page's level files (for a set's name as the player knows
    // it); `pause`: held while the level list is open; `board` has the tile
    // sheet; `reload()` starts the page again with the records imported.
    constructor({ link, kept, files, pause, board, reload }) {
        this.link = link;
        this.kept = kept;
        this.files = files;
        this.pause = pause;
        this.board = board;
        this.reload = reload;
        this.counts = document.getElementById('status-counts');
        this.shownCounts = ['', ''];  // the attempt's words and the best's, as drawn
        this.shownMoves = -1;
        this.picker = document.createElement('input');
        this.picker.type = 'file';
        this.picker.accept = '.txt';
        this.picker.addEventListener('change', () => {
            const [file] = this.picker.files;
            this.picker.value = '';
            if (file) this.importFile(file);
        });
        kept.failed = (why) => link.post('store-failed', why);
    }

    get fs() {
        return this.link.module.FS;
    }

    // ---- what the game sends ----

    stored(entry, removed) {
        const path = `${FOLDER}/${entry}`;
        if (removed) this.kept.remove(path);
        else this.kept.put(path, this.fs.readFile(path));
    }

    // Returns whether the line came or went.
    showCounts(active, moves, ticks, bests) {
        const toggled = this.counts.hidden === active;
        this.counts.hidden = !active;
        const shown = [attemptText(moves, ticks), bestText(bests)];
        // Read aloud as the moves or the best change, not at every tick.
        if (shown[1] !== this.shownCounts[1] || moves !== this.shownMoves)
            this.counts.setAttribute('aria-label', `${shown[0]}; ${shown[1]}`);
        this.shownMoves = moves;
        this.shownCounts = shown;
        if (toggled && active) this.sizeCounts();
        else if (active) this.drawCounts();
        return toggled;
    }

    // The line sized to the status bar's width and font, in whole device
    // pixels (on each fit of the board, not at every tick), then drawn.
    sizeCounts() {
        const ratio = window.devicePixelRatio || 1;
        const style = getComputedStyle(document.getElementById('status-bar'));
        const size = parseFloat(style.fontSize);
        this.counts.width = Math.round(this.counts.clientWidth * ratio);
        this.counts.height = Math.round((size + 6) * ratio);
        this.counts.style.height = `${this.counts.height / ratio}px`;
        this.countsFont = { font: `${size * ratio}px ${style.fontFamily}`, colour: style.color, pad: 4 * ratio };
        this.drawCounts();
    }

    drawCounts() {
        if (!this.countsFont) return;
        const { width, height } = this.counts;
        const context = this.counts.getContext('2d');
        context.clearRect(0, 0, width, height);
        context.font = this.countsFont.font;
        context.fillStyle = this.countsFont.colour;
        context.textBaseline = 'middle';
        const [attempt, best] = this.shownCounts;
        const { pad } = this.countsFont;
        context.textAlign = 'left';
        context.fillText(attempt, pad, height / 2);
        context.textAlign = 'right';
        context.fillText(best, width - pad, height / 2, Math.max(width / 2 - 2 * pad, 1));
    }

    notice(text) {
        messageBox(TITLE, text, false);
    }

    async showLevelList(levelFile, solved, next, rows) {
        const name = this.files.shownText(levelFile);
        const title = `${name.slice(name.lastIndexOf('/') + 1)}: ${solved} of ${rows.length} solved`;
        // The world waits while the player looks at the list.
        this.pause.quiet('list', true);
        const level = await levelListBox(title, rows, next, this.board.sheet);
        this.pause.quiet('list', false);
        if (level) this.link.post('play-level', '', level);
    }

    async imported(problem) {
        if (problem) {
            await messageBox(TITLE, `${this.importing} could not be imported: ${problem}.`, true);
            return;
        }
        await this.kept.settled();
        await messageBox(TITLE, `The records in ${this.importing} are this browser's now. The game starts again ` +
            'with them.', true);
        this.reload();
    }

    // ---- the menus' commands ----

    exportFile() {
        let bytes;
        try {
            bytes = this.fs.readFile(STORE);
        } catch {
            messageBox(TITLE, 'There are no records to export yet: they begin when a level is played.', true);
            return;
        }
        const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
        const save = document.createElement('a');
        save.href = url;
        save.download = 'records.txt';
        save.click();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    chooseImport() {
        if (this.kept.keeps) this.picker.click();
        else messageBox(TITLE, 'Another Brimvale is keeping your records, so they cannot be replaced here. Close it, ' +
            'then reload this page.', true);
    }

    async importFile(file) {
        const replace = await confirmBox(TITLE, `Replace the records kept in this browser with those in ${file.name}? ` +
            'What you have played here so far is forgotten.', 'Replace', 'Cancel');
        if (!replace) return;
        this.importing = file.name;
        const bytes = new Uint8Array(await file.arrayBuffer());
        this.fs.mkdirTree(IMPORTED.slice(0, IMPORTED.lastIndexOf('/')));
        this.fs.writeFile(IMPORTED, bytes);
        this.link.post('import-records', IMPORTED);
    }
}
