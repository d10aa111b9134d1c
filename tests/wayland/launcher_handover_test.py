#!/usr/bin/env python3
"""A second start of the built launcher on sway hands over to the running one. Started from a
program that has the focus, with the activation token that program got from sway for the
user's click (XDG_ACTIVATION_TOKEN), the running launcher's main window takes the focus.
Without a token sway lets no program take the focus, but the second start still ends with
status 0 and leaves exactly one launcher with one main window.

usage: launcher_handover_test.py PROGRAM   (under scripts/with-sway.sh)
"""

import os
import pathlib
import subprocess
import sys
import tempfile

import sway_tools

HERE = pathlib.Path(__file__).resolve().parent
MAIN_TITLE = "Tovrin综合应用  测试版"
OTHER_TITLE = "activation token client"
HAND_OVER_TIME = 10  # seconds; the launcher itself gives up after 0.8 s


def fail(message):
    raise sway_tools.SwayError(message)


def launcher_environment(home, token=None):
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"))
    environment.pop("XDG_ACTIVATION_TOKEN", None)
    if token is not None:
        environment["XDG_ACTIVATION_TOKEN"] = token
    return environment


def start_other_program():
    """A program the user clicked: it has the focus and a token sway bound to the click."""
    other = subprocess.Popen([sys.executable, str(HERE / "activation_token.py"),
                              "--title", OTHER_TITLE],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    token = other.stdout.readline().strip()
    if not token:
        fail("the token client printed no token")
    window = sway_tools.wait_window(title=OTHER_TITLE, pid=other.pid)
    sway_tools.wait_until(lambda: (sway_tools.focused() or {}).get("id") == window["id"],
                          what="the token client to have the focus")
    return other, token


def start_again(program, home, log, token=None):
    """A second start; returns once it ended, with status 0."""
    second = subprocess.run([program], env=launcher_environment(home, token), stdout=log,
                            stderr=log, timeout=HAND_OVER_TIME)
    if second.returncode != 0:
        fail(f"the second start ended with status {second.returncode}")


def check_one_launcher(launcher):
    if launcher.poll() is not None:
        fail("the running launcher ended")
    count = len(sway_tools.find_windows(title=MAIN_TITLE))
    if count != 1:
        fail(f"{count} main windows instead of one")


def run(program, home, launcher, log):
    main = sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid, timeout=30)
    others = []
    try:
        other, token = start_other_program()
        others.append(other)
        start_again(program, home, log, token)
        sway_tools.wait_until(lambda: (sway_tools.focused() or {}).get("id") == main["id"],
                              what="the main window to take the focus with the token")
        check_one_launcher(launcher)

        # The same from a program that passes no token: no focus on Wayland, still one launcher.
        other, _ = start_other_program()
        others.append(other)
        start_again(program, home, log)
        check_one_launcher(launcher)
    finally:
        for other in others:
            other.stdin.close()
            other.wait(10)


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="tovrin-wayland-")
    log = open(os.path.join(home, "launcher.log"), "w")
    launcher = subprocess.Popen([program], env=launcher_environment(home), stdout=log,
                                stderr=log)
    sway_tools.run_launcher_test(
        launcher, log, lambda: run(program, home, launcher, log),
        (TimeoutError, subprocess.TimeoutExpired, sway_tools.SwayError))


if __name__ == "__main__":
    main()
