// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's sounds in the page, through the Web Audio API. The samples are
// made by the game's own synthesizer inside the WebAssembly module (no sound
// file is downloaded), each once, when it is first heard. The browser lets
// a page sound only after the player has pressed a key or clicked, so the
// audio starts then; M turns the sound off and on, remembered in this
// browser.

const STORED = 'brimvale.sound';

export class Sounds {
    constructor(link) {
        this.link = link;
        this.context = null;
        this.buffers = new Map();
        this.music = null;       // the credits music while it plays
        this.musicWanted = false;
        this.played = 0;         // sounds started, for the tests
        this.on = localStorage.getItem(STORED) !== 'off';
        const wake = () => this.wake();
        document.addEventListener('keydown', wake, true);
        document.addEventListener('pointerdown', wake, true);
        document.addEventListener('keydown', (event) => {
            if (event.code !== 'KeyM' || event.ctrlKey || event.altKey || event.metaKey) return;
            if (event.target instanceof HTMLInputElement || document.querySelector('dialog[open]')) return;
            this.setOn(!this.on);
        });
    }

    // Within a key press or a click: the browser lets the audio start.
    wake() {
        if (!this.context) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return;
            this.context = new Context();
        }
        if (this.context.state === 'suspended') this.context.resume();
        if (this.musicWanted && !this.music) this.startMusic();
    }

    setOn(on) {
        this.on = on;
        localStorage.setItem(STORED, on ? 'on' : 'off');
        if (!on) this.stopMusic();
        else if (this.musicWanted) this.startMusic();
    }

    // The samples of sound `which` (a cue's number, or the number of cues
    // for the music), as the module's synthesizer makes them.
    samples(which) {
        const module = this.link.module;
        const length = module.ccall('brimvale_sound_length', 'number', ['number'], [which]);
        const at = module.ccall('brimvale_sound_samples', 'number', ['number'], [which]);
        return new Int16Array(module.wasmMemory.buffer, at, length);
    }

    get musicNumber() {
        return this.link.module.ccall('brimvale_sound_cues', 'number', [], []);
    }

    // Sound `which` as an audio buffer.
    buffer(which) {
        let made = this.buffers.get(which);
        if (made) return made;
        const samples = this.samples(which);
        if (samples.length === 0) return null;
        const rate = this.link.module.ccall('brimvale_sound_rate', 'number', [], []);
        const length = samples.length;
        made = this.context.createBuffer(1, length, rate);
        const out = made.getChannelData(0);
        for (let k = 0; k < length; ++k) out[k] = samples[k] / 32768;
        this.buffers.set(which, made);
        return made;
    }

    start(which, loop) {
        if (!this.on || !this.context || this.context.state !== 'running') return null;
        const buffer = this.buffer(which);
        if (!buffer) return null;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.connect(this.context.destination);
        source.start();
        ++this.played;
        return source;
    }

    // A cue of the game: its sound at once.
    play(cue) {
        this.start(cue, false);
    }

    // The credits music while the credits window shows.
    credits(shown) {
        this.musicWanted = shown;
        if (shown) this.startMusic();
        else this.stopMusic();
    }

    startMusic() {
        if (!this.music) this.music = this.start(this.musicNumber, true);
    }

    stopMusic() {
        if (this.music) this.music.stop();
        this.music = null;
    }
}
