// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// The game's modal boxes as <dialog>s: the message box, the input box and
// the file dialog. Titles and texts are plain text, never markup. A box
// opened while another is open stands in front of it.

// A level set may hold a message of any length; past a few thousand
// characters or a few dozen lines the box shows the start and an ellipsis,
// as the desktop game does.
const MAX_CHARS = 4000;
const MAX_LINES = 40;

export function boxText(text) {
    let cut = Math.min(text.length, MAX_CHARS);
    let lineEnd = -1;
    for (let line = 0; line < MAX_LINES; ++line) {
        lineEnd = text.indexOf('\n', lineEnd + 1);
        if (lineEnd < 0) break;
    }
    if (lineEnd >= 0) cut = Math.min(cut, lineEnd);
    return cut === text.length ? text : `${text.slice(0, cut)}\u2026`;
}

export function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
}

export function button(text, className) {
    const node = element('button', className, text);
    node.type = 'button';
    return node;
}

// Called once the last open box has closed (the keys go back to the board).
let afterBoxes = () => {};
export function whenBoxesClose(action) {
    afterBoxes = action;
}

// A dialog with a title bar; `finish(value)` closes it and settles the box.
export function openBox(kind, title, build) {
    return new Promise((resolve) => {
        const dialog = element('dialog', `box ${kind}-box`);
        dialog.dataset.box = kind;
        const header = element('header', 'title-bar');
        header.append(element('h2', '', title));
        dialog.append(header);
        const finish = (value) => {
            if (!dialog.open) return;
            dialog.close();
            dialog.remove();
            resolve(value);
            if (!anyBoxOpen()) afterBoxes();
        };
        const { cancelValue } = build(dialog, finish);
        // Escape answers as the box's cancelling button does.
        dialog.addEventListener('cancel', (event) => {
            event.preventDefault();
            finish(cancelValue);
        });
        dialog.addEventListener('keydown', (event) => event.stopPropagation());
        dialog.addEventListener('brimvale-close', () => finish(undefined));
        document.body.append(dialog);
        dialog.showModal();
        const focus = dialog.querySelector('[autofocus]');
        if (focus) focus.focus();
    });
}

export function messageBox(title, text, infoIcon) {
    return openBox('message', title, (dialog, finish) => {
        const body = element('div', 'box-body');
        if (infoIcon) body.append(element('span', 'info-icon', 'i'));
        body.append(element('p', 'box-text', boxText(text)));
        const ok = button('OK', 'default');
        ok.autofocus = true;
        ok.addEventListener('click', () => finish());
        dialog.append(body, element('footer', 'box-buttons'));
        dialog.lastChild.append(ok);
        return { cancelValue: undefined };
    });
}

// A question of the page's own with two answers; resolves to whether the
// first was chosen. Escape answers with the second.
export function confirmBox(title, text, yes, no) {
    return openBox('confirm', title, (dialog, finish) => {
        const body = element('div', 'box-body');
        body.append(element('p', 'box-text', text));
        const yesButton = button(yes);
        yesButton.addEventListener('click', () => finish(true));
        const noButton = button(no, 'default');
        noButton.autofocus = true;
        noButton.addEventListener('click', () => finish(false));
        const buttons = element('footer', 'box-buttons');
        buttons.append(yesButton, noButton);
        dialog.append(body, buttons);
        return { cancelValue: false };
    });
}

export function inputBox(title, prompt) {
    return openBox('input', title, (dialog, finish) => {
        const form = element('form', 'box-body');
        form.method = 'dialog';
        const label = element('label', 'box-text', boxText(prompt));
        const input = element('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.autofocus = true;
        label.append(input);
        const ok = button('OK', 'default');
        ok.type = 'submit';
        const cancel = button('Cancel');
        cancel.addEventListener('click', () => finish(''));
        const buttons = element('footer', 'box-buttons');
        buttons.append(ok, cancel);
        form.append(label, buttons);
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            finish(input.value);
        });
        dialog.append(form);
        return { cancelValue: '' };
    });
}

// The file dialog's filters "Name|pattern|Name|pattern" as an accept list of
// extensions. The browser's picker offers every file besides, as the
// desktop's "All files" ("*.*") does.
export function acceptList(filter) {
    const parts = filter.split('|');
    const patterns = [];
    for (let i = 1; i < parts.length; i += 2) {
        for (const pattern of parts[i].split(';'))
            if (pattern.startsWith('*.') && pattern !== '*.*') patterns.push(pattern.slice(1));
    }
    return patterns.join(',');
}

// The file dialog: the game's own set, a file from the player's disk (the
// picker or a drop), or Cancel. `choose.builtIn()` and `choose.file(file)`
// give the path to answer with, or nothing when the file is refused (they
// tell the player why).
export function fileBox(filter, choose) {
    return openBox('file', 'Open Level Set', (dialog, finish) => {
        const body = element('div', 'box-body');
        body.append(element('p', 'box-text', 'Which level set do you want to play?'));

        const builtIn = button("Brimvale's own levels", 'default built-in');
        builtIn.autofocus = true;
        builtIn.addEventListener('click', async () => {
            const path = await choose.builtIn();
            if (path) finish(path);
        });

        const picker = element('input');
        picker.type = 'file';
        picker.accept = acceptList(filter);
        picker.hidden = true;
        const take = async (file) => {
            const path = await choose.file(file);
            if (path) finish(path);
        };
        picker.addEventListener('change', () => {
            if (picker.files.length > 0) take(picker.files[0]);
            picker.value = '';
        });
        const pick = button('A level-set file…', 'pick-file');
        pick.addEventListener('click', () => picker.click());

        const drop = element('p', 'drop-zone', '…or drop a level-set file here.');
        dialog.addEventListener('dragover', (event) => {
            event.preventDefault();
            drop.classList.add('over');
        });
        dialog.addEventListener('dragleave', () => drop.classList.remove('over'));
        dialog.addEventListener('drop', (event) => {
            event.preventDefault();
            drop.classList.remove('over');
            const file = event.dataTransfer.files[0];
            if (file) take(file);
        });

        body.append(builtIn, pick, picker, drop);
        const cancel = button('Cancel');
        cancel.addEventListener('click', () => finish(''));
        const buttons = element('footer', 'box-buttons');
        buttons.append(cancel);
        dialog.append(body, buttons);
        return { cancelValue: '' };
    });
}

// The game has ended: every box closes unanswered.
export function closeAllBoxes() {
    for (const dialog of document.querySelectorAll('dialog.box'))
        dialog.dispatchEvent(new Event('brimvale-close'));
}

// The box in front answers as its cancelling button (or Escape) would.
export function cancelFrontBox() {
    const boxes = document.querySelectorAll('dialog.box[open]');
    boxes[boxes.length - 1]?.dispatchEvent(new Event('cancel', { cancelable: true }));
}

export function anyBoxOpen() {
    return document.querySelector('dialog.box[open]') !== null;
}
