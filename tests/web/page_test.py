#!/usr/bin/python3
"""The web page (scripts/web.sh builds it) in Debian's headless Chromium,
driven through chromedriver by Selenium, the folder served from a deep
path by a server on 127.0.0.1 that fails the test on any request outside
the folder or any file it lacks. Each test also fails on an error in the
browser's console.

usage: page_test.py PAGE_DIR layout LAYOUT.tsv
       page_test.py PAGE_DIR match mouse|keys|touch MATCH_PLAN REPLAY
       page_test.py PAGE_DIR access REPLAY
       page_test.py PAGE_DIR shots CHECK_WEB_SHOT REPLAY MATCH_PLAN
       page_test.py PAGE_DIR dialogs
       page_test.py PAGE_DIR touch_dialogs
       page_test.py PAGE_DIR key_cases KEY_CASES.tsv
       page_test.py PAGE_DIR offline REPLAY CMAKE WRITE_SERVICE_WORKER.cmake SERVICE_WORKER.js
       page_test.py PAGE_DIR manifest CHECK_WEB_ICON
       page_test.py PAGE_DIR fonts
       page_test.py PAGE_DIR phone
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM = os.path.basename(sys.argv[0])
BASE = '/served/from/a/deep/path/'
SEED = 20261215


def fail(message):
    print(f'{PROGRAM}: {message}', file=sys.stderr)
    sys.exit(1)


def require(path, package):
    if not os.access(path, os.X_OK):
        fail(f'no {path}: install the Debian package {package} (scripts/deps.sh browser installs it)')


require('/usr/bin/chromium', 'chromium')
require('/usr/bin/chromedriver', 'chromium-driver')
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    from selenium.webdriver.common.keys import Keys
except ImportError:
    fail('no Selenium for /usr/bin/python3: install the Debian package python3-selenium '
         '(scripts/deps.sh browser installs it)')


class Server:
    """The page's folder at BASE on 127.0.0.1; `slow` names files held back
    for a while before they are sent. Once `offline` is set it answers
    every request with 503 and notes it in `refused`."""

    def __init__(self, page, slow=()):
        self.root = tempfile.mkdtemp()
        os.makedirs(self.root + os.path.dirname(BASE.rstrip('/')))
        os.symlink(page, self.root + BASE.rstrip('/'))
        self.strays = []
        self.gate = threading.Event()
        self.offline = threading.Event()
        self.refused = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            # The types a web server must send, known here without the
            # system's table.
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

            def do_GET(self):
                if server.offline.is_set():
                    server.refused.append(self.path)
                    self.send_error(503)
                    return
                path = self.path.split('?')[0]
                if not path.startswith(BASE) or not os.path.isfile(server.root + path) and path != BASE:
                    server.strays.append(self.path)
                if os.path.basename(path) in slow:
                    server.gate.wait(20)
                try:
                    super().do_GET()
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the browser went away first

            def log_message(self, *args):
                pass

        handler = functools.partial(Handler, directory=self.root)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}{BASE}'

    def close(self):
        self.gate.set()
        self.httpd.shutdown()
        shutil.rmtree(self.root, ignore_errors=True)


class Browser:
    """Headless Chromium on the page, at a device pixel ratio; with touch,
    as a touch screen's browser (touch events, a coarse pointer)."""

    def __init__(self, server, query='', scale=1, without_webassembly=False, touch=False,
                 without_service_workers=False):
        self.server = server
        self.profile = tempfile.mkdtemp()
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     f'--user-data-dir={self.profile}', '--window-size=480,480',
                     f'--force-device-scale-factor={scale}'):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.set_page_load_timeout(60)
        if without_webassembly:
            # A browser without WebAssembly, as the page meets it.
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                        {'source': 'delete globalThis.WebAssembly;'})
        if touch:
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        self.held = None
        if without_service_workers:
            # As on a plain http: address other than localhost.
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                        {'source': 'delete Navigator.prototype.serviceWorker;'})
        self.driver.get(server.url + query)

    def app_manifest(self):
        """The web app manifest as the browser read it: its address, the
        errors in it, its text, and why the browser would not install the
        page (nothing when it would)."""
        got = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        installability = self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})
        return (got.get('url', ''), got.get('errors', []), got.get('data', ''),
                installability.get('installabilityErrors', []))

    def wait_ready(self):
        for _ in range(300):
            if self.js("return document.getElementById('TttMain').dataset.ready") == 'yes':
                return
            time.sleep(0.1)
        fail('the page never became ready to play')

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element('id', name)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def shifted(self, key):
        """The key pressed with Shift held down (the keys of one `keys`
        call each go down and up alone, Shift among them)."""
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT).perform()

    # The keys `hold` can hold, as Chromium's input layer names them.
    HELD = {'Return': {'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13, 'text': '\r'},
            'space': {'key': ' ', 'code': 'Space', 'windowsVirtualKeyCode': 32, 'text': ' '}}

    def hold(self, name):
        """The key (Return or space) held down until the keyboard repeats
        it three times, then let go."""
        if name not in self.HELD:
            fail(f'the test cannot hold the key {name!r}')
        key = self.HELD[name]
        for repeat in (False, True, True, True):
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {'type': 'keyDown', 'autoRepeat': repeat, **key})
        self.driver.execute_cdp_cmd('Input.dispatchKeyEvent',
                                    {'type': 'keyUp', **{k: v for k, v in key.items() if k != 'text'}})

    def tap(self, element):
        """A finger's quick tap on the element's middle."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
        actions.pointer_action.move_to(element).pointer_down().pointer_up()
        actions.perform()

    def touch_hold(self, element):
        """A finger put on the element and kept there, sliding across it
        from near its left edge to near its right as a finger held for a
        while does. (Headless Chromium never takes injected touches for a
        long press, so a still finger lifted would count as a tap, with
        the mouse events that follow one; a finger that slides is none.)"""
        box = self.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
                      element)
        y = box[1] + box[3] / 2
        steps = [box[0] + box[2] * (0.1 + 0.8 * i / 4) for i in range(5)]
        for x in steps:
            self.touch_event('touchMove' if self.held else 'touchStart', [{'x': x, 'y': y}])
            self.held = (x, y)

    def touch_menu(self):
        """The context menu event that a long touch brings, on what the held
        finger touches (headless Chromium raises none of its own); returns
        whether the page took it, cancelling the browser's menu."""
        return self.js("""const [x, y] = arguments;
            const event = new PointerEvent('contextmenu', {bubbles: true, cancelable: true, composed: true,
                                                          pointerType: 'touch', clientX: x, clientY: y});
            return !document.elementFromPoint(x, y).dispatchEvent(event);""", *self.held)

    def touch_release(self):
        """The held finger lifted."""
        self.touch_event('touchEnd', [])
        self.held = None

    def touch_event(self, kind, points):
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})

    def focused(self):
        return self.js("""const e = document.activeElement;
            const c = e && e !== document.body && e.closest('[id]'); return c ? c.id : '';""")

    def finish(self):
        """Fails on console errors, requests outside the folder, or
        resources from elsewhere; then closes the browser."""
        try:
            errors = [e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
            outside = self.js("""return performance.getEntriesByType('resource').map(e => e.name)
                .filter(n => !n.startsWith(arguments[0]));""", self.server.url)
        finally:
            self.driver.quit()
            shutil.rmtree(self.profile, ignore_errors=True)
        if errors:
            fail('errors in the console: ' + '; '.join(errors))
        if outside or self.server.strays:
            fail(f'requests outside the page\'s folder or for files it lacks: {outside + self.server.strays}')


def session(test, **kwargs):
    """Runs test(browser) on a fresh server and browser, on the folder
    `page` (the page under test unless given)."""
    server = Server(kwargs.pop('page', PAGE), kwargs.pop('slow', ()))
    try:
        browser = Browser(server, **kwargs)
        try:
            test(browser)
        finally:
            browser.finish()
    finally:
        server.close()


def read_layout(path, window):
    rows = {}
    with open(path, encoding='utf-8') as table:
        for line in table:
            fields = line.rstrip('\n').split('\t')
            if fields[0] == window and len(fields) == 6:
                rows[fields[1]] = tuple(int(v) for v in fields[2:])
    if not rows:
        fail(f'no rows of {window} in {path}')
    return rows


def element_id(window, control):
    """The page's id of a window's control: the main window's by their
    names, the dialogs' as WINDOW.CONTROL."""
    return control if window in ('TttMain', control) else f'{window}.{control}'


def check_layout(browser, window, layout):
    """Every control of the window at its place and size, in CSS pixels
    from the window's inside corner; the window's inside size."""
    ids = {name: element_id(window, name) for name in layout}
    got = browser.js("""const inside = document.getElementById(arguments[0]).getBoundingClientRect();
        const out = {};
        for (const [name, id] of Object.entries(arguments[1])) {
            const e = document.getElementById(id);
            const r = e ? e.getBoundingClientRect() : null;
            out[name] = !r ? null : id === arguments[0] ? [null, null, r.width, r.height]
                : [r.left - inside.left, r.top - inside.top, r.width, r.height];
        }
        return out;""", window, ids)
    faults = []
    for name, want in layout.items():
        have = got[name]
        if name == window:
            want = (None, None) + want[2:]
        if have is None or [v if v is None else round(v, 2) for v in have] != list(want):
            faults.append(f'{window} {name}: {have} instead of {list(want)}')
    if faults:
        fail('controls out of place:\n  ' + '\n  '.join(faults))


def test_layout(layout_file):
    """Every control of the main window at its place and size, already as
    the page arrives: the WebAssembly is held back until they are checked.
    Then the help and about windows' controls, each window opened from the
    Game menu."""
    layout = read_layout(layout_file, 'TttMain')

    def check(browser):
        if browser.js("return document.getElementById('TttMain').dataset.ready"):
            fail('the WebAssembly loaded although the server held it back')
        check_layout(browser, 'TttMain', layout)
        if browser.js("return document.getElementById('Messaggio').textContent") != 'Match!':
            fail('the first paint does not show the window as it opens')
        browser.server.gate.set()
        browser.wait_ready()
        print(f'ok      {len(layout)} controls of TttMain in place before the WebAssembly came')
        for window, item in (('TttAiuto', 'Aiuto'), ('JTInfo', 'Info')):
            browser.element('Gioco').click()
            browser.element(item).click()
            rows = read_layout(layout_file, window)
            check_layout(browser, window, rows)
            browser.js("document.getElementById(arguments[0] + '-dialog').close()", window)
            print(f'ok      {len(rows)} controls of {window} in place')

    session(check, slow=('tictactoe.wasm',))

    def without_webassembly(browser):
        for _ in range(100):
            if browser.js("return !document.getElementById('no-game').hidden"):
                break
            time.sleep(0.1)
        else:
            fail('without WebAssembly the page does not say why it cannot play')
        check_layout(browser, 'TttMain', layout)
        print('ok      without WebAssembly the window shows and says why it cannot play')

    session(without_webassembly, without_webassembly=True)


def replay(program, inputs):
    """What the page must show after each input, from the game's own Match."""
    out = subprocess.run([program, str(SEED)], input=''.join(i + '\n' for i in inputs), capture_output=True,
                         text=True, check=True).stdout
    views = []
    for line in out.splitlines():
        f = line.split('\t')
        views.append({'pictures': f[0], 'cells': f[1:10], 'message': f[10], 'colour': f[11],
                      'counters': f[12:15], 'news': f[15]})
    return views


def page_view(browser, names=False):
    """What the page shows (and, with names, what the accessibility tree
    names): the cells, the message, the counters."""
    view = browser.js("""const text = id => document.getElementById(id).textContent;
        const files = {'x.png': 'X', 'o.png': 'O', 'vc.png': 'V', 'fel.png': 'F', 'inf.png': 'I'};
        const cells = [], pictures = [];
        for (let i = 1; i <= 9; ++i) {
            const cell = document.getElementById(`T(${i})`);
            cells.push(cell.getAttribute('aria-label'));
            pictures.push(files[cell.dataset.picture] || '.');
        }
        return {cells, pictures: pictures.join(''), message: text('Messaggio'),
                counters: ['PC', 'PU', 'PP'].map(id => document.getElementById(id).getAttribute('aria-label')),
                values: ['PC', 'PU', 'PP'].map(text)};""")
    if names:
        # From the browser's accessibility tree, as a screen reader reads it.
        view['cells'] = [browser.element(f'T({i})').accessible_name for i in range(1, 10)]
        view['counters'] = [browser.element(c).accessible_name for c in ('PC', 'PU', 'PP')]
    return view


def read_plan(program, results):
    out = subprocess.run([program, str(SEED)] + results, capture_output=True, text=True, check=True).stdout
    plans = []
    for line in out.splitlines():
        f = line.split('\t')
        if f[0] == 'match':
            plans.append({'first': int(f[1]), 'level': int(f[2]), 'result': f[3], 'moves': [], 'expect': {}})
        elif f[0] == 'move':
            plans[-1]['moves'].append(int(f[1]))
        elif f[0] == 'expect':
            plans[-1]['expect'][f[1]] = f[2]
    return plans


def choose_by_keys(browser, group, index):
    """Tab to the option group, then the arrows until `index` is chosen."""
    for _ in range(40):
        if browser.focused().startswith(group + '('):
            break
        browser.keys(Keys.TAB)
    else:
        fail(f'Tab never reached the {group} buttons')
    for _ in range(6):
        if browser.js(f"return document.querySelector('input[name=\"{group}\"]:checked').value") == str(index):
            return
        browser.keys(Keys.DOWN)
    fail(f'the arrows never chose {group}({index})')


def tab_to(browser, name, backwards=False):
    for _ in range(40):
        if browser.focused() == name:
            return
        browser.keys(Keys.SHIFT + Keys.TAB + Keys.SHIFT if backwards else Keys.TAB)
    fail(f'Tab never reached {name}')


def move_by_keys(browser, cell, turn):
    """Odd moves by the cell's digit; even ones by the arrows from a cell
    (Shift+Tab from Start reaches the board) and Space or Enter."""
    if turn % 2 == 0:
        browser.keys(str(cell))
        return
    if not browser.focused().startswith('T('):
        for _ in range(10):
            browser.keys(Keys.SHIFT + Keys.TAB + Keys.SHIFT)
            if browser.focused().startswith('T('):
                break
        else:
            fail('Shift+Tab never reached the board')
    at = int(browser.focused()[2])
    row, column = (cell - 1) // 3 - (at - 1) // 3, (cell - 1) % 3 - (at - 1) % 3
    browser.keys(*([Keys.DOWN] * row if row > 0 else [Keys.UP] * -row),
                 *([Keys.RIGHT] * column if column > 0 else [Keys.LEFT] * -column))
    if browser.focused() != f'T({cell})':
        fail(f'the arrows took the focus to {browser.focused()} instead of T({cell})')
    browser.keys(Keys.SPACE if turn % 4 == 1 else Keys.ENTER)


def test_match(mode, plan_program, replay_program):
    """A win, a loss and a draw with the seed, by mouse, by keys or by
    touch, each ending as the game's own Match ends it. By touch, each tap
    also says what the same input replayed through the Match says, once:
    a tap played again through the mouse events after it would say more."""
    plans = read_plan(plan_program, ['human', 'computer', 'draw'])
    done = []

    def tap(browser, control, step=None):
        browser.tap(browser.element(control))
        if step:
            done.append(step)
        news = fresh_news(browser)
        want = replay(replay_program, done)[-1]['news'] if step else ''
        if news != ([want] if want else []):
            fail(f'a tap on {control} brought the news {news}, not {want!r}')

    def play(browser):
        browser.wait_ready()
        for plan in plans:
            if mode == 'mouse':
                browser.element(f"Primo({plan['first']})").click()
                browser.element(f"Brain({plan['level']})").click()
                browser.element('btnInizio').click()
            elif mode == 'touch':
                tap(browser, f"Primo({plan['first']})")
                tap(browser, f"Brain({plan['level']})")
                tap(browser, 'btnInizio', f"start {plan['first']} {plan['level']}")
            elif plans.index(plan) == 1 and plan['level'] != 4:
                # Alt+Shift with the captions' letters (Football's is OK's too).
                for control in (f"Primo({plan['first']})", f"Brain({plan['level']})", 'btnInizio'):
                    alt_shift(browser, browser.js("return document.getElementById(arguments[0])"
                                                  ".querySelector('u').textContent", control))
            else:
                choose_by_keys(browser, 'Primo', plan['first'])
                choose_by_keys(browser, 'Brain', plan['level'])
                tab_to(browser, 'btnInizio')
                browser.keys(Keys.SPACE)
            for turn, cell in enumerate(plan['moves']):
                if mode == 'mouse':
                    browser.element(f'T({cell})').click()
                elif mode == 'touch':
                    tap(browser, f'T({cell})', f'click {cell}')
                else:
                    move_by_keys(browser, cell, turn)
            view = page_view(browser, names=True)
            want = plan['expect']
            faults = [f'T({i}) reads {view["cells"][i - 1]!r}, not {want[f"T({i})"]!r}'
                      for i in range(1, 10) if view['cells'][i - 1] != want[f'T({i})']]
            if view['message'] != want['Messaggio']:
                faults.append(f'the message reads {view["message"]!r}, not {want["Messaggio"]!r}')
            if view['values'] != [want['PC'], want['PU'], want['PP']]:
                faults.append(f'the counters read {view["values"]}, not {[want["PC"], want["PU"], want["PP"]]}')
            if browser.focused() != 'btnInizio':
                faults.append(f'the focus is on {browser.focused()!r}, not on Start, after the match')
            if faults:
                fail(f"{plan['result']} by {mode}:\n  " + '\n  '.join(faults))
            print(f"ok      {plan['result']} by {mode}: {''.join(map(str, plan['moves']))}, {view['message']}")

    session(play, query=f'?seed={SEED}', touch=mode == 'touch')


def test_access(replay_program):
    """The cells' and counters' names in the accessibility tree, and the
    polite live region's texts, each piece of news once, after every input
    of a run that uses them all, against the game's own Match."""
    # A computer-first match with taken and locked digits, the score key,
    # arrows inside the board and at its edge; then clicks to its end.
    inputs = [('digit', 5), ('digit', 0), ('start', 1, 1), ('digit', 0), ('locked', 'H'), ('locked', 'U')]

    def run(browser):
        browser.wait_ready()
        region = browser.element('news')
        if region.get_attribute('aria-live') != 'polite':
            fail('the news region is not a polite live region')
        start = page_view(browser, names=True)
        if start['cells'][4] != '5 empty' or start['counters'][0] != 'Computer 0':
            fail(f'as the page opens the names are {start["cells"]} {start["counters"]}')
        done = []

        def act(step):
            what = step[0]
            if what == 'start':
                browser.element(f'Primo({step[1]})').click()
                browser.element(f'Brain({step[2]})').click()
                browser.element('btnInizio').click()
            elif what == 'digit':
                browser.keys(str(step[1]))
            elif what == 'click':
                browser.element(f'T({step[1]})').click()
            elif what == 'arrow':
                browser.keys([Keys.LEFT, Keys.RIGHT, Keys.UP, Keys.DOWN][step[2]])
            elif what == 'locked':
                alt_shift(browser, step[1])
                step = ('locked',)
            done.append(' '.join(map(str, step)))
            want = replay(replay_program, done)[-1]
            view = page_view(browser, names=True)
            # The pieces not read before, marked as read.
            new = browser.js("""const fresh = [...document.getElementById('news').children]
                .filter(p => !p.dataset.heard);
                fresh.forEach(p => { p.dataset.heard = 'yes'; });
                return fresh.map(p => p.textContent);""")
            faults = []
            if view['cells'] != want['cells']:
                faults.append(f'cells named {view["cells"]}, not {want["cells"]}')
            if view['counters'] != want['counters']:
                faults.append(f'counters named {view["counters"]}, not {want["counters"]}')
            if new != ([want['news']] if want['news'] else []):
                faults.append(f'the live region got {new}, not {want["news"]!r}')
            if faults:
                fail(f'after {done[-1]!r}:\n  ' + '\n  '.join(faults))
            return view, want

        for step in inputs:
            act(step)
        # Onto the board: Shift+Tab from Start, then arrows to each edge.
        tab_to(browser, 'btnInizio')
        tab_to(browser, 'T(9)', backwards=True)
        for step in [('arrow', 9, 1), ('arrow', 9, 3), ('arrow', 9, 0), ('arrow', 8, 2), ('arrow', 5, 2),
                     ('arrow', 2, 2)]:
            if browser.focused() != f'T({step[1]})':
                fail(f'the focus is on {browser.focused()} before {step}')
            act(step)
        # Clicks on the empty cells in order until the match ends.
        for _ in range(9):
            want = replay(replay_program, done)[-1]
            if want['message'] != 'Go!':
                break
            empty = next(i for i in range(1, 10) if want['pictures'][i - 1] == '.')
            act(('click', empty))
        act(('digit', 5))
        act(('digit', 0))
        # More than the region keeps: the last ten pieces stay.
        for _ in range(12):
            act(('digit', 0))
        kept = browser.js("return document.getElementById('news').childElementCount")
        if kept != 10:
            fail(f'the live region keeps {kept} pieces, not the last 10')
        print(f'ok      names and news after {len(done)} inputs: {", ".join(done)}')

    session(run, query=f'?seed={SEED}')


def test_shots(checker, replay_program, plan_program):
    """The window at device pixel ratios 1, 2 and 3: grounds, text colours,
    the pictures enlarged by whole pixels, a keyboard-focused cell's ring,
    the option buttons' classic boxes with the dot on the chosen ones;
    during a match and after the computer's win."""
    plan = read_plan(plan_program, ['computer'])[0]
    inputs = [f"start {plan['first']} {plan['level']}"] + [f'click {c}' for c in plan['moves']]
    views = replay(replay_program, inputs)
    shots = tempfile.mkdtemp()

    def check(browser, scale, name, pictures, colour, options, focused=0):
        path = f'{shots}/{name}-{scale}.png'
        browser.element('TttMain').screenshot(path)
        command = [checker, str(scale), path, pictures, colour, options] + ([str(focused)] if focused else [])
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            kept = os.path.join(os.environ.get('TTT_WEB_SHOTS', tempfile.gettempdir()), os.path.basename(path))
            shutil.copy(path, kept)
            fail(f'{name} at {scale}x (kept as {kept}):\n{result.stderr}')
        print(f'ok      {name} at {scale}x')

    def run(browser, scale):
        browser.wait_ready()
        check(browser, scale, 'opening', '.' * 9, '0000FF', '21')
        chosen = f"{plan['first']}{plan['level']}"
        browser.element(f"Primo({plan['first']})").click()
        browser.element(f"Brain({plan['level']})").click()
        browser.element('btnInizio').click()
        browser.keys(str(plan['moves'][0]))
        tab_to(browser, 'btnInizio')
        tab_to(browser, 'T(9)', backwards=True)
        check(browser, scale, 'running', views[1]['pictures'], views[1]['colour'], chosen + 'L', 9)
        for cell in plan['moves'][1:]:
            browser.element(f'T({cell})').click()
        check(browser, scale, 'computer-wins', views[-1]['pictures'], views[-1]['colour'], chosen)

    try:
        for scale in (1, 2, 3):
            session(functools.partial(run, scale=scale), query=f'?seed={SEED}', scale=scale)
    finally:
        shutil.rmtree(shots, ignore_errors=True)


def text_fonts(browser):
    """For every element that draws text of its own, shown and on screen:
    its id or tag, its text, the weight and slant it asks for, and the
    fonts (family, PostScript name, whether a web font) that Chromium drew
    its text with."""
    probes = browser.js("""const out = [];
        document.querySelectorAll('[data-font-probe]').forEach(e => e.removeAttribute('data-font-probe'));
        for (const e of document.querySelectorAll('body *')) {
            const own = [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
            if (!own || !e.getClientRects().length || e.closest('.offscreen, [hidden], noscript, script'))
                continue;
            const style = getComputedStyle(e);
            e.dataset.fontProbe = out.length;
            out.push({name: e.id || e.closest('[id]').id + ' ' + e.tagName.toLowerCase(),
                      text: e.textContent.trim().slice(0, 30), weight: style.fontWeight, style: style.fontStyle});
        }
        return out;""")
    cdp = browser.driver.execute_cdp_cmd
    cdp('DOM.enable', {})
    cdp('CSS.enable', {})
    root = cdp('DOM.getDocument', {'depth': 0})['root']['nodeId']
    for i, probe in enumerate(probes):
        node = cdp('DOM.querySelector', {'nodeId': root, 'selector': f'[data-font-probe="{i}"]'})['nodeId']
        probe['fonts'] = cdp('CSS.getPlatformFontsForNode', {'nodeId': node})['fonts']
    return probes


def test_fonts():
    """Every text the page shows, in the main window, the menu, the help
    and about windows (the signature too) and the lines that stand in for
    the window, drawn with the page's own face in the weight and slant it
    asks for, none of it with a face of the system's."""
    def run(browser):
        browser.wait_ready()
        seen = []

        def check(where):
            probes = text_fonts(browser)
            if not probes:
                fail(f'{where}: no text found to check')
            for probe in probes:
                want = 'PageSans-' + {(True, False): 'Bold', (False, False): 'Regular', (False, True): 'Italic',
                                      (True, True): 'BoldItalic'}[(int(probe['weight']) >= 600,
                                                                   probe['style'] == 'italic')]
                wrong = [f"{f['familyName']} ({f['postScriptName']}, {'web font' if f['isCustomFont'] else 'system'}"
                         f", {f['glyphCount']} glyphs)" for f in probe['fonts']
                         if not f['isCustomFont'] or f['postScriptName'] != want]
                if wrong or not probe['fonts']:
                    fail(f"{where}: {probe['name']} ({probe['text']!r}) is drawn with {wrong or 'no font'}, "
                         f'not only {want}')
            seen.extend(p['name'] for p in probes)

        check('the main window')
        browser.element('btnInizio').click()
        check('a match')
        browser.element('Gioco').click()
        check('the open menu')
        browser.element('Aiuto').click()
        check('the help window')
        browser.element('TttAiuto.btnOK').click()
        browser.element('Gioco').click()
        browser.element('Info').click()
        ActionChains(browser.driver).move_to_element(browser.element('JTInfo.JTIcona')).click_and_hold().perform()
        check('the about window with its icon held')
        ActionChains(browser.driver).release().perform()
        browser.element('JTInfo.btn_OK').click()
        browser.js("document.getElementById('no-game').hidden = false")
        browser.element('btnOK').click()
        check('the page after OK')
        print(f'ok      {len(seen)} texts drawn with the page\'s face only')

    session(run)


def test_phone():
    """On a phone held upright (360 CSS pixels wide, three device pixels to
    one, as Chromium emulates it): no sideways scrolling with the main
    window, the help window or the about window open, each of the open
    window's controls whole on the screen and not covered, so a finger
    reaches it, and a window that fits at its design's size drawn at it."""
    def check(browser, where, frame, window):
        got = browser.js("""const width = innerWidth, doc = document.documentElement;
            const frame = document.getElementById(arguments[0]);
            // A window that fits keeps its design's size.
            const inside = document.getElementById(arguments[1]);
            const design = parseFloat(inside.style.width), drawn = inside.getBoundingClientRect().width;
            const fits = frame.getBoundingClientRect().width * design / drawn <= width;
            const controls = [...frame.querySelectorAll('button, .option, .cell, select, .icon, .title')]
                .filter(c => c.getClientRects().length);
            const faults = [];
            if (fits && drawn !== design)
                faults.push(`${arguments[1]} fits at ${design} pixels wide but is drawn ${drawn} wide`);
            if (doc.scrollWidth > width)
                faults.push(`the page is ${doc.scrollWidth} pixels wide on a screen of ${width}`);
            for (const c of controls) {
                const r = c.getBoundingClientRect(), name = c.id || c.className;
                if (r.left < 0 || r.right > width)
                    faults.push(`${name} lies at ${Math.round(r.left)}..${Math.round(r.right)}, off the screen`);
                const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                if (r.left >= 0 && r.right <= width && (!hit || !c.contains(hit)))
                    faults.push(`${name} is covered by ${hit ? hit.id || hit.tagName : 'nothing'}`);
            }
            return {width, count: controls.length, faults};""", frame, window)
        if got['width'] != 360:
            fail(f'the emulated phone shows the page {got["width"]} pixels wide, not 360')
        if got['count'] < 3 or got['faults']:
            fail(f'{where} on a phone ({got["count"]} controls):\n  ' + '\n  '.join(got['faults']))
        print(f'ok      {where} on a phone: {got["count"]} controls on the screen, no sideways scrolling')

    def run(browser):
        browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                       {'width': 360, 'height': 740, 'deviceScaleFactor': 3, 'mobile': True})
        browser.wait_ready()
        check(browser, 'the main window', 'TttMain-frame', 'TttMain')
        for window, item in (('TttAiuto', 'Aiuto'), ('JTInfo', 'Info')):
            browser.element('Gioco').click()
            browser.element(item).click()
            check(browser, f'the {window} window', f'{window}-dialog', window)
            browser.js("document.getElementById(arguments[0] + '-dialog').close()", window)

    session(run)


def alt_shift(browser, letter):
    """An access key as the page takes it: Alt+Shift with the letter."""
    ActionChains(browser.driver).key_down(Keys.ALT).key_down(Keys.SHIFT).send_keys(letter.lower()) \
        .key_up(Keys.SHIFT).key_up(Keys.ALT).perform()


def test_dialogs():
    """The Game menu, by mouse and by keys; the help and about windows
    opened from it, modal, closed by OK, by the close box and (about) by a
    key typed on OK, never by Escape or Enter elsewhere, the about icon's
    signature while it is held; the main window's match unchanged by
    them; End and OK ending the game."""
    def is_open(browser, window):
        return browser.js("return document.getElementById(arguments[0] + '-dialog').open", window)

    def expect_open(browser, window, want, after):
        if is_open(browser, window) != want:
            fail(f'{window} is {"closed" if want else "still open"} after {after}')

    def run(browser):
        browser.wait_ready()
        # Football and OK share their letter: between matches it only
        # moves the focus from one to the other.
        for want in ('Brain(4)', 'btnOK', 'Brain(4)'):
            alt_shift(browser, 'O')
            level = browser.js("return document.querySelector('input[name=\"Brain\"]:checked').value")
            if browser.focused() != want or level != '1':
                fail(f'after Alt+Shift+O the focus is on {browser.focused()!r} and the level {level}; '
                     f'wanted the focus on {want!r} and the level 1')
        if browser.js("return document.getElementById('TttMain-frame').hidden"):
            fail('Alt+Shift+O pressed OK between matches')
        browser.element('btnInizio').click()
        browser.element('T(5)').click()
        before = page_view(browser)
        focus = browser.focused()

        # Help by mouse; Escape, Enter and letters leave it open.
        browser.element('Gioco').click()
        if browser.js("return document.getElementById('Gioco-items').hidden"):
            fail('a click on Game does not open its menu')
        browser.element('Aiuto').click()
        expect_open(browser, 'TttAiuto', True, 'Help')
        if browser.focused() != 'TttAiuto.lisAiuto':
            fail(f'the help window opens with the focus on {browser.focused()!r}, not its list')
        rows = browser.js("return [...document.getElementById('TttAiuto.lisAiuto').options].map(o => o.text)")
        empty = [i + 1 for i, row in enumerate(rows) if row == '']
        if len(rows) != 33 or empty != [5, 8, 20, 24, 30] or rows[18] != '_' * 54 or rows[22] != '_' * 54:
            fail(f'the help list holds {len(rows)} rows, empty ones at {empty}')
        for key in (Keys.ESCAPE, Keys.ESCAPE, Keys.ENTER, 'x', '5'):
            browser.keys(key)
            expect_open(browser, 'TttAiuto', True, f'the key {key!r} in the list')
        browser.keys(Keys.TAB)
        if browser.focused() != 'TttAiuto.btnOK':
            fail(f'Tab in the help window goes to {browser.focused()!r}, not OK')
        browser.keys(Keys.SPACE)
        expect_open(browser, 'TttAiuto', False, 'Space on OK')
        print('ok      help by mouse: 33 rows, Escape, Enter and letters keep it, Space on OK closes it')

        # Help by keys, closed by its access key; about by keys.
        alt_shift(browser, 'G')
        if browser.focused() != 'Aiuto':
            fail(f'Alt+Shift+G puts the focus on {browser.focused()!r}, not the menu\'s Help')
        browser.keys('h')
        expect_open(browser, 'TttAiuto', True, 'Alt+Shift+G, H')
        alt_shift(browser, 'O')
        expect_open(browser, 'TttAiuto', False, 'Alt+Shift+O')
        alt_shift(browser, 'G')
        browser.keys(Keys.DOWN, Keys.ENTER)
        expect_open(browser, 'JTInfo', True, 'Alt+Shift+G, Down, Enter')
        if browser.focused() != 'JTInfo.JTIcona':
            fail(f'the about window opens with the focus on {browser.focused()!r}, not its icon')
        icon = browser.element('JTInfo.JTIcona')
        signature = "return !document.querySelector('#JTInfo .signature').hidden"
        for button in ('left', 'right'):
            actions = ActionChains(browser.driver).move_to_element(icon)
            (actions.click_and_hold() if button == 'left' else actions.context_click()).perform()
            held = browser.js(signature), icon.accessible_name
            if button == 'left':
                ActionChains(browser.driver).release().perform()
                if held != (True, 'Signature lettering'):
                    fail(f'while the icon is held: signature shown {held[0]}, icon named {held[1]!r}')
            if browser.js(signature) or icon.accessible_name != 'Check-mark icon':
                fail(f'after the {button} button is released the signature or the lettering stays')
        for key in (Keys.ESCAPE, Keys.ENTER, 'x'):
            browser.keys(key)
            expect_open(browser, 'JTInfo', True, f'the key {key!r} on the icon')
        browser.keys(Keys.TAB, 'x')
        expect_open(browser, 'JTInfo', False, 'x typed on OK')
        print('ok      by keys: the menu, help closed by its access key, about closed by a letter on OK')

        # About by mouse, closed by the close box.
        browser.element('Gioco').click()
        browser.element('Info').click()
        expect_open(browser, 'JTInfo', True, 'About')
        browser.driver.find_element('css selector', '#JTInfo-dialog .close').click()
        expect_open(browser, 'JTInfo', False, 'its close box')
        after = page_view(browser)
        if after != before or browser.focused() != focus:
            fail(f'the windows changed the main window: {before} {focus!r} became {after} {browser.focused()!r}')
        browser.element(f'T({before["pictures"].index(".") + 1})').click()
        if page_view(browser)['pictures'].count('.') != before['pictures'].count('.') - 2:
            fail('the match does not go on after the windows closed')
        print('ok      about by mouse, closed by its close box; the match goes on')

        # End, then play again; OK.
        alt_shift(browser, 'G')
        browser.keys('e')
        if not browser.js("return document.getElementById('TttMain-frame').hidden && "
                          "!document.getElementById('ended').hidden"):
            fail('End leaves the window in place')
        browser.driver.find_element('css selector', '#ended a').click()
        browser.wait_ready()
        if page_view(browser)['values'] != ['0', '0', '0']:
            fail('playing again keeps the score')
        browser.element('btnOK').click()
        if not browser.js("return document.getElementById('TttMain-frame').hidden"):
            fail('OK leaves the window in place')
        print('ok      End and OK end the game; playing again starts afresh')

    session(run, query=f'?seed={SEED}')


def read_key_cases(path):
    """The cases of the shared keyboard table (its head tells the format)
    that the page plays: each a name, a seed and its lines (number, kind,
    fields), the lines without a prefix and those marked "web:"."""
    cases = []
    with open(path, encoding='utf-8') as table:
        for number, text in enumerate(table, 1):
            text = text.rstrip('\n')
            if not text or text.startswith('#'):
                continue
            kind, *fields = text.split('\t')
            if ':' in kind:
                prefix, kind = kind.split(':', 1)
                if prefix != 'web':
                    continue
            if kind == 'case':
                cases.append({'name': fields[0], 'seed': int(fields[1]), 'lines': []})
            elif not cases:
                fail(f'{path}:{number}: a line before the first case')
            else:
                cases[-1]['lines'].append((number, kind, fields))
    if not cases:
        fail(f'no cases in {path}')
    return cases


# The table's key names as Selenium sends them; KP_0..KP_9 the keypad's.
KEY_NAMES = {'Tab': Keys.TAB, 'Up': Keys.UP, 'Down': Keys.DOWN, 'Left': Keys.LEFT, 'Right': Keys.RIGHT,
             'space': Keys.SPACE, 'Return': Keys.ENTER, 'Escape': Keys.ESCAPE,
             **{f'KP_{d}': getattr(Keys, f'NUMPAD{d}') for d in range(10)}}


def press(browser, name):
    """One key of the table, with its modifiers: an access key (alt+s) as
    the page takes it, Alt+Shift with the letter."""
    *modifiers, base = name.split('+')
    key = KEY_NAMES.get(base, base if len(base) == 1 and base.isalnum() else None)
    if key is None or modifiers not in ([], ['alt'], ['shift']) or modifiers == ['alt'] and not base.isalpha():
        fail(f'the table names a key the test cannot press: {name!r}')
    if modifiers == ['alt']:
        alt_shift(browser, base)
    elif modifiers == ['shift']:
        browser.shifted(key)
    else:
        browser.keys(key)


def top_window(browser):
    """The window on top as the table names it: the open modal window,
    else menu while the Game menu is open, else TttMain."""
    return browser.js("""const dialog = document.querySelector('dialog[open]');
        if (dialog) return dialog.id.replace(/-dialog$/, '');
        return document.getElementById('Gioco-items').hidden ? 'TttMain' : 'menu';""")


def fresh_news(browser):
    """The pieces added to the live region since the last call."""
    return browser.js("""const fresh = [...document.getElementById('news').children].filter(p => !p.dataset.heard);
        fresh.forEach(p => { p.dataset.heard = 'yes'; });
        return fresh.map(p => p.textContent);""")


def observe(browser, kind, control, heard):
    """What the page shows for a check of the table's kind."""
    if kind == 'window':
        return top_window(browser)
    if kind == 'focus':
        return browser.focused()
    if kind == 'cells':
        pictures = page_view(browser)['pictures']
        return '/'.join(pictures[row:row + 3] for row in (0, 3, 6))
    if kind in ('checked', 'enabled'):
        return browser.js("""const control = document.getElementById(arguments[0]);
            if (!control) return '<no control>';
            const input = control.querySelector('input') || control;
            return (arguments[1] ? input.checked : !input.disabled) ? '1' : '0';""", control, kind == 'checked')
    return '|'.join(heard)


def test_key_cases(table):
    """The shared table of keyboard, focus and speech cases, each on a page
    fresh from ?seed=N: its keys sent, then each check read from the page
    (the focused control's id, the cells' pictures, the options' states,
    the pieces the polite live region got during the step)."""
    cases = read_key_cases(table)
    failures = []

    def play(case, browser):
        browser.wait_ready()
        heard = []
        for number, kind, fields in case['lines']:
            if kind in ('keys', 'hold'):
                fresh_news(browser)
                if kind == 'hold':
                    browser.hold(fields[0])
                else:
                    for name in fields[0].split():
                        press(browser, name)
                heard = fresh_news(browser)
                continue
            if kind not in ('window', 'focus', 'cells', 'checked', 'enabled', 'news', 'silent'):
                fail(f'{table}:{number}: an unknown kind {kind!r}')
            want = '' if kind == 'silent' else fields[1] if kind in ('checked', 'enabled') else fields[0]
            control = fields[0] if kind in ('checked', 'enabled', 'focus') else ''
            if kind in ('checked', 'enabled', 'focus'):
                window = top_window(browser)
                control = element_id('TttMain' if window == 'menu' else window, control)
                if kind == 'focus':
                    want = control
            got = observe(browser, kind, control, heard)
            if got != want:
                failures.append(f"case '{case['name']}', line {number} ({kind} {' '.join(fields)}): "
                                f"{got!r}, not {want!r}")

    for case in cases:
        before = len(failures)
        session(functools.partial(play, case), query=f"?seed={case['seed']}")
        verdict = 'ok  ' if len(failures) == before else 'FAIL'
        print(f"{verdict}    case '{case['name']}', seed {case['seed']}: {len(case['lines'])} lines", flush=True)
    if failures:
        fail(f'{len(failures)} checks of the table do not hold in the page:\n  ' + '\n  '.join(failures))
    print(f'ok      {len(cases)} keyboard cases played as the table says')


def test_touch_dialogs():
    """By touch: the Game menu, help and about opened and closed by taps;
    a finger held on the about icon shows the lettering and the
    signature until it lifts, and meanwhile neither the browser's context
    menu nor a text selection comes; no control of the windows zooms on a
    double tap."""
    def run(browser):
        browser.wait_ready()
        # A double tap zooms unless the element or one around it says not to.
        zooming = browser.js("""return [...document.querySelectorAll('#TttMain-frame *, dialog *')].filter(e => {
                for (let at = e; at; at = at.parentElement)
                    if (['manipulation', 'none'].includes(getComputedStyle(at).touchAction)) return false;
                return true;
            }).map(e => e.id || e.tagName);""")
        if zooming:
            fail(f'a double tap zooms the page on {len(zooming)} elements: {", ".join(zooming[:8])}...')

        def tap(control, window, want):
            browser.tap(browser.element(control))
            shown = {'menu': "!document.getElementById('Gioco-items').hidden"}.get(
                window, f"document.getElementById('{window}-dialog').open")
            if browser.js('return ' + shown) != want:
                fail(f'after a tap on {control} {window} is {"closed" if want else "still open"}')

        for item, window, ok, focus in (('Aiuto', 'TttAiuto', 'TttAiuto.btnOK', 'TttAiuto.lisAiuto'),
                                        ('Info', 'JTInfo', 'JTInfo.btn_OK', 'JTInfo.JTIcona')):
            tap('Gioco', 'menu', True)
            tap(item, window, True)
            if browser.focused() != focus:
                fail(f'{window} opens by touch with the focus on {browser.focused()!r}, not {focus!r}')
            if window == 'JTInfo':
                icon = browser.element('JTInfo.JTIcona')
                signature = "return !document.querySelector('#JTInfo .signature').hidden"
                browser.touch_hold(icon)
                held = browser.js(signature), icon.accessible_name
                if held != (True, 'Signature lettering'):
                    fail(f'while a finger holds the icon: signature shown {held[0]}, icon named {held[1]!r}')
                if not browser.touch_menu():
                    fail("a long touch on the icon leaves the browser's context menu to come")
                selected = browser.js("""return getSelection().toString() ||
                    [document.getElementById('JTInfo.JTIcona'), document.querySelector('#JTInfo .signature')]
                    .filter(e => getComputedStyle(e).userSelect !== 'none').map(e => e.className).join(' ');""")
                if selected:
                    fail(f'a long touch on the icon may select text: {selected!r}')
                browser.touch_release()
                if browser.js(signature) or icon.accessible_name != 'Check-mark icon':
                    fail('after the finger lifts from the icon the signature or the lettering stays')
                print('ok      the about icon held by touch: lettering and signature until the finger lifts, '
                      'no menu, no selection')
            tap(ok, window, False)
            print(f'ok      {window} opened from the Game menu and closed by taps')

    session(run, query=f'?seed={SEED}', touch=True)
WORKER = 'service_worker.js'


def cached(browser):
    """Once a service worker controls the page, each of the origin's
    caches with the addresses it holds; None before."""
    return browser.js("""return (async () => {
        if (!navigator.serviceWorker || !navigator.serviceWorker.controller)
            return null;
        const out = {};
        for (const name of await caches.keys())
            out[name] = (await (await caches.open(name)).keys()).map(r => r.url);
        return out;
    })();""")


def wait_cached(browser, page, old=()):
    """Waits until a service worker controls the page with one cache, none
    of `old`, that holds the folder's address and every file now in the
    folder `page` (but the worker's own script, which the browser keeps);
    returns the cache's name."""
    want = {browser.server.url} | {browser.server.url + f for f in os.listdir(page) if f != WORKER}
    caches = None
    for _ in range(300):
        caches = cached(browser)
        if caches is not None and len(caches) == 1:
            (name, urls), = caches.items()
            if name not in old and want <= set(urls):
                return name
        time.sleep(0.1)
    if caches is None:
        fail('no service worker came to control the page')
    found = {name + (' (the old build\'s)' if name in old else ''): sorted(want - set(urls))
             for name, urls in caches.items()}
    fail(f'the page\'s caches are not one complete cache of a new build; the caches and what each lacks: {found}')


def test_offline(replay_program, cmake, writer, template):
    """After the first visit the page opens and plays from its service
    worker's cache while the server refuses everything, with and without
    ?seed=; a new build of the folder is taken after a reload, its cache
    replacing the old one. The worker comes only after the WebAssembly;
    without service workers the page plays as before."""
    registered = "return navigator.serviceWorker.getRegistration().then(r => r !== undefined)"

    def offline(browser):
        time.sleep(1)
        if browser.js(registered):
            fail('the page registered its service worker before its WebAssembly came')
        browser.server.gate.set()
        browser.wait_ready()
        wait_cached(browser, PAGE)
        browser.server.offline.set()
        browser.driver.get(browser.server.url + f'?seed={SEED}')
        browser.wait_ready()
        # The computer first at Football: its chance move comes from the seed.
        inputs = ['start 1 4']
        browser.element('Primo(1)').click()
        browser.element('Brain(4)').click()
        browser.element('btnInizio').click()
        empty = replay(replay_program, inputs)[-1]['pictures'].index('.') + 1
        browser.element(f'T({empty})').click()
        inputs.append(f'click {empty}')
        want, got = replay(replay_program, inputs)[-1], page_view(browser)
        if (got['pictures'], got['message']) != (want['pictures'], want['message']):
            fail(f'offline with the seed the board is {got["pictures"]} ({got["message"]!r}), '
                 f'not {want["pictures"]} ({want["message"]!r})')
        browser.driver.get(browser.server.url)
        browser.wait_ready()
        browser.element('btnInizio').click()
        browser.element('T(5)').click()
        pictures = page_view(browser)['pictures']
        if pictures[4] == '.' or pictures.count('.') != 7:
            fail(f'offline a click on T(5) after Start leaves the board {pictures}')
        asked = [p for p in browser.server.refused if p.split('?')[0] != BASE + WORKER]
        if asked:
            fail(f'offline the page still asked the server for {asked}')
        print(f'ok      offline: opened and played with ?seed= and without; the server was asked only for '
              f'the worker\'s updates ({len(browser.server.refused)} times)')

    session(offline, slow=('tictactoe.wasm',))

    def without_workers(browser):
        browser.wait_ready()
        browser.element('btnInizio').click()
        browser.element('T(5)').click()
        if page_view(browser)['pictures'].count('.') != 7:
            fail('without service workers a click on T(5) after Start does not play')
        print('ok      without service workers the page plays, with nothing in the console')

    session(without_workers, without_service_workers=True)

    copy = tempfile.mkdtemp()
    folder = os.path.join(copy, 'page')
    shutil.copytree(PAGE, folder)

    def new_build(browser):
        browser.wait_ready()
        old = wait_cached(browser, folder)
        # A new build: a changed stylesheet, and the worker written again
        # by the build's own step.
        with open(os.path.join(folder, 'style.css'), 'a', encoding='utf-8') as css:
            css.write(':root{--build:next}\n')
        subprocess.run([cmake, f'-DTEMPLATE={template}', f'-DPAGE_DIR={folder}', '-P', writer], check=True)
        build = "return getComputedStyle(document.documentElement).getPropertyValue('--build').trim()"
        browser.driver.refresh()
        browser.wait_ready()
        if browser.js(build) != '':
            fail('the reload after the new build did not come from the old build\'s cache')
        new = wait_cached(browser, folder, old=(old,))
        browser.driver.refresh()
        browser.wait_ready()
        if browser.js(build) != 'next':
            fail('the second reload after the new build still shows the old build')
        print(f'ok      a new build replaced the cache {old.split()[-1]} by {new.split()[-1]}, '
              f'taken after a reload')

    try:
        session(new_build, page=folder)
    finally:
        shutil.rmtree(copy, ignore_errors=True)


def test_manifest(checker):
    """The page's web app manifest as Chromium reads it: no errors, the
    page installable, its name and colours the window's; each icon, and
    the home screens' icon, at the size it claims, the board icon's pixels
    enlarged by whole pixels."""
    def run(browser):
        browser.wait_ready()
        url, errors, text, installability = browser.app_manifest()
        if not url:
            fail('the browser finds no manifest linked from the page')
        if url != browser.server.url + 'manifest.webmanifest' or errors:
            fail(f'the browser read the manifest {url!r} with errors {errors}')
        for _ in range(100):
            if not installability:
                break
            time.sleep(0.1)
            installability = browser.app_manifest()[3]
        else:
            fail(f'the page is not installable: {installability}')
        manifest = json.loads(text)
        window = browser.js("""const ground = getComputedStyle(document.getElementById('TttMain')).backgroundColor;
            return [document.title, '#' + ground.match(/[0-9]+/g).map(v => Number(v).toString(16)
                .padStart(2, '0')).join('')];""")
        got = [manifest.get(k) for k in ('name', 'background_color', 'theme_color', 'start_url', 'scope', 'display')]
        if got != [window[0], window[1], window[1], '.', '.', 'standalone']:
            fail(f'the manifest says {got}, the window {window}')
        icons = [(icon['src'], icon['sizes'], icon.get('type')) for icon in manifest.get('icons', [])]
        touch = browser.js("""const link = document.querySelector('link[rel="apple-touch-icon"]');
            return link ? [link.getAttribute('href'), link.getAttribute('sizes'), 'image/png'] : null;""")
        if not touch:
            fail('the page links no apple-touch-icon')
        sizes = set()
        for src, size, kind in icons + [tuple(touch)]:
            n = int(size.split('x')[0])
            result = subprocess.run([checker, str(n), os.path.join(PAGE, src)], capture_output=True, text=True)
            if size != f'{n}x{n}' or kind != 'image/png' or result.returncode != 0:
                fail(f'the icon {src} ({size}, {kind}):\n{result.stderr}')
            sizes.add(n)
        if not {192, 512} <= {int(size.split('x')[0]) for _, size, _ in icons}:
            fail(f'the manifest offers the icons {icons}, not 192 and 512 pixels')
        print(f'ok      manifest without errors, installable; icons {sorted(sizes)} the board icon\'s pixels')

    session(run)


def main():
    global PAGE
    if len(sys.argv) < 3:
        fail(__doc__)
    PAGE = os.path.realpath(sys.argv[1])
    for file in ('index.html', 'page.js', 'tictactoe.js', 'tictactoe.wasm'):
        if not os.path.isfile(os.path.join(PAGE, file)):
            fail(f'no {file} in {PAGE}: build the page with scripts/web.sh')
    test, args = sys.argv[2], sys.argv[3:]
    tests = {'layout': (test_layout, 1), 'match': (test_match, 3), 'access': (test_access, 1),
             'shots': (test_shots, 3), 'dialogs': (test_dialogs, 0), 'key_cases': (test_key_cases, 1),
             'touch_dialogs': (test_touch_dialogs, 0), 'offline': (test_offline, 4),
             'manifest': (test_manifest, 1), 'fonts': (test_fonts, 0), 'phone': (test_phone, 0)}
    if test not in tests or len(args) != tests[test][1]:
        fail(__doc__)
    tests[test][0](*args)


if __name__ == '__main__':
    main()
