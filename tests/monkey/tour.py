"""The warm-up tour: before the random steps, everything the program can show is shown once.

The launcher builds much on first use: the web engine and its profile, the browser window, a
page's dialogs, the file dialog of a download, the permission question, full screen, the About
window, the message boxes. Its resident size after the first minute is the baseline the end is
compared with, so all of that must be in it; otherwise the first use of something late in the
run passes for growth. Every stop of the tour waits for what it expects; what does not come is
noted as a surprise and reported at the end (the program did not do what a user asked), and
the tour goes on.
"""
import time

import pages

SIZED_PAGE = '多米动听'
MAXIMIZED_PAGE = '163邮箱'


class TourFailure(Exception):
    """Something the tour waited for did not come."""


class Tour:
    def __init__(self, monkey):
        self.monkey = monkey
        self.desktop = monkey.desktop

    def run(self):
        """Returns what did not come as expected (the run goes on: a crash, a sanitizer report
        or a window that stops answering is caught all the same)."""
        self.surprises = []
        steps = [
            lambda: self.open_page(SIZED_PAGE),
            lambda: self.page_box('alert', 'Return'),
            lambda: self.page_box('confirm', 'Return'),
            lambda: self.page_box('prompt', 'Return'),
            lambda: self.page_box('dialog_storm', 'Return', more=True),
            lambda: self.page_box('download', 'Escape'),
            lambda: self.type_and_submit(),
            lambda: self.load_by_tile('link_new_window'),
            lambda: self.load_by_tile('window_open'),
            # Permissions are asked for by pages on a secure origin only, which loopback is.
            lambda: self.load_by_tile('loopback_link'),
            lambda: self.page_box('notification', 'Escape'),
            lambda: self.about(),
            lambda: self.launcher_box('疑难解答'),
            lambda: self.open_page(MAXIMIZED_PAGE),
            lambda: self.full_screen(),
            # A sized page over a maximized window: the user is asked to close it first.
            lambda: self.launcher_box(SIZED_PAGE),
            lambda: self.minimize_and_restore(),
            lambda: self.second_start(),
            lambda: self.close('browser'),
        ]
        for step in steps:
            try:
                step()
            except TourFailure as surprise:
                self.say('SURPRISE: %s' % surprise)
                self.surprises.append(str(surprise))
                self.tidy()
        return self.surprises

    def tidy(self):
        """After a surprise: no box left open for the next stop to trip over."""
        for window in self.monkey.windows():
            if window.role == 'box':
                self.desktop.close(window.wid)
        time.sleep(0.5)

    # The launcher's side.

    def say(self, text):
        self.monkey.note('tour: ' + text)

    def wait_for(self, what, predicate, seconds=30):
        deadline = time.monotonic() + seconds
        while True:
            self.monkey.check()
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TourFailure('%s did not happen within %d s' % (what, seconds))
            time.sleep(0.1)

    def window(self, role):
        return self.monkey.role_window(role)

    def click_button(self, caption):
        main = self.wait_for('the main window', lambda: self.window('main'))
        self.desktop.activate(main.wid)
        rect, buttons, _, _ = self.monkey.layout(main)
        x, y = buttons[caption].centre()
        self.desktop.move(rect.left + x, rect.top + y)
        time.sleep(0.1)
        self.desktop.click()
        self.say('click ' + caption)
        time.sleep(0.5)  # not a double-click with the next one

    def open_page(self, caption):
        before = self.monkey.server.pages
        self.click_button(caption)
        self.wait_for('the page of %s' % caption, lambda: self.monkey.server.pages > before)
        self.wait_for('the browser window', lambda: self.window('browser'))
        time.sleep(1.0)  # the page is drawn

    def box(self):
        return next((w for w in self.monkey.windows() if w.role == 'box'), None)

    def answer(self, box, key):
        self.desktop.activate(box.wid)
        self.desktop.key(key)
        self.say('answer %r with %s' % (box, key))
        self.wait_for('%r to close' % box,
                      lambda: box.wid not in [w.wid for w in self.monkey.windows()], 10)

    def launcher_box(self, caption):
        self.click_button(caption)
        self.answer(self.wait_for('a box after %s' % caption, self.box, 10), 'Return')

    def about(self):
        self.click_button('关于')
        about = self.wait_for('the About window', lambda: self.window('about'), 10)
        self.close('about', about)

    def close(self, role, window=None):
        window = window or self.window(role)
        self.desktop.close(window.wid)
        self.say('close %r' % window)
        self.wait_for('%s to close' % role, lambda: self.window(role) is None, 10)

    def minimize_and_restore(self):
        main = self.window('main')
        self.desktop.minimize(main.wid)
        self.wait_for('the main window minimized', lambda: self.desktop.minimized(main.wid), 10)
        self.desktop.activate(main.wid)
        self.wait_for('the main window restored',
                      lambda: not self.desktop.minimized(main.wid), 10)
        self.say('minimize and restore the main window')

    def second_start(self):
        pid = self.monkey.program.start_again()
        self.say('second start, pid %d' % pid)
        process = self.monkey.program.later_starts[-1][0]
        self.wait_for('the second start to end', lambda: process.poll() is not None, 60)

    # The page's side.

    def click_tile(self, name):
        browser = self.wait_for('the browser window', lambda: self.window('browser'))
        self.desktop.activate(browser.wid)
        rect = self.desktop.client_rect(browser.wid)
        index = [n for n, _ in pages.TILES].index(name)
        x, y = pages.tile_rect(index).centre()
        self.desktop.move(rect.left + x, rect.top + y)
        time.sleep(0.1)
        self.desktop.click()
        self.say('click the page\'s %s' % name)

    def page_box(self, tile, key, more=False):
        self.click_tile(tile)
        self.answer(self.wait_for('a box after %s' % tile, self.box, 10), key)
        while more:
            # A storm: the next box comes as the last one closes; the user may stop them.
            box = self.wait_for_optional(self.box, 3)
            if box is None:
                break
            self.answer(box, key)

    def wait_for_optional(self, predicate, seconds):
        try:
            return self.wait_for('', predicate, seconds)
        except TourFailure:
            return None

    def load_by_tile(self, tile):
        before = self.monkey.server.pages
        self.click_tile(tile)
        self.wait_for('the page after %s' % tile, lambda: self.monkey.server.pages > before)
        time.sleep(1.0)

    def type_and_submit(self):
        self.click_tile('field')
        self.desktop.key('m')
        self.load_by_tile('submit')

    def full_screen(self):
        self.click_tile('full_screen')
        browser = self.window('browser')
        self.wait_for('full screen', lambda: self.desktop.full_screen(browser.wid), 10)
        self.desktop.key('Escape')
        self.wait_for('the end of full screen', lambda: not self.desktop.full_screen(browser.wid),
                      10)
        self.say('full screen and back with Escape')
