// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the browser tests use besides the page itself ("?test" in the
// address): ticks posted directly instead of by the real timers, so that no
// test depends on the machine's speed, and a look at what the page shows.

export function installTestHook({ link, timers, board, windows, statusBar, pause, sounds, records }) {
    timers.real = false;
    window.brimvaleTest = {
        // Resolves once the game has taken every event and waits.
        settled: () => link.settled(),
        // Resolves once every change the page is to keep in the browser is kept.
        kept: () => records.kept.settled(),
        // Posts `count` ticks of timer `name` ("world", "hold", "credits").
        tick(name, count = 1) {
            for (let k = 0; k < count; ++k) link.post('tick', name);
            return link.settled();
        },
        // The real timers post their ticks from now on; how many they posted.
        realTimers() {
            timers.real = true;
        },
        ticksPosted: () => timers.posted,
        // The picture of every cell, row by row, as drawn.
        pictures: () => [...board.pictures],
        runningTimers: () => [...timers.running.keys()].sort(),
        mainUsable: () => windows.mainUsable,
        status: () => statusBar.shown(),
        // The counts line: whether it is hidden, the attempt's words, the best's.
        counts: () => [records.counts.hidden, ...records.shownCounts],
        paused: () => pause.active,
        // The sounds started so far, whether sound is on, and the samples of
        // sound `which` as the page makes them.
        sounds: () => ({ played: sounds.played, on: sounds.on, music: sounds.musicWanted }),
        soundSamples: (which) => [...sounds.samples(which)],
        musicNumber: () => sounds.musicNumber,
    };
}
