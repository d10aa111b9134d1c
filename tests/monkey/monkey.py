#!/usr/bin/env python3
"""A tireless user: drives the built launcher at random on an X desktop (Xvfb + openbox) and
checks that it never crashes, never trips a sanitizer, never stops answering, does not grow,
and ends with status 0 when its windows are closed.

usage: monkey.py PROGRAM [--minutes N] [--seed S] [--out DIR]
       monkey.py PROGRAM --replay LOG [--step] [--fast] [--out DIR]

Needs DISPLAY with a window manager (scripts/with-desktop.sh gives one), xdotool, wmctrl, gdb
(for a hung program's stacks) and Debian's python3-xlib. Every step goes to the log with its
time; the same seed gives the same steps, and --replay runs a (possibly shortened) log again.
The exit status is 0 when every check passed, 1 when one failed, 2 without a display.
"""
import argparse
import json
import os
import random
import shutil
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pages  # noqa: E402
import plan  # noqa: E402
from desktop import Desktop  # noqa: E402
from program import Program  # noqa: E402
from tour import Tour  # noqa: E402

DESIGN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources',
                      'form1.json')
# Two presses on the same spot within the double-click time are a double-click; one on the
# main window's background closes it. Qt's double-click time on X without settings is 400 ms.
DOUBLE_CLICK_GAP = 0.6


class Failure(Exception):
    """A check failed: what happened, and the details (a report, a stack)."""

    def __init__(self, what, details=''):
        super().__init__(what)
        self.what = what
        self.details = details


class Monkey:
    def __init__(self, options):
        self.options = options
        self.work = options.work
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.log_path = options.log
        self.log_file = open(self.log_path, 'w', encoding='utf-8')
        self.desktop = Desktop()
        with open(DESIGN, encoding='utf-8') as f:
            self.design = json.load(f)
        self.server = pages.PageServer().start()
        self.program = Program(options.program, self.work, self.server.port,
                               options.suppressions, options.asan_options)
        self.answer_times = []
        self.memory = {}
        self.last_background_press = 0.0
        self.step_count = 0
        self.skipped = 0
        self.kind_counts = {}
        self.last_windows = None
        self.checkpoints_done = 0
        self.surprises = []
        self.failures = []
        self.start_time = time.monotonic()
        self.shown_time = None

    # The log.

    def now(self):
        # Seconds since the main window showed (negative before): the steps' clock.
        return time.monotonic() - (self.shown_time or self.start_time)

    def note(self, text):
        self.log_file.write(plan.format_note(self.now(), text) + '\n')
        self.log_file.flush()

    # Starting.

    def start(self):
        self.start_time = time.monotonic()
        self.note('program %s' % self.options.program)
        self.note('screen %dx%d, pages on 127.0.0.1:%d' % (self.desktop.screen +
                                                            (self.server.port,)))
        pid = self.program.start()
        self.note('started pid %d' % pid)
        deadline = time.monotonic() + self.options.start_seconds
        while time.monotonic() < deadline:
            if self.program.exit_status() is not None:
                raise Failure('the program ended at start with status %s'
                              % self.program.exit_status(), self.program_output())
            if self.role_window('main'):
                break
            time.sleep(0.1)
        else:
            raise Failure('the main window did not appear within %d s' % self.options.start_seconds,
                          self.program_output())
        self.shown_time = time.monotonic()
        self.note('main window shown after %.1f s' % (self.shown_time - self.start_time))
        time.sleep(0.6)  # the opening animation

    def program_output(self):
        with open(self.program.output_path, errors='replace') as f:
            return f.read()[-4000:]

    # What is on the desktop now.

    def windows(self):
        return self.desktop.windows_of(self.program.pid)

    def role_window(self, role, windows=None):
        for window in windows if windows is not None else self.windows():
            if window.role == role:
                return window
        return None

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

    # The checks after every step.

    def check(self):
        if self.program.exit_status() is not None or self.program.sanitizer_reports():
            self.check_sanitizers()
            status = self.program.exit_status()
            raise Failure('the program ended during the run with status %s%s' % (
                status, ' (signal %d)' % -status if status < 0 else ''), self.program_output())
        problems = self.program.later_starts_problems(self.options.later_start_seconds)
        if problems:
            self.fail(Failure('a second start failed', '\n'.join(problems)))
        self.check_answer()

    def fail(self, failure):
        """A failure after which the program still runs: ends the run, or with --keep-going
        is noted and the run goes on (to find more in one long run)."""
        if not self.options.keep_going:
            raise failure
        self.note('FAILED (going on): ' + failure.what)
        self.failures.append(failure)

    def check_sanitizers(self):
        reports = self.program.sanitizer_reports()
        if reports:
            self.program.settle_reports(self.options.report_seconds)
            reports = self.program.sanitizer_reports()
        if reports:
            raise Failure('sanitizer report', '\n\n'.join('== %s\n%s' % r for r in reports))

    def check_answer(self):
        """The main window (or, while it is closed, another of the program's windows) answers
        a ping within the limit."""
        for _ in range(3):
            windows = self.windows()
            if not windows:
                time.sleep(0.2)
                continue
            order = {'main': 0, 'browser': 1, 'about': 2, 'box': 3}
            window = min(windows, key=lambda w: order[w.role])
            seconds = self.desktop.ping(window.wid, self.options.answer_within)
            if seconds is not None:
                self.answer_times.append(seconds)
                if seconds >= 0.5:
                    self.note('%r answered in %.3f s' % (window, seconds))
                return
            if window.wid not in [w.wid for w in self.windows()]:
                continue  # it went meanwhile: ask another
            # Its stacks now, while it is still busy, then how long it takes after all.
            stacks = self.program.stack_of_hung_process()
            late = self.desktop.ping(window.wid, self.options.hang_seconds)
            if late is None:
                raise Failure('%r did not answer within %.0f s: hung' % (
                    window, self.options.answer_within + self.options.hang_seconds), stacks)
            self.fail(Failure('%r did not answer within %.1f s (a second ping after the stacks '
                              'were taken was answered in %.1f s)' % (
                                  window, self.options.answer_within, late), stacks))
            return
        self.note('no window to ask')

    def note_windows(self):
        """Notes the program's windows whenever they changed, for whoever reads the log."""
        windows = self.windows()
        seen = ', '.join(sorted('%s%s' % (w.role if w.role != 'box' else repr(w.title),
                                          ' (minimized)' if self.desktop.minimized(w.wid) else '')
                                for w in windows))
        if seen != self.last_windows:
            self.note('windows: ' + (seen or 'none'))
            self.last_windows = seen

    def note_memory(self):
        elapsed = time.monotonic() - self.shown_time
        if elapsed >= self.next_memory_note:
            self.note('resident %s KiB' % self.program.resident_kib())
            self.next_memory_note += 30

    def checkpoint(self, label, after_step):
        """Reads the launcher's resident size in a state that recurs: the main window alone
        (brought back by a second start if it was closed), the browser and About windows and
        every box closed, as a user tidying up does, and a few seconds' rest. Otherwise a reading
        with a page open would be compared with one without."""
        self.note('checkpoint %s after step %d: closing all but the main window' %
                  (label, after_step))
        deadline = time.monotonic() + 60
        started_again = False
        while True:
            self.check()
            windows = self.windows()
            main = self.role_window('main', windows)
            others = sorted((w for w in windows if w.role != 'main'), key=lambda w: w.role != 'box')
            if main is not None and not others:
                break
            if time.monotonic() > deadline:
                raise Failure('could not come back to the main window alone for the memory '
                              'reading: %s' % windows)
            if main is None and not started_again:
                self.note('second start, pid %d, for the main window' % self.program.start_again())
                started_again = True
            elif main is not None:
                for window in others:
                    self.desktop.close(window.wid)
            time.sleep(0.5)
        time.sleep(3)
        self.check()
        parts = self.program.memory_kib()
        self.memory[label] = parts['VmRSS']
        self.note('resident %d KiB at the %s checkpoint (%s)' % (
            self.memory[label], label, ', '.join('%s %d' % kv for kv in parts.items())))

    # The run.

    def tour(self):
        self.surprises = Tour(self).run()
        self.note('tour: done, %d surprises' % len(self.surprises))

    def drive(self, steps, duration=None, paced=None, step_by_step=False, checkpoints=None):
        """Runs the steps, for `duration` seconds or until they end. The memory checkpoint comes
        after the first minute, or in a replay after the step its log names."""
        self.next_memory_note = 30
        for i, step in enumerate(steps):
            if duration is not None and time.monotonic() - self.shown_time >= duration:
                break
            if paced is not None:
                time.sleep(max(0.0, self.shown_time + paced[i] - time.monotonic()))
            if step_by_step:
                input('next: %s %s - Enter to run it ' % (step.kind, list(step.numbers)))
            seconds = time.monotonic() - self.shown_time
            outcome = self.run_step(step)
            self.step_count += 1
            self.kind_counts[step.kind] = self.kind_counts.get(step.kind, 0) + 1
            self.log_file.write(plan.format_step(seconds, step, outcome) + '\n')
            self.log_file.flush()
            self.check()
            self.note_windows()
            self.note_memory()
            elapsed = time.monotonic() - self.shown_time
            if checkpoints is not None:
                if step.index in checkpoints:
                    self.checkpoint('first minute' if 'first minute' not in self.memory
                                    else 'minute %d' % (elapsed // 60), step.index)
            elif 'first minute' not in self.memory and elapsed >= 60:
                self.checkpoint('first minute', step.index)
            elif self.options.checkpoint_minutes and (duration is None or elapsed < duration) and \
                    elapsed >= 60 * self.options.checkpoint_minutes * (self.checkpoints_done + 1):
                self.checkpoints_done += 1
                self.checkpoint('minute %d' % (elapsed // 60), step.index)
            if paced is None:
                time.sleep(step.pause())
        self.driven_seconds = time.monotonic() - self.shown_time
        if self.memory:
            self.checkpoint('end', step.index)

    def finish(self):
        """Closes every window through the window manager, boxes first, until the program
        ends; it must end with status 0 within the deadline."""
        helpers = self.program.helpers()
        deadline = time.monotonic() + self.options.close_seconds
        rounds = 0
        while self.program.exit_status() is None and time.monotonic() < deadline:
            windows = self.windows()
            for window in sorted(windows, key=lambda w: w.role != 'box'):
                self.desktop.close(window.wid)
            rounds += 1
            self.note('closing round %d: %s' % (rounds, windows))
            wait_until = time.monotonic() + 1.0
            while self.program.exit_status() is None and time.monotonic() < wait_until:
                time.sleep(0.05)
        status = self.program.exit_status()
        if status is None:
            windows = self.windows()
            raise Failure('the program still ran %d s after its windows were closed (left: %s)'
                          % (self.options.close_seconds, windows),
                          self.program.stack_of_hung_process())
        self.note('ended with status %d after %d closing rounds' % (status, rounds))
        deadline = time.monotonic() + 10
        while self.program.helpers_left(helpers) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.helpers_left = self.program.helpers_left(helpers)
        if self.helpers_left:
            self.note('helper processes still running 10 s after the end: %s' % self.helpers_left)
        # Later starts may still be on their way out.
        deadline = time.monotonic() + self.options.later_start_seconds
        while any(p.poll() is None for p, _, _ in self.program.later_starts) and \
                time.monotonic() < deadline:
            time.sleep(0.1)
        problems = self.program.later_starts_problems(0, final=True)
        self.check_sanitizers()
        if status != 0:
            raise Failure('the program ended with status %d when its windows were closed%s' % (
                status, ' (signal %d)' % -status if status < 0 else ''), self.program_output())
        if problems:
            self.fail(Failure('a second start failed', '\n'.join(problems)))

    def check_memory(self):
        first, end = self.memory.get('first minute'), self.memory.get('end')
        if first is None:
            return 'memory: no reading after the first minute (a run shorter than that, or a ' \
                'replayed log without its checkpoint), not compared'
        passed, ratio = plan.memory_verdict(first, end, self.options.memory_tolerance)
        text = 'memory: %d KiB after the first minute, %d KiB at the end (%.1f %%)' % (
            first, end, (ratio - 1) * 100)
        if not passed:
            self.fail(Failure(text + ', more than %.0f %% above' % (
                self.options.memory_tolerance * 100)))
        return text

    def summary(self):
        lines = ['actions: %d in %.1f min (%.0f a minute), %d skipped to keep the last window' % (
            self.step_count, self.driven_seconds / 60,
            plan.per_minute(self.step_count, self.driven_seconds), self.skipped)]
        lines.append('by kind: ' + ', '.join('%s %d' % kv for kv in sorted(self.kind_counts.items())))
        if self.memory:
            lines.append('memory at the checkpoints: ' + ', '.join(
                '%s %d KiB' % kv for kv in self.memory.items()))
        answers = plan.answer_summary(self.answer_times)
        if answers:
            lines.append('answers: %(count)d pings, median %(median).3f s, 99th percentile '
                         '%(p99).3f s, slowest %(max).3f s' % answers)
        lines.append('served: ' + ', '.join('%s %d' % kv for kv in sorted(self.server.counts.items())))
        for surprise in self.surprises:
            lines.append('the warm-up tour\'s surprise: ' + surprise)
        if getattr(self, 'helpers_left', None):
            lines.append('%d of the web engine\'s processes outlived the program by 10 s' %
                         len(self.helpers_left))
        errors = self.program.event_log_errors()
        if errors:
            lines.append('the program logged %d failures, e.g.: %s' % (len(errors), errors[:3]))
        return lines

    def close(self):
        self.program.kill()
        self.server.stop()
        self.log_file.close()


def parse_options(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('program')
    parser.add_argument('--minutes', type=float, default=3.0)
    parser.add_argument('--seed', type=int, help='default: a new random seed')
    parser.add_argument('--replay', metavar='LOG', help='run the steps of a log again')
    parser.add_argument('--step', action='store_true', help='with --replay: wait for Enter '
                        'before each step')
    parser.add_argument('--fast', action='store_true', help='with --replay: do not keep the '
                        "log's pace")
    parser.add_argument('--out', default='.', help='where the log (monkey-SEED.log) and the '
                        'folder with the program\'s home, output and reports (monkey-SEED/, '
                        'removed after a passing run unless --keep) go; default: here')
    parser.add_argument('--keep', action='store_true')
    parser.add_argument('--suppressions', metavar='FILE', help='UndefinedBehaviorSanitizer '
                        'suppressions: known faults, to look past them for others')
    parser.add_argument('--asan-options', metavar='OPTIONS', help='more AddressSanitizer '
                        'options, e.g. detect_leaks=1 (with LSAN_OPTIONS=suppressions=FILE)')
    parser.add_argument('--keep-going', action='store_true', help='after a late answer, a '
                        'failed second start or too much memory, note it and go on (a crash, a '
                        'sanitizer report or a hang still ends the run)')
    parser.add_argument('--no-tour', action='store_true', help='start with the random steps '
                        'at once, without the warm-up tour of every window and dialog')
    parser.add_argument('--answer-within', type=float, default=2.0)
    parser.add_argument('--hang-seconds', type=float, default=20.0,
                        help='after a late answer, how long to wait before calling it a hang')
    parser.add_argument('--memory-tolerance', type=float, default=0.10)
    parser.add_argument('--checkpoint-minutes', type=float, help='also read the memory at a '
                        'checkpoint every so many minutes, to see its course')
    parser.add_argument('--start-seconds', type=float, default=90.0)
    parser.add_argument('--close-seconds', type=float, default=60.0)
    parser.add_argument('--later-start-seconds', type=float, default=60.0)
    parser.add_argument('--report-seconds', type=float, default=300.0,
                        help='how long a program with a sanitizer report may take to end')
    options = parser.parse_args(argv)
    options.program = os.path.abspath(options.program)
    return options


def planned_steps(options):
    """(steps, their logged times or None, checkpoint step indices or None, seed, duration):
    a replayed log's steps at its pace, or the endless steps of a seed for the given minutes."""
    if options.replay:
        with open(options.replay, encoding='utf-8') as f:
            lines = f.readlines()
        logged = plan.parse_log(lines)
        paced = None if options.fast or options.step else [entry.seconds for entry in logged]
        seed = plan.seed_of_log(lines)
        print('monkey: replaying %d steps of %s (seed %s)' % (len(logged), options.replay, seed))
        if not any(' tour: ' in line for line in lines if line.startswith('#')):
            options.no_tour = True  # a log cut down to its steps
        return ([entry.step for entry in logged], paced, plan.checkpoints_of_log(lines), seed,
                None)
    seed = options.seed if options.seed is not None else random.SystemRandom().randrange(2**31)
    print('monkey: seed %d (run it again with --seed %d)' % (seed, seed), flush=True)
    return iter(plan.Steps(seed).next, None), None, None, seed, options.minutes * 60


def report_failure(monkey, failure, seed):
    for earlier in monkey.failures:
        print('monkey: FAILED (earlier, went on): %s\n%s' % (earlier.what, earlier.details))
    monkey.note('FAILED: ' + failure.what)
    print('monkey: FAILED: %s' % failure.what)
    if failure.details:
        print(failure.details)
    if monkey.step_count:
        if not hasattr(monkey, 'driven_seconds'):
            monkey.driven_seconds = time.monotonic() - monkey.shown_time
        for line in monkey.summary():
            print('monkey: ' + line)
    print('monkey: seed %s; the last steps (log %s):' % (seed, monkey.log_path))
    with open(monkey.log_path, encoding='utf-8') as f:
        print(''.join(f.readlines()[-15:]))
    print('monkey: the program\'s home, output and reports are in %s' % monkey.work)


def main(argv):
    options = parse_options(argv)
    if not os.environ.get('DISPLAY'):
        print('monkey: needs DISPLAY with a window manager (scripts/with-desktop.sh)', file=sys.stderr)
        return 2
    steps, paced, checkpoints, seed, duration = planned_steps(options)
    name = 'monkey-%s%s' % (seed, '-replay' if options.replay else '')
    os.makedirs(options.out, exist_ok=True)
    options.log = os.path.abspath(os.path.join(options.out, name + '.log'))
    options.work = os.path.abspath(os.path.join(options.out, name))
    monkey = Monkey(options)
    print('monkey: log %s' % monkey.log_path, flush=True)
    try:
        monkey.note('seed %s' % seed)
        if options.replay:
            monkey.note('replay of %s' % options.replay)
        monkey.start()
        if not options.no_tour:
            monkey.tour()
        monkey.drive(steps, duration, paced, options.step, checkpoints)
        monkey.finish()
        memory = monkey.check_memory()
    except Failure as failure:
        report_failure(monkey, failure, seed)
        return 1
    finally:
        monkey.close()
    for line in monkey.summary() + [memory]:
        print('monkey: ' + line)
    if monkey.failures:
        for failure in monkey.failures:
            print('monkey: FAILED: %s\n%s' % (failure.what, failure.details))
        print('monkey: %d failures (seed %s); the program\'s home, output and reports are in %s'
              % (len(monkey.failures), seed, monkey.work))
        return 1
    print('monkey: passed (seed %s)' % seed)
    if not options.keep:
        shutil.rmtree(monkey.work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
