#!/usr/bin/python3
"""The web page's start-up in Debian's headless Chromium against a minimal
page: one static HTML file, no script, a box of the main window's outer
size, padded to the bytes of the game page's first paint; and against the
game page itself without its script ("static": the same folder, the
script's tag taken out of index.html), which paints the same window and
never loads the WebAssembly. First one load of the game page reads the
window's outer size and the files its first paint needs, then the three
pages load interleaved, each in a fresh browser
profile (a first visit: no HTTP cache, no service worker), served from
127.0.0.1. Each load gives the first contentful paint and the load event,
and for the game also when the board takes clicks (#TttMain's
data-ready becomes 'yes'), all from the navigation start; then a click on
Start and on an empty cell must place the human's mark. The paint comes
from Chromium's trace (its firstContentfulPaint event against the
navigation's navigationStart, to the microsecond): the page's own
performance entry is rounded to 4 ms.

Writes one CSV row a load: label,load_ms,fcp_ms,ready_ms (ready_ms -1 on
the minimal and static pages), and the first paint's files and the minimal page's
size on standard error.

usage: web_startup.py PAGE_DIR RUNS CSV
"""

import functools
import http.server
import json
import os
import re
import shutil
import sys
import tempfile
import threading
import time

PROGRAM = os.path.basename(sys.argv[0])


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
except ImportError:
    fail('no Selenium for /usr/bin/python3: install the Debian package python3-selenium '
         '(scripts/deps.sh browser installs it)')

# Runs in every document before its own scripts: the moment the board
# takes clicks, from the navigation start.
READY_WATCH = """new MutationObserver((changes, watch) => {
    const main = document.getElementById('TttMain');
    if (main && main.dataset.ready === 'yes') {
        document.documentElement.dataset.benchReadyAt = performance.now();
        watch.disconnect();
    }
}).observe(document, {subtree: true, attributes: true, attributeFilter: ['data-ready']});"""

# The load event's end, or null while it is still to come, and whether
# the page has seen its first contentful paint.
TIMES = """const navigation = performance.getEntriesByType('navigation')[0];
return [navigation && navigation.loadEventEnd > 0 ? navigation.loadEventEnd : null,
        performance.getEntriesByName('first-contentful-paint').length > 0];"""


class Server:
    """The game's folder at /game/, the minimal page's at /minimal/ and the
    static copy's at /static/ on
    127.0.0.1, sent as a plain static server sends them, never from a
    cache."""

    def __init__(self, folders):
        self.root = tempfile.mkdtemp()
        for name, folder in folders.items():
            os.symlink(folder, os.path.join(self.root, name))

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              '.js': 'text/javascript', '.wasm': 'application/wasm'}

            def end_headers(self):
                self.send_header('Cache-Control', 'no-store')
                super().end_headers()

            def do_GET(self):
                try:
                    super().do_GET()
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the browser went away first

            def log_message(self, *args):
                pass

        handler = functools.partial(Handler, directory=self.root)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'

    def close(self):
        self.httpd.shutdown()
        shutil.rmtree(self.root, ignore_errors=True)


class Browser:
    """Headless Chromium in a fresh profile, on about:blank until load()."""

    def __init__(self):
        self.profile = tempfile.mkdtemp()
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 f'--user-data-dir={self.profile}', '--window-size=480,480']
        if os.geteuid() == 0:
            flags.append('--no-sandbox')  # Chromium's sandbox refuses to run as root
        for flag in flags:
            options.add_argument(flag)
        # The navigation's start and its first contentful paint reach the
        # performance log from the trace; wider categories make reading
        # the log take seconds.
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL'})
        options.add_experimental_option('perfLoggingPrefs', {'enableNetwork': False, 'enablePage': False,
                                                             'traceCategories': 'blink.user_timing,rail'})
        try:
            self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_page_load_timeout(60)
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': READY_WATCH})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def load(self, url):
        """Opens url; returns the load event's end and the first
        contentful paint, in ms from the navigation start."""
        self.driver.get(url)
        for _ in range(100):
            load, painted = self.js(TIMES)
            if load is not None and painted:
                return load, self.paint_time(url)
            time.sleep(0.05)
        fail(f'{url} never painted (no first contentful paint within 5 s of its load event)')

    def paint_time(self, url):
        """The first contentful paint of the navigation to url, in ms from
        its start, from the trace."""
        events = [json.loads(entry['message'])['message'].get('params', {})
                  for entry in self.driver.get_log('performance')]
        starts = [e for e in events if e.get('name') == 'navigationStart'
                  and e['args']['data'].get('documentLoaderURL') == url]
        if len(starts) != 1:
            fail(f'the trace holds {len(starts)} navigation starts for {url}')
        navigation = starts[0]['args']['data']['navigationId']
        paints = [e['ts'] for e in events if e.get('name') == 'firstContentfulPaint'
                  and e['args']['data'].get('navigationId') == navigation]
        if not paints:
            fail(f'the trace holds no first contentful paint of {url}')
        return (paints[0] - starts[0]['ts']) / 1000

    def ready_at(self):
        for _ in range(600):
            at = self.js('return document.documentElement.dataset.benchReadyAt')
            if at is not None:
                return float(at)
            time.sleep(0.05)
        fail('the game page never took clicks (#TttMain never became ready)')

    def first_move(self):
        """Start, then a click on the first empty cell: it must show the
        human's mark."""
        self.driver.find_element('id', 'btnInizio').click()
        cell = self.js("return [...document.querySelectorAll('#TttMain .cell')]"
                       ".find(c => !c.dataset.picture && !c.disabled)")
        if cell is None:
            fail('after Start no cell of the board takes a click')
        cell.click()
        if cell.get_attribute('data-picture') != 'o.png':
            fail(f'a click on {cell.get_attribute("id")} shows {cell.get_attribute("data-picture")!r}, '
                 'not the human\'s mark')

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


def fresh(action):
    browser = Browser()
    try:
        return action(browser)
    finally:
        browser.close()


def survey(browser, url):
    """The main window's outer size in CSS pixels, and the page's files
    its first paint needs: the document, whatever blocked its rendering,
    and the pictures the window shows as it opens."""
    browser.load(url)
    size = browser.js("""const frame = document.getElementById('TttMain-frame');
        const r = frame && frame.getBoundingClientRect();
        return r ? [r.width, r.height] : null;""")
    if not size:
        fail(f'{url} shows no main window (#TttMain-frame)')
    files = browser.js("""const blocking = performance.getEntriesByType('resource')
            .filter(e => e.renderBlockingStatus === 'blocking').map(e => e.name);
        const pictures = [...document.querySelectorAll('#TttMain-frame *')]
            .filter(e => e.checkVisibility())
            .map(e => /url\\("?([^")]*)"?\\)/.exec(getComputedStyle(e).backgroundImage))
            .filter(m => m).map(m => m[1]);
        return [location.href, ...blocking, ...pictures];""")
    # Pictures inlined as data: URLs come with the stylesheet's bytes.
    names = sorted({'index.html' if f.endswith('/') else os.path.basename(f.split('?')[0])
                    for f in files if not f.startswith('data:')})
    return size, names


def minimal_page(folder, size, total):
    """Writes folder/index.html: a box of the window's size in its ground
    colour with its title line, padded to `total` bytes."""
    head = '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>Minimal</title>\n'
    body = ('</head>\n<body style="margin:8px;background:#ffffff">\n'
            f'<div style="width:{size[0]}px;height:{size[1]}px;background:#c0c0c0;'
            "font:bold 11px 'Liberation Sans', Arial, sans-serif\">Tic tac toe</div>\n</body>\n</html>\n")
    # The padding sits in the head, before the box, as the game's own
    # bytes all come before its first paint.
    pad = total - len(head) - len(body) - len('<!--  -->\n')
    if pad < 0:
        fail(f'the minimal page is larger than the {total} bytes of the first paint')
    with open(os.path.join(folder, 'index.html'), 'w', encoding='ascii') as page:
        page.write(head + '<!-- ' + '.' * pad + ' -->\n' + body)


def static_copy(page):
    """A copy of the page's folder whose index.html starts no script: the
    window as it arrives, never played."""
    folder = tempfile.mkdtemp()
    for name in os.listdir(page):
        shutil.copy(os.path.join(page, name), folder)
    index = os.path.join(folder, 'index.html')
    with open(index, encoding='utf-8') as file:
        text = file.read()
    scripts = re.findall(r'<link rel="modulepreload"[^>]*>\n|<script\b.*?</script>\n', text, re.S)
    if not scripts:
        fail(f'{page}/index.html starts no script')
    for script in scripts:
        text = text.replace(script, '')
    with open(index, 'w', encoding='utf-8') as file:
        file.write(text)
    return folder


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    page, runs, csv = os.path.realpath(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    for file in ('index.html', 'page.js', 'tictactoe.wasm'):
        if not os.path.isfile(os.path.join(page, file)):
            fail(f'no {file} in {page}: build the page with scripts/web.sh')
    minimal = tempfile.mkdtemp()
    static = static_copy(page)
    server = Server({'game': page, 'minimal': minimal, 'static': static})
    try:
        game_url, minimal_url, static_url = server.url + 'game/', server.url + 'minimal/', server.url + 'static/'
        size, first_paint = fresh(functools.partial(survey, url=game_url))
        total = sum(os.path.getsize(os.path.join(page, f)) for f in first_paint)
        minimal_page(minimal, size, total)
        print(f'first paint: {" + ".join(first_paint)} = {total} bytes; '
              f'window {size[0]} x {size[1]} CSS px; minimal page '
              f'{os.path.getsize(os.path.join(minimal, "index.html"))} bytes', file=sys.stderr)

        def game(browser):
            load, fcp = browser.load(game_url)
            ready = browser.ready_at()
            browser.first_move()
            return load, fcp, ready

        def bare(browser):
            return (*browser.load(minimal_url), -1)

        def still(browser):
            return (*browser.load(static_url), -1)

        with open(csv, 'w', encoding='ascii') as out:
            out.write('label,load_ms,fcp_ms,ready_ms\n')
            for _ in range(runs):
                for label, action in (('game', game), ('minimal', bare), ('static', still)):
                    load, fcp, ready = fresh(action)
                    out.write(f'{label},{load:.1f},{fcp:.1f},{ready:.1f}\n')
                    out.flush()
    finally:
        server.close()
        shutil.rmtree(minimal, ignore_errors=True)
        shutil.rmtree(static, ignore_errors=True)


if __name__ == '__main__':
    main()
