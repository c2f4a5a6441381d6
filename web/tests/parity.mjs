// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The WebAssembly brimvale-script under node must give the native one's
// transcript byte for byte: standard output, standard error and exit status,
// for every script table, runner script and level proof under TESTS_DIR
// (and one script read from standard input).
//
//   node parity.mjs NATIVE_RUNNER WASM_RUNNER TESTS_DIR
//
// WASM_RUNNER is build-web/brimvale-script-node, which runs it under node.
import { execFile } from 'node:child_process';
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

const [native, wasm, testsDir] = process.argv.slice(2).map((path) => resolve(path));
if (process.argv.length !== 5) {
    console.error('usage: node parity.mjs NATIVE_RUNNER WASM_RUNNER TESTS_DIR');
    process.exit(2);
}
for (const file of [native, wasm]) {
    if (!existsSync(file)) {
        console.error(`parity.mjs: ${file} does not exist (build it first)`);
        process.exit(2);
    }
}

function scriptsUnder(folder) {
    return readdirSync(folder, { recursive: true })
        .filter((name) => name.endsWith('.script'))
        .map((name) => join(folder, name))
        .sort();
}

// What a runner did with `script` (or, with `stdin`, with that text).
async function transcript(command, args, script, stdin) {
    const options = { cwd: dirname(script), maxBuffer: 256 * 1024 * 1024, encoding: 'buffer' };
    const child = execFile(command, [...args, stdin === undefined ? script : '-'], options);
    const done = new Promise((resolve) => {
        const out = [];
        const err = [];
        child.stdout.on('data', (chunk) => out.push(chunk));
        child.stderr.on('data', (chunk) => err.push(chunk));
        child.on('close', (status) => resolve({
            status, stdout: Buffer.concat(out), stderr: Buffer.concat(err),
        }));
    });
    if (stdin !== undefined) child.stdin.end(stdin);
    return done;
}

function firstDifference(a, b) {
    const left = a.toString('utf8').split('\n');
    const right = b.toString('utf8').split('\n');
    for (let i = 0; i < Math.max(left.length, right.length); ++i)
        if (left[i] !== right[i]) return `line ${i + 1}: native ${JSON.stringify(left[i])}, wasm ${JSON.stringify(right[i])}`;
    return 'the bytes differ';
}

async function compare(script, stdin) {
    const [a, b] = await Promise.all([
        transcript(native, [], script, stdin),
        transcript(wasm, [], script, stdin),
    ]);
    const problems = [];
    if (a.status !== b.status) problems.push(`exit status: native ${a.status}, wasm ${b.status}`);
    if (!a.stdout.equals(b.stdout)) problems.push(`standard output, ${firstDifference(a.stdout, b.stdout)}`);
    if (!a.stderr.equals(b.stderr)) problems.push(`standard error, ${firstDifference(a.stderr, b.stderr)}`);
    return problems;
}

const scripts = ['scripts', 'runner', 'levelset'].flatMap((folder) => scriptsUnder(join(testsDir, folder)));
if (scripts.length === 0) {
    console.error(`parity.mjs: no scripts under ${testsDir}`);
    process.exit(2);
}
const cases = scripts.map((script) => ({ name: relative(testsDir, script), script }));
cases.push({ name: `${cases[0].name} (from standard input)`, script: cases[0].script,
    stdin: readFileSync(cases[0].script) });

let failed = 0;
let next = 0;
async function worker() {
    while (next < cases.length) {
        const { name, script, stdin } = cases[next++];
        const problems = await compare(script, stdin);
        if (problems.length > 0) {
            ++failed;
            console.log(`DIFFERS ${name}\n  ${problems.join('\n  ')}`);
        }
    }
}
await Promise.all([worker(), worker()]);
console.log(`${cases.length - failed} of ${cases.length} transcripts identical to the native ones`);
process.exit(failed === 0 ? 0 : 1);
