#!/usr/bin/env python3
"""The built launcher on sway: a page's full screen in a browser window that a page's action
gave its own outer size (多米动听), driven as a user drives it.

sway draws the frame (server-side decorations), which Qt does not know, so the window's client
area gets the designed outer size, and sway floats it where it chooses (scripts/sway-test.conf
floats every window, as a stacking desktop does). A click in the page asks for full screen: the
window becomes sway's full-screen window (fullscreen_mode 1) over the whole output, and stays so
while the launcher hears of its new state. Escape, and later the page's own exit, give the
window back as a user left it: floating, at the same place, with the same client area.

The pages come from a loopback proxy that records every address asked for (the one of
tests/desktop/launcher_browser_states.py); the page reports when it has loaded and when it sees
its full screen come and go.

usage: launcher_full_screen_test.py PROGRAM   (under scripts/with-sway.sh)
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import sway_tools

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "desktop"))
from launcher_about_test import button_centre  # noqa: E402
from launcher_browser_states import (BROWSER_TITLE, FULL_SCREEN_PAGE, MAIN_TITLE,  # noqa: E402
                                     MUSIC, SIZES, RecordingProxy)

OPENING_ANIMATION = 0.3  # seconds: the main window grows out of its centre
HOLD = 1.5  # seconds that full screen must hold: the launcher's late reactions come within it
PAGE_TIME = 30  # seconds for the first page: the engine loads (software rendering)


def fail(message):
    raise sway_tools.SwayError(message)


def start_launcher(program, home, proxy_port):
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"),
                       QTWEBENGINE_CHROMIUM_FLAGS=(
                           f"--proxy-server=http://127.0.0.1:{proxy_port} "
                           "--proxy-bypass-list=<-loopback>"))
    log = open(os.path.join(home, "launcher.log"), "w")
    return subprocess.Popen([program], env=environment, stdout=log, stderr=log), log


class Page:
    """The page in the browser window, as the proxy hears from it."""

    def __init__(self, proxy, address):
        self.proxy, self.address = proxy, address

    def reported(self, state):
        return self.proxy.asked().count(self.address + "state?" + state)

    def wait_report(self, state, count, timeout=10):
        sway_tools.wait_until(lambda: self.reported(state) >= count, timeout,
                              f"the page to report {state!r} ({count} times); "
                              f"asked: {self.proxy.asked()}")


def window_state(con_id):
    """(fullscreen_mode, floating, client area) of a window, or None once it has gone."""
    node = sway_tools.window_by_id(con_id)
    if node is None:
        return None
    return node.get("fullscreen_mode"), node["type"] == "floating_con", \
        sway_tools.content_rect(node)


def expect_full_screen_holds(con_id):
    output = sway_tools.output()["rect"]
    screen = (output["x"], output["y"], output["width"], output["height"])
    filling = (1, True, screen)
    sway_tools.wait_until(lambda: window_state(con_id) == filling, 10,
                          f"full screen over {screen}; the window: {window_state(con_id)}")
    deadline = time.monotonic() + HOLD
    while time.monotonic() < deadline:
        state = window_state(con_id)
        if state != filling:
            fail(f"full screen ended: (fullscreen_mode, floating, client area) = {state}")
        time.sleep(0.05)


def expect_back(con_id, before):
    """The window is back as it was before full screen, and stays so for a moment."""
    sway_tools.wait_until(lambda: window_state(con_id) == before, 10,
                          f"the window back at {before}; it is {window_state(con_id)}")
    time.sleep(0.5)  # nothing late (a resize from the launcher) changes it afterwards
    if window_state(con_id) != before:
        fail(f"the window left {before} for {window_state(con_id)}")


def full_screen_and_back(pointer, page, browser, round_number, leave):
    before = window_state(browser["id"])
    x, y, width, height = before[2]
    pointer.move(x + width / 2, y + height / 2)
    pointer.click()
    expect_full_screen_holds(browser["id"])
    page.wait_report("full", round_number)
    leave()
    page.wait_report("normal", round_number)
    expect_back(browser["id"], before)


def open_sized_page(pointer, launcher, proxy):
    main = sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid, timeout=30)
    time.sleep(OPENING_ANIMATION + 0.2)
    caption, address = MUSIC
    proxy.pages[address] = FULL_SCREEN_PAGE
    page = Page(proxy, address)
    x, y, _, _ = sway_tools.content_rect(main)
    button_x, button_y = button_centre(caption)
    pointer.move(x + button_x, y + button_y)
    pointer.click()
    page.wait_report("ready", 1, PAGE_TIME)
    browser = sway_tools.wait_window(title=BROWSER_TITLE, pid=launcher.pid)
    # The frame is sway's, unknown to Qt: the client area takes the whole outer size.
    designed = tuple(twips // 15 for twips in SIZES[caption])
    state = window_state(browser["id"])
    if state[:2] != (0, True) or state[2][2:] != designed:
        fail(f"the sized page's window is {state}, not floating with a client area of "
             f"{designed}")
    return page, browser


def run(launcher, proxy):
    with sway_tools.pointer() as pointer:
        page, browser = open_sized_page(pointer, launcher, proxy)
        full_screen_and_back(pointer, page, browser, 1, lambda: sway_tools.press_keys("Escape"))

        def click_in_full_screen():
            x, y, width, height = window_state(browser["id"])[2]
            pointer.move(x + width / 2, y + height / 2)
            pointer.click()

        full_screen_and_back(pointer, page, browser, 2, click_in_full_screen)
    sway_tools.kill(browser["id"])
    sway_tools.wait_gone(browser["id"])
    if launcher.poll() is not None:
        fail(f"the launcher ended with the browser window (status {launcher.poll()})")


def run_with_proxy(run_test):
    """Starts the proxy and the launcher on it, runs run_test(launcher, proxy) as a sway test
    (it ends the script with PASS or FAIL) and cleans up."""
    program = sys.argv[1]
    proxy = RecordingProxy()
    threading.Thread(target=proxy.serve_forever, daemon=True).start()
    home = tempfile.mkdtemp(prefix="tovrin-wayland-")
    try:
        launcher, log = start_launcher(program, home, proxy.server_address[1])
        sway_tools.run_launcher_test(launcher, log, lambda: run_test(launcher, proxy))
    finally:
        proxy.shutdown()
        proxy.server_close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_with_proxy(run)
