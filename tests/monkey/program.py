"""The program under test: started in a home of its own, with its pages sent to the loopback
server, its sanitizers writing their reports to files, and the desktop's browser replaced by a
recorder (the launcher's two buttons for the desktop's browser start xdg-open)."""
import glob
import os
import signal
import stat
import subprocess
import time

from plan import sanitizer_excerpt

# Leak checking stays off, as in the sanitizer tests: Qt, fontconfig and Chromium keep caches
# for the process's lifetime that look like leaks. The sized-delete check is off too: the web
# engine's browser side runs inside the launcher, and Chromium's own code trips it when the
# first page loads (our code has -Wnon-virtual-dtor for that fault). Everything else reports
# and stops the program. The quarantine of freed memory is capped so that its filling up over
# the first minutes does not pass for a leak in the launcher's resident size.
ASAN_OPTIONS = ('detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0'
                ':quarantine_size_mb=64')
UBSAN_OPTIONS = 'print_stacktrace=1:halt_on_error=1'

XDG_OPEN = '''#!/bin/sh
# The desktop's browser, as far as the monkey needs one: it notes what it was asked to open.
echo "$*" >> "%s"
'''


class Program:
    def __init__(self, path, work, proxy_port, suppressions=None, asan_options=None):
        self.path = path
        self.work = work
        self.reports = os.path.join(work, 'sanitizer')
        os.makedirs(self.reports, exist_ok=True)
        home = os.path.join(work, 'home')
        runtime = os.path.join(work, 'runtime')
        stubs = os.path.join(work, 'bin')
        for folder in (home, runtime, stubs):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.opened_externally = os.path.join(work, 'xdg-open.txt')
        xdg_open = os.path.join(stubs, 'xdg-open')
        with open(xdg_open, 'w') as f:
            f.write(XDG_OPEN % self.opened_externally)
        os.chmod(xdg_open, stat.S_IRWXU)

        env = dict(os.environ)
        for name in ('QT_QPA_PLATFORM', 'WAYLAND_DISPLAY', 'QT_SCALE_FACTOR'):
            env.pop(name, None)
        env.update({
            'HOME': home,
            'XDG_CONFIG_HOME': os.path.join(home, '.config'),
            'XDG_DATA_HOME': os.path.join(home, '.local', 'share'),
            'XDG_CACHE_HOME': os.path.join(home, '.cache'),
            'XDG_RUNTIME_DIR': runtime,
            'PATH': stubs + os.pathsep + env.get('PATH', '/usr/bin:/bin'),
            'QTWEBENGINE_CHROMIUM_FLAGS':
                '--proxy-server=http://127.0.0.1:%d --proxy-bypass-list=<-loopback>' % proxy_port,
            'ASAN_OPTIONS': '%s:log_path=%s' % (ASAN_OPTIONS, os.path.join(self.reports, 'asan')),
            'UBSAN_OPTIONS': '%s:log_path=%s' % (UBSAN_OPTIONS,
                                                 os.path.join(self.reports, 'ubsan')),
        })
        if asan_options:
            env['ASAN_OPTIONS'] += ':' + asan_options
        if suppressions:
            # Known faults, while hunting for others (never for a run that must pass).
            env['UBSAN_OPTIONS'] += ':suppressions=' + os.path.abspath(suppressions)
        self.env = env
        self.process = None
        self.output_path = os.path.join(work, 'program.log')
        self.later_starts = []  # (process, started at, its output file)

    def start(self):
        self.output = open(self.output_path, 'w')
        self.process = subprocess.Popen([self.path], env=self.env, stdout=self.output,
                                        stderr=subprocess.STDOUT)
        self.started = time.monotonic()
        return self.process.pid

    @property
    def pid(self):
        return self.process.pid

    def exit_status(self):
        return self.process.poll()

    def resident_kib(self):
        """VmRSS of the launcher process alone (the web engine's helpers are processes of
        their own), or None once it has ended."""
        return self.memory_kib().get('VmRSS')

    def memory_kib(self):
        """The launcher's resident memory in KiB: VmRSS and its parts RssAnon (the heap and
        other private memory), RssFile (pages of the program and its libraries, the web engine's
        among them, read in as they are first used) and RssShmem; empty once it has ended."""
        found = {}
        try:
            with open('/proc/%d/status' % self.pid) as f:
                for line in f:
                    name, _, value = line.partition(':')
                    if name in ('VmRSS', 'RssAnon', 'RssFile', 'RssShmem'):
                        found[name] = int(value.split()[0])
        except OSError:
            pass
        return found

    def helpers(self):
        """The launcher's descendant processes now (the web engine's zygotes, renderers, GPU
        process), as pid -> command line."""
        children = {}
        for entry in os.listdir('/proc'):
            if not entry.isdigit():
                continue
            try:
                with open('/proc/%s/stat' % entry) as f:
                    ppid = int(f.read().rsplit(')', 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(ppid, []).append(int(entry))
        found, waiting = {}, [self.pid]
        while waiting:
            for child in children.get(waiting.pop(), []):
                found[child] = read('/proc/%d/cmdline' % child).replace('\0', ' ').strip()
                waiting.append(child)
        return found

    def helpers_left(self, helpers):
        """Those of `helpers` still running (the same program under the same pid)."""
        return {pid: cmd for pid, cmd in helpers.items()
                if cmd and read('/proc/%d/cmdline' % pid).replace('\0', ' ').strip() == cmd}

    # A second start hands over to the running launcher and ends.

    def start_again(self):
        out = os.path.join(self.work, 'second-start-%d.log' % len(self.later_starts))
        with open(out, 'w') as f:
            process = subprocess.Popen([self.path], env=self.env, stdout=f, stderr=subprocess.STDOUT)
        self.later_starts.append((process, time.monotonic(), out))
        return process.pid

    def later_starts_problems(self, deadline_seconds, final=False):
        """Finished later starts that did not end with status 0, and those still running past
        the deadline (all still running ones when `final`). Checked ones are forgotten."""
        problems, waiting = [], []
        now = time.monotonic()
        for process, started, out in self.later_starts:
            status = process.poll()
            if status is None:
                if final or now - started > deadline_seconds:
                    process.kill()
                    process.wait()
                    problems.append('a second start (pid %d) still ran after %.0f s; output: %s'
                                    % (process.pid, now - started, read(out)[-2000:]))
                else:
                    waiting.append((process, started, out))
            elif status != 0:
                problems.append('a second start (pid %d) ended with status %s; output: %s'
                                % (process.pid, status, read(out)[-2000:]))
        self.later_starts = waiting
        return problems

    def settle_reports(self, seconds):
        """Waits, at most `seconds`, until each of our processes that has begun a sanitizer
        report has ended: a sanitizer writes its report while the process stops, and
        symbolizing takes a while."""
        reporting = set()
        for path in glob.glob(os.path.join(self.reports, '*')):
            suffix = path.rsplit('.', 1)[-1]
            if suffix.isdigit():
                reporting.add(int(suffix))
        deadline = time.monotonic() + seconds
        for process in [self.process] + [p for p, _, _ in self.later_starts]:
            if process.pid not in reporting:
                continue
            try:
                process.wait(max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                return False
        return True

    # Sanitizer reports.

    def sanitizer_reports(self):
        """Each report file's path and text, and report lines found in the program's output."""
        found = []
        for path in sorted(glob.glob(os.path.join(self.reports, '*'))):
            text = read(path)
            if text.strip():
                found.append((path, text))
        outputs = [self.output_path] + [out for _, _, out in self.later_starts]
        outputs += glob.glob(os.path.join(self.work, 'second-start-*.log'))
        for path in sorted(set(outputs)):
            excerpt = sanitizer_excerpt(read(path))
            if excerpt:
                found.append((path, excerpt))
        return found

    def event_log_errors(self):
        """Failures the program caught at its event edge and wrote to its event log."""
        return [line for line in read(self.output_path).splitlines() if ' ERROR ' in line
                or ' failed: ' in line]

    def stack_of_hung_process(self):
        """All threads' stacks of the running program, through gdb, for a hang report."""
        out = subprocess.run(['gdb', '-p', str(self.pid), '-batch', '-nx',
                              '-ex', 'set pagination off', '-ex', 'thread apply all bt 30'],
                             capture_output=True, text=True, timeout=120)
        return out.stdout[-20000:]

    def kill(self):
        for process in [self.process] + [p for p, _, _ in self.later_starts]:
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGKILL)
                process.wait()
        if self.process is not None:
            self.output.close()


def read(path):
    try:
        with open(path, errors='replace') as f:
            return f.read()
    except OSError:
        return ''
