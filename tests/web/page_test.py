#!/usr/bin/python3
"""The web page (scripts/web.sh builds it) in a headless browser: Debian's
Chromium, driven through chromedriver by Selenium, or Debian's Firefox
ESR, driven through its own WebDriver BiDi (Debian ships no geckodriver)
by the small client below on python3-websockets. Each test runs in a fresh
browser profile on the folder served from a deep path by a server on
127.0.0.1 that fails the test on any request outside the folder or any
file it lacks. Each test also fails on an error in the browser's console.

usage: page_test.py [--browser chromium|firefox] PAGE_DIR TEST ARG...
       TEST ARG...: layout LAYOUT.tsv
                    match mouse|keys|touch MATCH_PLAN REPLAY
                    access REPLAY
                    shots CHECK_WEB_SHOT REPLAY MATCH_PLAN
                    dialogs
                    touch_dialogs
                    key_cases KEY_CASES.tsv
                    offline REPLAY CMAKE WRITE_SERVICE_WORKER.cmake SERVICE_WORKER.js
                    manifest CHECK_WEB_ICON
                    fonts
                    phone
       touch, touch_dialogs, key_cases, offline, manifest, fonts and phone
       run in Chromium only.
"""

import base64
import functools
import http.server
import importlib.util
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

PROGRAM = os.path.basename(sys.argv[0])
BASE = '/served/from/a/deep/path/'
SEED = 20261215
# The browser the tests run in (--browser): 'chromium' or 'firefox'.
ENGINE = 'chromium'


def fail(message):
    print(f'{PROGRAM}: {message}', file=sys.stderr)
    sys.exit(1)


def require(path, package):
    if not os.access(path, os.X_OK):
        fail(f'no {path}: install the Debian package {package} (scripts/deps.sh browser installs it)')


class Keys:
    """The keys the tests type, as WebDriver's key codes (the same in
    Selenium's Keys, W3C actions and WebDriver BiDi). In Browser.keys a
    modifier is held from its first mention to its next, or to the end:
    Keys.SHIFT + Keys.TAB + Keys.SHIFT is Shift+Tab."""
    NULL = '\ue000'
    BACKSPACE = '\ue003'
    TAB = '\ue004'
    RETURN = '\ue006'
    ENTER = '\ue007'
    SHIFT = '\ue008'
    CONTROL = '\ue009'
    ALT = '\ue00a'
    ESCAPE = '\ue00c'
    SPACE = '\ue00d'
    PAGE_UP = '\ue00e'
    PAGE_DOWN = '\ue00f'
    END = '\ue010'
    HOME = '\ue011'
    LEFT = '\ue012'
    UP = '\ue013'
    RIGHT = '\ue014'
    DOWN = '\ue015'
    DELETE = '\ue017'
    F1 = '\ue031'
    NUMPAD0 = '\ue01a'
    NUMPAD1 = '\ue01b'
    NUMPAD2 = '\ue01c'
    NUMPAD3 = '\ue01d'
    NUMPAD4 = '\ue01e'
    NUMPAD5 = '\ue01f'
    NUMPAD6 = '\ue020'
    NUMPAD7 = '\ue021'
    NUMPAD8 = '\ue022'
    NUMPAD9 = '\ue023'
    META = '\ue03d'


MODIFIERS = (Keys.SHIFT, Keys.CONTROL, Keys.ALT, Keys.META)


def key_strokes(keys):
    """The key downs and ups (('down'|'up', key) pairs) that type the keys:
    each key pressed and released, a modifier held from its first mention
    to its next (Keys.NULL releases all), the ones still held released at
    the end, last first."""
    strokes, held = [], []
    for key in ''.join(str(k) for k in keys):
        if key == Keys.NULL:
            strokes += [('up', m) for m in reversed(held)]
            held = []
        elif key in MODIFIERS and key in held:
            held.remove(key)
            strokes.append(('up', key))
        elif key in MODIFIERS:
            held.append(key)
            strokes.append(('down', key))
        else:
            strokes += [('down', key), ('up', key)]
    return strokes + [('up', m) for m in reversed(held)]


BUTTONS = {'left': 0, 'middle': 1, 'right': 2}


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
    """A headless browser on the page, at a device pixel ratio, the same
    methods in each engine (ChromiumBrowser, FirefoxBrowser):
      js(script, *args)     runs the script (with `return`, `arguments[i]`)
                            in the page; elements come and go as objects
      element(id), css(selector)
                            an element, with .click(), .screenshot(path),
                            .get_attribute(name) and .accessible_name (the
                            accessibility tree's name: Chromium only)
      keys(*keys)           types the keys (Keys) into the focused element
      press(element, button), release()
                            holds a mouse button ('left', 'right') on the
                            element's centre, lets it go
      shifted(key)          the key pressed with Shift held down
      focused(), wait_ready(), finish()
    `accessibility_names` says whether .accessible_name can be read."""

    accessibility_names = False

    def __init__(self, server):
        self.server = server

    def wait_ready(self):
        for _ in range(300):
            if self.js("return document.getElementById('TttMain').dataset.ready") == 'yes':
                return
            time.sleep(0.1)
        fail('the page never became ready to play')

    def focused(self):
        return self.js("""const e = document.activeElement;
            const c = e && e !== document.body && e.closest('[id]'); return c ? c.id : '';""")

    def element(self, name):
        found = self.js('return document.getElementById(arguments[0])', name)
        if found is None:
            fail(f'the page has no element with the id {name!r}')
        return found

    def css(self, selector):
        found = self.js('return document.querySelector(arguments[0])', selector)
        if found is None:
            fail(f'the page has no element that matches {selector!r}')
        return found

    def shifted(self, key):
        self.keys(Keys.SHIFT, key)

    def outside(self):
        """The page's resources from outside the folder (data: URLs, the
        stylesheet's own fonts and pictures, ask no server)."""
        return self.js("""return performance.getEntriesByType('resource').map(e => e.name)
            .filter(n => !n.startsWith(arguments[0]) && !n.startsWith('data:'));""", self.server.url)

    def judge(self, errors, outside):
        if errors:
            fail('errors in the console: ' + '; '.join(errors))
        if outside or self.server.strays:
            fail(f'requests outside the page\'s folder or for files it lacks: {outside + self.server.strays}')


class ChromiumBrowser(Browser):
    """Debian's headless Chromium through chromedriver and Selenium."""

    accessibility_names = True

    @staticmethod
    def check():
        """Fails, naming the Debian package, on what the engine lacks."""
        require('/usr/bin/chromium', 'chromium')
        require('/usr/bin/chromedriver', 'chromium-driver')
        if importlib.util.find_spec('selenium') is None:
            fail('no Selenium for /usr/bin/python3: install the Debian package python3-selenium '
                 '(scripts/deps.sh browser installs it)')

    def __init__(self, server, query='', scale=1, without_webassembly=False, touch=False,
                 without_service_workers=False, first_script=None):
        super().__init__(server)
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.action_chains import ActionChains
        self.actions = lambda: ActionChains(self.driver)
        self.profile = tempfile.mkdtemp()
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     f'--user-data-dir={self.profile}', '--window-size=480,480',
                     f'--force-device-scale-factor={scale}'):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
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
        if first_script:
            # Runs in each document before anything of the page's own.
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': first_script})
        self.driver.get(server.url + query)

    def app_manifest(self):
        """The web app manifest as the browser read it: its address, the
        errors in it, its text, and why the browser would not install the
        page (nothing when it would)."""
        got = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        installability = self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})
        return (got.get('url', ''), got.get('errors', []), got.get('data', ''),
                installability.get('installabilityErrors', []))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element('id', name)

    def css(self, selector):
        return self.driver.find_element('css selector', selector)

    def keys(self, *keys):
        actions = self.actions()
        for stroke, key in key_strokes(keys):
            (actions.key_down if stroke == 'down' else actions.key_up)(key)
        actions.perform()

    def press(self, element, button='left'):
        actions = self.actions().move_to_element(element)
        actions.w3c_actions.pointer_action.pointer_down(BUTTONS[button])
        actions.perform()

    def release(self):
        # WebDriver's Release Actions: chromedriver 156 lets a right
        # button go in an action of its own with the middle button's
        # `buttons` (no pointerup follows), but right here.
        self.actions().w3c_actions.clear_actions()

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
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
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

    def finish(self):
        """Fails on console errors, requests outside the folder, or
        resources from elsewhere; then closes the browser."""
        try:
            errors = [e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']
            outside = self.outside()
        finally:
            self.driver.quit()
            shutil.rmtree(self.profile, ignore_errors=True)
        self.judge(errors, outside)


class BiDiError(Exception):
    """An error answer to a WebDriver BiDi command."""


class BiDi:
    """A WebDriver BiDi connection: commands answered in turn, the events
    that come meanwhile kept in `events`. The connection's asyncio loop
    runs only inside a call; python3-websockets' asyncio client, whose
    connect(), send() and recv() are the same in Debian 12's 10.4 and
    Debian 13's 15."""

    def __init__(self, url, timeout=30):
        import asyncio
        import websockets
        self.asyncio = asyncio
        self.loop = asyncio.new_event_loop()

        async def connect():
            # (Made inside the loop: Debian 12's client takes the running one.)
            return await asyncio.wait_for(
                websockets.connect(url, max_size=None, ping_interval=None, close_timeout=5), timeout)
        self.socket = self.loop.run_until_complete(connect())
        self.last = 0
        self.events = []

    def _until(self, done, timeout):
        """Reads messages, the events into `events`, until done(message)
        or the time is up (then returns None)."""
        async def read():
            end = self.loop.time() + timeout
            while True:
                left = end - self.loop.time()
                if left <= 0:
                    return None
                try:
                    message = json.loads(await self.asyncio.wait_for(self.socket.recv(), left))
                except self.asyncio.TimeoutError:
                    return None
                if 'id' not in message:
                    self.events.append(message)
                if done(message):
                    return message
        return self.loop.run_until_complete(read())

    def command(self, method, params, timeout=60):
        self.last += 1
        number = self.last
        self.loop.run_until_complete(self.socket.send(json.dumps({'id': number, 'method': method,
                                                                  'params': params})))
        answer = self._until(lambda m: m.get('id') == number, timeout)
        if answer is None:
            raise BiDiError(f'{method}: no answer in {timeout} s')
        if answer.get('type') == 'error':
            raise BiDiError(f"{method}: {answer.get('error')}: {answer.get('message')}")
        return answer['result']

    def wait_event(self, wanted, timeout, since=0):
        """The first event from events[since] on, kept or coming, for
        which wanted(event) holds; None after the time."""
        for event in self.events[since:]:
            if wanted(event):
                return event
        return self._until(lambda m: 'id' not in m and wanted(m), timeout)

    def close(self):
        try:
            self.loop.run_until_complete(self.socket.close())
        except Exception:
            pass  # the browser went away first
        self.loop.close()


# Firefox's preferences for a test profile: no first-run or welcome
# pages, no updates, studies, telemetry or other background network, no
# session restore; the device pixel ratio is added per test.
FIREFOX_PREFS = {
    'app.normandy.enabled': False,
    'app.shield.optoutstudies.enabled': False,
    'app.update.auto': False,
    'app.update.disabledForTesting': True,
    'app.update.enabled': False,
    'browser.aboutwelcome.enabled': False,
    'browser.newtabpage.enabled': False,
    'browser.newtab.preload': False,
    'browser.region.network.url': '',
    'browser.region.update.enabled': False,
    'browser.safebrowsing.blockedURIs.enabled': False,
    'browser.safebrowsing.downloads.enabled': False,
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'browser.safebrowsing.update.enabled': False,
    'browser.search.update': False,
    'browser.sessionstore.resume_from_crash': False,
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage': 'about:blank',
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.startup.page': 0,
    'browser.tabs.warnOnClose': False,
    'browser.topsites.contile.enabled': False,
    'browser.warnOnQuit': False,
    'captivedetect.canonicalURL': '',
    'datareporting.healthreport.uploadEnabled': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'extensions.blocklist.enabled': False,
    'extensions.getAddons.cache.enabled': False,
    'extensions.update.enabled': False,
    'media.gmp-manager.updateEnabled': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'network.dns.disablePrefetch': True,
    'network.http.speculative-parallel-limit': 0,
    'network.predictor.enabled': False,
    'network.prefetch-next': False,
    'network.proxy.type': 0,
    # Remote settings from nowhere (see MOZ_REMOTE_SETTINGS_DEVTOOLS below).
    'services.settings.server': 'data:,#remote-settings-dummy/v1',
    'startup.homepage_welcome_url': 'about:blank',
    'startup.homepage_welcome_url.additional': '',
    'toolkit.startup.max_resumed_crashes': -1,
    'toolkit.telemetry.enabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'toolkit.telemetry.server': '',
    'toolkit.telemetry.unified': False,
    'trailhead.firstrun.didSeeAboutWelcome': True,
    # The profile's userChrome.css, which hides the toolbars.
    'toolkit.legacyUserProfileCustomizations.stylesheets': True,
}


def where(entry):
    """Where a console entry of Firefox's came from: the script and line
    of its stack's top, or that it has no stack."""
    frames = (entry.get('stackTrace') or {}).get('callFrames') or []
    if not frames:
        return ' (no stack)'
    top = frames[0]
    return f" (at {top.get('url') or '?'}:{top.get('lineNumber', '?')} in {top.get('functionName') or '?'})"


class FirefoxBrowser(Browser):
    """Debian's headless Firefox ESR through its WebDriver BiDi: started
    with --remote-debugging-port on a fresh profile, a BiDi-only session
    on ws://127.0.0.1:PORT/session."""

    @staticmethod
    def check():
        """Fails, naming the Debian package, on what the engine lacks."""
        require('/usr/bin/firefox-esr', 'firefox-esr')
        if importlib.util.find_spec('websockets') is None:
            fail('no websockets for /usr/bin/python3: install the Debian package python3-websockets '
                 '(scripts/deps.sh browser installs it)')

    def __init__(self, server, query='', scale=1, without_webassembly=False):
        super().__init__(server)
        self.profile = tempfile.mkdtemp()
        self.bidi = None
        self.process = None
        prefs = dict(FIREFOX_PREFS, **{'layout.css.devPixelsPerPx': str(scale)})
        with open(os.path.join(self.profile, 'user.js'), 'w', encoding='utf-8') as out:
            for name, value in prefs.items():
                out.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
        # No toolbars, as in headless Chromium: Tab past the page's last
        # control comes back into the page, where BiDi's keys go, rather
        # than into the address bar, out of their reach.
        os.mkdir(os.path.join(self.profile, 'chrome'))
        with open(os.path.join(self.profile, 'chrome', 'userChrome.css'), 'w', encoding='utf-8') as out:
            out.write('#navigator-toolbox { visibility: collapse !important; }\n')
        # The window at Chromium's size, 480 x 480 CSS pixels asked, 500 x
        # 480 given (neither is narrower), as Firefox keeps a window's size
        # in its profile.
        with open(os.path.join(self.profile, 'xulstore.json'), 'w', encoding='utf-8') as out:
            json.dump({'chrome://browser/content/browser.xhtml': {'main-window': {
                'screenX': '0', 'screenY': '0', 'width': '480', 'height': '480', 'sizemode': 'normal'}}}, out)
        try:
            self.start()
            # A tab of its own, as the one Firefox opens with never has
            # the focus in a BiDi-only session: the keys would reach the
            # page, but a button would not act on them.
            first = self.bidi.command('browsingContext.getTree', {'maxDepth': 0})['contexts'][0]
            self.context = self.bidi.command('browsingContext.create', {'type': 'tab'})['context']
            self.bidi.command('browsingContext.close', {'context': first['context']})
            self.bidi.command('session.subscribe', {'events': [
                'log.entryAdded', 'network.beforeRequestSent', 'browsingContext.navigationStarted',
                'browsingContext.fragmentNavigated', 'browsingContext.load']})
            if without_webassembly:
                # A browser without WebAssembly, as the page meets it.
                self.bidi.command('script.addPreloadScript',
                                  {'functionDeclaration': '() => { delete globalThis.WebAssembly; }'})
            self.bidi.command('browsingContext.navigate',
                              {'context': self.context, 'url': server.url + query, 'wait': 'complete'})
        except BaseException:
            self.close()
            raise

    def start(self):
        """Firefox on a free port, its output in the profile's firefox.log;
        the session."""
        log = os.path.join(self.profile, 'firefox.log')
        with open(log, 'w', encoding='utf-8') as out:
            self.process = subprocess.Popen(
                ['/usr/bin/firefox-esr', '--headless', '--no-remote', '--remote-debugging-port=0',
                 '--profile', self.profile],
                stdin=subprocess.DEVNULL, stdout=out, stderr=out,
                # (Firefox's release builds take services.settings.server
                # from the preferences only with MOZ_REMOTE_SETTINGS_DEVTOOLS.)
                # A headless screen of 2000 x 2000 device pixels, which holds
                # the window at 3x (1366 x 768 would shrink it).
                env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE='1', MOZ_HEADLESS='1',
                         MOZ_HEADLESS_WIDTH='2000', MOZ_HEADLESS_HEIGHT='2000',
                         MOZ_REMOTE_SETTINGS_DEVTOOLS='1'))
        # Firefox names the port it took in its profile.
        port_file = os.path.join(self.profile, 'WebDriverBiDiServer.json')
        for _ in range(600):
            if self.process.poll() is not None:
                break
            try:
                with open(port_file, encoding='utf-8') as f:
                    server = json.load(f)
                break
            except (OSError, ValueError):
                time.sleep(0.05)
        else:
            server = None
        if self.process.poll() is not None or server is None:
            with open(log, encoding='utf-8', errors='replace') as f:
                fail(f'Firefox did not start its WebDriver BiDi:\n{f.read()}')
        self.bidi = BiDi(f"ws://{server['ws_host']}:{server['ws_port']}/session")
        self.bidi.command('session.new', {'capabilities': {}})

    # Values to and from the page, as BiDi serializes them.
    def local(self, value):
        if value is None:
            return {'type': 'null'}
        if isinstance(value, FirefoxElement):
            return {'sharedId': value.shared_id}
        if isinstance(value, bool):
            return {'type': 'boolean', 'value': value}
        if isinstance(value, (int, float)):
            return {'type': 'number', 'value': value}
        if isinstance(value, str):
            return {'type': 'string', 'value': value}
        if isinstance(value, (list, tuple)):
            return {'type': 'array', 'value': [self.local(v) for v in value]}
        if isinstance(value, dict):
            return {'type': 'object', 'value': [[str(k), self.local(v)] for k, v in value.items()]}
        raise TypeError(f'no way to pass {value!r} to the page')

    def remote(self, value):
        kind, inside = value['type'], value.get('value')
        if kind in ('undefined', 'null'):
            return None
        if kind == 'number' and isinstance(inside, str):
            return -0.0 if inside == '-0' else float(inside)
        if kind == 'bigint':
            return int(inside)
        if kind in ('string', 'boolean', 'number', 'date'):
            return inside
        if kind in ('array', 'set', 'nodelist', 'htmlcollection'):
            return [self.remote(v) for v in inside]
        if kind in ('object', 'map'):
            return {k if isinstance(k, str) else self.remote(k): self.remote(v) for k, v in inside}
        if kind == 'node':
            return FirefoxElement(self, value['sharedId'])
        return None

    def js(self, script, *args):
        answer = self.bidi.command('script.callFunction', {
            'functionDeclaration': f'function () {{\n{script}\n}}',
            'arguments': [self.local(a) for a in args], 'target': {'context': self.context},
            'awaitPromise': True, 'resultOwnership': 'none',
            'serializationOptions': {'maxObjectDepth': 100, 'maxDomDepth': 0}})
        if answer['type'] == 'exception':
            details = answer['exceptionDetails']
            fail(f'a script in the page failed: {details.get("text")}\n{script}')
        return self.remote(answer['result'])

    def actions(self, *sources):
        self.bidi.command('input.performActions', {'context': self.context, 'actions': list(sources)})

    def keys(self, *keys):
        self.actions({'type': 'key', 'id': 'keyboard', 'actions': [
            {'type': 'keyDown' if stroke == 'down' else 'keyUp', 'value': key}
            for stroke, key in key_strokes(keys)]})

    def mouse(self, *actions):
        self.actions({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                      'actions': list(actions)})

    def centre(self, element, what):
        """The element's in-view centre, as WebDriver's element click takes
        it (scrolled into view first); fails where another element covers
        it there, as that click does."""
        at = self.js("""const e = arguments[0];
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const r = e.getClientRects()[0];
            if (!r)
                return null;
            const left = Math.max(r.left, 0), right = Math.min(r.right, innerWidth);
            const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
            if (left >= right || top >= bottom)
                return null;
            const x = Math.floor((left + right) / 2), y = Math.floor((top + bottom) / 2);
            const hit = document.elementFromPoint(x, y);
            return [x, y, hit === e || e.contains(hit) ? '' : hit ? hit.outerHTML.slice(0, 120) : '?'];""",
                     element)
        if at is None:
            fail(f'cannot {what} {element}: it is not in view')
        if at[2]:
            fail(f'cannot {what} {element}: another element would receive it: {at[2]}')
        return {'type': 'pointerMove', 'x': at[0], 'y': at[1], 'origin': 'viewport'}

    def click(self, element):
        link = self.js("return !!arguments[0].closest('a[href]')", element)
        since = len(self.bidi.events)
        self.mouse(self.centre(element, 'click'), {'type': 'pointerDown', 'button': 0},
                   {'type': 'pointerUp', 'button': 0})
        if link:
            # As WebDriver's element click does: a navigation that it
            # starts is waited for.
            def mine(event, *methods):
                return event['method'] in methods and event['params'].get('context') == self.context
            started = self.bidi.wait_event(lambda e: mine(
                e, 'browsingContext.navigationStarted', 'browsingContext.fragmentNavigated'), 5, since)
            if started and started['method'] == 'browsingContext.navigationStarted':
                navigation = started['params'].get('navigation')
                if not self.bidi.wait_event(lambda e: mine(e, 'browsingContext.load')
                                            and e['params'].get('navigation') == navigation, 60, since):
                    fail('the page that a link opened never loaded')

    def press(self, element, button='left'):
        self.mouse(self.centre(element, 'press'), {'type': 'pointerDown', 'button': BUTTONS[button]})

    def release(self):
        # WebDriver's Release Actions, as in Chromium.
        self.bidi.command('input.releaseActions', {'context': self.context})

    def screenshot(self, element, path):
        """The element's box, device pixel for device pixel. Firefox 153
        cuts a clip (an element's or a box's) from the whole CSS pixel
        below its corner: the window at y = 46.67 would come with two rows
        above it at 3x. So the shot is of the box's whole CSS pixels,
        cut here to the element's device pixels."""
        left, top, width, height, ratio = self.js("""const e = arguments[0];
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height, devicePixelRatio];""", element)
        x, y = math.floor(left), math.floor(top)
        shot = self.bidi.command('browsingContext.captureScreenshot', {
            'context': self.context, 'origin': 'viewport', 'format': {'type': 'image/png'},
            'clip': {'type': 'box', 'x': x, 'y': y, 'width': math.ceil(left + width) - x,
                     'height': math.ceil(top + height) - y}})
        size, channels, rows = read_png(base64.b64decode(shot['data']))
        dx, dy = round((left - x) * ratio), round((top - y) * ratio)
        w, h = round(width * ratio), round(height * ratio)
        if dx + w > size[0] or dy + h > size[1]:
            fail(f'the screenshot of {element!r} is {size[0]} x {size[1]}, not {w} x {h} from ({dx}, {dy})')
        with open(path, 'wb') as out:
            out.write(write_png((w, h), channels, [row[dx * channels:(dx + w) * channels] for row in rows[dy:dy + h]]))
        return True

    def finish(self):
        """Fails on console errors, requests outside the folder, or
        resources from elsewhere; then closes the browser."""
        try:
            outside = self.outside()
            self.bidi.wait_event(lambda e: False, 0.2)  # the last events to come
            events = self.bidi.events
            entries = [e['params'] for e in events
                       if e['method'] == 'log.entryAdded' and e['params'].get('level') == 'error']
            # The page's tab and its workers (which have no tab) are the
            # page's; another tab's errors are Firefox's own (the tab it
            # opens with, closed at the start), shown but not the page's.
            theirs = [e for e in entries if e.get('source', {}).get('context') not in (None, self.context)]
            for entry in theirs:
                print(f"note    a console error in another of Firefox's tabs: {entry.get('text', '')}{where(entry)}")
            errors = [e.get('text', '') + where(e) for e in entries if e not in theirs]
            requested = [e['params']['request']['url'] for e in events if e['method'] == 'network.beforeRequestSent']
            # (data: and blob: addresses ask nothing of any place.)
            outside += [u for u in requested if not u.startswith((self.server.url, 'data:', 'blob:'))
                        and u not in outside]
        finally:
            self.close()
        self.judge(errors, outside)

    def close(self):
        if self.bidi:
            try:
                self.bidi.command('browser.close', {}, timeout=20)
            except Exception:
                pass  # it closes as it answers
            self.bidi.close()
        if self.process:
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class FirefoxElement:
    """An element of the page in Firefox, as a BiDi shared reference."""

    def __init__(self, browser, shared_id):
        self.browser = browser
        self.shared_id = shared_id

    def __eq__(self, other):
        return isinstance(other, FirefoxElement) and other.shared_id == self.shared_id

    def __hash__(self):
        return hash(self.shared_id)

    def __repr__(self):
        return self.browser.js("""const e = arguments[0];
            return e.id ? `#${e.id}` : e.outerHTML.slice(0, 80);""", self) or 'an element'

    def click(self):
        self.browser.click(self)

    def screenshot(self, path):
        return self.browser.screenshot(self, path)

    def get_attribute(self, name):
        """The attribute, or the property of that name, as Selenium's
        get_attribute gives them: 'true' or None for boolean ones."""
        return self.browser.js("""const e = arguments[0], name = arguments[1];
            if (name === 'style')
                return e.style.cssText;
            if (['checked', 'selected', 'disabled', 'hidden', 'required', 'readonly', 'multiple',
                 'open', 'autofocus'].includes(name.toLowerCase()))
                return e[name] || e.hasAttribute(name) ? 'true' : null;
            if (['value', 'href', 'src', 'index'].includes(name) && name in e && e[name] !== null)
                return String(e[name]);
            return e.getAttribute(name);""", self, name)

    @property
    def accessible_name(self):
        fail(f'a test asked for the accessibility tree\'s name of {self!r}: Firefox\'s WebDriver BiDi gives '
             'no accessible names; that check runs in Chromium only')


ENGINES = {'chromium': ChromiumBrowser, 'firefox': FirefoxBrowser}


def read_png(data):
    """The size, the channels (3 or 4) and the rows of pixels of an 8-bit
    RGB or RGBA PNG, as the browser writes it."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        fail('the browser\'s screenshot is no PNG')
    at, packed, head = 8, [], None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b'IHDR':
            head = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            packed.append(body)
    width, height, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        fail(f'the browser\'s screenshot is a PNG of depth {depth}, colour type {colour}, interlace {interlace}')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b''.join(packed))
    stride = width * channels
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 0xff
        elif kind == 2:
            row = bytearray((a + b) & 0xff for a, b in zip(row, above))
        elif kind in (3, 4):
            for i in range(stride):
                a = row[i - channels] if i >= channels else 0
                b = above[i]
                if kind == 3:
                    row[i] = (row[i] + (a + b) // 2) & 0xff
                    continue
                c = above[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xff
        rows.append(row)
        above = row
    return (width, height), channels, rows


def write_png(size, channels, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    head = struct.pack('>IIBBBBB', size[0], size[1], 8, 2 if channels == 3 else 6, 0, 0, 0)
    pixels = zlib.compress(b''.join(b'\0' + bytes(row) for row in rows))
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + chunk(b'IDAT', pixels) + chunk(b'IEND', b'')


def session(test, **kwargs):
    """Runs test(browser) on a fresh server and browser (of ENGINE), on
    the folder `page` (the page under test unless given)."""
    server = Server(kwargs.pop('page', PAGE), kwargs.pop('slow', ()))
    try:
        browser = ENGINES[ENGINE](server, **kwargs)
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


def name_of(browser, element):
    """The element's name as a screen reader gets it: from the
    accessibility tree where the engine reads it (Chromium), else (Firefox,
    whose WebDriver BiDi reads no such tree) the aria-label it comes from."""
    return element.accessible_name if browser.accessibility_names else element.get_attribute('aria-label')


def page_view(browser, names=False):
    """What the page shows (and, with names, what the accessibility tree
    names, see name_of): the cells, the message, the counters."""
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
        view['cells'] = [name_of(browser, browser.element(f'T({i})')) for i in range(1, 10)]
        view['counters'] = [name_of(browser, browser.element(c)) for c in ('PC', 'PU', 'PP')]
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

    session(play, query=f'?seed={SEED}', **({'touch': True} if mode == 'touch' else {}))


def test_access(replay_program):
    """The cells' and counters' names in the accessibility tree (in
    Firefox their aria-labels, see name_of), and the polite live region's
    texts, each piece of news once, after every input of a run that uses
    them all, against the game's own Match."""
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
        names = 'names' if browser.accessibility_names else 'aria-labels'
        print(f'ok      {names} and news after {len(done)} inputs: {", ".join(done)}')

    session(run, query=f'?seed={SEED}')


# Whether every picture the main window shows has loaded (each file
# asked for once more, from the page's own cache).
PICTURES_LOADED = """window.pictureProbes = window.pictureProbes || {};
return [...document.querySelectorAll('#TttMain [data-picture]')].every(e => {
    const file = e.dataset.picture;
    const probe = window.pictureProbes[file] = window.pictureProbes[file] || Object.assign(new Image(), {src: file});
    return probe.complete && probe.naturalWidth > 0;
});"""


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
        # The pictures the window shows, loaded: on a busy machine a quick
        # match can end before the page's fetch of them has.
        for _ in range(100):
            if browser.js(PICTURES_LOADED):
                break
            time.sleep(0.05)
        else:
            fail(f'{name} at {scale}x: the pictures the window shows never loaded')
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


# The state of each of the page's faces when the main window is first
# laid out (its frame's first size).
FACES_AT_FIRST_LAYOUT = """new MutationObserver((changes, watch) => {
    const frame = document.getElementById('TttMain-frame');
    if (!frame)
        return;
    watch.disconnect();
    new ResizeObserver((entries, sizes) => {
        sizes.disconnect();
        document.documentElement.dataset.facesAtFirstLayout = JSON.stringify(
            [...document.fonts].map(f => `${f.family} ${f.weight} ${f.style}: ${f.status}`));
    }).observe(frame);
}).observe(document, {childList: true, subtree: true});"""


def test_fonts():
    """Every text the page shows, in the main window, the menu, the help
    and about windows (the signature too) and the lines that stand in for
    the window, drawn with the page's own face in the weight and slant it
    asks for, none of it with a face of the system's; and the window's
    first layout waiting on no file but the document, with every face it
    asks for already there, so that it lays out no text with a fallback
    font of the system's, to lay it out again when the face comes."""
    def run(browser):
        browser.wait_ready()
        faces = browser.js('return document.documentElement.dataset.facesAtFirstLayout')
        if faces is None:
            fail('the main window was never laid out (no first size of #TttMain-frame)')
        asked = [face for face in json.loads(faces) if not face.endswith(': unloaded')]
        if not asked or any(not face.endswith(': loaded') for face in asked):
            fail(f'at the main window\'s first layout its faces were {asked or "none asked for"}, '
                 'not all loaded')
        print(f'ok      the first layout found its faces loaded: {", ".join(asked)}')
        blocking = browser.js("""return performance.getEntriesByType('resource')
            .filter(e => e.renderBlockingStatus === 'blocking').map(e => e.name)""")
        if blocking:
            fail(f'the first paint waited on {blocking}')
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
        browser.press(browser.element('JTInfo.JTIcona'))
        check('the about window with its icon held')
        browser.release()
        browser.element('JTInfo.btn_OK').click()
        browser.js("document.getElementById('no-game').hidden = false")
        browser.element('btnOK').click()
        check('the page after OK')
        print(f'ok      {len(seen)} texts drawn with the page\'s face only')

    session(run, first_script=FACES_AT_FIRST_LAYOUT)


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
    browser.keys(Keys.ALT + Keys.SHIFT + letter.lower())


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
        # Modal: the main window out of reach, its Start taking no focus.
        modal, reached = browser.js("""const dialog = document.getElementById(arguments[0] + '-dialog');
            const start = document.getElementById('btnInizio'), was = document.activeElement;
            start.focus();
            const reached = document.activeElement === start;
            if (reached)
                was.focus();
            return [dialog.matches(':modal'), reached];""", window)
        if want and (not modal or reached):
            fail(f'{window} is not modal after {after}: '
                 + ('Start in the main window took the focus' if reached else 'it does not match :modal'))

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
            browser.press(icon, button)
            held = browser.js(signature), name_of(browser, icon)
            browser.release()
            if button == 'left' and held != (True, 'Signature lettering'):
                fail(f'while the icon is held: signature shown {held[0]}, icon named {held[1]!r}')
            if browser.js(signature) or name_of(browser, icon) != 'Check-mark icon':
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
        browser.css('#JTInfo-dialog .close').click()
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
        browser.css('#ended a').click()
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
        index = os.path.join(folder, 'index.html')
        with open(index, encoding='utf-8') as file:
            text = file.read()
        if '</style>' not in text:
            fail(f'{index} has no stylesheet of its own')
        with open(index, 'w', encoding='utf-8') as file:
            file.write(text.replace('</style>', ':root{--build:next}\n</style>', 1))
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
    global PAGE, ENGINE
    argv = sys.argv[1:]
    if argv and argv[0].startswith('--browser'):
        option = argv.pop(0)
        ENGINE = option.partition('=')[2] if '=' in option else argv.pop(0) if argv else ''
        if ENGINE not in ENGINES:
            fail(__doc__)
    if len(argv) < 2:
        fail(__doc__)
    ENGINES[ENGINE].check()
    PAGE = os.path.realpath(argv[0])
    for file in ('index.html', 'page.js', 'tictactoe.js', 'tictactoe.wasm'):
        if not os.path.isfile(os.path.join(PAGE, file)):
            fail(f'no {file} in {PAGE}: build the page with scripts/web.sh')
    test, args = argv[1], argv[2:]
    tests = {'layout': (test_layout, 1), 'match': (test_match, 3), 'access': (test_access, 1),
             'shots': (test_shots, 3), 'dialogs': (test_dialogs, 0), 'key_cases': (test_key_cases, 1),
             'touch_dialogs': (test_touch_dialogs, 0), 'offline': (test_offline, 4),
             'manifest': (test_manifest, 1), 'fonts': (test_fonts, 0), 'phone': (test_phone, 0)}
    if test not in tests or len(args) != tests[test][1]:
        fail(__doc__)
    try:
        tests[test][0](*args)
    except BiDiError as error:
        fail(f'WebDriver BiDi: {error}')


if __name__ == '__main__':
    main()
