// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the page's address asks for: `?level=NAME` goes to a level as
// Password does; `?set=URL` plays the level set at an address; `#set=DATA`
// carries a small set inside the link itself: the set file's bytes as a zlib
// stream (what the editor's Copy Web Link packs), in base64url without
// padding. Every set read this way still goes through the game's reader.

// The level name and the set's source the address names (each or both may
// be missing): { level, set: { url } | { data } | null }.
export function readAddress(location) {
    const query = new URLSearchParams(location.search);
    const hash = new URLSearchParams(location.hash.slice(1));
    const level = query.get('level') || null;
    let set = null;
    if (hash.get('set')) set = { data: hash.get('set') };
    else if (query.get('set')) set = { url: new URL(query.get('set'), location.href) };
    return { level, set };
}

// The bytes of base64url text (no padding, though padding is forgiven).
export function fromBase64Url(text) {
    const plain = text.replace(/=+$/, '');
    if (!/^[A-Za-z0-9_-]*$/.test(plain) || plain.length % 4 === 1) throw new Error('it is not base64url text');
    const binary = atob(plain.replaceAll('-', '+').replaceAll('_', '/'));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// All of `stream`'s bytes, refused past `limit`.
export async function readAll(stream, limit) {
    const reader = stream.getReader();
    const parts = [];
    let total = 0;
    for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        total += value.length;
        if (total > limit) {
            reader.cancel().catch(() => {});
            throw new Error(`it is larger than ${limit / (1024 * 1024)} MB`);
        }
        parts.push(value);
    }
    const bytes = new Uint8Array(total);
    let at = 0;
    for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
    }
    return bytes;
}

// The set file a link carries, unpacked; at most `limit` bytes.
export async function unpackLinkedSet(data, limit) {
    const packed = fromBase64Url(data);
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
    try {
        return await readAll(stream, limit);
    } catch (error) {
        if (/larger than/.test(error.message)) throw error;
        throw new Error('it could not be unpacked');
    }
}

// The set file at `url`; at most `limit` bytes.
export async function fetchSet(url, limit) {
    let response;
    try {
        response = await fetch(url, { credentials: 'omit' });
    } catch {
        throw new Error('the address could not be reached, or its site does not share the file with other sites');
    }
    if (!response.ok) throw new Error(`the site answered ${response.status} ${response.statusText}`.trim());
    return readAll(response.body, limit);
}

// The name a set fetched from `url` is known by in the game's file system.
export function fileNameOf(url) {
    let name = '';
    try {
        name = decodeURIComponent(url.pathname.slice(url.pathname.lastIndexOf('/') + 1));
    } catch {
        // a name that is not UTF-8 is not a name
    }
    return name.replaceAll('/', '_') || 'level set.txt';
}
