"""The desktop's own tools as the desktop tests use them: xdotool for the pointer and the keys,
wmctrl for the window manager's list and its close, and waits that end on their condition or
on their deadline, never on a set time."""
import subprocess
import time


def run(*args):
    """Runs a tool to its end and returns what it printed."""
    return subprocess.run(args, capture_output=True, text=True, timeout=20, check=False).stdout


def wait_for(predicate, seconds=10.0, step=0.05):
    """Polls predicate() until it returns something true or the time is up; returns its last
    value."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def pointer_position():
    """Where the X server has the pointer, as (x, y)."""
    values = dict(item.split(':', 1) for item in run('xdotool', 'getmouselocation').split()
                  if ':' in item)
    return int(values.get('x', -1)), int(values.get('y', -1))


def move_pointer(x, y):
    """Puts the pointer at (x, y) on the screen and waits until the server has it there."""
    run('xdotool', 'mousemove', str(x), str(y))
    return wait_for(lambda: pointer_position() == (x, y), 5)


def windows_titled(title):
    """The ids of the top-level windows titled exactly `title`, as the window manager lists
    them."""
    found = []
    for line in run('wmctrl', '-l').splitlines():
        parts = line.split(None, 3)
        if len(parts) == 4 and parts[3] == title:
            found.append(parts[0])
    return found


def visible_windows_of(pid, title):
    """The ids of the shown windows of process `pid` titled exactly `title`."""
    return run('xdotool', 'search', '--all', '--onlyvisible', '--pid', str(pid),
               '--name', '^' + title + '$').split()


def close_window(wid):
    """Closes a window as its close box does: through the window manager."""
    run('wmctrl', '-i', '-c', wid)


def press_enter_on(wid):
    """Activates a window and presses Enter on the keyboard, as a user does. (xdotool's
    --window sends the key to the window instead; when the press closes it, the release fails
    and the server keeps Enter held down for every later window.)"""
    run('xdotool', 'windowactivate', '--sync', wid)
    run('xdotool', 'key', 'Return')
