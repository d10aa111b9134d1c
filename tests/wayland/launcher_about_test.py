#!/usr/bin/env python3
"""The built launcher on sway, driven as a user drives it: it starts as a native Wayland
client, paints its main window, opens the About window on a click of "关于", and both windows
close through the compositor (as their close boxes do), the launcher ending with status 0.

usage: launcher_about_test.py PROGRAM   (under scripts/with-sway.sh)
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import sway_tools

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources"
MAIN_TITLE = "Tovrin综合应用  测试版"
ABOUT_TITLE = "关于"
OPENING_ANIMATION = 0.3  # seconds: the main window grows out of its centre


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def button_centre(caption):
    """A main window button's centre in layout pixels of the client area (its design is in
    twips, 15 to a pixel at a ratio of 1)."""
    design = json.loads((RESOURCES / "form1.json").read_text(encoding="utf-8"))
    for button in design["buttons"]:
        if button["properties"]["caption"] == caption:
            return ((button["left"] + button["width"] / 2) / 15,
                    (button["top"] + button["height"] / 2) / 15)
    fail(f"no button {caption!r} in the design")


def start_launcher(program, home):
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"))
    log = open(os.path.join(home, "launcher.log"), "w")
    return subprocess.Popen([program], env=environment, stdout=log, stderr=log), log


def check_painted(node):
    """The main window shows the launcher's picture: many colours, not an empty surface."""
    picture = sway_tools.grab(sway_tools.content_rect(node))
    colours = {picture.rgb[i:i + 3] for i in range(0, len(picture.rgb), 3)}
    if len(colours) < 50:
        fail(f"the main window shows {len(colours)} colours: it did not paint")


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="tovrin-wayland-")
    launcher, log = start_launcher(program, home)
    sway_tools.run_launcher_test(launcher, log, lambda: run(launcher))


def run(launcher):
    main = sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid, timeout=30)
    if main.get("shell") != "xdg_shell":
        fail(f"the main window is a {main.get('shell')} window, not a native Wayland one")
    time.sleep(OPENING_ANIMATION + 0.2)
    check_painted(main)

    x, y, _, _ = sway_tools.content_rect(main)
    about_x, about_y = button_centre(ABOUT_TITLE)
    with sway_tools.pointer() as pointer:
        pointer.move(x + about_x, y + about_y)
        pointer.click()
    about = sway_tools.wait_window(title=ABOUT_TITLE, pid=launcher.pid)

    sway_tools.kill(about["id"])
    sway_tools.wait_gone(about["id"])
    if launcher.poll() is not None:
        fail("the launcher ended with the About window")
    sway_tools.kill(main["id"])
    sway_tools.wait_gone(main["id"])
    try:
        status = launcher.wait(10)
    except subprocess.TimeoutExpired:
        fail("the launcher did not end with its last window")
    if status != 0:
        fail(f"the launcher ended with status {status}")


if __name__ == "__main__":
    main()
