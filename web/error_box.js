// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The error box: a modal dialog titled "Lumidip" with the error icon, the message as the
// core wrote it (full stop included) and one OK button. OK and the key table's keys
// (Enter and Esc) close it, and the focus goes back to where it was. The message is shown as text, never as markup.

const ErrorBox = (() => {
    const dialog = document.getElementById('ErrorBox');
    const message = document.getElementById('ErrorBoxMessage');
    const ok = document.getElementById('ErrorBoxOK');
    const waiting = [];
    let focusBefore = null;

    function open(text) {
        message.textContent = text;
        dialog.showModal();
        ok.focus();
    }

    function close() {
        if (dialog.open) {
            dialog.close();
        }
    }

    ok.addEventListener('click', close);
    dialog.addEventListener('keydown', (event) => {
        if (PageTable.errorBoxKeys.includes(keyName(event))) {
            event.preventDefault();
            close();
        }
    });
    dialog.addEventListener('close', () => {
        if (waiting.length > 0) {
            open(waiting.shift());
            return;
        }
        const back = focusBefore;
        focusBefore = null;
        if (back !== null && back.isConnected) {
            back.focus({ preventScroll: true });
        }
    });

    return {
        show(text) {
            if (dialog.open) {
                waiting.push(text);
                return;
            }
            focusBefore = document.activeElement;
            open(text);
        },
    };
})();
