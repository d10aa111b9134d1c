#!/usr/bin/env python3
"""The browser window's keys on the built launcher (Xvfb + openbox), pressed as a user presses
them: xdotool for keys, the wheel and the mouse's back and forward buttons, the window
manager's close.

The pages come from a loopback proxy that records what the browser asks for, with the request's
Cache-Control header, and that the page itself reports to: its width in CSS pixels (which
the zoom divides), the keys that reach it, and the text it has selected.

usage: launcher_browser_keys.py PROGRAM [unittest options]
"""
import http.server
import os
import select
import shutil
import socket
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

sys.dont_write_bytecode = True  # no cache folder beside the sources
import launcher_browser_states as states
from desktop_tools import close_window, move_pointer, run, wait_for, windows_titled

PAGE_ADDRESS = states.MUSIC[1]  # a sized page: its window has the same size every time

# Reports its width whenever it changes (a zoom changes it), every key that reaches it, and
# what is selected when the selection changes. Seven "kiwi"s, each in a span of its own.
KEYS_PAGE = b'''<html><head><title>page</title><style>
html, body { margin: 0; height: 100%; }
</style></head><body>
<p>fruit <span id="k1">kiwi</span> <span id="k2">kiwi</span> <span id="k3">kiwi</span>
<span id="k4">kiwi</span> <span id="k5">kiwi</span> <span id="k6">kiwi</span>
<span id="k7">kiwi</span></p>
<a id="next" href="second">second</a>
<script>
function report(what) { fetch('report?' + what).catch(function () {}); }
function width() { report('w=' + window.innerWidth); }
window.onload = width;
window.onresize = width;
document.addEventListener('keydown', function (e) { report('key=' + e.key); });
document.addEventListener('selectionchange', function () {
  var s = window.getSelection();
  if (s.rangeCount && !s.isCollapsed && s.anchorNode.parentNode.id)
    report('selected=' + s.anchorNode.parentNode.id);
});
</script></body></html>'''

# The keys that reach a page, as KEYS_PAGE reports them.
KEY_REPORTER = b'''<script>document.addEventListener('keydown', function (e) {
  fetch('report?key=' + e.key).catch(function () {}); });</script>'''

SECOND_PAGE = (b'<html><head><title>second</title></head><body><p>second page</p>' +
               KEY_REPORTER + b'</body></html>')

# A page whose image never comes: it keeps loading until it is stopped.
SLOW_PAGE = (b'<html><head><title>slow</title></head><body><p>slow</p>' + KEY_REPORTER +
             b'<img src="slow.png"></body></html>')
SLOW_SECONDS = 20


class KeysProxy(http.server.ThreadingHTTPServer):
    """Serves the test pages by address, records (address, Cache-Control) of each request,
    and records an image request the browser gave up on as 'aborted'."""

    daemon_threads = True

    def __init__(self):
        self.requests = []
        self.lock = threading.Lock()
        self.pages = {
            PAGE_ADDRESS: KEYS_PAGE,
            PAGE_ADDRESS + 'second': SECOND_PAGE,
        }
        super().__init__(('127.0.0.1', 0), KeysHandler)

    def record(self, entry):
        with self.lock:
            self.requests.append(entry)

    def asked(self):
        with self.lock:
            return [address for address, _ in self.requests]

    def requests_of(self, address):
        with self.lock:
            return [entry for entry in self.requests if entry[0] == address]

    def reports(self, prefix):
        """The values the page reported under `prefix` ('w=' and so on), oldest first."""
        start = PAGE_ADDRESS + 'report?' + prefix
        return [urllib.parse.unquote(a[len(start):]) for a in self.asked() if a.startswith(start)]


class KeysHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def do_GET(self):
        if 'favicon' in self.path:
            self.send_error(404)
            return
        self.server.record((self.path, self.headers.get('Cache-Control', '')))
        if self.path.endswith('slow.png'):
            self.hold_until_given_up()
            return
        body = self.server.pages.get(self.path, b'<html><body>other</body></html>')
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(body)))
        # Every visit asks the server: no page comes from a cache that would hide a request.
        self.send_header('Cache-Control', 'no-store')
        self.end_headers()
        self.wfile.write(body)

    def hold_until_given_up(self):
        deadline = time.monotonic() + SLOW_SECONDS
        while time.monotonic() < deadline:
            readable, _, _ = select.select([self.connection], [], [], 0.1)
            if readable:
                try:
                    if not self.connection.recv(1, socket.MSG_PEEK):
                        self.server.record((self.path, 'aborted'))
                        self.close_connection = True
                        return
                except OSError:
                    self.server.record((self.path, 'aborted'))
                    self.close_connection = True
                    return
        self.send_error(504)

    def log_message(self, *args):
        pass


class BrowserKeys(states.LauncherTest):
    """Zoom, find, history, reload, stop and print keys on a page of the launcher's browser
    window."""

    def setUp(self):
        self.proxy = KeysProxy()
        threading.Thread(target=self.proxy.serve_forever, daemon=True).start()
        self.home = tempfile.mkdtemp(prefix='tovrin-desktop-')
        self.launcher = states.Launcher(self.program(), self.proxy.server_address[1], self.home)

    def open_keys_page(self):
        count = len(self.proxy.reports('w='))
        browser = self.open_page(states.MUSIC)
        self.assertTrue(wait_for(lambda: len(self.proxy.reports('w=')) > count, 20),
                        'the page did not load; asked: %s' % self.proxy.asked())
        self.click_page(browser)
        return browser

    def click_page(self, browser):
        """The window brought to the front and a click on an empty part of the page, until the
        page has the keyboard."""
        # The window manager makes the window active a moment before the focus is in the page,
        # and on a loaded machine the first click can come before: a harmless key, pressed
        # after each click until the page reports it, tells when keys reach the page.
        def page_has_keyboard():
            run('xdotool', 'windowactivate', '--sync', browser.wid)
            left, top, width, height = browser.client_rect()
            move_pointer(left + width // 2, top + height - 20)
            run('xdotool', 'click', '1')
            count = self.proxy.reports('key=').count('Shift')
            run('xdotool', 'key', 'shift')
            return wait_for(lambda: self.proxy.reports('key=').count('Shift') > count, 0.5)

        self.assertTrue(wait_for(page_has_keyboard, 10), 'the page did not get the keyboard')

    def key(self, *keys):
        run('xdotool', 'key', '--delay', '80', *keys)

    def page_keys(self):
        """The keys that reached the page, without the modifiers pressed alone."""
        return [key for key in self.proxy.reports('key=')
                if key not in ('Shift', 'Control', 'Alt')]

    def width(self):
        return int(self.proxy.reports('w=')[-1])

    def expect_width(self, wanted, why):
        self.assertTrue(wait_for(lambda: abs(self.width() - wanted) <= 1, 10),
                        '%s: width %d, wanted %d' % (why, self.width(), wanted))

    def expect_request(self, address, count, why):
        self.assertTrue(wait_for(lambda: len(self.proxy.requests_of(address)) >= count, 10),
                        '%s: %s asked %d times, wanted %d' % (
                            why, address, len(self.proxy.requests_of(address)), count))

    def test_keys_reach_a_newly_opened_page_without_a_click(self):
        count = len(self.proxy.reports('w='))
        self.open_page(states.MUSIC)
        self.assertTrue(wait_for(lambda: len(self.proxy.reports('w=')) > count, 20),
                        'the page did not load; asked: %s' % self.proxy.asked())

        def page_has_keyboard():
            before = self.proxy.reports('key=').count('Shift')
            run('xdotool', 'key', 'shift')
            return wait_for(lambda: self.proxy.reports('key=').count('Shift') > before, 0.5)

        self.assertTrue(wait_for(page_has_keyboard, 10), 'keys do not reach the new page')

    # Zoom.

    def test_zoom_keys_and_wheel_step_and_the_level_is_kept_for_the_site(self):
        browser = self.open_keys_page()
        base = self.width()
        for keys, level in ((('ctrl+plus',), 1.1), (('ctrl+equal', 'ctrl+equal'), 1.5),
                            (('ctrl+minus',), 1.25), (('ctrl+0',), 1.0),
                            (('ctrl+minus', 'ctrl+minus'), 0.8), (('ctrl+KP_Add',), 0.9),
                            (('ctrl+0',), 1.0)):
            self.key(*keys)
            self.expect_width(round(base / level), ' '.join(keys))
        self.assertNotIn('+', self.page_keys(), 'the page got Ctrl++')
        # The wheel with Ctrl held, over the page.
        left, top, width, height = browser.client_rect()
        move_pointer(left + width // 2, top + height // 2)
        run('xdotool', 'keydown', 'ctrl')
        try:
            run('xdotool', 'click', '4')
            self.expect_width(round(base / 1.1), 'ctrl and the wheel up')
            run('xdotool', 'click', '4')
            self.expect_width(round(base / 1.25), 'ctrl and the wheel up again')
            run('xdotool', 'click', '5')
            self.expect_width(round(base / 1.1), 'ctrl and the wheel down')
        finally:
            run('xdotool', 'keyup', 'ctrl')
        # The level of the wheel is the site's: a new window opens the site at it.
        self.close_browser(browser)
        self.open_keys_page()
        self.expect_width(round(base / 1.1), 'the site opened again')
        # And after a restart.
        self.launcher.stop()
        self.launcher = states.Launcher(self.program(), self.proxy.server_address[1], self.home)
        self.open_keys_page()
        self.expect_width(round(base / 1.1), 'the site after a restart')
        self.key('ctrl+0')
        self.expect_width(base, 'ctrl+0 after the restart')

    # Find.

    def test_find_steps_through_the_matches_and_escape_gives_the_page_its_keys_back(self):
        self.open_keys_page()
        self.key('ctrl+f')
        time.sleep(0.3)  # the bar takes the focus: nothing outside the program tells when
        run('xdotool', 'type', '--delay', '60', 'kiwi')
        # From the first match: 2, 3, back to 2, then 3 and 4.
        self.key('Return', 'Return', 'shift+Return', 'F3', 'F3')
        # None of it reached the page: the bar had the keyboard.
        time.sleep(0.5)  # a key that reaches the page all the same: a set time on purpose
        self.assertEqual(self.page_keys(), [], 'keys for the bar reached the page')
        self.key('Escape')
        self.key('x')
        self.assertTrue(wait_for(lambda: 'x' in self.page_keys(), 10),
                        'the page did not get the keyboard back: %s' % self.page_keys())
        # Escape ended the search on the match it was at, which the page keeps selected.
        self.assertEqual(self.proxy.reports('selected=')[-1:], ['k4'],
                         'selected: %s' % self.proxy.reports('selected='))

    # History and reload.

    def test_history_keys_and_buttons(self):
        browser = self.open_keys_page()
        second = PAGE_ADDRESS + 'second'
        self.load_second(browser)
        first_visits = len(self.proxy.requests_of(PAGE_ADDRESS))
        for keys, address, why in ((('alt+Left',), PAGE_ADDRESS, 'alt+Left'),
                                   (('alt+Right',), second, 'alt+Right')):
            count = len(self.proxy.requests_of(address))
            self.key(*keys)
            self.expect_request(address, count + 1, why)
        self.click_page(browser)
        for button, address in (('8', PAGE_ADDRESS), ('9', second)):
            count = len(self.proxy.requests_of(address))
            run('xdotool', 'click', button)
            self.expect_request(address, count + 1, 'mouse button %s' % button)
        self.assertGreater(len(self.proxy.requests_of(PAGE_ADDRESS)), first_visits)
        # Backspace stays the page's: nothing goes back.
        count = len(self.proxy.requests_of(PAGE_ADDRESS))
        self.key('BackSpace')
        self.expect_no_request(PAGE_ADDRESS)
        self.assertEqual(len(self.proxy.requests_of(PAGE_ADDRESS)), count)

    def load_second(self, browser):
        """Follows the page's link to its second page."""
        count = len(self.proxy.requests_of(PAGE_ADDRESS + 'second'))
        self.key('Tab')
        self.key('Return')
        self.expect_request(PAGE_ADDRESS + 'second', count + 1, 'the link')
        self.click_page(browser)

    def test_reload_keys_and_the_cache(self):
        self.open_keys_page()
        for key, bypass in (('F5', False), ('ctrl+r', False), ('shift+F5', True),
                            ('ctrl+F5', True)):
            count = len(self.proxy.requests_of(PAGE_ADDRESS))
            loads = len(self.proxy.reports('w='))
            self.key(key)
            self.expect_request(PAGE_ADDRESS, count + 1, key)
            header = self.proxy.requests_of(PAGE_ADDRESS)[-1][1]
            self.assertEqual('no-cache' in header, bypass, '%s sent Cache-Control: %s' % (
                key, header))
            self.assertTrue(wait_for(lambda: len(self.proxy.reports('w=')) > loads, 10),
                            'the page did not load again')
            self.click_page(self.launcher.browser())
        self.assertNotIn('F5', self.page_keys(), 'the page got F5')

    def test_escape_stops_a_loading_page(self):
        slow = PAGE_ADDRESS + 'slow.png'
        self.proxy.pages[PAGE_ADDRESS] = SLOW_PAGE
        browser = self.open_page(states.MUSIC)
        self.expect_request(slow, 1, 'the slow image')
        self.click_page(browser)
        self.key('Escape')
        self.assertTrue(wait_for(lambda: (slow, 'aborted') in self.proxy.requests, 10),
                        'the page kept loading')

    # Print.

    def test_ctrl_p_opens_the_print_dialog_and_escape_closes_it(self):
        browser = self.open_keys_page()
        visits = len(self.proxy.requests_of(PAGE_ADDRESS))
        before = set(run('wmctrl', '-l').splitlines())
        self.key('ctrl+p')
        dialog = wait_for(lambda: self.print_dialog(before), 15)
        self.assertTrue(dialog, 'no print dialog; windows: %s' % run('wmctrl', '-l'))
        run('xdotool', 'windowactivate', '--sync', dialog)
        self.key('Escape')
        self.assertTrue(wait_for(lambda: not self.print_dialog(before), 10),
                        'the print dialog stayed open')
        # The page is as it was: not loaded again, and it has the keyboard again.
        self.assertEqual(len(self.proxy.requests_of(PAGE_ADDRESS)), visits)
        self.assertIsNotNone(self.launcher.browser())
        self.click_page(browser)
        self.key('y')
        self.assertTrue(wait_for(lambda: 'y' in self.page_keys(), 10), 'no keys for the page')

    def print_dialog(self, before):
        for line in run('wmctrl', '-l').splitlines():
            parts = line.split(None, 3)
            if line not in before and len(parts) == 4 and parts[3] in ('Print', '打印'):
                return parts[0]
        return None


if __name__ == '__main__':
    states.PROGRAM = os.path.abspath(sys.argv.pop(1))
    sys.exit(0 if unittest.main(verbosity=2, exit=False).result.wasSuccessful() else 1)
