#!/usr/bin/env python3
"""The browser window's states on sway, a sequence driven as a user drives it, with the pages
from the loopback proxy of tests/desktop/launcher_browser_states.py:

- a sized page (多米动听) floats with a client area of its designed outer size (sway draws the
  frame, which Qt does not know);
- a second sized page (QQ工具箱) takes its own size in the same window;
- a link that asks for a new window opens in that same window;
- a page that asks for a maximized window (163邮箱) gets what sway gives: sway has no maximized
  state for a floating window, so the window keeps its place and size, the launcher treats it as
  a normal window, and the next sized page takes its size without the close-first message;
- closed through the compositor and opened again, the window takes the sized page's size.

usage: launcher_browser_states_test.py PROGRAM   (under scripts/with-sway.sh)
"""

import pathlib
import sys
import time

import sway_tools

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "desktop"))
from launcher_about_test import button_centre  # noqa: E402
from launcher_browser_states import (BROWSER_TITLE, MAIL, MAIN_TITLE, MESSAGE_TITLE,  # noqa: E402
                                     MUSIC, SIZES, TOOLS)
from launcher_full_screen_test import (OPENING_ANIMATION, PAGE_TIME, fail,  # noqa: E402
                                       run_with_proxy, window_state)

LINKED = "http://www.example.com/linked"


class User:
    """Clicks the launcher's buttons and the page, and reads what the proxy was asked."""

    def __init__(self, launcher, proxy, pointer):
        self.launcher, self.proxy, self.pointer = launcher, proxy, pointer
        self.main = sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid, timeout=30)
        time.sleep(OPENING_ANIMATION + 0.2)
        self.last_click = 0.0

    def click_at(self, x, y):
        # Two clicks within the double-click time on one spot are a double-click.
        time.sleep(max(0.0, self.last_click + 0.8 - time.monotonic()))
        self.pointer.move(x, y)
        self.pointer.click()
        self.last_click = time.monotonic()

    def open_page(self, page):
        """Clicks the page's button; returns the browser window once the address was asked."""
        caption, address = page
        count = self.proxy.asked().count(address)
        # The browser window opens over the main window: bring the main window up first, as a
        # user does by clicking it.
        sway_tools.focus(self.main["id"])
        x, y, _, _ = sway_tools.content_rect(sway_tools.window_by_id(self.main["id"]))
        button_x, button_y = button_centre(caption)
        self.click_at(x + button_x, y + button_y)
        sway_tools.wait_until(lambda: self.proxy.asked().count(address) > count, PAGE_TIME,
                              f"{caption} to ask for {address}; asked: {self.proxy.asked()}")
        return sway_tools.wait_window(title=BROWSER_TITLE, pid=self.launcher.pid)


def expect_sized(browser, caption):
    designed = tuple(twips // 15 for twips in SIZES[caption])
    sway_tools.wait_until(lambda: window_state(browser["id"])[2][2:] == designed, 10,
                          f"a client area of {designed} for {caption}; the window: "
                          f"{window_state(browser['id'])}")
    state = window_state(browser["id"])
    if state[:2] != (0, True):
        fail(f"{caption}'s window is {state}, not floating")


def expect_one_browser(pid):
    count = len(sway_tools.find_windows(title=BROWSER_TITLE, pid=pid))
    if count != 1:
        fail(f"{count} browser windows instead of one")


def run(launcher, proxy):
    pid = launcher.pid
    with sway_tools.pointer() as pointer:
        user = User(launcher, proxy, pointer)
        browser = user.open_page(MUSIC)
        expect_sized(browser, MUSIC[0])

        again = user.open_page(TOOLS)
        if again["id"] != browser["id"]:
            fail("the second sized page opened another window")
        expect_sized(browser, TOOLS[0])

        # The proxy's page has a link to a new window at its top-left corner.
        x, y, _, _ = window_state(browser["id"])[2]
        count = proxy.asked().count(LINKED)
        user.click_at(x + 20, y + 15)
        sway_tools.wait_until(lambda: proxy.asked().count(LINKED) > count, 10,
                              "the link's page")
        expect_one_browser(pid)

        before = window_state(browser["id"])
        user.open_page(MAIL)
        time.sleep(0.5)  # a late change of the window would come within this
        if window_state(browser["id"]) != before:
            fail(f"sway changed the window for a maximized page: {window_state(browser['id'])}")
        user.open_page(MUSIC)
        expect_sized(browser, MUSIC[0])
        if sway_tools.find_windows(title=MESSAGE_TITLE, pid=pid):
            fail("a close-first message for a window sway never maximized")

        sway_tools.kill(browser["id"])
        sway_tools.wait_gone(browser["id"])
        browser = user.open_page(MUSIC)
        expect_sized(browser, MUSIC[0])
        expect_one_browser(pid)
    if launcher.poll() is not None:
        fail(f"the launcher ended (status {launcher.poll()})")


if __name__ == "__main__":
    run_with_proxy(run)
