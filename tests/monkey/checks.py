"""What the monkey checks after every step and at the end: the program still runs, no
sanitizer reported, its window answers; its memory at checkpoints; and that closing every
window ends it with status 0."""
import time

import plan


class Failure(Exception):
    """A check failed: what happened, and the details (a report, a stack)."""

    def __init__(self, what, details=''):
        super().__init__(what)
        self.what = what
        self.details = details


class Checks:
    """Mixed into the Monkey, whose program, desktop, options and log it uses."""

    def check(self):
        if self.program.exit_status() is not None or self.program.sanitizer_reports():
            self.check_sanitizers()
            status = self.program.exit_status()
            raise Failure('the program ended during the run with status %s%s' % (
                status, ' (signal %d)' % -status if status and status < 0 else ''),
                self.program_output())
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
