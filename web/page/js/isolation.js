// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Whether this page may run the game, whose thread shares the page's memory:
// only a cross-origin isolated page may. A host that sends the two headers
// for it makes every page so; elsewhere the site's own service worker adds
// them, and the page reloads once to be served through it.

const WORKER = 'service-worker.js';
// Set in this tab's session storage across the one reload, so that a
// browser that keeps the page unisolated even so is not reloaded again.
const RELOADED = 'brimvale-reloaded-for-isolation';

function session(action) {
    try {
        return action(window.sessionStorage);
    } catch {
        return null;  // storage refused: no reload can be guarded against a loop
    }
}

// Resolves once a worker of this site controls the page; rejects when the
// worker could not be installed.
async function controlledBy(registration) {
    const container = navigator.serviceWorker;
    const worker = registration.installing ?? registration.waiting ?? registration.active;
    await new Promise((resolve, reject) => {
        container.addEventListener('controllerchange', resolve, { once: true });
        worker?.addEventListener('statechange', () => {
            if (worker.state === 'redundant') reject(new Error('the service worker was not installed'));
        });
    });
}

// 'isolated': the game can start. 'reloading': the worker is in place and the
// page reloads itself. 'refused': this browser allows neither.
// `settingUp()` is called before the wait for the worker.
export async function isolation(settingUp = () => {}) {
    if (window.crossOriginIsolated) {
        session((storage) => storage.removeItem(RELOADED));
        return 'isolated';
    }
    const reloaded = session((storage) => storage.getItem(RELOADED));
    if (!('serviceWorker' in navigator) || reloaded !== null) return 'refused';
    settingUp();
    // A page the worker served already (a reload the browser made without
    // the isolation, as some do) only needs loading again; offline, a new
    // registration would wait for the network.
    if (!navigator.serviceWorker.controller) {
        try {
            await controlledBy(await navigator.serviceWorker.register(WORKER));
        } catch {
            return 'refused';
        }
    }
    const marked = session((storage) => {
        storage.setItem(RELOADED, '1');
        return true;
    });
    if (!marked) return 'refused';
    location.reload();
    return 'reloading';
}

// Keeps the site's files for play without a network (and for hosts without
// the headers); nothing where the browser has no service workers.
export function keepForOffline() {
    if (!('serviceWorker' in navigator)) return Promise.resolve(null);
    return navigator.serviceWorker.register(WORKER).catch(() => null);
}
