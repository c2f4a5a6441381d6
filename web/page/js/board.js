// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The board: 15 x 15 picture cells on a canvas, each tile picture 16 x 16
// pixels at a 15-pixel pitch, so that a picture's last row and column lie
// under its lower and right neighbours (the last row keeps its whole
// picture). Scaled by whole device pixels, never smoothed.

export const SIDE = 15;
export const CELLS = SIDE * SIDE;
const PITCH = 15;
const TILE = 16;
const SHEET_SIDE = 10;
export const WIDTH = SIDE * PITCH;       // 225
export const HEIGHT = SIDE * PITCH + 1;  // 226
export const GRASS = 21;

// Shows tile picture `picture` of the sheet on `element` (its style sheet
// gives the scale: --tile-x and --tile-y are the picture's place on the sheet).
export function showSprite(element, picture) {
    element.style.setProperty('--tile-x', String((picture % SHEET_SIDE) * TILE));
    element.style.setProperty('--tile-y', String(Math.floor(picture / SHEET_SIDE) * TILE));
}

export class Board {
    constructor(canvas) {
        this.canvas = canvas;
        this.context = null;
        this.sheet = null;
        this.scale = 1;  // device pixels per picture pixel
        this.pictures = new Array(CELLS).fill(GRASS);
        this.onResize = () => {};  // what lies over the board follows its size
    }

    // The tile sheet has loaded: every cell is drawn from now on.
    setSheet(sheet) {
        this.sheet = sheet;
        this.drawAll();
    }

    set(cell, picture) {
        if (cell < 0 || cell >= CELLS) return;
        this.pictures[cell] = picture;
        this.draw(cell);
    }

    fill(picture) {
        this.pictures.fill(picture);
        this.drawAll();
    }

    // Sizes the canvas to `scale` device pixels per picture pixel, shown at
    // `cssPixelsPerDevicePixel`.
    resize(scale, cssPixelsPerDevicePixel) {
        this.scale = scale;
        this.canvas.width = WIDTH * scale;
        this.canvas.height = HEIGHT * scale;
        this.canvas.style.width = `${WIDTH * scale * cssPixelsPerDevicePixel}px`;
        this.canvas.style.height = `${HEIGHT * scale * cssPixelsPerDevicePixel}px`;
        this.context = null;
        this.drawAll();
        this.onResize();
    }

    drawAll() {
        for (let cell = 0; cell < CELLS; ++cell) this.draw(cell);
    }

    // Each cell paints only the pixels it owns at the 15-pixel pitch, so a
    // cell can be drawn alone and still overlap its neighbours as it should.
    draw(cell) {
        if (!this.sheet) return;
        if (!this.context) {
            this.context = this.canvas.getContext('2d', { alpha: false });
            this.context.imageSmoothingEnabled = false;
        }
        const picture = this.pictures[cell] >= 1 && this.pictures[cell] <= 99 ? this.pictures[cell] : 0;
        const row = Math.floor(cell / SIDE);
        const col = cell % SIDE;
        const width = PITCH;
        const height = row === SIDE - 1 ? TILE : PITCH;
        const k = this.scale;
        this.context.drawImage(this.sheet,
            (picture % SHEET_SIDE) * TILE, Math.floor(picture / SHEET_SIDE) * TILE, width, height,
            col * PITCH * k, row * PITCH * k, width * k, height * k);
    }
}
