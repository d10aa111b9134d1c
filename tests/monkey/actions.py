"""The monkey's steps as a person's input: each kind of step turns its random numbers into
something done to the program's windows as they are at that moment, and returns what it did
for the log."""
import time

import pages
import plan

# Two presses on the same spot within the double-click time are a double-click; one on the
# main window's background closes it. Qt's double-click time on X without settings is 400 ms.
DOUBLE_CLICK_GAP = 0.6


class Actions:
    """Mixed into the Monkey, whose desktop, program, design and windows it uses."""

    def layout(self, main):
        """The main window's client rect and its buttons, banner and client area in it, scaled
        by the ratio between its real and designed client width."""
        rect = self.desktop.client_rect(main.wid)
        if rect is None:
            return None
        designed = self.design['window']['clientWidth'] / plan.TWIPS_PER_PIXEL
        buttons, banner, client = plan.main_window_layout(self.design, rect.width / designed)
        return rect, buttons, banner, client

    def visible_main(self, windows):
        """The main window and its layout; a minimized one is restored first, as a person who
        wants one of its buttons does."""
        main = self.role_window('main', windows)
        if main is None:
            return None, None
        if self.desktop.minimized(main.wid):
            self.desktop.activate(main.wid)
            time.sleep(0.2)  # openbox's restoring animation
        return main, self.layout(main)

    # The steps. Each returns what it did, for the log.

    def run_step(self, step):
        handler = getattr(self, 'do_' + step.kind)
        windows = self.windows()
        return handler(step, windows)

    def do_move(self, step, windows):
        targets = [w for w in windows if not self.desktop.minimized(w.wid)]
        window = step.pick(1, targets) if step.chance(0, 0.6) else None
        rect = self.desktop.client_rect(window.wid) if window else None
        if rect is None:
            rect = plan.Rect(0, 0, *self.desktop.screen)
        x, y = rect.point(step.number(2), step.number(3))
        x = min(max(x, 0), self.desktop.screen[0] - 1)
        y = min(max(y, 0), self.desktop.screen[1] - 1)
        if step.chance(4, 0.3):
            # A sweep: the pointer travels there in a few moves, crossing what lies between.
            start = self.desktop.pointer()
            for i in range(1, 5):
                self.desktop.move(start[0] + (x - start[0]) * i // 4,
                                  start[1] + (y - start[1]) * i // 4)
                time.sleep(0.03)
            how = 'sweep'
        else:
            self.desktop.move(x, y)
            how = 'jump'
        return '%s to %d,%d (%s)' % (how, x, y, window or 'screen')

    def button_point(self, step, windows):
        main, layout = self.visible_main(windows)
        if layout is None:
            return None, 'no main window to point at'
        rect, buttons, _, _ = layout
        caption = step.pick(0, sorted(buttons))
        button = buttons[caption]
        # Somewhere inside the button, away from its rounded corners.
        x = button.left + int(button.width * (0.25 + 0.5 * step.number(1)))
        y = button.top + int(button.height * (0.3 + 0.4 * step.number(2)))
        if step.chance(3, 0.25):
            self.desktop.activate(main.wid)
        return (rect.left + x, rect.top + y), '%s at main+%d,%d' % (caption, x, y)

    def do_hover_button(self, step, windows):
        point, what = self.button_point(step, windows)
        if point is None:
            return what
        self.desktop.move(*point)
        dwell = 0.1 + 0.9 * step.number(4)
        time.sleep(dwell)
        return 'hover %s for %.2f s' % (what, dwell)

    def click_button(self, step, windows, button, repeat):
        point, what = self.button_point(step, windows)
        if point is None:
            return what
        self.desktop.move(*point)
        time.sleep(0.05)
        self.desktop.click(button, repeat)
        return what

    def do_click_button(self, step, windows):
        return 'click ' + self.click_button(step, windows, 1, 1)

    def do_double_click_button(self, step, windows):
        return 'double-click ' + self.click_button(step, windows, 1, 2)

    def do_right_click_button(self, step, windows):
        return 'right-click ' + self.click_button(step, windows, 3, 1)

    def background_press(self, step, windows):
        """A point on the main window's background, waiting first if another press there
        could make a double-click that closes the last window."""
        main, layout = self.visible_main(windows)
        if layout is None:
            return None, 'no main window'
        rect, buttons, banner, client = layout
        point = plan.background_point(step, 0, buttons, banner, client)
        if point is None:
            return None, 'no background found'
        if not plan.may_close('main', [w.role for w in windows]):
            time.sleep(max(0.0, self.last_background_press + DOUBLE_CLICK_GAP - time.monotonic()))
        if step.chance(5, 0.2):
            self.desktop.activate(main.wid)
        self.desktop.move(rect.left + point[0], rect.top + point[1])
        time.sleep(0.05)
        return (rect, point), 'background at main+%d,%d' % point

    def do_click_background(self, step, windows):
        where, what = self.background_press(step, windows)
        if where:
            self.desktop.click(1)
            self.last_background_press = time.monotonic()
        return 'click ' + what

    def do_right_click_background(self, step, windows):
        where, what = self.background_press(step, windows)
        if where:
            self.desktop.click(3)
            self.last_background_press = time.monotonic()
        return 'right-click ' + what

    def do_double_click_background(self, step, windows):
        if not plan.may_close('main', [w.role for w in windows]):
            self.skipped += 1
            return 'skipped: the main window is the last window'
        where, what = self.background_press(step, windows)
        if where:
            self.desktop.click(1, 2)
            self.last_background_press = time.monotonic()
        return 'double-click ' + what

    def do_drag_background(self, step, windows):
        where, what = self.background_press(step, windows)
        if not where:
            return 'drag ' + what
        rect, point = where
        button = 3 if step.chance(2, 0.25) else 1
        delta = plan.clamp_move((rect.left, rect.top), (rect.width, rect.height),
                                (int((step.number(3) - 0.5) * 400), int((step.number(4) - 0.5) * 400)),
                                self.desktop.screen)
        start = (rect.left + point[0], rect.top + point[1])
        self.desktop.press(button)
        for i in range(1, 6):
            self.desktop.move(start[0] + delta[0] * i // 5, start[1] + delta[1] * i // 5)
            time.sleep(0.03)
        self.desktop.release(button)
        self.last_background_press = time.monotonic()
        return 'drag %s with button %d by %+d,%+d' % (what, button, delta[0], delta[1])

    def do_key(self, step, windows):
        key = plan.key_of(step, 0)
        where = 'the focus'
        if step.chance(2, 0.4):
            window = step.pick(3, windows)
            if window is not None:
                self.desktop.activate(window.wid)
                where = repr(window)
        self.desktop.key(key)
        return 'key %s into %s' % (key, where)

    def do_page_click(self, step, windows):
        browser = self.role_window('browser', windows)
        if browser is None or self.desktop.minimized(browser.wid):
            return 'no browser window'
        if step.chance(3, 0.5):
            self.desktop.activate(browser.wid)
        rect = self.desktop.client_rect(browser.wid)
        if rect is None:
            return 'the browser window went'
        visible = [(n, r) for n, r in pages.tiles_within(rect.width, rect.height)
                   if 0 <= rect.left + r.left and rect.left + r.left + r.width <= self.desktop.screen[0]
                   and 0 <= rect.top + r.top and rect.top + r.top + r.height <= self.desktop.screen[1]]
        chosen = step.pick(0, visible)
        if chosen is None:
            return 'no tile on screen'
        name, tile = chosen
        x = tile.left + int(tile.width * (0.2 + 0.6 * step.number(1)))
        y = tile.top + int(tile.height * (0.3 + 0.4 * step.number(2)))
        self.desktop.move(rect.left + x, rect.top + y)
        time.sleep(0.05)
        repeat = 2 if step.chance(4, 0.08) else 1
        self.desktop.click(1, repeat)
        return '%s %s at browser+%d,%d%s' % ('double-click' if repeat == 2 else 'click', name, x, y,
                                            ' (full screen)' if self.desktop.full_screen(browser.wid)
                                            else '')

    ANSWERS = (('Return', 0.35), ('Escape', 0.25), ('space', 0.1), ('Tab space Return', 0.1),
               ('close', 0.2))

    def do_answer_box(self, step, windows):
        boxes = [w for w in windows if w.role == 'box']
        box = step.pick(0, boxes)
        if box is None:
            return 'no box'
        value = step.number(1)
        for answer, share in self.ANSWERS:
            if value < share:
                break
            value -= share
        if answer == 'close':
            self.desktop.close(box.wid)
        else:
            self.desktop.activate(box.wid)
            for key in answer.split():
                self.desktop.key(key)
        return 'answer %r with %s' % (box, answer)

    def do_close_window(self, step, windows):
        window = step.pick(0, windows)
        if window is None:
            return 'no window'
        if not plan.may_close(window.role, [w.role for w in windows]):
            self.skipped += 1
            return 'skipped: %r is the last window' % window
        self.desktop.close(window.wid)
        return 'close %r' % window

    def do_minimize_restore(self, step, windows):
        window = step.pick(0, [w for w in windows if w.role in plan.ROLES])
        if window is None:
            return 'no window'
        if self.desktop.minimized(window.wid):
            self.desktop.activate(window.wid)
            return 'restore %r' % window
        if window.role == 'browser' and step.chance(1, 0.4):
            self.desktop.toggle_maximized(window.wid)
            return 'toggle maximized %r' % window
        self.desktop.minimize(window.wid)
        return 'minimize %r' % window

    def do_second_start(self, step, windows):
        return 'second start, pid %d' % self.program.start_again()

    def do_wait(self, step, windows):
        seconds = step.between(0, 0.5, 2.5)
        time.sleep(seconds)
        return 'wait %.2f s' % seconds
