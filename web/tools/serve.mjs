// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// A small local web server for Brimvale's site, for development and the
// browser tests. It sends the two headers that make the page cross-origin
// isolated (the game's thread needs SharedArrayBuffer), compresses what it
// sends as a real host would, and lets the browser revalidate what it has.
//
//   node serve.mjs [--host HOST] [--port PORT] SITE_DIR
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.css', '.js', '.mjs', '.json', '.wasm', '.txt']);

export const ISOLATION_HEADERS = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'same-origin',
};

// The file under `root` that `urlPath` names, or null if it lies outside.
export function fileFor(root, urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
        return null;
    }
    if (path.includes('\0')) return null;
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(root, `.${path}`);
    return file.startsWith(resolve(root) + sep) ? file : null;
}

// What was sent, by ETag and file: each file is read and compressed once
// while it stays the same.
const bodies = new Map();

async function respond(root, request, response) {
    const send = (status, headers, body) => {
        response.writeHead(status, { ...ISOLATION_HEADERS, 'Cache-Control': 'no-cache', ...headers });
        response.end(request.method === 'HEAD' ? undefined : body);
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        send(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain' }, 'Method not allowed\n');
        return;
    }
    const file = fileFor(root, request.url);
    const info = file && await stat(file).catch(() => null);
    if (!info || !info.isFile()) {
        send(404, { 'Content-Type': 'text/plain' }, 'Not found\n');
        return;
    }
    const type = TYPES[extname(file)] ?? 'application/octet-stream';
    const gzip = COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const etag = `"${info.size.toString(36)}-${info.mtimeMs.toString(36)}${gzip ? '-gz' : ''}"`;
    const headers = { 'Content-Type': type, Vary: 'Accept-Encoding', ETag: etag };
    if (request.headers['if-none-match'] === etag) {
        send(304, headers);
        return;
    }
    let body = bodies.get(etag + file);
    if (!body) {
        body = await readFile(file);
        if (gzip) body = gzipSync(body, { level: 9 });
        bodies.set(etag + file, body);
    }
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    send(200, headers, body);
}

// Serves `root`; resolves to the server and its address once it listens.
// Port 0 takes any free port.
export function startServer({ root, host = '127.0.0.1', port = 8080 }) {
    const server = createServer((request, response) => {
        respond(root, request, response).catch((error) => {
            response.writeHead(500, { 'Content-Type': 'text/plain' });
            response.end(`${error.message}\n`);
        });
    });
    return new Promise((resolvePromise, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => {
            const { port: actual } = server.address();
            resolvePromise({ server, url: `http://${host}:${actual}/` });
        });
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const args = process.argv.slice(2);
    const option = (name, fallback) => {
        const at = args.indexOf(name);
        if (at < 0) return fallback;
        const [, value] = args.splice(at, 2);
        return value;
    };
    const host = option('--host', '127.0.0.1');
    const port = Number(option('--port', '8080'));
    if (args.length !== 1 || !Number.isInteger(port)) {
        console.error('usage: node serve.mjs [--host HOST] [--port PORT] SITE_DIR');
        process.exit(2);
    }
    try {
        const { url } = await startServer({ root: join(args[0]), host, port });
        console.log(`Brimvale is served at ${url} (Ctrl+C stops the server)`);
    } catch (error) {
        console.error(`serve.mjs: ${error.message}`);
        process.exit(1);
    }
}
