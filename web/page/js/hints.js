// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Hints on the page (Help → Hint, F1, the touch pad's Hint): what the game's
// search found, drawn over the board — an arrow for each move shown, or the
// whole way as a path, played as a preview — and its words at the foot of
// the board. The preview holds the world while it plays; any key stops it,
// and the board is then as it was.

import { Board } from './board.js';

const PITCH = 15;
const SIDE = 15;

export class Hints {
    constructor({ board, pause }) {
        this.board = board;
        this.pause = pause;
        this.marks = document.getElementById('hint-marks');
        this.preview = new Board(document.getElementById('hint-preview'));
        this.note = document.getElementById('hint-note');
        this.shown = null;      // [mode, cells] drawn now
        this.frames = null;     // the preview's boards
        this.timer = 0;
        this.board.onResize = () => this.fitLayers();
    }

    // The layers over the board take its size.
    fitLayers() {
        const { canvas, scale } = this.board;
        for (const layer of [this.marks, this.preview.canvas]) layer.style.width = canvas.style.width;
        for (const layer of [this.marks, this.preview.canvas]) layer.style.height = canvas.style.height;
        this.marks.width = canvas.width;
        this.marks.height = canvas.height;
        this.preview.resize(scale, 0);
        this.preview.canvas.style.width = canvas.style.width;
        this.preview.canvas.style.height = canvas.style.height;
        if (this.shown) this.draw(...this.shown);
    }

    say(words) {
        this.note.textContent = words;
        this.note.hidden = !words;
    }

    // The moves shown: `cells` [from, to] each; `mode` 'arrows' or 'path'.
    draw(mode, cells) {
        this.shown = [mode, cells];
        const k = this.board.scale;
        const context = this.marks.getContext('2d');
        context.clearRect(0, 0, this.marks.width, this.marks.height);
        const centre = (cell) => [((cell % SIDE) * PITCH + 7.5) * k, (Math.floor(cell / SIDE) * PITCH + 7.5) * k];
        context.lineCap = 'round';
        context.lineJoin = 'round';
        const stroke = (path, colour, width) => {
            context.strokeStyle = colour;
            context.lineWidth = width * k;
            context.stroke(path);
        };
        const line = new Path2D();
        const heads = new Path2D();
        const drawn = cells.filter(([from, to]) => from >= 0 && to >= 0);
        drawn.forEach(([from, to], n) => {
            const [x0, y0] = centre(from);
            const [x1, y1] = centre(to);
            if (mode === 'arrows' || n === 0) line.moveTo(x0, y0);
            line.lineTo(x1, y1);
            if (mode !== 'arrows' && n !== drawn.length - 1) return;
            if (from === to) {
                // A move on the spot (fire, a bomb, a wait): a ring on the character.
                heads.moveTo(x1 + 5 * k, y1);
                heads.arc(x1, y1, 5 * k, 0, 2 * Math.PI);
                return;
            }
            // A head at the move's end, pointing along it.
            const angle = Math.atan2(y1 - y0, x1 - x0);
            const size = 5 * k;
            for (const side of [-0.5, 0.5]) {
                heads.moveTo(x1, y1);
                heads.lineTo(x1 - size * Math.cos(angle + side), y1 - size * Math.sin(angle + side));
            }
        });
        for (const path of [line, heads]) stroke(path, '#000', 4);
        for (const path of [line, heads]) stroke(path, '#ffff00', 2);
    }

    // The whole way played: a board after every key and tick, `tickMs` apart.
    play(tickMs, frames) {
        this.stopPreview();
        if (frames.length === 0 || !this.board.sheet) return;
        this.frames = frames;
        this.preview.setSheet(this.board.sheet);
        this.preview.canvas.hidden = false;
        this.pause.quiet('preview', true);
        let at = 0;
        const step = () => {
            this.preview.pictures = [...this.frames[at]];
            this.preview.drawAll();
            at += 1;
            // The last board stays a moment, then the level shows as it is.
            this.timer = setTimeout(at < this.frames.length ? step : () => this.stopPreview(), tickMs);
        };
        step();
    }

    stopPreview() {
        clearTimeout(this.timer);
        if (!this.frames) return;
        this.frames = null;
        this.preview.canvas.hidden = true;
        this.pause.quiet('preview', false);
    }

    get previewing() {
        return this.frames !== null;
    }

    clear() {
        this.stopPreview();
        this.shown = null;
        this.marks.getContext('2d').clearRect(0, 0, this.marks.width, this.marks.height);
        this.say('');
    }
}
