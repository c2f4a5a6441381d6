// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's three windows as parts of the page: the main window (caption,
// menus, board), the help viewer and the credits. Which of them shows, and
// whether the player can use it, is the game's to say.

import { showSprite } from './board.js';
import { anyBoxOpen } from './boxes.js';

export class Windows {
    constructor() {
        this.main = document.getElementById('main-window');
        this.help = document.getElementById('help-window');
        this.credits = document.getElementById('credits-window');
        this.caption = document.getElementById('caption');
        this.helpRows = document.getElementById('help-rows');
        this.creditLines = document.getElementById('credit-lines');
        this.creditsBanner = document.getElementById('credits-banner');
        this.creditsLogo = document.getElementById('credits-logo');
        this.theEnd = document.getElementById('the-end');
        this.closing = '';
        this.lineTops = [];
        this.byName = { main: this.main, help: this.help, credits: this.credits };
        this.installMenus();
    }

    // A new game: every window hidden and as it was first made.
    reset() {
        for (const window of Object.values(this.byName)) {
            window.hidden = true;
            window.inert = false;
        }
        this.setCaption('Brimvale');
        this.closeMenus();
        this.creditsLogo.hidden = false;
        this.creditsBanner.textContent = '';
        this.theEnd.hidden = true;
    }

    apply(name, action) {
        const window = this.byName[name];
        if (!window) return;
        switch (action) {
        case 'show': window.hidden = false; break;
        case 'hide': window.hidden = true; break;
        case 'enable': window.inert = false; break;
        case 'disable':
            window.inert = true;
            if (name === 'main') this.closeMenus();
            break;
        case 'restore': break;
        default: break;
        }
        if (name === 'help' && action === 'show') this.help.querySelector('[data-help="ok"]').focus();
        if (name === 'main' && (action === 'show' || action === 'enable')) this.focusBoard();
    }

    // The keys go back to the board, unless a box or another window has them.
    focusBoard() {
        if (this.mainUsable && !anyBoxOpen())
            document.getElementById('board').focus({ preventScroll: true });
    }

    // Whether the player can use the main window: shown and not disabled.
    get mainUsable() {
        return !this.main.hidden && !this.main.inert;
    }

    setCaption(text) {
        this.caption.textContent = text;
        document.title = text === 'Brimvale' ? 'Brimvale' : `${text} – Brimvale`;
    }

    // ---- menus ----

    installMenus() {
        this.menus = [...this.main.querySelectorAll('.menu')];
        for (const menu of this.menus) {
            const title = menu.querySelector('.menu-title');
            title.addEventListener('click', () => {
                if (this.openMenu !== menu) {
                    this.showMenu(menu);
                } else {
                    this.closeMenus();
                    this.focusBoard();
                }
            });
            title.addEventListener('pointerenter', () => {
                if (this.openMenu && this.openMenu !== menu) this.showMenu(menu);
            });
            menu.addEventListener('keydown', (event) => this.menuKey(event, menu));
        }
        document.addEventListener('pointerdown', (event) => {
            if (!this.openMenu || this.openMenu.contains(event.target)) return;
            this.closeMenus();
            if (!event.target.closest('.menu-title')) this.focusBoard();
        });
    }

    get openMenu() {
        return this.menus.find((menu) => !menu.querySelector('.menu-items').hidden);
    }

    showMenu(menu) {
        this.closeMenus();
        menu.querySelector('.menu-items').hidden = false;
        menu.querySelector('.menu-title').setAttribute('aria-expanded', 'true');
        menu.querySelector('[role="menuitem"]:not(:disabled)').focus();
    }

    closeMenus() {
        for (const menu of this.menus ?? []) {
            menu.querySelector('.menu-items').hidden = true;
            menu.querySelector('.menu-title').setAttribute('aria-expanded', 'false');
        }
    }

    menuKey(event, menu) {
        const items = [...menu.querySelectorAll('[role="menuitem"]:not(:disabled)')];
        const at = items.indexOf(document.activeElement);
        const moves = { ArrowDown: 1, ArrowUp: -1 };
        if (event.key === 'Escape') {
            this.closeMenus();
            menu.querySelector('.menu-title').focus();
        } else if (event.key in moves && at >= 0) {
            items[(at + moves[event.key] + items.length) % items.length].focus();
        } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && this.openMenu) {
            const next = this.menus.indexOf(menu) + (event.key === 'ArrowRight' ? 1 : -1);
            this.showMenu(this.menus[(next + this.menus.length) % this.menus.length]);
        } else {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
    }

    // ---- the help viewer ----

    showHelpPage(page, prevEnabled, nextEnabled, rows) {
        this.helpRows.replaceChildren(...rows.map(([picture, caption]) => {
            const row = document.createElement('li');
            const tile = document.createElement('span');
            tile.className = 'tile';
            showSprite(tile, picture);
            const text = document.createElement('span');
            text.className = 'help-caption';
            text.textContent = caption;
            row.append(tile, text);
            return row;
        }));
        this.help.dataset.page = String(page);
        this.help.querySelector('[data-help="prev"]').disabled = !prevEnabled;
        this.help.querySelector('[data-help="next"]').disabled = !nextEnabled;
        if (this.help.contains(document.activeElement) && document.activeElement.disabled)
            this.help.querySelector('[data-help="ok"]').focus();
    }

    // ---- the credits ----

    setCreditsText(lines, closing) {
        this.closing = closing;
        this.lineTops = lines.map(([, top]) => top);
        this.creditLines.replaceChildren(...lines.map(([text, top]) => {
            const line = document.createElement('p');
            line.className = 'credit-line';
            line.textContent = text;
            line.style.top = `${top}px`;
            return line;
        }));
    }

    setCreditsRisen(risen) {
        [...this.creditLines.children].forEach((line, k) => {
            line.style.top = `${this.lineTops[k] - risen}px`;
        });
    }

    finishCredits() {
        this.creditsLogo.hidden = true;
        this.creditsBanner.textContent = this.closing;
        this.theEnd.hidden = false;
        this.theEnd.focus();
    }
}
