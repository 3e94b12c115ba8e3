// The Game menu and the two modal windows it opens, help and about, as
// the page shows them (make_page writes them from their designs). Neither
// window closes on Escape or Enter: OK and the close box close them, and
// in the about window any key typed on OK.

// The open modal window, or null.
export function openDialog() {
    return document.querySelector('dialog[open]');
}

// A window wider than the screen (the help window on a phone held
// upright) is shown whole, scaled down to the screen's width less the
// body's margin each side; one that fits keeps its size, pixel for pixel.
function fitToScreen(dialog) {
    dialog.style.zoom = '';
    const margin = 8;
    const screen = document.documentElement.clientWidth;
    const width = dialog.getBoundingClientRect().width;
    if (width > screen)
        dialog.style.zoom = String((screen - 2 * margin) / width);
}

function setUpDialog(name, onOpen) {
    const dialog = document.getElementById(`${name}-dialog`);
    dialog.addEventListener('cancel', event => event.preventDefault());
    dialog.addEventListener('keydown', event => {
        if (event.key === 'Escape')
            event.preventDefault();
    });
    dialog.querySelector('.close').addEventListener('click', () => dialog.close());
    // Closing gives the focus back to where it was in the main window, as
    // a modal dialog does.
    addEventListener('resize', () => {
        if (dialog.open)
            fitToScreen(dialog);
    });
    return () => {
        onOpen(dialog);
        dialog.showModal();
        fitToScreen(dialog);
    };
}

function setUpHelp() {
    const list = document.getElementById('TttAiuto.lisAiuto');
    const open = setUpDialog('TttAiuto', dialog => {
        // Every opening shows a fresh list: no row chosen, the top in view.
        list.selectedIndex = -1;
        list.scrollTop = 0;
        document.getElementById('TttAiuto.btnOK').onclick = () => dialog.close();
    });
    return () => {
        open();
        list.focus();
    };
}

function setUpAbout() {
    const icon = document.getElementById('JTInfo.JTIcona');
    const signature = document.querySelector('#JTInfo .signature');
    const ok = document.getElementById('JTInfo.btn_OK');
    // While a button is held on the icon: the lettering and the signature.
    const press = down => {
        const state = down ? 'pressed' : 'rest';
        icon.style.backgroundImage = `url(${icon.dataset[state]})`;
        icon.setAttribute('aria-label', icon.dataset[`${state}Name`]);
        signature.hidden = !down;
    };
    icon.addEventListener('pointerdown', event => {
        icon.setPointerCapture(event.pointerId);
        press(true);
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture'])
        icon.addEventListener(end, () => press(false));
    icon.addEventListener('contextmenu', event => event.preventDefault());
    const open = setUpDialog('JTInfo', dialog => {
        press(false);
        ok.onclick = () => dialog.close();
        // Any key that types a character on OK closes the window, Enter
        // and Escape included.
        ok.onkeydown = event => {
            if (event.key.length === 1 || event.key === 'Enter' || event.key === 'Escape') {
                event.preventDefault();
                dialog.close();
            }
        };
    });
    return () => {
        open();
        icon.focus();
    };
}

// The Game menu: its title opens and closes it; in it the arrows move, a
// caption's letter, Space or Enter choose, and Escape closes it. `end`
// ends the game. Returns what opens the menu from the keyboard.
export function setUpMenu(end) {
    // The two windows arrive as a template (kept out of the first paint);
    // they take their place in the page before anything looks for them.
    const dialogs = document.getElementById('dialogs');
    dialogs.replaceWith(dialogs.content);
    const title = document.getElementById('Gioco');
    const menu = document.getElementById('Gioco-items');
    const items = [...menu.querySelectorAll('[role="menuitem"]')];
    const actions = { Aiuto: setUpHelp(), Info: setUpAbout(), Fine: end };
    let before = null;

    const close = () => {
        menu.hidden = true;
        title.setAttribute('aria-expanded', 'false');
    };
    const open = () => {
        before = document.activeElement;
        menu.hidden = false;
        title.setAttribute('aria-expanded', 'true');
        items[0].focus();
    };
    // The title takes no focus from the window.
    title.addEventListener('mousedown', event => event.preventDefault());
    title.addEventListener('click', () => {
        if (menu.hidden)
            open();
        else {
            close();
            before && before.focus();
        }
    });
    for (const item of items)
        item.addEventListener('click', () => {
            close();
            before && before.focus();
            actions[item.id]();
        });
    menu.addEventListener('keydown', event => {
        const at = items.indexOf(document.activeElement);
        const letter = items.find(item => item.querySelector('u').textContent.toUpperCase() === event.key.toUpperCase());
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
            items[(at + step) % items.length].focus();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
            close();
            before && before.focus();
        } else if (letter && !event.altKey && !event.ctrlKey) {
            letter.click();
        } else {
            return;
        }
        event.preventDefault();
    });
    document.addEventListener('pointerdown', event => {
        if (!menu.hidden && !event.target.closest('.menubar'))
            close();
    });
    return { open, isOpen: () => !menu.hidden };
}
