// The page's script: loads the game's WebAssembly, forwards each input of
// the main window to it and draws its answer (see front.cpp). The page
// arrives already showing the window as it opens; this adds the playing.
import { openDialog, setUpMenu } from './dialogs.js';
import { keepForOffline } from './offline.js';
import createGame from './tictactoe.js';

// The control (its design name, the element's id) that holds the focus,
// or '' for none of the window's.
function focusedControl(tttMain) {
    const element = document.activeElement;
    if (!element || !tttMain.contains(element))
        return '';
    const control = element.closest('[id]');
    return control && control !== tttMain ? control.id : '';
}

function focusControl(name) {
    const control = document.getElementById(name);
    if (!control)
        return;
    const target = control.querySelector('input') || control;
    if (document.activeElement !== target)
        target.focus();
}

// The board, the choices, the message, the counters, the focus and the
// news, as the answer says.
function draw(tttMain, news, answer) {
    for (const line of answer.split('\n')) {
        const [what, ...fields] = line.split('\t');
        switch (what) {
        case 'T': {
            const [index, file, name] = fields;
            const cell = document.getElementById(`T(${index})`);
            if (file)
                cell.dataset.picture = file;
            else
                delete cell.dataset.picture;
            cell.setAttribute('aria-label', name);
            break;
        }
        case 'enabled': {
            const [board, turn, level] = fields.map(flag => flag !== '1');
            tttMain.querySelectorAll('.cell').forEach(cell => { cell.disabled = board; });
            tttMain.querySelectorAll('input[name="Primo"]').forEach(option => { option.disabled = turn; });
            tttMain.querySelectorAll('input[name="Brain"]').forEach(option => { option.disabled = level; });
            break;
        }
        case 'Messaggio': {
            const [text, colour] = fields;
            const message = document.getElementById(what);
            message.textContent = text;
            message.style.color = colour;
            break;
        }
        case 'PC':
        case 'PU':
        case 'PP': {
            const [value, name] = fields;
            const counter = document.getElementById(what);
            counter.textContent = value;
            counter.setAttribute('aria-label', name);
            break;
        }
        case 'focus':
            focusControl(fields[0]);
            break;
        case 'news':
            say(news, fields[0]);
            break;
        default:
            break;
        }
    }
}

// A new piece of news for the polite live region: a node of its own, so
// that a screen reader hears it once even when it repeats the last.
function say(news, text) {
    const piece = document.createElement('p');
    piece.textContent = text;
    news.append(piece);
    while (news.childElementCount > 10)
        news.firstElementChild.remove();
}

function chosen(tttMain, group) {
    return Number(tttMain.querySelector(`input[name="${group}"]:checked`).value);
}

// The digit a key carries, top row or keypad (whatever Num Lock says), or -1.
function digitOf(event) {
    const match = /^(?:Digit|Numpad)([0-9])$/.exec(event.code);
    return match ? Number(match[1]) : -1;
}

const arrows = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };

// The letter after '&' in the control's caption (its underlined letter),
// upper case, or ''.
function accessLetter(control) {
    const underlined = control.querySelector('u');
    return underlined ? underlined.textContent.toUpperCase() : '';
}

// Alt+Shift with a caption's letter, in the scope (the open window, else
// the main window with its menu): the one enabled control with that
// letter acts (an option button is chosen, a button pressed); where
// several have it, the focus moves to the next of them; where only a
// locked choice has it, `locked` says why. Returns whether a control had
// the letter.
function pressAccessKey(scope, letter, locked) {
    const controls = [...scope.querySelectorAll('button, label.option')]
        .filter(c => !c.closest('[hidden]') && accessLetter(c) === letter);
    const target = control => control.querySelector('input') || control;
    const enabled = controls.filter(c => !target(c).disabled);
    if (enabled.length === 0) {
        if (controls.length > 0)
            locked();
        return controls.length > 0;
    }
    if (enabled.length > 1) {
        const at = enabled.findIndex(c => target(c) === document.activeElement);
        target(enabled[(at + 1) % enabled.length]).focus();
        return true;
    }
    const control = target(enabled[0]);
    // The menu's title leaves the focus where it is, for the menu to
    // give back.
    if (!control.matches('.menu-title'))
        control.focus();
    control.click();
    return true;
}

// The window's Tab stops in order: the enabled cells, the chosen option
// of each group, Start and OK.
function tabStops(tttMain) {
    return [...tttMain.querySelectorAll('button, input')]
        .filter(e => !e.disabled && e.tabIndex >= 0 && (e.type !== 'radio' || e.checked));
}

// Tab from the last stop goes round to the first, and Shift+Tab from the
// first to the last, as in a window. Returns whether it went round.
function tabRound(tttMain, backwards) {
    const stops = tabStops(tttMain);
    const edge = backwards ? stops[0] : stops[stops.length - 1];
    if (!edge || document.activeElement !== edge)
        return false;
    (backwards ? stops[stops.length - 1] : stops[0]).focus();
    return true;
}

function cellOf(element) {
    const match = element && /^T\(([1-9])\)$/.exec(element.id);
    return match ? Number(match[1]) : 0;
}

async function play() {
    const tttMain = document.getElementById('TttMain');
    const news = document.getElementById('news');

    // OK and End: a page cannot close its tab; the window goes, and with
    // it the score.
    const end = () => {
        document.getElementById('TttMain-frame').hidden = true;
        const ended = document.getElementById('ended');
        ended.hidden = false;
        ended.querySelector('a').focus();
    };
    document.getElementById('btnOK').addEventListener('click', end);
    const menu = setUpMenu(end);

    // Without WebAssembly the window stays as it opened, and says why.
    let game = null;
    if (typeof WebAssembly === 'object')
        game = await createGame().catch(() => null);
    if (!game) {
        document.getElementById('no-game').hidden = false;
        return;
    }
    const call = (name, types, ...args) => game.ccall(name, 'string', types, args);
    const answer = text => draw(tttMain, news, text);

    // ?seed=N: the tests' reproducible chance moves.
    const seed = new URLSearchParams(location.search).get('seed');
    const seeded = seed !== null && /^[0-9]+$/.test(seed);
    call('ttt_load', ['number', 'number'], seeded ? 1 : 0, seeded ? Number(seed) >>> 0 : 0);

    document.getElementById('btnInizio').addEventListener('click', () =>
        answer(call('ttt_start', ['number', 'number', 'string'], chosen(tttMain, 'Primo'), chosen(tttMain, 'Brain'),
                    focusedControl(tttMain))));
    tttMain.querySelectorAll('.cell').forEach(cell => cell.addEventListener('click', () =>
        answer(call('ttt_click', ['number', 'string'], cellOf(cell), focusedControl(tttMain)))));

    document.addEventListener('keydown', event => {
        const dialog = openDialog();
        if (event.altKey && event.shiftKey && !event.ctrlKey && /^Key[A-Z]$/.test(event.code)) {
            const letter = event.code.slice(3);
            const scope = dialog || document.getElementById('TttMain-frame');
            const locked = () =>
                answer(call('ttt_locked', ['string'], focusedControl(tttMain)));
            if (pressAccessKey(scope, letter, locked))
                event.preventDefault();
            return;
        }
        // A modal window or the open menu takes the keys.
        if (dialog || menu.isOpen() || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const digit = digitOf(event);
        if (digit >= 0) {
            event.preventDefault();
            answer(call('ttt_digit', ['number', 'string'], digit, focusedControl(tttMain)));
            return;
        }
        const cell = cellOf(event.target);
        if (event.key === 'Tab') {
            if (tabRound(tttMain, event.shiftKey))
                event.preventDefault();
        } else if (cell && event.key in arrows) {
            event.preventDefault();
            answer(call('ttt_arrow', ['number', 'number', 'string'], cell, arrows[event.key], focusedControl(tttMain)));
        } else if (event.key === 'Enter' && event.repeat) {
            // Enter presses a button once, however long it is held.
            event.preventDefault();
        }
    });
    tttMain.dataset.ready = 'yes';
}

// Kept for offline play once it plays (or has said why it cannot).
play().finally(keepForOffline);
