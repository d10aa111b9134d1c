#!/usr/bin/env python3
"""The launcher's candy buttons on sway under a pointer of our own (virtual_pointer.py), as a
user moves it: the faces the screen shows at rest, on hover and while pressed equal the
reference faces candy-render paints from the same design, pixel for pixel at the output's
scale (1, or 2 with TOVRIN_SWAY_SCALE=2); the pointer on a cut corner shows no hover, and a
press there drags the main window.

usage: launcher_faces_test.py PROGRAM CANDY_RENDER   (under scripts/with-sway.sh)
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import sway_tools
from launcher_about_test import (MAIN_TITLE, OPENING_ANIMATION, RESOURCES, fail,
                                 start_launcher)

BUTTON = "热播电影"  # a style 2 button with cut corners, not first in the tab order
SCALE = int(float(os.environ.get("TOVRIN_SWAY_SCALE", "1")))
SETTLE_LIMIT = 3.0  # seconds for a repaint to reach the screen after the pointer moved


class Button:
    """The button's design: its place in the client area and its candy-render arguments."""

    def __init__(self, caption):
        design = json.loads((RESOURCES / "form1.json").read_text(encoding="utf-8"))
        node = next(b for b in design["buttons"] if b["properties"]["caption"] == caption)
        self.left, self.top = node["left"] // 15, node["top"] // 15
        self.width, self.height = node["width"] // 15, node["height"] // 15
        p = node["properties"]
        self.arguments = [
            "--width", str(self.width), "--height", str(self.height), "--ratio", str(SCALE),
            "--style", str(p["style"]), "--scheme", str(p["colorscheme"]),
            "--up", p["colorbuttonup"], "--hover", p["colorbuttonhover"],
            "--down", p["colorbuttondown"], "--bright", p["colorbright"],
            "--border-brightness", str(p["borderbrightness"]), "--caption", p["caption"],
            "--font", f"{p['font']['name']},{p['font']['size']}"]


class References:
    def __init__(self, render, button):
        self.render, self.button = render, button
        region = subprocess.run([render, *button.arguments, "--region"], capture_output=True,
                                text=True, check=True, timeout=30).stdout
        # The window region's rows in pixels; each pixel covers SCALE x SCALE on the screen.
        self.rows = {}
        for line in region.splitlines():
            y, span = line.split(": ")
            if span != "empty":
                first, last = span.split("-")
                self.rows[int(y)] = (int(first), int(last))

    def face(self, state):
        with tempfile.NamedTemporaryFile(suffix=".ppm") as out:
            subprocess.run([self.render, *self.button.arguments, "--state", state, "--out",
                            out.name], capture_output=True, check=True, timeout=30)
            return sway_tools.parse_ppm(pathlib.Path(out.name).read_bytes())

    def mismatches(self, shown, face):
        """Screen pixels inside the window region that differ from `face`."""
        count = 0
        for y, (first, last) in self.rows.items():
            for x in range(first * SCALE, (last + 1) * SCALE):
                for dy in range(SCALE):
                    if shown.pixel(x, y * SCALE + dy) != face.pixel(x, y * SCALE + dy):
                        count += 1
        return count


def measure_until(measure, good, seconds):
    """Measures until the value is good or the time is up (a repaint reaches the screen a
    moment after the pointer moved); returns the last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = measure()
        if good(value) or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def main():
    program, render = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="tovrin-wayland-")
    launcher, log = start_launcher(program, home)
    sway_tools.run_launcher_test(launcher, log, lambda: run(launcher, render))


def run(launcher, render):
    button = Button(BUTTON)
    references = References(render, button)
    main = sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid, timeout=30)
    time.sleep(OPENING_ANIMATION + 0.2)
    x, y, _, _ = sway_tools.content_rect(main)
    left, top = x + button.left, y + button.top

    def shown():
        return sway_tools.grab((left, top, button.width, button.height), scale=SCALE)

    def expect(state, what):
        face = references.face(state)
        wrong = measure_until(lambda: references.mismatches(shown(), face), lambda n: n == 0,
                              SETTLE_LIMIT)
        if wrong:
            fail(f"{what}: {wrong} pixels differ from the {state} face at scale {SCALE}")
        print(f"{what}: the {state} face, exact at scale {SCALE}")

    with sway_tools.pointer() as pointer:
        pointer.move(x + 5, y + 5)  # the background, away from every button
        expect("normal", "at rest")
        pointer.move(left + button.width // 2, top + button.height // 2)
        expect("hover", "under the pointer")
        pointer.move(left + button.width - 2, top + button.height - 2)
        expect("normal", "the pointer on the bottom-right cut corner")
        pointer.move(left + button.width // 2, top + button.height // 2)
        expect("hover", "back under the pointer")
        pointer.down()
        expect("pressed", "pressed")
        # Off the button before letting go: no click, no page opens.
        pointer.move(x + 5, y + 5)
        pointer.up()
        expect("normal", "let go off the button")

        # A press on the cut corner belongs to the window: it drags it.
        def place():
            return sway_tools.content_rect(
                sway_tools.wait_window(title=MAIN_TITLE, pid=launcher.pid))[:2]

        before = place()
        corner_x, corner_y = left + button.width - 2, top + button.height - 2
        pointer.drag(corner_x, corner_y, corner_x + 40, corner_y + 30)
        after = measure_until(place, lambda p: p != before, 5)
        if after == before:
            fail("a press on the cut corner did not drag the main window")
        print(f"a drag from the cut corner moved the main window from {before} to {after}")


if __name__ == "__main__":
    main()
