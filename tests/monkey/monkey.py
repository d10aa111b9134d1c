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
from actions import Actions  # noqa: E402
from checks import Checks, Failure  # noqa: E402
from desktop import Desktop  # noqa: E402
from program import Program  # noqa: E402
from tour import Tour  # noqa: E402

DESIGN = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources',
                      'form1.json')


class Monkey(Actions, Checks):
    """One run: the program, the page server, the desktop, the log and the steps."""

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
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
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
