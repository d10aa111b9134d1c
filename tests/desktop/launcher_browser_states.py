#!/usr/bin/env python3
"""The built launcher on a real desktop (Xvfb + openbox), driven as a user drives it.

Clicks go through xdotool, windows are closed with the window manager's close (wmctrl -i -c),
and every page the browser window asks for reaches a loopback proxy that records it, so a test
can tell which page loaded and which did not. Sizes are read as the window manager sees them:
the client window plus its _NET_FRAME_EXTENTS; states (maximized, minimized, full screen) from
_NET_WM_STATE.

With TOVRIN_DESKTOP_DPI set (say 144), the screen's resolution (Xft.dpi) is raised for the run:
the launcher lays out in pixels at that many device pixels per 96, and sizes are expected scaled
alike, to two device pixels.

usage: launcher_browser_states.py PROGRAM [unittest options]
"""
import http.server
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.dont_write_bytecode = True  # no cache folder beside the sources
from desktop_tools import (close_window, move_pointer, press_enter_on, run, wait_for,
                           windows_titled)

PROGRAM = None
RESOURCES = pathlib.Path(__file__).resolve().parents[2] / 'resources'

BROWSER_TITLE = 'Qelvan for IE'
MAIN_TITLE = 'Tovrin综合应用  测试版'
MESSAGE_TITLE = '应用'
CLOSE_FIRST = '请先关闭窗口！'

# Pages by caption: what the proxy sees of each address.
MAIL = ('163邮箱', 'http://mail.163.com/')
MUSIC = ('多米动听', 'http://www.duomi.com/webapp/')
TOOLS = ('QQ工具箱', 'http://tool.chinaz.com/tool.html')
KANKAN = ('迅雷看看', 'http://www.kankan.com/channel360/channel360_index.html')
SIZES = {'多米动听': (4710, 7995), 'QQ工具箱': (12495, 8715)}

DPI = int(os.environ.get('TOVRIN_DESKTOP_DPI', '96'))
RATIO = DPI / 96
# At a fractional scale Qt hands the launcher the frame in whole pixels, each side rounded from
# the window manager's device pixels, so the outer size may miss by up to two device pixels.
SIZE_SLACK = 0 if DPI == 96 else 2


# A page that asks for full screen on a click anywhere in it (the engine grants it only on a
# user's gesture) and leaves it on the next click, and that reports where it is through the
# addresses it asks for: "state?ready" once loaded, "state?full" and "state?normal" as the page
# itself sees full screen come and go.
FULL_SCREEN_PAGE = b'''<html><head><title>page</title><style>
html, body { margin: 0; height: 100%; }
#toggle { position: fixed; left: 0; top: 0; width: 100%; height: 100%; }
</style></head><body><button id="toggle">full screen</button><script>
function report(state) { fetch('state?' + state).catch(function () {}); }
document.getElementById('toggle').onclick = function () {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen();
};
document.onfullscreenchange = function () {
  report(document.fullscreenElement ? 'full' : 'normal');
};
window.onload = function () { report('ready'); };
</script></body></html>'''


class RecordingProxy(http.server.ThreadingHTTPServer):
    """Answers every request with a small page, or with the page set for its address in
    `pages`, and remembers the addresses asked for. A page may be a function that answers the
    request itself (handed the handler)."""

    def __init__(self):
        self.requests = []
        self.pages = {}
        self.lock = threading.Lock()
        super().__init__(('127.0.0.1', 0), ProxyHandler)

    def asked(self):
        with self.lock:
            return list(self.requests)


class ProxyHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if not self.path.startswith('/favicon') and 'favicon.ico' not in self.path:
            with self.server.lock:
                self.server.requests.append(self.path)
        page = self.server.pages.get(self.path)
        if callable(page):
            page(self)
            return
        body = page or (
            b'<html><head><title>page</title></head><body>'
            b'<a id="out" href="http://www.example.com/linked" target="_blank">link</a>'
            b'</body></html>')
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_CONNECT(self):
        with self.server.lock:
            self.server.requests.append('https://' + self.path)
        self.send_error(502)

    def log_message(self, *args):
        pass


class Window:
    """A top-level client window as the window manager sees it."""

    def __init__(self, wid):
        self.wid = wid

    def info(self):
        out = run('xwininfo', '-id', self.wid)
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(':')
            values[key] = value.strip()
        return values

    def client_rect(self):
        info = self.info()
        return (int(info['Absolute upper-left X']), int(info['Absolute upper-left Y']),
                int(info['Width']), int(info['Height']))

    def frame_extents(self):
        out = run('xprop', '-id', self.wid, '_NET_FRAME_EXTENTS')
        if '=' not in out:
            return None
        return tuple(int(v) for v in out.split('=')[1].split(','))

    def outer_size(self):
        extents = self.frame_extents()
        if extents is None:
            return None
        left, right, top, bottom = extents
        _, _, width, height = self.client_rect()
        return (width + left + right, height + top + bottom)

    def states(self):
        out = run('xprop', '-id', self.wid, '_NET_WM_STATE')
        return out.split('=', 1)[1] if '=' in out else ''

    def maximized(self):
        states = self.states()
        return '_NET_WM_STATE_MAXIMIZED_VERT' in states and '_NET_WM_STATE_MAXIMIZED_HORZ' in states

    def minimized(self):
        return '_NET_WM_STATE_HIDDEN' in self.states()

    def full_screen(self):
        return '_NET_WM_STATE_FULLSCREEN' in self.states()


class Launcher:
    def __init__(self, program, proxy_port, home, environment=None):
        env = dict(os.environ, **(environment or {}))
        env['QTWEBENGINE_CHROMIUM_FLAGS'] = (
            '--proxy-server=http://127.0.0.1:%d --proxy-bypass-list=<-loopback>' % proxy_port)
        env['HOME'] = home
        env['XDG_CONFIG_HOME'] = os.path.join(home, 'config')
        env['XDG_DATA_HOME'] = os.path.join(home, 'data')
        env['XDG_CACHE_HOME'] = os.path.join(home, 'cache')
        env['XDG_RUNTIME_DIR'] = os.path.join(home, 'runtime')
        os.makedirs(env['XDG_RUNTIME_DIR'], mode=0o700, exist_ok=True)
        self.log = open(os.path.join(home, 'launcher.log'), 'w')
        earlier = set(windows_titled(MAIN_TITLE))  # an earlier test's, still going away
        self.process = subprocess.Popen([program], env=env, stdout=self.log, stderr=self.log)
        self.main = Window(wait_for(
            lambda: ([w for w in windows_titled(MAIN_TITLE) if w not in earlier] or [None])[0], 20))
        if self.main.wid is None:
            raise RuntimeError('the main window did not appear')
        wait_for(lambda: self.main.frame_extents() is not None)
        # Nothing outside the launcher tells when its opening animation is over: a set time.
        time.sleep(0.5)
        self.buttons = self.button_centres()
        self.last_click = 0.0

    def button_centres(self):
        design = json.loads((RESOURCES / 'form1.json').read_text(encoding='utf-8'))
        centres = {}
        for button in design['buttons']:
            caption = button['properties']['caption']
            centres[caption] = (int((button['left'] + button['width'] // 2) // 15 * RATIO),
                                int((button['top'] + button['height'] // 2) // 15 * RATIO))
        return centres

    def click(self, caption):
        # Two presses on one spot within the double-click time are a double-click, which runs
        # no action: leave as much time between clicks as a person does.
        time.sleep(max(0.0, self.last_click + 0.8 - time.monotonic()))
        # A maximized browser window covers the launcher: bring it to the front first.
        run('xdotool', 'windowactivate', '--sync', self.main.wid)
        left, top, _, _ = self.main.client_rect()
        x, y = self.buttons[caption]
        move_pointer(left + x, top + y)
        run('xdotool', 'click', '1')
        self.last_click = time.monotonic()

    def browser(self):
        wid = (windows_titled(BROWSER_TITLE) or [None])[0]
        return Window(wid) if wid else None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        wait_for(lambda: not windows_titled(MAIN_TITLE) and not windows_titled(BROWSER_TITLE), 5)
        self.log.close()


class LauncherTest(unittest.TestCase):
    """A launcher of its own for each test, with a fresh home folder and a recording proxy."""

    def program(self):
        return PROGRAM

    def environment(self):
        """Variables set for the launcher on top of the test's own."""
        return {}

    def setUp(self):
        self.proxy = RecordingProxy()
        threading.Thread(target=self.proxy.serve_forever, daemon=True).start()
        self.home = tempfile.mkdtemp(prefix='tovrin-desktop-')
        self.launcher = Launcher(self.program(), self.proxy.server_address[1], self.home,
                                 self.environment())

    def restart(self):
        """Ends the launcher and starts it again on the same home folder."""
        self.launcher.stop()
        self.launcher = Launcher(self.program(), self.proxy.server_address[1], self.home,
                                 self.environment())

    def tearDown(self):
        self.launcher.stop()
        self.proxy.shutdown()
        self.proxy.server_close()
        for wid in windows_titled(MESSAGE_TITLE):
            close_window(wid)
        if os.environ.get('TOVRIN_KEEP_LOG'):
            shutil.copy(os.path.join(self.home, 'launcher.log'), os.environ['TOVRIN_KEEP_LOG'])
        shutil.rmtree(self.home, ignore_errors=True)

    # What a user sees.

    def open_page(self, page):
        """Clicks a page's button and waits until its address was asked for."""
        caption, address = page
        count = self.proxy.asked().count(address)
        self.launcher.click(caption)
        self.assertTrue(wait_for(lambda: self.proxy.asked().count(address) > count, 20),
                        '%s did not load %s; asked: %s; windows: %s' %
                        (caption, address, self.proxy.asked(), run('wmctrl', '-lG')))
        return wait_for(self.launcher.browser, 10)

    def expect_outer_size(self, browser, caption):
        width, height = SIZES[caption]
        wanted = (round(width // 15 * RATIO), round(height // 15 * RATIO))

        def near(size):
            return size is not None and all(
                abs(got - want) <= SIZE_SLACK for got, want in zip(size, wanted))

        self.assertTrue(wait_for(lambda: near(browser.outer_size()), 5),
                        'outer size %s, wanted %s' % (browser.outer_size(), wanted))
        # It holds: nothing late (a frame, an animation) changes it afterwards.
        time.sleep(0.5)
        self.assertTrue(near(browser.outer_size()),
                        'outer size %s, wanted %s' % (browser.outer_size(), wanted))

    def expect_maximized(self, browser):
        self.assertTrue(wait_for(browser.maximized, 5), 'not maximized: ' + browser.states())

    def message_box(self):
        return (windows_titled(MESSAGE_TITLE) or [None])[0]

    def expect_close_first_message(self):
        box = wait_for(self.message_box, 10)
        self.assertIsNotNone(box, 'no close-first message')
        press_enter_on(box)
        self.assertTrue(wait_for(lambda: self.message_box() is None, 5), 'the box stayed open')

    def expect_no_request(self, address, seconds=1.5):
        before = self.proxy.asked().count(address)
        time.sleep(seconds)  # a request that comes all the same: a set time on purpose
        self.assertEqual(self.proxy.asked().count(address), before, 'loaded %s' % address)

    def close_browser(self, browser):
        close_window(browser.wid)
        self.assertTrue(wait_for(lambda: self.launcher.browser() is None, 10),
                        'the browser window did not close')

    def minimize(self, browser):
        run('xdotool', 'windowminimize', browser.wid)
        self.assertTrue(wait_for(browser.minimized, 5), 'not minimized')



class BrowserStates(LauncherTest):
    """The browser window's state before a click, and what a maximized or sized page does."""

    # Not open.

    def test_not_open_maximized_page_opens_maximized(self):
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)

    def test_not_open_sized_page_takes_its_outer_size(self):
        browser = self.open_page(MUSIC)
        self.expect_outer_size(browser, '多米动听')
        self.assertFalse(browser.maximized())

    # Normal.

    def test_normal_then_maximized_page(self):
        self.open_page(MUSIC)
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)

    def test_normal_then_sized_page_takes_the_new_size(self):
        first = self.open_page(MUSIC)
        self.expect_outer_size(first, '多米动听')
        browser = self.open_page(TOOLS)
        self.assertEqual(browser.wid, first.wid, 'one browser window')
        self.expect_outer_size(browser, 'QQ工具箱')

    # Maximized.

    def test_maximized_then_maximized_page_stays_maximized(self):
        self.expect_maximized(self.open_page(MAIL))
        browser = self.open_page(KANKAN)
        self.expect_maximized(browser)
        self.assertIsNone(self.message_box())

    def test_maximized_then_sized_page_asks_to_close_first(self):
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)
        self.launcher.click(MUSIC[0])
        self.expect_close_first_message()
        self.expect_no_request(MUSIC[1])
        self.assertTrue(browser.maximized())

    # Minimized.

    def test_minimized_then_maximized_page_is_maximized(self):
        browser = self.open_page(MUSIC)
        self.minimize(browser)
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)

    def test_minimized_then_sized_page_asks_to_close_first(self):
        browser = self.open_page(MUSIC)
        self.minimize(browser)
        self.launcher.click(TOOLS[0])
        self.expect_close_first_message()
        self.expect_no_request(TOOLS[1])
        self.assertTrue(browser.minimized(), 'stays minimized')

    # Closing and reopening, and what came before.

    def test_closed_through_the_window_manager_then_reopened(self):
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)
        self.launcher.click(MUSIC[0])
        self.expect_close_first_message()
        self.close_browser(browser)
        browser = self.open_page(MUSIC)
        self.expect_outer_size(browser, '多米动听')
        self.close_browser(browser)
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)

    def test_restored_by_the_user_then_sized_page(self):
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)
        run('wmctrl', '-i', '-r', browser.wid, '-b', 'remove,maximized_vert,maximized_horz')
        self.assertTrue(wait_for(lambda: not browser.maximized(), 5))
        # A user's next click comes a moment after the window manager has restored the window;
        # on a loaded machine the launcher may take that long to hear of the change.
        time.sleep(1.0)
        browser = self.open_page(MUSIC)
        self.expect_outer_size(browser, '多米动听')

    def test_a_long_sequence_keeps_to_the_table(self):
        self.launcher.click('疑难解答')
        box = wait_for(self.message_box, 10)
        self.assertIsNotNone(box)
        # The box belongs to the window it was asked from: it stays above that window.
        owner = run('xprop', '-id', box, 'WM_TRANSIENT_FOR').split()[-1]
        self.assertEqual(int(owner, 16), int(self.launcher.main.wid, 0), 'the box is not the main '
                         "window's")
        press_enter_on(box)
        self.assertTrue(wait_for(lambda: self.message_box() is None, 5))
        self.launcher.click('关于')
        self.launcher.click('关于')
        about = wait_for(lambda: windows_titled('关于'), 10)
        self.assertEqual(len(about or []), 1, 'one About window')
        close_window(about[0])
        self.assertTrue(wait_for(lambda: not windows_titled('关于'), 5))
        browser = self.open_page(MUSIC)
        self.expect_outer_size(browser, '多米动听')
        # A link that asks for a new window opens in the same window.
        left, top, width, height = browser.client_rect()
        move_pointer(left + 20, top + 15)
        count = self.proxy.asked().count('http://www.example.com/linked')
        run('xdotool', 'click', '1')
        self.assertTrue(wait_for(
            lambda: self.proxy.asked().count('http://www.example.com/linked') > count, 10))
        self.assertEqual(len(windows_titled(BROWSER_TITLE)), 1)
        browser = self.open_page(MAIL)
        self.expect_maximized(browser)
        self.launcher.click(MUSIC[0])
        self.expect_close_first_message()
        self.expect_no_request(MUSIC[1])


class FullScreen(LauncherTest):
    """A page's full screen fills the screen and holds, from a window that a page's action gave
    its own outer size as from a maximized one, and leaving it (Escape, or the page's own exit)
    gives the window back its state, size and place."""

    HOLD = 1.5  # seconds that full screen must hold: the frame's late events come within it

    def screen_rect(self):
        width, height = run('xdotool', 'getdisplaygeometry').split()
        return (0, 0, int(width), int(height))

    def open_full_screen_page(self, page):
        """Opens a page that asks for full screen on a click, once it has loaded."""
        address = page[1]
        self.proxy.pages[address] = FULL_SCREEN_PAGE
        browser = self.open_page(page)
        self.assertTrue(wait_for(lambda: self.page_reported(address, 'ready'), 20),
                        'the page did not load; asked: %s' % self.proxy.asked())
        return browser

    def page_reported(self, address, state):
        return address + 'state?' + state in self.proxy.asked()

    def click_in(self, browser):
        left, top, width, height = browser.client_rect()
        move_pointer(left + width // 2, top + height // 2)
        run('xdotool', 'click', '1')

    def reading(self, browser):
        return browser.client_rect(), browser.states()

    def expect_full_screen_holds(self, browser, address):
        screen = self.screen_rect()

        def filling():
            return browser.full_screen() and browser.client_rect() == screen

        self.assertTrue(wait_for(filling, 10),
                        'no full screen over %s: %s' % (screen, self.reading(browser)))
        self.assertTrue(wait_for(lambda: self.page_reported(address, 'full'), 5),
                        'the page did not see its full screen')
        deadline = time.monotonic() + self.HOLD
        while time.monotonic() < deadline:
            self.assertTrue(filling(), 'full screen ended: %s' % (self.reading(browser),))
            time.sleep(0.05)

    def expect_back(self, browser, client_rect, outer_size, maximized):
        def back():
            return (not browser.full_screen() and browser.client_rect() == client_rect and
                    browser.outer_size() == outer_size and browser.maximized() == maximized)

        self.assertTrue(wait_for(back, 10), '%s and outer size %s, wanted %s and %s' % (
            self.reading(browser), browser.outer_size(), client_rect, outer_size))
        # It holds: nothing late (the frame coming back) changes it afterwards.
        time.sleep(0.5)
        self.assertTrue(back(), '%s and outer size %s, wanted %s and %s' % (
            self.reading(browser), browser.outer_size(), client_rect, outer_size))

    def full_screen_and_back(self, page, leave):
        address = page[1]
        browser = self.open_full_screen_page(page)
        if page == MUSIC:
            self.expect_outer_size(browser, page[0])
        else:
            self.expect_maximized(browser)
        client_rect, outer_size = browser.client_rect(), browser.outer_size()
        maximized = browser.maximized()
        self.click_in(browser)
        self.expect_full_screen_holds(browser, address)
        leave(browser)
        self.assertTrue(wait_for(lambda: self.page_reported(address, 'normal'), 10),
                        'the page did not leave its full screen')
        self.expect_back(browser, client_rect, outer_size, maximized)
        self.close_browser(browser)

    def press_escape(self, browser):
        run('xdotool', 'key', 'Escape')

    def test_sized_page_escape(self):
        self.full_screen_and_back(MUSIC, self.press_escape)

    def test_sized_page_leaves_by_itself(self):
        self.full_screen_and_back(MUSIC, self.click_in)

    def test_maximized_page_escape(self):
        self.full_screen_and_back(MAIL, self.press_escape)


def engine_helpers(pid):
    """The web engine's helper processes (QtWebEngineProcess) among the process's descendants."""
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % entry) as f:
                parent = int(f.read().rsplit(')', 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            try:
                with open('/proc/%d/cmdline' % child, 'rb') as f:
                    if b'QtWebEngineProcess' in f.read():
                        found.append(child)
            except OSError:
                pass
            waiting.append(child)
    return found


class Warming(LauncherTest):
    """A rest of the pointer on a page button starts the web engine before the click; passing
    over the buttons does not."""

    def setUp(self):
        move_pointer(0, 0)  # off the window it opens: no rest before the test makes one
        super().setUp()

    def rest_on(self, caption):
        left, top, _, _ = self.launcher.main.client_rect()
        x, y = self.launcher.buttons[caption]
        move_pointer(left + x, top + y)

    def test_a_rest_on_a_page_button_starts_the_engine_before_the_click(self):
        pid = self.launcher.process.pid
        self.assertEqual(engine_helpers(pid), [], 'the engine ran before any rest')
        self.rest_on(MAIL[0])
        self.assertTrue(wait_for(lambda: engine_helpers(pid), 20), 'no engine after a rest')
        self.assertIsNone(self.launcher.browser(), 'a rest opened a window')
        self.assertEqual(self.proxy.asked(), [], 'a rest asked for a page')
        # The click then opens the page as it always did, in a maximized window.
        browser = self.open_page(MAIL)
        self.assertIsNotNone(browser)
        self.expect_maximized(browser)

    def test_a_warm_engine_nobody_used_ends_with_the_process(self):
        pid = self.launcher.process.pid
        self.rest_on(MAIL[0])
        helpers = wait_for(lambda: engine_helpers(pid), 20)
        self.assertTrue(helpers, 'no engine after a rest')
        move_pointer(0, 0)
        close_window(self.launcher.main.wid)
        self.assertEqual(self.launcher.process.wait(20), 0)
        self.assertTrue(wait_for(lambda: not any(os.path.exists('/proc/%d' % helper)
                                                 for helper in helpers), 10),
                        'helpers left running')

    def test_passing_over_the_buttons_starts_nothing(self):
        left, top, _, _ = self.launcher.main.client_rect()
        for caption in ('163邮箱', 'QQ工具箱', 'QQ头像', 'IP地址查询', '关于'):
            x, y = self.launcher.buttons[caption]
            move_pointer(left + x, top + y)
            time.sleep(0.05)  # a person's pointer on its way: far shorter than a rest
        # The About button opens no page: resting there warms nothing either.
        time.sleep(1.5)  # an engine that starts all the same: a set time on purpose
        self.assertEqual(engine_helpers(self.launcher.process.pid), [])


class WithoutTheEngine(LauncherTest):
    """A launcher whose browser engine module is missing: only Xunlei Kankan's action has a
    failure path of its own, and answers with the close-first message."""

    def program(self):
        folder = os.path.join(tempfile.mkdtemp(prefix='tovrin-alone-'), 'bin')
        os.makedirs(folder)
        return shutil.copy(PROGRAM, folder)

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(os.path.dirname(os.path.dirname(self.launcher.process.args[0])))

    def test_kankan_answers_with_the_close_first_message(self):
        self.launcher.click(KANKAN[0])
        self.expect_close_first_message()
        # The window manager may map the window the failure left a moment after the box goes.
        self.assertIsNotNone(wait_for(self.launcher.browser, 5),
                             'the window stays as the failure left it')
        self.launcher.click(MAIL[0])
        time.sleep(1)  # a message that comes all the same: a set time on purpose
        self.assertIsNone(self.message_box(), 'no failure path of its own')
        self.assertIsNone(self.launcher.process.poll(), 'the launcher keeps running')
        self.assertEqual(self.proxy.asked(), [])


class Lifetime(unittest.TestCase):
    """The process ends when its last window closes, and not before."""

    def test_the_process_ends_with_its_last_window(self):
        proxy = RecordingProxy()
        threading.Thread(target=proxy.serve_forever, daemon=True).start()
        home = tempfile.mkdtemp(prefix='tovrin-desktop-')
        launcher = Launcher(PROGRAM, proxy.server_address[1], home)
        try:
            launcher.click(MUSIC[0])
            browser = wait_for(launcher.browser, 20)
            self.assertIsNotNone(browser)
            close_window(launcher.main.wid)
            self.assertTrue(wait_for(lambda: not windows_titled(MAIN_TITLE), 5))
            time.sleep(0.5)  # an end that comes all the same: a set time on purpose
            self.assertIsNone(launcher.process.poll(), 'still running with the browser open')
            close_window(browser.wid)
            self.assertEqual(launcher.process.wait(15), 0)
        finally:
            launcher.stop()
            proxy.shutdown()
            proxy.server_close()
            shutil.rmtree(home, ignore_errors=True)


def run_at_screen_resolution():
    """Runs the tests with Xft.dpi at DPI, and puts the screen's resources back afterwards."""
    if DPI == 96:
        return unittest.main(verbosity=2, exit=False).result.wasSuccessful()
    saved = run('xrdb', '-query')
    subprocess.run(['xrdb', '-merge'], input='Xft.dpi: %d\n' % DPI, text=True, check=True)
    try:
        return unittest.main(verbosity=2, exit=False).result.wasSuccessful()
    finally:
        subprocess.run(['xrdb', '-load'], input=saved or '\n', text=True, check=True)


if __name__ == '__main__':
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    sys.exit(0 if run_at_screen_resolution() else 1)
