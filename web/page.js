// The page's script: loads the game's WebAssembly, forwards each input of
// the main window to it and draws its answer (see front.cpp). The page
// arrives already showing the window as it opens; this adds the playing.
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

function cellOf(element) {
    const match = element && /^T\(([1-9])\)$/.exec(element.id);
    return match ? Number(match[1]) : 0;
}

async function play() {
    const tttMain = document.getElementById('TttMain');
    const news = document.getElementById('news');
    const game = await createGame();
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
        if (event.altKey || event.ctrlKey || event.metaKey)
            return;
        const digit = digitOf(event);
        if (digit >= 0) {
            event.preventDefault();
            answer(call('ttt_digit', ['number', 'string'], digit, focusedControl(tttMain)));
            return;
        }
        const cell = cellOf(event.target);
        if (cell && event.key in arrows) {
            event.preventDefault();
            answer(call('ttt_arrow', ['number', 'number', 'string'], cell, arrows[event.key], focusedControl(tttMain)));
        } else if (event.key === 'Enter' && event.repeat) {
            // Enter presses a button once, however long it is held.
            event.preventDefault();
        }
    });
    tttMain.dataset.ready = 'yes';
}

play();
