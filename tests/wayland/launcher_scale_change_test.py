#!/usr/bin/env python3
"""The built launcher on sway while the output's scale changes, as display settings change it:
started at scale 1, the output goes to scale 2 and back. At 2 the main and About windows are
painted at the output's ratio (sharp, not a ratio-1 picture the compositor enlarged); back at 1
they are painted at 1 again. The launcher stays one process with one main window, and the
About window stays open.

With --browser the browser window is open on a page instead of the About window (the engine's error page: every
address goes to a closed loopback proxy), and it must fill its client area at scale 2: a page
still laid out for the old ratio covers a quarter of it.

usage: launcher_scale_change_test.py PROGRAM [--browser]
       (under scripts/with-sway.sh, resolution 2560x2048)
"""

import os
import sys
import tempfile
import time

import sway_tools
from launcher_about_test import (ABOUT_TITLE, MAIN_TITLE, OPENING_ANIMATION, button_centre,
                                 check_painted, fail, start_launcher)

# A window painted at ratio 2 has mixed 2x2 blocks along every edge of its faces and captions
# (about 0.6 over the main window); one painted at 1 and enlarged has none.
SHARP = 0.05
BROWSER_TITLE = "Qelvan for IE"
PAGE_BUTTON = "163邮箱"


def steady_window(title, pid):
    """The window once it holds its place, or None while it is being renewed (it goes and comes
    back as a new window)."""
    try:
        return sway_tools.wait_window(title=title, pid=pid, timeout=1)
    except (sway_tools.SwayError, TimeoutError):
        return None


def sharpness(title, pid):
    """The share of mixed 2x2 blocks in the window's client area, or None while it is renewed."""
    node = steady_window(title, pid)
    return sway_tools.grab(sway_tools.content_rect(node)).finer_than(2) if node else None


def wait_sharpness(title, pid, condition, what):
    """Waits until the window's pixels meet `condition` (a window renewed by the compositor
    paints a moment after it appears) and returns the last share measured."""
    share = None
    deadline = time.monotonic() + sway_tools.DEFAULT_TIMEOUT
    while time.monotonic() < deadline:
        share = sharpness(title, pid)
        if share is not None and condition(share):
            return share
        time.sleep(0.2)
    fail(f"{title!r} {what}: {share} of its 2x2 blocks are mixed")


def page_covers_window(pid):
    """Whether the page covers the browser window's bottom-right quarter: none of the main
    window's greens shows through there (the page is white, grey and black)."""
    node = steady_window(BROWSER_TITLE, pid)
    if node is None:
        return False
    x, y, width, height = sway_tools.content_rect(node)
    corner = sway_tools.grab((x + width // 2, y + height // 2, width // 2, height // 2))
    rgb = corner.rgb
    green = sum(1 for i in range(0, len(rgb), 3) if rgb[i + 1] > max(rgb[i], rgb[i + 2]) + 8)
    return green < 0.01 * corner.width * corner.height


def click(main, caption):
    x, y, _, _ = sway_tools.content_rect(main)
    button_x, button_y = button_centre(caption)
    with sway_tools.pointer() as pointer:
        pointer.move(x + button_x, y + button_y)
        pointer.click()


def main():
    program = sys.argv[1]
    browser = "--browser" in sys.argv[2:]
    if browser:
        os.environ["QTWEBENGINE_CHROMIUM_FLAGS"] = "--proxy-server=http://127.0.0.1:9"
    home = tempfile.mkdtemp(prefix="tovrin-wayland-")
    launcher, log = start_launcher(program, home)
    sway_tools.run_launcher_test(launcher, log, lambda: run(launcher, browser))


def run(launcher, browser):
    pid = launcher.pid
    main = sway_tools.wait_window(title=MAIN_TITLE, pid=pid, timeout=30)
    time.sleep(OPENING_ANIMATION + 0.2)
    # The About and browser windows both open in the middle: one of them at a time.
    windows = (MAIN_TITLE, BROWSER_TITLE if browser else ABOUT_TITLE)
    if browser:
        click(main, PAGE_BUTTON)
        sway_tools.wait_until(lambda: page_covers_window(pid), 30, "the page at scale 1")
    else:
        click(main, ABOUT_TITLE)
        sway_tools.wait_window(title=ABOUT_TITLE, pid=pid)

    sway_tools.set_scale(2)
    if browser:
        # The renewed window's view composes its page anew, as slowly as the first page on a
        # loaded machine (a CI run waited more than 10 s once).
        sway_tools.wait_until(lambda: page_covers_window(pid), 30,
                              "the page to fill the browser window at scale 2")
    for title in windows:
        share = wait_sharpness(title, pid, lambda s: s > SHARP, "stays enlarged at scale 2")
        print(f"scale 2: {title!r} {share:.3f} of its 2x2 blocks mixed")
    check_painted(sway_tools.wait_window(title=MAIN_TITLE, pid=pid))

    sway_tools.set_scale(1)
    # Back at 1 grim's picture is at ratio 1, and sharpness cannot tell: check that the main
    # window comes back painted once it has been renewed.
    sway_tools.wait_until(lambda: steady_window(MAIN_TITLE, pid), 10, "the main window at 1")
    check_painted(steady_window(MAIN_TITLE, pid))
    for title in windows:
        if len(sway_tools.find_windows(title=title, pid=pid)) != 1:
            fail(f"not exactly one {title!r} window after the scale changes")
    if launcher.poll() is not None:
        fail("the launcher ended during the scale changes")


if __name__ == "__main__":
    main()
