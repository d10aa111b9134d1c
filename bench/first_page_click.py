#!/usr/bin/env python3
"""The first page button clicked as a person does it, in the running launcher: the pointer rests
on "163邮箱" for a while (or not at all), then clicks. Measured from outside through the X
desktop, for each program named (say the launcher before and after a change) and each rest, in
turn, RUNS times each:

- rest block: the longest answer of the main window to _NET_WM_PING while the pointer rests
  (what warming costs the user, if anything);
- click block: the longest answer to the pings sent in the seconds after the click (how long
  the click holds the launcher's event loop);
- window: click to the browser window managed by the window manager;
- page: click to the page's request at the loopback server; shown: click to the page's
  pageshow (the page asks the server for /shown then);
- memory: the launcher's VmRSS before the rest and just before the click, and the web engine's
  helper processes then.

With --bare PROGRAM, a bare Qt WebEngine program (bench/bare_webengine_page) is started in each
round "at the click" and timed the same way from its start: the click-to-page ratio.

Runs on an X desktop with a window manager:
  scripts/with-desktop.sh bench/first_page_click.py [--bare BARE] PROGRAM...
Nothing leaves the machine: the launcher's pages come through a loopback proxy.
"""
import argparse
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'monkey'))

import plan  # noqa: E402
from desktop import Desktop  # noqa: E402
from program import Program  # noqa: E402

DESIGN = os.path.join(HERE, '..', 'resources', 'form1.json')
BUTTON = '163邮箱'
AFTER_CLICK_SECONDS = 4.0
PING_LIMIT = 10.0
# Every address gets this page; its pageshow asks for /shown.
PAGE = (b'<!DOCTYPE html><html><head><meta charset="utf-8"><title>page</title></head><body>'
        b'<h1>Tovrin</h1><script>addEventListener("pageshow", function () {'
        b' fetch("/shown", {cache: "no-store"}); });</script></body></html>')


class PageServer(http.server.ThreadingHTTPServer):
    """The launcher's proxy and the bare program's server: notes when pages were asked for and
    when they were shown."""

    daemon_threads = True

    def __init__(self):
        self.pages = []
        self.shown = []
        super().__init__(('127.0.0.1', 0), PageHandler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def port(self):
        return self.server_address[1]


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if 'favicon' in self.path:
            self.send_error(404)
            return
        now = time.monotonic()
        (self.server.shown if self.path.endswith('/shown') else self.server.pages).append(now)
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(PAGE)))
        self.send_header('Cache-Control', 'no-store')
        self.end_headers()
        self.wfile.write(PAGE)

    def do_CONNECT(self):
        self.send_error(502)

    def log_message(self, *args):
        pass


# The most a click after a rest may take to show its page, against the bare program.
CLICK_GOAL = 0.60


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    return None


def role_window(desktop, pid, role):
    return next((w for w in desktop.windows_of(pid) if w.role == role), None)


def since(times, count, start):
    return times[count] - start if len(times) > count else None


def end(program):
    for pid in program.helpers():
        try:
            os.kill(pid, 9)
        except OSError:
            pass
    program.process.terminate()
    try:
        program.process.wait(20)
    except subprocess.TimeoutExpired:
        program.process.kill()
        program.process.wait()


def launcher_run(path, rest, design, desktop, server, work):
    program = Program(path, work, server.port)
    program.start()
    try:
        main = wait_for(lambda: role_window(desktop, program.pid, 'main'), 30)
        if main is None:
            raise RuntimeError('no main window from ' + path)
        time.sleep(1.0)  # the opening animation, the first frames
        rect = desktop.client_rect(main.wid)
        designed = design['window']['clientWidth'] / plan.TWIPS_PER_PIXEL
        buttons, _, _ = plan.main_window_layout(design, rect.width / designed)
        x, y = buttons[BUTTON].centre()
        desktop.move(0, 0)
        time.sleep(0.3)
        before = program.memory_kib().get('VmRSS')
        pages, shown = len(server.pages), len(server.shown)
        desktop.move(rect.left + x, rect.top + y)
        rest_block = 0.0
        rest_end = time.monotonic() + rest
        while time.monotonic() < rest_end:
            answer = desktop.ping(main.wid, PING_LIMIT)
            rest_block = max(rest_block, answer if answer is not None else PING_LIMIT)
            time.sleep(0.02)
        rested = program.memory_kib().get('VmRSS')
        helpers = len(program.helpers())
        # Timed from before the click: xdotool's own start and exit come after the launcher has
        # the click, and timed from its return a warm page showed "before" the click.
        clicked = time.monotonic()
        desktop.click(1)
        click_block, window_at = 0.0, None
        while time.monotonic() < clicked + AFTER_CLICK_SECONDS:
            answer = desktop.ping(main.wid, PING_LIMIT)
            click_block = max(click_block, answer if answer is not None else PING_LIMIT)
            if window_at is None and role_window(desktop, program.pid, 'browser'):
                window_at = time.monotonic() - clicked
        return {'rest_block': rest_block, 'click_block': click_block, 'window': window_at,
                'page': since(server.pages, pages, clicked),
                'shown': since(server.shown, shown, clicked),
                'rss_before_kib': before, 'rss_rested_kib': rested, 'helpers_rested': helpers}
    finally:
        if os.environ.get('QT_LOGGING_RULES'):
            with open(program.output_path, errors='replace') as f:
                print(''.join(line for line in f if ' ms' in line), end='')
        end(program)


def bare_run(path, server, work):
    """The bare program started "at the click": the same page, timed from its start."""
    env = dict(os.environ, HOME=work, XDG_CACHE_HOME=os.path.join(work, 'cache'),
               XDG_DATA_HOME=os.path.join(work, 'data'))
    if os.geteuid() == 0:  # Chromium's sandbox refuses root (the launcher does the same)
        env['QTWEBENGINE_DISABLE_SANDBOX'] = '1'
    pages, shown = len(server.pages), len(server.shown)
    started = time.monotonic()
    process = subprocess.Popen([path, 'http://127.0.0.1:%d/bare.html' % server.port], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: len(server.shown) > shown or process.poll() is not None, 60)
    result = {'page': since(server.pages, pages, started),
              'shown': since(server.shown, shown, started)}
    process.terminate()
    try:
        process.wait(20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return result


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def cell(value):
    if value is None:
        return ' %12s' % '-'
    return ' %12.3f' % value if isinstance(value, float) else ' %12d' % value


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('programs', nargs='+')
    parser.add_argument('--runs', type=int, default=int(os.environ.get('RUNS', '5')))
    parser.add_argument('--rests', default='1.0',
                        help='seconds the pointer rests before the click, comma-separated')
    parser.add_argument('--bare', help='the bare Qt WebEngine program, for the ratio')
    parser.add_argument('--json', help='write every run here')
    options = parser.parse_args()
    rests = [float(r) for r in options.rests.split(',')]
    with open(DESIGN, encoding='utf-8') as f:
        design = json.load(f)
    desktop = Desktop()
    server = PageServer()
    cases = [(path, rest) for path in options.programs for rest in rests]
    results = {case: [] for case in cases}
    bare = []
    scratch = tempfile.mkdtemp(prefix='first-page-click-')
    try:
        for run in range(options.runs):
            for index, (path, rest) in enumerate(cases):
                work = os.path.join(scratch, '%d-%d' % (index, run))
                results[(path, rest)].append(
                    launcher_run(path, rest, design, desktop, server, work))
                print('%s rest %.2f run %d: %s' % (path, rest, run + 1, results[(path, rest)][-1]),
                      flush=True)
            if options.bare:
                bare.append(bare_run(options.bare, server, os.path.join(scratch, 'bare-%d' % run)))
                print('bare run %d: %s' % (run + 1, bare[-1]), flush=True)
    finally:
        server.shutdown()
        server.server_close()
        shutil.rmtree(scratch, ignore_errors=True)
    if options.json:
        with open(options.json, 'w') as f:
            json.dump({'%s rest %s' % case: runs for case, runs in results.items()} |
                      {'bare': bare}, f, indent=1)
    names = ('rest_block', 'click_block', 'window', 'page', 'shown', 'rss_before_kib',
             'rss_rested_kib', 'helpers_rested')
    print('%d runs each, alternating; medians (seconds, KiB):' % options.runs)
    print('%-44s' % 'program, rest' + ''.join(' %12s' % n[:12] for n in names))
    for (path, rest), runs in results.items():
        print('%-44s' % ('%s, %.2f s' % (path[-36:], rest)) +
              ''.join(cell(median([r[n] for r in runs])) for n in names))
    if bare:
        bare_shown = median([r['shown'] for r in bare])
        print('%-44s' % 'bare QWebEngineView, started at the click' +
              ''.join(cell(median([r[n] for r in bare]) if n in ('page', 'shown') else None)
                      for n in names))
        for (path, rest), runs in results.items():
            shown = median([r['shown'] for r in runs])
            if shown is not None and bare_shown:
                print('click to page shown, %s rest %.2f s / bare: %.2f' %
                      (path[-36:], rest, shown / bare_shown))
                if rest > 0:  # the goals table of bench/run.sh: a click after the pointer rested
                    print('goal | click to page shown after a %.1f s rest / bare program started'
                          ' at the click | %.2f | %.2f' % (rest, shown / bare_shown, CLICK_GOAL))


if __name__ == '__main__':
    main()
