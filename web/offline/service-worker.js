// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Brimvale's service worker: keeps the site's files for play without a
// network, and gives every response of the site the two headers that let the
// game share memory with its thread (cross-origin isolation), so the same
// files play from a host that cannot send those headers itself.
//
// The build writes BUILD (a digest of the site's files) and FILES (every file
// the game needs) into the copy on the site; a new build is a new worker,
// which keeps its own cache and deletes the old one.

const BUILD = 'unbuilt';
const FILES = [];

const CACHE = `brimvale-${BUILD}`;
const ISOLATION = {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'same-origin',
};

const scope = () => new URL(self.registration.scope);

self.addEventListener('install', (event) => {
    // Every file fresh from the host, not from the browser's HTTP cache,
    // so that the cache holds one build's files only.
    const requests = FILES.map((file) => new Request(new URL(file, scope()), { cache: 'reload' }));
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((key) => key.startsWith('brimvale-') && key !== CACHE)
            .map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const { request } = event;
    const url = new URL(request.url);
    // Other sites' files (a level set opened by its address) go to the
    // network as they are.
    if (request.method !== 'GET' || url.origin !== self.location.origin) return;
    event.respondWith(answer(request, url));
});

async function answer(request, url) {
    const cache = await caches.open(CACHE);
    // The page itself is kept as the site's folder; its address may carry a
    // query (a level, a set).
    const folder = scope().pathname;
    const home = url.pathname === folder || url.pathname === `${folder}index.html`;
    const kept = await cache.match(home ? folder : request, { ignoreSearch: true });
    return isolated(kept ?? await fetch(request));
}

// The response with the isolation headers added (a response the host
// already gave them keeps its own values).
function isolated(response) {
    if (response.type === 'opaque' || response.type === 'opaqueredirect') return response;
    const headers = new Headers(response.headers);
    for (const [name, value] of Object.entries(ISOLATION)) if (!headers.has(name)) headers.set(name, value);
    return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}
