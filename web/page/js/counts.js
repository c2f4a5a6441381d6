// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The records' counts in words, as the desktop shows them: a time of world
// ticks at the game's own pace, a level's bests, the attempt in play.

const TICK_MS = 75;

// "1:05.3": world ticks as the time they take.
export function timeText(ticks) {
    const tenths = Math.floor((ticks * TICK_MS) / 100);
    const seconds = Math.floor(tenths / 10);
    return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}.${tenths % 10}`;
}

// "12 moves 0:05.3".
export function attemptText(moves, ticks) {
    return `${moves === 1 ? '1 move' : `${moves} moves`} ${timeText(ticks)}`;
}

// The bests the game sends: [moves, ticks] without help, [moves, ticks]
// with help allowed (-1: none), whether those two took help.
const unpack = ([moves, ticks, helpedMoves, helpedTicks, movesHelped, ticksHelped]) => ({
    unaided: moves >= 0 ? [moves, ticks] : null,
    allowed: helpedMoves >= 0 ? [helpedMoves, helpedTicks] : null,
    helped: [movesHelped, ticksHelped],
});

// "best 38 0:31.2", "best 38 0:31.2, 30 0:25.0 with help", "no best yet".
export function bestText(bests) {
    const { unaided, allowed } = unpack(bests);
    const helped = allowed && (!unaided || allowed[0] !== unaided[0] || allowed[1] !== unaided[1]) ? allowed : null;
    if (!unaided && !helped) return 'no best yet';
    const withHelp = helped && `${helped[0]} ${timeText(helped[1])} with help`;
    if (!unaided) return `best ${withHelp}`;
    const text = `best ${unaided[0]} ${timeText(unaided[1])}`;
    return withHelp ? `${text}, ${withHelp}` : text;
}

// A level's best by one measure (0: moves, 1: time) for the level list:
// "38", "38 (30 with help)", "30 with help", or "" before a win.
export function listBest(bests, measure) {
    const { unaided, allowed, helped } = unpack(bests);
    const value = (pair) => (measure === 0 ? String(pair[0]) : timeText(pair[1]));
    const helpedBetter = allowed && (!unaided || helped[measure]);
    if (unaided && helpedBetter) return `${value(unaided)} (${value(allowed)} with help)`;
    if (unaided) return value(unaided);
    if (allowed) return `${value(allowed)} with help`;
    return '';
}
