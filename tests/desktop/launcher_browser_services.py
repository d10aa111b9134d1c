#!/usr/bin/env python3
"""The browser window's services on a real desktop (Xvfb + openbox), driven as a user drives
them: a site's permission question answered with Y or Escape and remembered across windows and
restarts, the page's context menu, notifications through a real notification daemon (dunst) on
a private session bus, and downloads.

Pages come from the loopback proxy of launcher_browser_states.py, in place of the page a
launcher button opens; they report what they see through the addresses they ask for. The
desktop's opener is a stand-in on PATH that writes down the address it was handed.

usage: launcher_browser_services.py PROGRAM [unittest options]
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.dont_write_bytecode = True  # no cache folder beside the sources
import launcher_browser_states as states
from desktop_tools import close_window, move_pointer, run, wait_for, windows_titled

SITE = states.MUSIC  # a sized window: the page's parts sit at known places
OTHER_SITE = states.TOOLS
ELSEWHERE = 'http://www.example.com/elsewhere'

# The upper half asks for permission to notify and then shows a notification; a link fills the
# lower left corner. Everything the page sees goes out as "state?<what>".
SERVICES_PAGE = b'''<html><head><title>page</title><style>
html, body { margin: 0; height: 100%; }
#ask { position: fixed; left: 0; top: 0; width: 100%; height: 50%; }
#link { position: fixed; left: 0; top: 60%; width: 40%; height: 30%; display: block; }
#file { position: fixed; left: 50%; top: 60%; width: 20%; height: 30%; display: block; }
#broken { position: fixed; left: 75%; top: 60%; width: 20%; height: 30%; display: block; }
</style></head><body>
<button id="ask">ask</button>
<a id="link" href="http://www.example.com/elsewhere">link</a>
<a id="file" href="file.bin">file</a>
<a id="broken" href="broken.bin">broken</a>
<script>
var shown = 0;
function report(state) { fetch('state?' + state).catch(function () {}); }
document.getElementById('ask').onclick = function () {
  Notification.requestPermission().then(function (answer) {
    report(answer);
    if (answer !== 'granted') return;
    var number = ++shown;
    var n;
    try { n = new Notification('\\u6807\\u9898', {body: '\\u6b63\\u6587'}); }
    catch (e) { report('error' + encodeURIComponent(e)); return; }
    n.onshow = function () { report('shown' + number); };
    n.onclick = function () { report('clicked' + number); };
    n.onclose = function () { report('closed' + number); };
  });
};
window.onload = function () { report('ready'); };
</script></body></html>'''

FILE_CONTENT = b'tovrin download\n' * 4096


def redirect(address):
    """A page that sends the browser on to `address`."""
    def answer(handler):
        handler.send_response(302)
        handler.send_header('Location', address)
        handler.send_header('Content-Length', '0')
        handler.end_headers()
    return answer


def slow_file(handler):
    """A file in a few parts with pauses between them: the download is seen running."""
    handler.send_response(200)
    handler.send_header('Content-Type', 'application/octet-stream')
    handler.send_header('Content-Disposition', 'attachment; filename="file.bin"')
    handler.send_header('Content-Length', str(len(FILE_CONTENT)))
    handler.end_headers()
    part = len(FILE_CONTENT) // 4
    for start in range(0, len(FILE_CONTENT), part):
        handler.wfile.write(FILE_CONTENT[start:start + part])
        handler.wfile.flush()
        time.sleep(0.4)


def broken_file(handler):
    """A file that promises more than it sends and ends the connection."""
    handler.send_response(200)
    handler.send_header('Content-Type', 'application/octet-stream')
    handler.send_header('Content-Disposition', 'attachment; filename="broken.bin"')
    handler.send_header('Content-Length', '1000000')
    handler.end_headers()
    handler.wfile.write(b'only a little')
    handler.wfile.flush()
    handler.close_connection = True


class ServicesTest(states.LauncherTest):
    """A launcher whose desktop opener records what it is handed."""

    def setUp(self):
        self.tools = tempfile.mkdtemp(prefix='tovrin-tools-')
        self.opened = os.path.join(self.tools, 'opened')
        opener = os.path.join(self.tools, 'xdg-open')
        with open(opener, 'w') as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> %s\n' % self.opened)
        os.chmod(opener, 0o755)
        super().setUp()
        # The launcher's page sends the browser on to a loopback page: notifications need a
        # secure origin, which loopback is and the launcher's plain http sites are not. Two
        # loopback sites, for answers of their own.
        port = self.proxy.server_address[1]
        self.loop = {SITE: 'http://127.0.0.1:%d/a/' % port,
                     OTHER_SITE: 'http://localhost:%d/b/' % port}
        for page, address in self.loop.items():
            self.proxy.pages[page[1]] = redirect(address)
            self.serve(address, SERVICES_PAGE)

    def tearDown(self):
        super().tearDown()
        shutil.rmtree(self.tools, ignore_errors=True)

    def environment(self):
        return {'PATH': self.tools + os.pathsep + os.environ['PATH']}

    def handed_over(self):
        try:
            with open(self.opened) as f:
                return f.read().splitlines()
        except OSError:
            return []

    def serve(self, address, page):
        """Serves `page` at `address`, asked through the proxy or straight."""
        self.proxy.pages[address] = page
        self.proxy.pages[urllib.parse.urlsplit(address).path] = page

    def reports(self, page, state):
        """How often the loopback page of `page` reported `state`."""
        address = self.loop[page] + 'state?' + state
        wanted = (address, address.split('/', 3)[3] and '/' + address.split('/', 3)[3])
        return sum(1 for asked in self.proxy.asked() if asked in wanted)

    def open_services_page(self, page=SITE):
        ready = self.reports(page, 'ready')
        browser = self.open_page(page)
        self.assertIsNotNone(browser)
        self.assertTrue(wait_for(lambda: self.reports(page, 'ready') > ready, 20),
                        'the page did not load; asked: %s' % self.proxy.asked())
        # The window takes the page's outer size as it opens: clicks go where it settles.
        self.expect_outer_size(browser, page[0])
        return browser

    def point_at(self, browser, fx, fy):
        left, top, width, height = browser.client_rect()
        move_pointer(left + int(width * fx), top + int(height * fy))

    def click_at(self, browser, fx, fy, button='1'):
        run('xdotool', 'windowactivate', '--sync', browser.wid)
        self.point_at(browser, fx, fy)
        run('xdotool', 'click', button)

    def ask(self, browser):
        self.click_at(browser, 0.5, 0.25)

    def answer_question(self, key):
        box = wait_for(self.message_box, 15)
        self.assertIsNotNone(box, 'no permission question')
        run('xdotool', 'windowactivate', '--sync', box)
        run('xdotool', 'key', key)
        self.assertTrue(wait_for(lambda: self.message_box() is None, 5), 'the question stayed')

    def expect_answer_without_question(self, browser, page, answer):
        count = self.reports(page, answer)
        self.ask(browser)
        # An answer given from memory comes without a box; a box nobody answers would hold it.
        self.assertTrue(wait_for(lambda: self.reports(page, answer) > count, 15),
                        'no %s without a question; box: %s; asked: %s' % (
                            answer, self.message_box(), self.proxy.asked()))
        self.assertIsNone(self.message_box())

    def popups(self):
        """The launcher's shown override-redirect windows (menus)."""
        found = []
        for wid in run('xdotool', 'search', '--all', '--onlyvisible', '--pid',
                       str(self.launcher.process.pid), '--name', '').split():
            if 'Override Redirect State: yes' in run('xwininfo', '-id', wid):
                found.append(wid)
        return found

    def choose_from_menu(self, open_menu, steps_up):
        """Opens the context menu and chooses the entry `steps_up` from its end."""
        open_menu()
        self.assertTrue(wait_for(self.popups, 10), 'no context menu')
        run('xdotool', 'key', *(['Up'] * steps_up), 'Return')
        self.assertTrue(wait_for(lambda: not self.popups(), 5), 'the menu stayed open')


class Permissions(ServicesTest):
    """Y allows, Escape and Enter refuse; the answer holds in a new window and after a
    restart, and the menu's reset brings the question back."""

    def answered_and_remembered(self, page, key, answer):
        browser = self.open_services_page(page)
        count = self.reports(page, answer)
        self.ask(browser)
        self.answer_question(key)
        self.assertTrue(wait_for(lambda: self.reports(page, answer) > count, 10),
                        'the page did not get %s' % answer)
        self.close_browser(browser)
        self.expect_answer_without_question(self.open_services_page(page), page, answer)

    def test_answers_are_remembered_across_windows_and_restarts(self):
        cases = [(SITE, 'y', 'granted'), (OTHER_SITE, 'Escape', 'denied')]
        for page, key, answer in cases:
            with self.subTest(key=key):
                self.answered_and_remembered(page, key, answer)
        self.restart()
        for page, key, answer in cases:
            with self.subTest(key=key, after='restart'):
                self.expect_answer_without_question(self.open_services_page(page), page, answer)
                self.close_browser(self.launcher.browser())

    def test_enter_refuses(self):
        browser = self.open_services_page()
        self.ask(browser)
        self.answer_question('Return')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'denied') == 1, 10))

    def test_reset_from_the_menu_brings_the_question_back(self):
        browser = self.open_services_page()
        self.ask(browser)
        self.answer_question('y')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'granted') == 1, 10))
        # "重置此网站的权限" is the menu's last entry.
        self.choose_from_menu(lambda: self.click_at(browser, 0.5, 0.95, '3'), 1)
        self.ask(browser)
        self.answer_question('Escape')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'denied') == 1, 10))


class ContextMenu(ServicesTest):
    """"在默认浏览器中打开" hands the link's address, or the page's, to the desktop's opener."""

    def test_open_in_default_browser(self):
        browser = self.open_services_page()
        # On the link, with the right button: the link's address.
        self.choose_from_menu(lambda: self.click_at(browser, 0.2, 0.75, '3'), 2)
        self.assertTrue(wait_for(lambda: self.handed_over() == [ELSEWHERE], 10),
                        'handed over: %s' % self.handed_over())
        # On the page, with the keyboard's menu key: the page's address.
        self.click_at(browser, 0.5, 0.95)

        def menu_key():
            run('xdotool', 'key', 'Menu')

        self.choose_from_menu(menu_key, 2)
        self.assertTrue(wait_for(lambda: self.handed_over() == [ELSEWHERE, self.loop[SITE]], 10),
                        'handed over: %s' % self.handed_over())
        self.assertNotIn(ELSEWHERE, self.proxy.asked(), 'the link opened here as well')


# A session bus that starts no services on demand: the daemon is there only when a test starts
# it (the system's session bus would start dunst through its service file).
BUS_CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%s</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
'''


class PrivateBus:
    """A session bus of its own (dbus-daemon), with or without a notification daemon (dunst)."""

    def __init__(self, with_daemon):
        self.daemon = None
        self.folder = tempfile.mkdtemp(prefix='tovrin-bus-')
        config = os.path.join(self.folder, 'bus.conf')
        with open(config, 'w') as f:
            f.write(BUS_CONFIG % self.folder)
        self.bus = subprocess.Popen(['dbus-daemon', '--config-file=' + config, '--nofork',
                                     '--print-address'], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        self.address = self.bus.stdout.readline().strip()
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
        if with_daemon:
            self.daemon = subprocess.Popen(['dunst'], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
            if not wait_for(lambda: self.dunstctl('is-paused').strip() == 'false', 15):
                self.stop()
                raise RuntimeError('dunst did not come up')

    def dunstctl(self, *args):
        return subprocess.run(['dunstctl', *args], env=self.env, capture_output=True, text=True,
                              timeout=20, check=False).stdout

    def stop(self):
        for process in (self.daemon, self.bus):
            if process and process.poll() is None:
                process.terminate()
                process.wait(10)
        self.bus.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class NotificationTest(ServicesTest):
    """A launcher on a private session bus, with a daemon there when WITH_DAEMON."""

    WITH_DAEMON = True

    def setUp(self):
        self.bus = PrivateBus(self.WITH_DAEMON)
        try:
            super().setUp()
        except BaseException:
            self.bus.stop()
            raise

    def tearDown(self):
        try:
            super().tearDown()
        finally:
            self.bus.stop()

    def environment(self):
        return dict(super().environment(), DBUS_SESSION_BUS_ADDRESS=self.bus.address)

    def allowed_page(self):
        browser = self.open_services_page()
        self.ask(browser)
        self.answer_question('y')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'granted') == 1, 10))
        return browser

    def history(self):
        try:
            entries = json.loads(self.bus.dunstctl('history'))['data'][0]
        except (ValueError, KeyError, IndexError):
            return []
        return [(entry['summary']['data'], entry['body']['data']) for entry in entries]


class Notifications(NotificationTest):
    """A site allowed to notify shows its notifications through the desktop's daemon; clicking
    one raises the browser window and reaches the page, closing one on the desktop too."""

    def test_shown_clicked_and_closed_on_the_desktop(self):
        browser = self.allowed_page()
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'shown1') == 1, 10),
                        'the page did not see its notification shown; asked: %s' %
                        self.proxy.asked())
        self.assertTrue(wait_for(lambda: self.bus.dunstctl('count', 'displayed').strip() == '1',
                                 10), 'the daemon shows nothing')
        # The launcher's main window in front: a click on the notification raises the browser.
        run('xdotool', 'windowactivate', '--sync', self.launcher.main.wid)
        self.bus.dunstctl('action', '0')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'clicked1') == 1, 10),
                        'the page did not hear the click')
        self.assertTrue(wait_for(lambda: run('xdotool', 'getactivewindow').strip() ==
                                 str(int(browser.wid, 16)), 10), 'the browser was not raised')

        # A second one, closed on the desktop.
        self.ask(browser)
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'shown2') == 1, 10))
        self.bus.dunstctl('close-all')
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'closed2') == 1, 10),
                        'the page did not hear the close')
        self.assertIn(('标题', '正文'), self.history())


class NotificationsWithoutService(NotificationTest):
    """No notification daemon on the bus: nothing breaks, and one line in the log."""

    WITH_DAEMON = False

    def log_lines(self):
        with open(os.path.join(self.home, 'launcher.log'), encoding='utf-8') as f:
            return [line for line in f if 'notification service' in line]

    def test_one_log_line_and_the_page_goes_on(self):
        browser = self.allowed_page()
        self.assertTrue(wait_for(lambda: len(self.log_lines()) == 1, 15), 'no log line')
        self.ask(browser)
        self.assertTrue(wait_for(lambda: self.reports(SITE, 'granted') == 2, 10),
                        'the page stopped answering')
        time.sleep(1)  # a second line that comes all the same: a set time on purpose
        self.assertEqual(len(self.log_lines()), 1, self.log_lines())
        self.assertIsNone(self.launcher.process.poll())


class Downloads(ServicesTest):
    """A download shows its own small window: running, then done with its folder one key away,
    or failed with the reason; the file goes only where the user chose."""

    def setUp(self):
        super().setUp()
        self.serve(self.loop[SITE] + 'file.bin', slow_file)
        self.serve(self.loop[SITE] + 'broken.bin', broken_file)
        self.chosen = os.path.join(self.home, 'chosen')
        os.makedirs(self.chosen)

    def save_as(self, browser, fx, name):
        self.click_at(browser, fx, 0.75)
        dialog = wait_for(lambda: (windows_titled('保存文件') or [None])[0], 15)
        self.assertIsNotNone(dialog, 'no file dialog')
        run('xdotool', 'windowactivate', '--sync', dialog)
        run('xdotool', 'key', 'ctrl+a')
        run('xdotool', 'type', os.path.join(self.chosen, name))
        run('xdotool', 'key', 'Return')
        self.assertTrue(wait_for(lambda: not windows_titled('保存文件'), 10), 'the dialog stayed')

    def files_outside(self):
        downloads = os.path.join(self.home, 'Downloads')
        return os.listdir(downloads) if os.path.isdir(downloads) else []

    def test_a_download_runs_finishes_and_opens_its_folder(self):
        browser = self.open_services_page()
        self.save_as(browser, 0.6, 'got.bin')
        self.assertTrue(wait_for(lambda: windows_titled('正在下载'), 10), 'no running download')
        done = wait_for(lambda: windows_titled('下载完成'), 20)
        self.assertTrue(done, 'the download did not finish')
        self.assertEqual(pathlib.Path(self.chosen, 'got.bin').read_bytes(), FILE_CONTENT)
        self.assertEqual(self.files_outside(), [])
        run('xdotool', 'windowactivate', '--sync', done[0])
        run('xdotool', 'key', 'space')  # "打开所在文件夹" has the focus
        self.assertTrue(wait_for(lambda: self.handed_over() == [self.chosen], 10),
                        'handed over: %s' % self.handed_over())
        close_window(done[0])
        self.assertTrue(wait_for(lambda: not windows_titled('下载完成'), 5))

    def test_a_failed_download_says_so(self):
        browser = self.open_services_page()
        self.save_as(browser, 0.85, 'broken.bin')
        self.assertTrue(wait_for(lambda: windows_titled('下载失败'), 30),
                        'no failure shown; windows: %s; asked: %s' % (
                            run('wmctrl', '-l'), self.proxy.asked()))
        self.assertEqual(self.files_outside(), [])


if __name__ == '__main__':
    states.PROGRAM = os.path.abspath(sys.argv.pop(1))
    sys.exit(0 if unittest.main(verbosity=2, exit=False).result.wasSuccessful() else 1)
