#!/usr/bin/python3
"""Random input on a real X server, sent as a user's, with a check after
every event of what a user would notice.

Runs on the X server of DISPLAY (a private one with its own session bus and
no window manager: scripts/on-xserver.sh starts them), starts the game
there and sends it random clicks and keys
through XTEST: the cells, the option buttons, Start, OK, the Game menu and
its items; Tab, Space, arrows, Enter, Escape, Alt+letters and the digits 1
to 9 (top row and keypad, with Num Lock on); the help and
about windows opened, used and closed (by their OK, their access key, a key
on the focused OK, or the title bar's close box, which the driver sends as a
window manager would). The program is started again after each exit.

After every event:
  ping      the program answers _NET_WM_PING within 5 s;
  window    while the program runs, its main window is mapped; a program
            that ends, ends with status 0; at most one help or about window
            is mapped, and only while the main window is;
  screen    what the main window shows agrees, read from its pixels: every
            cell shows none or one of the five mark pictures; the message
            and its colour fit the game's own verdict on the board (the
            right line pictures after a win); a click or a digit on an
            empty cell during a match places a face; each counter shows the number of results of its kind seen
            since the program started; nothing changes back.
On a failure it prints the seed, the event number and what it saw, and
exits with status 1 (or, with TTT_STRESS_KEEP_GOING=1, counts it, kills the
program, starts it again and goes on).

usage: stress.py PROGRAM PICTURE_DIR LAYOUT OUTCOMES
  PROGRAM      the game's executable
  PICTURE_DIR  the folder of the program's XPM pictures (design/xpm)
  LAYOUT       the windows' design table that the build writes (layout.tsv):
               rectangles, titles, the Game menu's captions, colours, the
               message line's colours and the cells' focus ring
  OUTCOMES     the game's verdict on every board that the build writes
               (outcomes.tsv): over or not, the winner and its line
environment:
  TTT_STRESS_SEED        seed of the run to replay (each run prints its own);
                         the same seed sends the same input, though the
                         computer's moves, drawn from the clock, differ
  TTT_STRESS_EVENTS      number of events (default 3000)
  TTT_STRESS_HOLD        the first program is sent nothing that ends it for
                         this many events, to watch one long-lived process
                         (default 0)
  TTT_STRESS_KEEP_GOING  1: count failures and go on instead of stopping
  TTT_STRESS_PROGRESS    print a line of figures every this many events
  TTT_STRESS_TRACE       1: print every event and what the window then shows
"""

import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, XK, display, protocol
    from Xlib.error import BadMatch, BadWindow, XError
    from Xlib.ext import xtest
except ImportError:
    print('stress: no Python X library: install the Debian package python3-xlib', file=sys.stderr)
    sys.exit(1)

PING_LIMIT = 5.0      # seconds a user waits for an answer
EXIT_LIMIT = 10.0     # seconds from a closed main window to the process's end
SETTLE_LIMIT = 5.0    # seconds for the window to show a settled, sane state
START_LIMIT = 60.0    # seconds for the main window to appear (sanitizer builds are slow)

# Rectangles (x, y, width, height) in pixels from the top-left corner of a
# window's inside area, from the layout table (load_layout).
INSIDE_W = INSIDE_H = None
READ_AREA = None                  # the part read: message, cells and counters
CELL = MESSAGE = COUNTERS = PRIMO = BRAIN = START = OK = None
HELP_OK = HELP_LIST = ABOUT_OK = ABOUT_ICON = None
# Window titles, from the same table; the help and about windows' titles
# name what the driver does there ('help', 'about').
MAIN_TITLE = None
DIALOG_TITLES = {}
# The Game menu's access key, and its items top to bottom (separators left
# out) as (design name, caption without '&', access key in lower case).
GAME_KEY = None
MENU_ITEMS = ()
HELP_ITEM = ABOUT_ITEM = END_ITEM = None
# Colours as 32-bit pixels of the screen (blue in the low byte), from the
# same table: the message's (BLUE at the start and for a human win, RED for
# a computer win, GREEN for a draw), the counters' and the cells' ground;
# the cells' focus ring as ((r, g, b) of its outer line, (r, g, b) of its
# inner line, the outer line's inset in pixels).
BLUE = RED = GREEN = None
COUNTER_COLOUR = CELL_GROUND = FOCUS_RING = None


def rgb_of(pixel):
    return pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF


def load_layout(path):
    global INSIDE_W, INSIDE_H, READ_AREA, CELL, MESSAGE, COUNTERS, PRIMO, BRAIN, START, OK
    global HELP_OK, HELP_LIST, ABOUT_OK, ABOUT_ICON
    global MAIN_TITLE, DIALOG_TITLES, BLUE, RED, GREEN, COUNTER_COLOUR, CELL_GROUND, FOCUS_RING
    global GAME_KEY, MENU_ITEMS, HELP_ITEM, ABOUT_ITEM, END_ITEM
    table, titles, colours, messages, menus, rings = {}, {}, {}, {}, {}, {}
    with open(path) as f:
        for line in f:
            if line.startswith('#'):
                continue
            fields = line.rstrip('\n').split('\t')
            if fields[0] == 'title':
                titles[fields[1]] = fields[2]
            elif fields[0] == 'menu':
                menus.setdefault(fields[1], []).append((fields[2], fields[3]))
            elif fields[0] == 'colour':
                colours[fields[1], fields[2], fields[3]] = int(fields[4], 16)
            elif fields[0] == 'message':
                messages[fields[1]] = int(fields[2], 16)
            elif fields[0] == 'ring':
                rings[fields[1]] = (rgb_of(int(fields[2], 16)), rgb_of(int(fields[3], 16)), int(fields[4]))
            else:
                window, control, *rect = fields
                table[window, control] = tuple(int(v) for v in rect)
    MAIN_TITLE = titles['TttMain']
    DIALOG_TITLES = {titles['TttAiuto']: 'help', titles['JTInfo']: 'about'}

    def item(name, caption):
        return name, caption.replace('&', ''), caption[caption.index('&') + 1].lower()
    (game,) = menus['TttMain']
    GAME_KEY = item(*game)[2]
    MENU_ITEMS = tuple(item(*i) for i in menus[game[0]] if i[1])
    HELP_ITEM, ABOUT_ITEM, END_ITEM = (next(i for i in MENU_ITEMS if i[0] == n) for n in ('Aiuto', 'Info', 'Fine'))
    BLUE, RED, GREEN = messages['Go'], messages['ComputerWins'], messages['Draw']
    if messages['HumanWins'] != BLUE:
        raise SystemExit('stress: a human win is read by the blue of the start; the table gives it another colour')
    COUNTER_COLOUR = {kind: colours['TttMain', name, 'text'] for kind, name in
                      (('human', 'PU'), ('computer', 'PC'), ('draw', 'PP'))}
    CELL_GROUND = rgb_of(colours['TttMain', 'T(1)', 'ground'])
    FOCUS_RING = rings['CellFocusRing']
    main = lambda name: table['TttMain', name]
    INSIDE_W, INSIDE_H = main('TttMain')[2:]
    CELL = [None] + [main(f'T({i})') for i in range(1, 10)]
    MESSAGE = main('Messaggio')
    COUNTERS = {'human': main('PU'), 'computer': main('PC'), 'draw': main('PP')}
    PRIMO = {i: main(f'Primo({i})') for i in (2, 1)}
    BRAIN = {i: main(f'Brain({i})') for i in range(1, 5)}
    START, OK = main('btnInizio'), main('btnOK')
    HELP_OK, HELP_LIST = table['TttAiuto', 'btnOK'], table['TttAiuto', 'lisAiuto']
    ABOUT_OK, ABOUT_ICON = table['JTInfo', 'btn_OK'], table['JTInfo', 'JTIcona']
    read = [MESSAGE, *CELL[1:], *COUNTERS.values()]
    left, top = min(r[0] for r in read), min(r[1] for r in read)
    READ_AREA = (left, top, max(r[0] + r[2] for r in read) - left, max(r[1] + r[3] for r in read) - top)

# The game's verdict on each board ('XO.......' -> (over, winner mark or
# None, line as a tuple of cells or None)), written by the build from the
# rules the program runs (load_outcomes).
OUTCOMES = {}


def load_outcomes(path):
    with open(path) as f:
        for line in f:
            if line.startswith('#'):
                continue
            board, over, mark, cells = line.rstrip('\n').split('\t')
            OUTCOMES[board] = (over == '1', None if mark == '.' else mark,
                               None if cells == '.' else tuple(int(c) for c in cells))
    if len(OUTCOMES) != 3 ** 9:
        raise SystemExit(f'stress: {path} holds {len(OUTCOMES)} boards, not {3 ** 9}')


class Failure(Exception):
    def __init__(self, kind, text):
        super().__init__(text)
        self.kind = kind


# ---------------------------------------------------------------- pictures

def read_xpm(path):
    """The rows of an XPM picture as lists of (r, g, b) or None (transparent)."""
    strings = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith('"'):
                strings.append(line[1:line.index('"', 1)])
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for s in strings[1:1 + ncolours]:
        key, value = s[:cpp], s[cpp:].split()[-1]
        colours[key] = None if value.lower() == 'none' else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = strings[1 + ncolours:1 + ncolours + height]
    return [[colours[row[x * cpp:(x + 1) * cpp]] for x in range(width)] for row in rows]


def cell_image(picture, focused=False):
    """The 31 x 31 inner area of a cell showing the picture on its ground,
    as the screen's bytes (B, G, R, 0); focused, with the focus ring that
    the keyboard's focus draws: its outer line `inset` pixels inside the
    cell, its inner line one pixel further."""
    def on_ring(x, y, inset):  # cell coordinates, 0..32
        return min(x, y) == inset and max(x, y) <= 32 - inset or max(x, y) == 32 - inset and min(x, y) >= inset
    outer, inner, inset = FOCUS_RING
    out = bytearray()
    for y in range(31):
        for x in range(31):
            rgb = picture[y][x] if picture else None
            r, g, b = rgb if rgb else CELL_GROUND
            if focused and on_ring(x + 1, y + 1, inset):
                r, g, b = outer
            elif focused and on_ring(x + 1, y + 1, inset + 1):
                r, g, b = inner
            out += bytes((b, g, r, 0))
    return bytes(out)


def cell_pictures(folder):
    x = read_xpm(os.path.join(folder, 'x.xpm'))
    vc = [[(255, 0, 0) if p == (0, 0, 0) else p for p in row] for row in x]
    pictures = {'.': None, 'X': x, 'Vc': vc}
    for name, file in (('O', 'o.xpm'), ('Fel', 'fel.xpm'), ('Inf', 'inf.xpm')):
        pictures[name] = read_xpm(os.path.join(folder, file))
    return {cell_image(p, focused): name for name, p in pictures.items() for focused in (False, True)}


MARK_OF = {'.': '.', 'X': 'X', 'Vc': 'X', 'O': 'O', 'Fel': 'O', 'Inf': 'O'}


# ---------------------------------------------------------------- the X server

def connect():
    """A connection to the X server of DISPLAY, which must offer XTEST."""
    d = display.Display()
    if not d.has_extension('XTEST'):
        raise Failure('setup', 'the X server has no XTEST')
    return d


# ---------------------------------------------------------------- the driver

class Driver:
    def __init__(self, program, pictures, seed, events, hold, keep_going, progress):
        self.program = program
        self.cells = cell_pictures(pictures)
        self.seed, self.events, self.hold = seed, events, hold
        self.keep_going, self.progress = keep_going, progress
        self.trace = os.environ.get('TTT_STRESS_TRACE') == '1'
        self.rng = random.Random(seed)
        self.scratch = tempfile.mkdtemp(prefix='ttt-stress-')
        self.d = connect()
        # Windows vanish while the driver acts on them: an error about a
        # window that is gone is no news.
        self.d.set_error_handler(self.x_error)
        self.root = self.d.screen().root
        # Windows come and go under the root (SubstructureNotify); the program
        # sends its answers to pings to the root with the masks
        # StructureNotify and SubstructureRedirect, so StructureNotify too.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.num_lock()
        self.atom = {n: self.d.intern_atom(n) for n in ('WM_PROTOCOLS', '_NET_WM_PING', 'WM_DELETE_WINDOW')}
        self.windows = {}         # id -> window, geometry, mapped, override (a popup), title, order
        self.proc = None
        self.event_no = 0
        self.history = []
        self.clicked_cell = None  # the cell the last event clicked or named by its digit, if any
        self.stacked = 0          # windows mapped so far: the last one is on top
        self.focused = None       # the window with the keyboard: the newest, or the last one clicked
        self.late_start = 0.0     # when Alt+S was last pressed: Start's press follows it later
        self.ping_serial = 0
        self.menu_items = None    # the Game menu's size, and where its items lie
        self.learned = {}         # ('message', kind) or ('counter', name, value) -> image
        self.stats = dict(starts=0, pings=0, worst_ping=0.0, crashes=0, hangs=0, lost_windows=0,
                          window_faults=0, screen_faults=0, exits=0)
        self.longest = None       # (events, first RSS, last RSS) of the longest-lived process

    # ---- X events and windows

    @staticmethod
    def x_error(error, request):
        if not isinstance(error, (BadWindow, BadMatch)):
            print(f'stress: X error {error}', file=sys.stderr, flush=True)

    def handle(self, e):
        w = self.windows
        if e.type == X.CreateNotify:
            w[e.window.id] = dict(window=e.window, geometry=(e.x, e.y, e.width, e.height), mapped=False,
                                  override=bool(e.override), title=None, order=0)
        elif e.type == X.ConfigureNotify and e.window.id in w:
            w[e.window.id]['geometry'] = (e.x, e.y, e.width, e.height)
        elif e.type == X.MapNotify and e.window.id in w:
            w[e.window.id]['mapped'] = True
            self.stacked += 1     # mapped last, shown on top
            w[e.window.id]['order'] = self.stacked
            if not w[e.window.id]['override']:
                self.focused = e.window.id
        elif e.type == X.UnmapNotify and e.window.id in w:
            w[e.window.id]['mapped'] = False
        elif e.type == X.DestroyNotify:
            w.pop(e.window.id, None)
        elif e.type == X.ClientMessage and e.client_type == self.atom['WM_PROTOCOLS']:
            fmt, data = e.data
            if data[0] == self.atom['_NET_WM_PING']:
                self.pong = data[1]

    def drain(self, timeout=0.0):
        """Handles every X event that has come, waiting up to timeout for one."""
        if not self.d.pending_events() and timeout > 0:
            select.select([self.d.fileno()], [], [], timeout)
        while self.d.pending_events():
            self.handle(self.d.next_event())

    def title(self, info):
        if info['title'] is None and not info['override']:
            try:
                info['title'] = info['window'].get_wm_name() or ''
            except Exception:
                info['title'] = ''
        return info['title']

    def mapped(self, title=None):
        return [i for i in self.windows.values()
                if i['mapped'] and not i['override'] and (title is None or self.title(i) == title)]

    def main(self):
        m = self.mapped(MAIN_TITLE)
        return m[0] if m else None

    def dialogs(self):
        return [i for i in self.mapped() if self.title(i) in DIALOG_TITLES]

    def popups(self):
        return [i for i in self.windows.values() if i['mapped'] and i['override']]

    def context(self):
        if self.popups():
            return 'menu'
        dialogs = self.dialogs()
        if dialogs:
            return DIALOG_TITLES[self.title(dialogs[-1])]
        return 'main'

    # ---- the program

    def start(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ('QT_QPA_PLATFORMTHEME', 'QT_SCALE_FACTOR', 'QT_SCREEN_SCALE_FACTORS', 'WAYLAND_DISPLAY')}
        env.update(QT_QPA_PLATFORM='xcb')
        self.log = os.path.join(self.scratch, 'program.log')
        self.proc = subprocess.Popen([self.program], env=env, stdin=subprocess.DEVNULL,
                                     stdout=open(self.log, 'w'), stderr=subprocess.STDOUT)
        self.stats['starts'] += 1
        self.life = dict(events=0, first_rss=None, last_rss=None)
        self.counts = {'human': 0, 'computer': 0, 'draw': 0}
        self.state = None        # the last settled reading: (message kind, board, pictures)
        self.counted = None      # the pictures of the last result counted
        self.held = self.stats['starts'] == 1 and self.hold > 0
        deadline = time.monotonic() + START_LIMIT
        while self.main() is None:
            if self.proc.poll() is not None:
                self.ended()
                raise Failure('crash', 'the program ended before its window appeared')
            if time.monotonic() > deadline:
                raise Failure('window', f'no main window within {START_LIMIT:.0f} s of the start')
            self.drain(0.05)

    def rss(self):
        try:
            with open(f'/proc/{self.proc.pid}/status') as f:
                for line in f:
                    if line.startswith('VmRSS:'):
                        return int(line.split()[1])
        except OSError:
            return None
        return None

    def ended(self):
        """Books the end of the program, which has exited."""
        status = self.proc.returncode
        life = self.life
        if self.longest is None or life['events'] > self.longest[0]:
            self.longest = (life['events'], life['first_rss'], life['last_rss'])
        self.proc = None
        if status != 0:
            raise Failure('crash', f'the program ended with status {status}:\n' + self.log_tail())
        self.stats['exits'] += 1

    def log_tail(self):
        try:
            with open(self.log, errors='replace') as f:
                return ''.join(f.readlines()[-30:])
        except OSError:
            return ''

    def kill(self):
        if self.proc is not None:
            self.proc.kill()
            self.proc.wait()
            self.proc = None
        deadline = time.monotonic() + 5
        while self.mapped() and time.monotonic() < deadline:
            self.drain(0.05)

    # ---- input

    def fake(self, kind, detail=0, x=None, y=None):
        if x is None:
            xtest.fake_input(self.d, kind, detail)
        else:
            xtest.fake_input(self.d, kind, detail, x=x, y=y)

    def click(self, origin, rect, button=1):
        x0, y0 = origin
        x, y, w, h = rect
        px = x0 + x + self.rng.randrange(2, max(3, w - 2))
        py = y0 + y + self.rng.randrange(2, max(3, h - 2))
        if not self.popups():
            # A click gives the keyboard to the window under it.
            under = [i for i in self.mapped() if self.overlaps((px, py, 1, 1), i['geometry'])]
            if under:
                self.focused = max(under, key=lambda i: i['order'])['window'].id
        self.fake(X.MotionNotify, x=px, y=py)
        self.fake(X.ButtonPress, button)
        self.fake(X.ButtonRelease, button)
        self.d.flush()

    def click_cell(self, inside, i):
        self.clicked_cell = i
        self.click(inside, CELL[i])

    def press_cell(self, key, i):
        self.clicked_cell = i
        self.keys(key)

    def num_lock(self):
        """Turns Num Lock on, so that the keypad sends digits."""
        code = self.d.keysym_to_keycode(XK.string_to_keysym('Num_Lock'))
        held = [i for i, codes in enumerate(self.d.get_modifier_mapping()) if code and code in codes]
        if not held:
            raise Failure('setup', 'the X server has no Num Lock modifier')
        mask = 1 << held[0]
        if not self.root.query_pointer().mask & mask:
            self.fake(X.KeyPress, code)
            self.fake(X.KeyRelease, code)
            self.d.sync()
        if not self.root.query_pointer().mask & mask:
            raise Failure('setup', 'Num Lock did not turn on')

    def keys(self, *names):
        if names == ('Alt_L', 's'):
            self.late_start = time.monotonic()
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
        self.focus()
        for c in codes:
            self.fake(X.KeyPress, c)
        for c in reversed(codes):
            self.fake(X.KeyRelease, c)
        self.d.flush()

    def focus(self):
        """Gives the keyboard to the newest window, or to the one clicked
        last, as a window manager does."""
        if self.popups():
            return
        info = self.windows.get(self.focused)
        if info is None or not info['mapped']:
            mapped = self.mapped()
            if not mapped:
                return
            info = max(mapped, key=lambda i: i['order'])
            self.focused = info['window'].id
        focus = self.d.get_input_focus().focus
        if getattr(focus, 'id', focus) != self.focused:
            info['window'].set_input_focus(X.RevertToPointerRoot, X.CurrentTime)

    def close_box(self, info):
        w = info['window']
        e = protocol.event.ClientMessage(window=w, client_type=self.atom['WM_PROTOCOLS'],
                                         data=(32, [self.atom['WM_DELETE_WINDOW'], X.CurrentTime, 0, 0, 0]))
        w.send_event(e, event_mask=0)
        self.d.flush()

    def origin(self, info):
        x, y, w, h = info['geometry']
        return x, y

    def inside(self):
        main = self.main()
        x, y, w, h = main['geometry']
        return x, y + h - INSIDE_H

    def menu_geometry(self):
        """Where the Game menu's items lie, found once from the open menu."""
        popup = self.popups()[0]
        x, y, w, h = popup['geometry']
        if self.menu_items and self.menu_items[0] == (w, h):
            return (x, y), self.menu_items[1]
        deadline = time.monotonic() + SETTLE_LIMIT
        while True:
            # Rows that differ from the menu's ground at their left edge, in
            # bands: the three items' texts (a highlighted one included) and
            # the thin separator lines between them.
            img = popup['window'].get_image(0, 0, w, h, X.ZPixmap, 0xffffffff).data
            marked = []
            for r in range(h):
                row = img[r * w * 4:(r + 1) * w * 4]
                ground = row[12:15]
                marked.append(any(row[c * 4:c * 4 + 3] != ground for c in range(8, w - 8)))
            bands, top, last = [], None, -10
            for r in range(h + 1):
                if r < h and marked[r]:
                    if top is None or r - last > 3:
                        if top is not None:
                            bands.append((top, last))
                        top = r
                    last = r
            if top is not None:
                bands.append((top, last))
            texts = [b for b in bands if b[1] - b[0] >= 4]
            lines = [b for b in bands if b[1] - b[0] <= 2]
            if len(texts) == len(MENU_ITEMS) and len(lines) == 2:
                break
            if time.monotonic() > deadline:
                raise Failure('window', f'the Game menu shows bands {bands}, not '
                              + ', '.join(text for _, text, _ in MENU_ITEMS))
            self.drain(0.05)
        # A click lands 2 or more pixels inside its rectangle.
        items = {name: (4, a - 2, w - 8, b - a + 5) for (name, _, _), (a, b) in zip(MENU_ITEMS, texts)}
        items['separators'] = [(4, a - 2, w - 8, 1) for a, _ in lines]
        self.menu_items = ((w, h), items)
        return (x, y), items

    def choose(self):
        """One action for what is on the screen: (weight, name, function)."""
        ctx = self.context()
        quiet = self.held and self.life['events'] < self.hold and ctx in ('main', 'menu')   # nothing that ends it
        rng = self.rng
        acts = []

        def add(weight, name, fn):
            acts.append((weight, name, fn))

        def key_choices(weight_scale=1.0):
            # Space and Enter press the focused button, OK or End among them.
            for k in ('Tab', 'Left', 'Right', 'Up', 'Down', 'Escape') + (() if quiet else ('space', 'Return')):
                add(1.2 * weight_scale, k, lambda k=k: self.keys(k))
            add(0.6 * weight_scale, 'Shift+Tab', lambda: self.keys('Shift_L', 'Tab'))

        if ctx == 'main':
            inside = self.inside()
            for i in range(1, 10):
                add(5, f'click cell {i}', lambda i=i: self.click_cell(inside, i))
                add(0.6, f'digit {i}', lambda i=i: self.press_cell(str(i), i))
                add(0.4, f'keypad {i}', lambda i=i: self.press_cell(f'KP_{i}', i))
            for i, r in PRIMO.items():
                add(1.5, f'click Primo({i})', lambda r=r: self.click(inside, r))
            for i, r in BRAIN.items():
                add(1.5, f'click Brain({i})', lambda r=r: self.click(inside, r))
            add(8, 'click Start', lambda: self.click(inside, START))
            add(6, 'click Game', lambda: self.click(self.origin(self.main()), (2, 2, 38, 14)))
            if not quiet:
                add(1, 'click anywhere', lambda: self.click(inside, (0, 0, INSIDE_W, INSIDE_H)))
            key_choices()
            for letter in 'hcudfs' + GAME_KEY:
                add(1.5, f'Alt+{letter.upper()}', lambda letter=letter: self.keys('Alt_L', letter))
            # A hurried user's keys, queued up before the menu shows.
            for letter in (HELP_ITEM[2], ABOUT_ITEM[2]):
                add(0.5, f'Alt+{GAME_KEY.upper()} and {letter.upper()} at once',
                    lambda letter=letter: (self.keys('Alt_L', GAME_KEY), self.keys(letter)))
            if not quiet:
                add(0.08, 'click OK', lambda: self.click(inside, OK))
                add(0.25, 'Alt+O', lambda: self.keys('Alt_L', 'o'))
                add(0.02, 'close box of the main window', lambda: self.close_box(self.main()))
        elif ctx == 'menu':
            origin, items = self.menu_geometry()
            for name, text, _ in (HELP_ITEM, ABOUT_ITEM):
                add(4, f'click {text}', lambda name=name: self.click(origin, items[name]))
            add(0.5, 'click a separator', lambda: self.click(origin, rng.choice(items['separators'])))
            add(1, 'click Game', lambda: self.click(self.origin(self.main()), (2, 2, 38, 14)))
            add(1, 'click outside the menu', lambda: self.click(self.inside(), (150, 40, 120, 200)))
            for letter in (HELP_ITEM[2], ABOUT_ITEM[2]):
                add(1.5, letter.upper(), lambda letter=letter: self.keys(letter))
            add(1, 'Alt+S', lambda: self.keys('Alt_L', 's'))
            key_choices(0.5)
            if not quiet:
                add(0.1, f'click {END_ITEM[1]}', lambda: self.click(origin, items[END_ITEM[0]]))
                add(0.05, END_ITEM[2].upper(), lambda: self.keys(END_ITEM[2]))
                add(0.2, 'click OK', lambda: self.click(self.inside(), OK))
                add(0.2, 'Alt+O', lambda: self.keys('Alt_L', 'o'))
        else:
            dialog = self.dialogs()[-1]
            origin = self.origin(dialog)
            ok = HELP_OK if ctx == 'help' else ABOUT_OK
            add(5, f'click OK of {ctx}', lambda: self.click(origin, ok))
            add(1.5, f'Alt+O in {ctx}', lambda: self.keys('Alt_L', 'o'))
            add(1, f'close box of {ctx}', lambda: self.close_box(dialog))
            add(1, 'click the main window', lambda: self.click(self.inside(), (0, 0, INSIDE_W, INSIDE_H)))
            add(0.5, 'click Game', lambda: self.click(self.origin(self.main()), (2, 2, 38, 14)))
            add(0.5, f'Alt+{GAME_KEY.upper()}', lambda: self.keys('Alt_L', GAME_KEY))
            key_choices()
            if ctx == 'help':
                add(3, 'click a help row', lambda: self.click(origin, HELP_LIST))
                add(1, 'Page_Down', lambda: self.keys('Next'))
                add(1, 'End', lambda: self.keys('End'))
            else:
                for b in (1, 2, 3):
                    add(1.5, f'press button {b} on the icon',
                        lambda b=b: self.click(origin, ABOUT_ICON, b))
                add(1, 'type a letter', lambda: self.keys(rng.choice('abkxz')))
        total = sum(a[0] for a in acts)
        pick = rng.uniform(0, total)
        for weight, name, fn in acts:
            pick -= weight
            if pick <= 0:
                return name, fn
        return acts[-1][1], acts[-1][2]

    # ---- checks

    def ping(self):
        main = self.main()
        self.ping_serial += 1
        serial = self.ping_serial
        w = main['window']
        e = protocol.event.ClientMessage(window=w, client_type=self.atom['WM_PROTOCOLS'],
                                         data=(32, [self.atom['_NET_WM_PING'], serial, w.id, 0, 0]))
        self.pong = None
        sent = time.monotonic()
        w.send_event(e, event_mask=0)
        self.d.flush()
        while self.pong != serial:
            left = sent + PING_LIMIT - time.monotonic()
            if left <= 0:
                raise Failure('hang', f'no answer to _NET_WM_PING within {PING_LIMIT:.0f} s')
            self.drain(min(left, 0.05))
            if self.proc.poll() is not None or self.main() is None:
                return False
        took = time.monotonic() - sent
        self.stats['pings'] += 1
        self.stats['worst_ping'] = max(self.stats['worst_ping'], took)
        return True

    def check(self):
        """The checks after an event; False when the program has ended (well)."""
        self.d.sync()
        self.drain()
        while True:
            if self.proc.poll() is not None:
                self.ended()
                return False
            if self.main() is None:
                # OK or End was taken: the program must now end, and well.
                deadline = time.monotonic() + EXIT_LIMIT
                while self.proc.poll() is None and self.main() is None and time.monotonic() < deadline:
                    self.drain(0.02)
                if self.proc.poll() is None and self.main() is None:
                    raise Failure('lost', f'the program runs on with no main window for {EXIT_LIMIT:.0f} s; '
                                  f'mapped: {self.describe_windows()}')
                continue
            if not self.ping():
                continue
            dialogs = self.dialogs()
            if len(dialogs) > 1:
                raise Failure('window', f'{len(dialogs)} help and about windows at once: {self.describe_windows()}')
            if not self.read_screen():
                continue
            rss = self.rss()
            if rss:
                self.life['first_rss'] = self.life['first_rss'] or rss
                self.life['last_rss'] = rss
            return True

    def describe_windows(self):
        return ', '.join(f"{self.title(i) or 'popup'} at {i['geometry']}" for i in self.mapped() + self.popups()) or 'none'

    # ---- reading the main window

    def capture(self):
        main = self.main()
        if main is None:
            return None
        top = main['geometry'][3] - INSIDE_H
        x, y, w, h = READ_AREA
        try:
            data = bytearray(main['window'].get_image(x, top + y, w, h, X.ZPixmap, 0xffffffff).data)
        except XError:
            return None
        data[3::4] = bytes(len(data) // 4)
        return bytes(data)

    @staticmethod
    def region(img, rect):
        """The bytes of a rectangle of the inside area, from a capture."""
        x0, y0, stride = READ_AREA[0], READ_AREA[1], READ_AREA[2] * 4
        x, y, w, h = rect
        start = (y - y0) * stride + (x - x0) * 4
        return b''.join(img[start + r * stride:start + r * stride + w * 4] for r in range(h))

    def covered(self):
        """Rectangles of the inside area that other windows cover."""
        ix, iy = self.inside()
        main = self.main()
        out = []
        for i in self.mapped() + self.popups():
            if i is main:
                continue
            x, y, w, h = i['geometry']
            out.append((x - ix, y - iy, w, h))
        return out

    @staticmethod
    def overlaps(a, b):
        return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]

    def read_screen(self):
        """Waits for a settled picture of the main window and checks it; False
        when the window went away meanwhile."""
        deadline = time.monotonic() + SETTLE_LIMIT
        previous, problem, reading = None, None, None
        while True:
            self.wait_idle()
            img = self.capture()
            if img is None:
                return False
            reading = self.read(img)
            if reading['key'] == previous:
                problem = self.judge(reading)
                if problem is None:
                    self.accept(reading)
                    return True
            if time.monotonic() > deadline:
                raise Failure('screen', problem or f"the main window shows {self.show(reading)}")
            previous = reading['key']
            if not self.ping():
                return False

    def wait_idle(self):
        """Waits (up to a second) until the program's main thread sleeps
        in its event loop: the answer to a ping can leave before the input
        queued ahead of it is handled and painted."""
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline:
            try:
                with open(f'/proc/{self.proc.pid}/stat') as f:
                    state = f.read().rsplit(')', 1)[1].split()[0]
            except (OSError, IndexError):
                return
            if state == 'S':
                return
            time.sleep(0.001)

    def read(self, img):
        covered = self.covered()
        visible = lambda r: not any(self.overlaps(r, c) for c in covered)
        pictures = {}
        for i in range(1, 10):
            inner = (CELL[i][0] + 1, CELL[i][1] + 1, CELL[i][2] - 2, CELL[i][3] - 2)
            if visible(inner):
                pictures[i] = self.cells.get(self.region(img, inner), '?')
        message = None
        if visible(MESSAGE):
            message = self.region(img, (MESSAGE[0] + 1, MESSAGE[1] + 1, MESSAGE[2] - 2, MESSAGE[3] - 2))
        counters = {}
        for name, (x, y, w, h) in COUNTERS.items():
            if visible((x, y, w, h)):
                counters[name] = self.region(img, (x + 1, y + 1, w - 2, h - 2))
        key = (tuple(sorted(pictures.items())), message, tuple(sorted(counters.items())))
        return dict(key=key, pictures=pictures, message=message, counters=counters)

    def show(self, reading):
        if reading is None:
            return 'nothing readable'
        board = ''.join(reading['pictures'].get(i, '-')[0] if reading['pictures'].get(i) != 'Vc' else 'V'
                        for i in range(1, 10))
        return f"cells {board[0:3]}/{board[3:6]}/{board[6:9]} (X cross, V red cross, O face, F grin, I sad face, " \
               f"- covered), message {reading.get('kind', '?')}, counters expected {self.counts}"

    def kind_of(self, reading, board):
        """The message's kind: known by its image, or judged by its colour when new."""
        for key, image in self.learned.items():
            if key[0] == 'message' and image == reading['message']:
                return key[1], False
        colours = set(memoryview(reading['message']).cast('I'))
        if RED in colours and GREEN not in colours and BLUE not in colours:
            return 'computer', True
        if GREEN in colours and RED not in colours and BLUE not in colours:
            return 'draw', True
        if BLUE in colours and RED not in colours and GREEN not in colours:
            if OUTCOMES[board][1] == 'O':
                return 'human', True
            return ('match' if self.state is None and self.stats['starts'] == 1 else 'go'), True
        return None, True

    def judge(self, reading):
        """What is wrong with a settled reading, or None."""
        pictures = reading['pictures']
        bad = [i for i, p in pictures.items() if p == '?']
        if bad:
            return f"cells {bad} show no known picture; {self.show(reading)}"
        if len(pictures) < 9 or reading['message'] is None:
            return self.judge_counters(reading, None)
        board = ''.join(MARK_OF[pictures[i]] for i in range(1, 10))
        kind, new = self.kind_of(reading, board)
        reading['kind'] = kind
        if kind is None:
            return f'the message has no single colour of its own; {self.show(reading)}'
        if new and ('message', kind) in self.learned:
            return f'the message reads differently from the "{kind}" seen before; {self.show(reading)}'
        problem = agree(kind, board, pictures)
        if problem:
            return f'{problem}; {self.show(reading)}'
        if kind == 'match' and self.state is not None and self.state['kind'] != 'match':
            return f'"Match!" is back after a match began; {self.show(reading)}'
        if self.state is not None and self.state['kind'] == 'go' and kind != 'match':
            # Only Start takes marks away, and then at most three are back
            # (Start's animated press lands late, then a click and its reply).
            old = self.state['board']
            if any(o != '.' and o != n for o, n in zip(old, board)) and board.count('.') < 6:
                return f'marks changed during a match: {old} became {board}; {self.show(reading)}'
        if self.state is not None and self.state['kind'] == 'go' and self.clicked_cell \
                and time.monotonic() - self.late_start > 1.0:
            # A click on an empty cell during a match places a face there,
            # unless Start came between (pressed late by its access key).
            k, old = self.clicked_cell, self.state['board']
            kept = all(o == '.' or o == n for o, n in zip(old, board))
            if old[k - 1] == '.' and board[k - 1] == '.' and kept and board.count('.') <= old.count('.'):
                return f'the click or digit on the empty cell {k} placed nothing; {self.show(reading)}'
        if new:
            reading['learn'] = ('message', kind)
        # Start's press by its access key lands 100 ms late: it can end a
        # match's result on show within a few milliseconds, too soon to see.
        hidden = (self.state is not None and self.state['kind'] == 'go' and self.state['board'].count('.') <= 6
                  and kind == 'go' and any(o != '.' and o != n for o, n in zip(self.state['board'], board)))
        return self.judge_counters(reading, kind, hidden)

    def judge_counters(self, reading, kind, hidden=False):
        # A result is new when a match ran since the last one was shown, or
        # when its board differs from the last one's.
        counts = dict(self.counts)
        counted = self.counted
        if kind == 'go':
            counted = None
        elif kind in counts:
            board = ''.join(reading['pictures'][i] for i in range(1, 10))
            if counted != board:
                counts[kind] += 1
                counted = board
        reading['counts'], reading['counted'] = counts, counted
        for name, image in reading['counters'].items():
            values = {k[2]: v for k, v in self.learned.items() if k[:2] == ('counter', name)}
            if hidden and image != values.get(counts[name]) and (
                    image == values.get(counts[name] + 1) or image not in values.values()):
                counts[name] += 1      # the result that went unseen
                hidden = False
            key = ('counter', name, counts[name])
            known = self.learned.get(key)
            if known is not None and known != image:
                others = [k[2] for k, v in self.learned.items() if k[:2] == ('counter', name) and v == image]
                seen = f'{others[0]}' if others else 'something else'
                return f'the counter {name} shows {seen}, not {counts[name]}; {self.show(reading)}'
            if known is None:
                if any(k[:2] == ('counter', name) and v == image for k, v in self.learned.items()):
                    return f'the counter {name} did not change to {counts[name]}; {self.show(reading)}'
                if COUNTER_COLOUR[name] not in set(memoryview(image).cast('I')):
                    return f'the counter {name} is not in its colour; {self.show(reading)}'
        return None

    def accept(self, reading):
        if 'learn' in reading:
            self.learned[reading['learn']] = reading['message']
        for name, image in reading['counters'].items():
            self.learned.setdefault(('counter', name, reading['counts'][name]), image)
        self.counts, self.counted = reading['counts'], reading['counted']
        if 'kind' in reading:
            board = ''.join(MARK_OF[reading['pictures'][i]] for i in range(1, 10))
            self.state = dict(kind=reading['kind'], board=board)
        if 'kind' in reading:
            board = ''.join(reading['pictures'][i] for i in range(1, 10))
            self.history.append(f"  [{reading['kind']} {board} {'/'.join(str(v) for v in self.counts.values())}]")
        if self.trace:
            print(f'    {self.context()}: {self.show(reading)}', flush=True)

    # ---- the run

    def run(self):
        started = time.monotonic()
        print(f'stress: seed {self.seed}, {self.events} events, display {os.environ.get("DISPLAY")}', flush=True)
        failures = []
        while self.event_no < self.events:
            try:
                if self.proc is None:
                    self.start()
                    self.check()
                name, fn = self.choose()
                self.clicked_cell = None
                self.event_no += 1
                self.life['events'] += 1
                self.history.append(f'{self.event_no}: {name}')
                del self.history[:-24]
                if self.trace:
                    print(f'{self.event_no}: {name}', flush=True)
                fn()
                self.check()
            except Failure as f:
                failures.append(f.kind)
                self.report(f)
                if not self.keep_going:
                    self.summary(started, failures)
                    return 1
                self.kill()
            if self.progress and self.event_no % self.progress == 0 and self.proc is not None:
                self.summary(started, failures, brief=True)
        if self.proc is not None:
            life = self.life
            if self.longest is None or life['events'] > self.longest[0]:
                self.longest = (life['events'], life['first_rss'], life['last_rss'])
        self.summary(started, failures)
        return 1 if failures else 0

    def report(self, f):
        key = {'hang': 'hangs', 'crash': 'crashes', 'lost': 'lost_windows', 'window': 'window_faults',
               'screen': 'screen_faults'}.get(f.kind)
        if key:
            self.stats[key] += 1
        print(f'stress: FAILED ({f.kind}) at event {self.event_no} of seed {self.seed} '
              f'(replay: TTT_STRESS_SEED={self.seed} TTT_STRESS_EVENTS={self.event_no}):', flush=True)
        print(f'  {f}', flush=True)
        print('  last events: ' + '; '.join(self.history), flush=True)
        if self.proc is not None:
            tail = self.log_tail()
            if tail:
                print('  program output:\n' + tail, flush=True)

    def summary(self, started, failures, brief=False):
        s = self.stats
        minutes = (time.monotonic() - started) / 60
        longest = self.longest or (0, None, None)
        if brief and self.proc is not None and self.life['events'] > longest[0]:
            longest = (self.life['events'], self.life['first_rss'], self.life['last_rss'])
        mib = lambda kib: f'{kib / 1024:.1f} MiB' if kib else '?'
        print(f"stress: {self.event_no} events in {minutes:.1f} min, {s['starts']} starts, {s['exits']} clean exits, "
              f"{s['pings']} pings (worst {s['worst_ping'] * 1000:.0f} ms), {s['crashes']} crashes, {s['hangs']} hangs, "
              f"{s['lost_windows']} lost windows, {s['window_faults']} window faults, {s['screen_faults']} screen faults; "
              f"longest-lived process: {longest[0]} events, RSS {mib(longest[1])} at its start, {mib(longest[2])} at its end",
              flush=True)

    def close(self):
        self.kill()
        try:
            self.d.close()
        except Exception:
            pass
        shutil.rmtree(self.scratch, ignore_errors=True)


def agree(kind, board, pictures):
    """What in the message, the marks and their pictures disagrees with the
    game's verdict on the board, or None."""
    over, mark, line = OUTCOMES[board]
    xs, os_ = board.count('X'), board.count('O')
    expected = {}
    if kind in ('match', 'go', 'draw'):
        if mark:
            return f'a line of {mark} stands while the message says "{kind}"'
        if kind == 'match' and board != '.' * 9:
            return 'marks on the board before any match'
        if kind == 'draw' and not over:
            return 'a draw on a board the game plays on'
        if kind == 'go' and over:
            return 'the match runs on on a board the game ends'
    elif kind == 'computer':
        if mark != 'X':
            return 'the computer wins without a line of X'
        for i in range(1, 10):
            expected[i] = 'Vc' if i in line else ('Inf' if board[i - 1] == 'O' else None)
    elif kind == 'human':
        if mark != 'O':
            return 'the human wins without a line of O'
        for i in line:
            expected[i] = 'Fel'
    # The computer replies within the human's click, unless that click ended
    # the match: while a match runs it has as many crosses, or one more.
    if not (0 if kind in ('go', 'computer') else -1) <= xs - os_ <= 1:
        return f'{xs} crosses and {os_} faces cannot follow from the turns'
    for i in range(1, 10):
        want = expected.get(i) or {'X': 'X', 'O': 'O', '.': '.'}[board[i - 1]]
        if pictures[i] != want:
            return f'cell {i} shows {pictures[i]}, not {want}'
    return None


def main():
    if len(sys.argv) != 5:
        print(__doc__.split('usage:')[1].split('environment')[0].strip(), file=sys.stderr)
        return 2
    if not os.environ.get('DISPLAY'):
        print('stress: no DISPLAY: run it under scripts/on-xserver.sh', file=sys.stderr)
        return 2
    load_layout(sys.argv[3])
    load_outcomes(sys.argv[4])
    seed = int(os.environ.get('TTT_STRESS_SEED') or random.SystemRandom().randrange(1, 2**31))
    events = int(os.environ.get('TTT_STRESS_EVENTS') or 3000)
    hold = int(os.environ.get('TTT_STRESS_HOLD') or 0)
    keep_going = os.environ.get('TTT_STRESS_KEEP_GOING') == '1'
    progress = int(os.environ.get('TTT_STRESS_PROGRESS') or 0)
    driver = Driver(os.path.realpath(sys.argv[1]), sys.argv[2], seed, events, hold, keep_going, progress)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        return driver.run()
    finally:
        driver.close()


if __name__ == '__main__':
    sys.exit(main())
