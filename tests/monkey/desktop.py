"""The X desktop as the monkey sees and drives it: the program's windows (through the window
manager's client list), their places, the _NET_WM_PING that tells whether a window's event
loop answers, and a person's input through xdotool and wmctrl."""
import select
import subprocess
import time

from Xlib import X, display, error, protocol

from plan import Rect

MAIN_TITLE = 'Tovrin综合应用  测试版'
BROWSER_TITLE = 'Qelvan for IE'
ABOUT_TITLE = '关于'


def run(*args, timeout=10):
    try:
        result = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout


def role_of(title):
    return {MAIN_TITLE: 'main', BROWSER_TITLE: 'browser', ABOUT_TITLE: 'about'}.get(title, 'box')


class Window:
    def __init__(self, wid, pid, title):
        self.wid = wid
        self.pid = pid
        self.title = title
        self.role = role_of(title)

    def __repr__(self):
        return '%s(%s %r)' % (self.role, hex(self.wid), self.title)


class Desktop:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        # Qt answers a ping by sending it to the root window for the structure and
        # substructure listeners: listen for both.
        self.root.change_attributes(
            event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.atom = {name: self.display.intern_atom(name) for name in (
            'WM_PROTOCOLS', '_NET_WM_PING', '_NET_WM_STATE', '_NET_WM_STATE_HIDDEN',
            '_NET_WM_STATE_FULLSCREEN', '_NET_WM_STATE_MAXIMIZED_VERT',
            '_NET_WM_STATE_MAXIMIZED_HORZ', '_NET_ACTIVE_WINDOW', '_NET_FRAME_EXTENTS')}
        self.async_errors = []
        self.display.set_error_handler(lambda err, request: self.async_errors.append(err))
        self.stamp = 1
        geometry = self.root.get_geometry()
        self.screen = (geometry.width, geometry.height)

    # Windows.

    def windows_of(self, pid):
        """The program's managed top-level windows, in the window manager's stacking order."""
        out = run('wmctrl', '-lp') or ''
        found = []
        for line in out.splitlines():
            parts = line.split(None, 4)
            if len(parts) < 4:
                continue
            try:
                wid, window_pid = int(parts[0], 16), int(parts[2])
            except ValueError:
                continue
            if window_pid == pid:
                found.append(Window(wid, window_pid, parts[4] if len(parts) > 4 else ''))
        return found

    def _window(self, wid):
        return self.display.create_resource_object('window', wid)

    def client_rect(self, wid):
        """The client area on the screen, or None when the window is gone."""
        try:
            window = self._window(wid)
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
            return Rect(-origin.x, -origin.y, geometry.width, geometry.height)
        except (error.XError, error.BadWindow, error.BadDrawable):
            return None

    def states(self, wid):
        try:
            prop = self._window(wid).get_full_property(self.atom['_NET_WM_STATE'], X.AnyPropertyType)
        except (error.XError, error.BadWindow):
            return set()
        if prop is None:
            return set()
        names = {v: k for k, v in self.atom.items()}
        return {names.get(a, a) for a in prop.value}

    def minimized(self, wid):
        return '_NET_WM_STATE_HIDDEN' in self.states(wid)

    def full_screen(self, wid):
        return '_NET_WM_STATE_FULLSCREEN' in self.states(wid)

    def active_window(self):
        prop = self.root.get_full_property(self.atom['_NET_ACTIVE_WINDOW'], X.AnyPropertyType)
        return prop.value[0] if prop is not None and len(prop.value) else None

    # Whether a window's event loop answers.

    def ping(self, wid, timeout):
        """Sends _NET_WM_PING to the window and waits for its answer. Returns the seconds it
        took, or None if no answer came within `timeout` (or the window is gone)."""
        self.stamp = (self.stamp + 1) & 0x7fffffff
        stamp = self.stamp
        event = protocol.event.ClientMessage(
            window=wid, client_type=self.atom['WM_PROTOCOLS'],
            data=(32, [self.atom['_NET_WM_PING'], stamp, wid, 0, 0]))
        start = time.monotonic()
        try:
            self._window(wid).send_event(event, event_mask=0)
            self.display.flush()
        except error.XError:
            return None
        deadline = start + timeout
        while True:
            while self.display.pending_events():
                got = self.display.next_event()
                if (got.type == X.ClientMessage and
                        got.client_type == self.atom['WM_PROTOCOLS']):
                    values = got.data[1]
                    if values[0] == self.atom['_NET_WM_PING'] and values[1] == stamp:
                        return time.monotonic() - start
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.display.fileno()], [], [], min(left, 0.05))

    # A person's input.

    def move(self, x, y):
        run('xdotool', 'mousemove', str(int(x)), str(int(y)))

    def click(self, button=1, repeat=1):
        if repeat == 1:
            run('xdotool', 'click', str(button))
        else:
            run('xdotool', 'click', '--repeat', str(repeat), '--delay', '90', str(button))

    def press(self, button=1):
        run('xdotool', 'mousedown', str(button))

    def release(self, button=1):
        run('xdotool', 'mouseup', str(button))

    def key(self, name):
        # Without --window: the key goes where the keyboard focus is, as a person's does (and a
        # press that closes its window cannot leave the key held down).
        run('xdotool', 'key', name)

    def activate(self, wid):
        """Brings the window to the front through the window manager (restoring it if it was
        minimized) and waits a little for the manager to do it."""
        run('wmctrl', '-i', '-a', hex(wid))
        deadline = time.monotonic() + 1.0
        while time.monotonic() < deadline and self.active_window() != wid:
            time.sleep(0.02)

    def close(self, wid):
        run('wmctrl', '-i', '-c', hex(wid))

    def minimize(self, wid):
        run('xdotool', 'windowminimize', str(wid))

    def toggle_maximized(self, wid):
        run('wmctrl', '-i', '-r', hex(wid), '-b', 'toggle,maximized_vert,maximized_horz')

    def pointer(self):
        reply = self.root.query_pointer()
        return (reply.root_x, reply.root_y)
