#!/usr/bin/env python3
"""A pointer for tests on a wlroots compositor (sway): a virtual pointer device
(zwlr_virtual_pointer_v1) that moves to absolute places, presses buttons and turns the wheel,
as a mouse on the seat does.

Coordinates are layout pixels (logical pixels of sway's output layout, as `swaymsg -t
get_tree` gives window rectangles); fractions are allowed.

Usage: virtual_pointer.py [--extent X,Y,W,H] [--steps N] COMMAND...
  move X Y                 put the pointer at X,Y, arriving as a mouse does (motions two and
                           one pixel short of it, then onto it)
  jump X Y                 one motion straight to X,Y (the window there sees an entry only)
  click [BUTTON]           press and release (default left)
  double-click [BUTTON]    two clicks in quick succession
  down BUTTON | up BUTTON  press or release only
  wheel N | hwheel N       N notches; positive turns down (right), negative up (left)
  drag X1 Y1 X2 Y2 [BUTTON]  press at X1,Y1, move in steps to X2,Y2, release there
  sleep MS                 wait
BUTTON: left, right, middle, side, extra, an X button number (1-3, 8, 9) or an evdev code.
With the single command `-` it reads one line of commands at a time from standard input and
answers "ok" (or "error: ...") when the compositor has handled them; the device lives until
the input ends, so what the pointer hovers stays hovered.
"""

import argparse
import sys
import time

import wayland_wire as wire

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112, "side": 0x113, "extra": 0x114}
X_BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111, 8: 0x113, 9: 0x114}
PRESSED, RELEASED = 1, 0
AXIS_VERTICAL, AXIS_HORIZONTAL = 0, 1
AXIS_SOURCE_WHEEL = 0
# wlroots' and libinput's scroll distance for one wheel notch.
NOTCH_DISTANCE = 15.0
# Absolute motion is sent in 1/256 layout pixels, so fractions of a pixel survive.
SUBPIXELS = 256


def button_code(text):
    if text in BUTTONS:
        return BUTTONS[text]
    number = int(text, 0)
    return X_BUTTONS.get(number, number) if number < 0x100 else number


def is_button(text):
    try:
        button_code(text)
        return True
    except ValueError:
        return False


class VirtualPointer:
    """One virtual pointer device on the compositor's seat. `extent` is the layout box
    (x, y, width, height) that absolute positions refer to; by default sway's output layout."""

    def __init__(self, extent=None, connection=None):
        self.connection = connection or wire.Connection()
        if extent is None:
            import sway_tools
            extent = sway_tools.layout_extent()
        self.extent = extent
        manager = self.connection.bind("zwlr_virtual_pointer_manager_v1", 1)
        seat = self.connection.bind("wl_seat", 1)
        self.device = manager.create_virtual_pointer(seat)
        self.position = None
        self.connection.roundtrip()

    def close(self):
        self.device.destroy()
        self.connection.roundtrip()
        self.connection.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _frame(self):
        self.device.frame()
        self.connection.roundtrip()

    def jump(self, x, y):
        """One absolute motion to (x, y). The window there gets wl_pointer.enter if the pointer
        was elsewhere, and no motion event: Qt then reports the entry but no mouse move."""
        left, top, width, height = self.extent
        # The right and bottom edges belong to no output: stay inside.
        x = min(max(x - left, 0), width - 1 / SUBPIXELS)
        y = min(max(y - top, 0), height - 1 / SUBPIXELS)
        self.device.motion_absolute(wire.monotonic_ms(), round(x * SUBPIXELS),
                                    round(y * SUBPIXELS), width * SUBPIXELS, height * SUBPIXELS)
        self._frame()
        self.position = (x + left, y + top)

    def move(self, x, y):
        """Moves to (x, y) as a mouse arrives: motions two and one pixel short of it on the way
        from where the pointer was, then onto it. The window under (x, y) so gets motion events
        as well as its entry, and at least one of them differs from the last place Qt saw a
        motion (Qt drops a move to that very place, even after the pointer left the window)."""
        if self.position == (x, y):
            return
        before_x, before_y = self.position or (x - 2, y)
        distance = max(abs(x - before_x), abs(y - before_y))
        for short in (2, 1):
            if distance > short:
                self.jump(x - (x - before_x) * short / distance,
                          y - (y - before_y) * short / distance)
        self.jump(x, y)

    def down(self, button="left"):
        self.device.button(wire.monotonic_ms(), button_code(str(button)), PRESSED)
        self._frame()

    def up(self, button="left"):
        self.device.button(wire.monotonic_ms(), button_code(str(button)), RELEASED)
        self._frame()

    def click(self, button="left"):
        self.down(button)
        self.up(button)

    def double_click(self, button="left"):
        self.click(button)
        time.sleep(0.05)
        self.click(button)

    def wheel(self, notches, axis=AXIS_VERTICAL):
        self.device.axis_source(AXIS_SOURCE_WHEEL)
        self.device.axis_discrete(wire.monotonic_ms(), axis, notches * NOTCH_DISTANCE, notches)
        self._frame()

    def drag(self, x1, y1, x2, y2, button="left", steps=20):
        """Presses at (x1, y1), moves in steps to (x2, y2) and releases there.

        A window that moves itself through the compositor (Qt's startSystemMove) starts the
        move on the first motion after the press, and the compositor moves it only with the
        motions after that: so the pointer first goes one pixel towards the target and waits,
        and the window then travels the rest of the way, one pixel short of the drag."""
        self.move(x1, y1)
        self.down(button)
        time.sleep(0.1)
        length = max(abs(x2 - x1), abs(y2 - y1), 1)
        self.jump(x1 + (x2 - x1) / length, y1 + (y2 - y1) / length)
        time.sleep(0.15)
        for step in range(1, steps + 1):
            self.jump(x1 + (x2 - x1) * step / steps, y1 + (y2 - y1) * step / steps)
            time.sleep(0.01)
        time.sleep(0.1)
        self.up(button)

    def run(self, words, steps=20):
        """Runs the commands of the command line, given as words."""
        words = list(words)
        numbers = lambda count: [float(words.pop(0)) for _ in range(count)]
        optional_button = lambda: words.pop(0) if words and is_button(words[0]) else "left"
        while words:
            command = words.pop(0)
            if command == "move":
                self.move(*numbers(2))
            elif command == "jump":
                self.jump(*numbers(2))
            elif command == "click":
                self.click(optional_button())
            elif command == "double-click":
                self.double_click(optional_button())
            elif command == "down":
                self.down(words.pop(0))
            elif command == "up":
                self.up(words.pop(0))
            elif command == "wheel":
                self.wheel(int(words.pop(0)))
            elif command == "hwheel":
                self.wheel(int(words.pop(0)), AXIS_HORIZONTAL)
            elif command == "drag":
                self.drag(*numbers(4), button=optional_button(), steps=steps)
            elif command == "sleep":
                time.sleep(float(words.pop(0)) / 1000)
            else:
                raise ValueError(f"unknown command {command!r}")


def parse_extent(text):
    values = [float(v) for v in text.replace("x", ",").split(",")]
    return tuple(values) if len(values) == 4 else (0.0, 0.0, *values)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter, epilog=__doc__.split("\n\n", 1)[1])
    parser.add_argument("--extent", type=parse_extent,
                        help="layout box X,Y,W,H (or WxH) instead of sway's outputs")
    parser.add_argument("--steps", type=int, default=20, help="motion steps of a drag")
    parser.add_argument("commands", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if not options.commands:
        parser.error("no command")
    with VirtualPointer(options.extent) as pointer:
        if options.commands == ["-"]:
            for line in sys.stdin:
                try:
                    pointer.run(line.split(), options.steps)
                    print("ok", flush=True)
                except (ValueError, IndexError) as problem:
                    print(f"error: {problem}", flush=True)
        else:
            try:
                pointer.run(options.commands, options.steps)
            except (ValueError, IndexError) as problem:
                parser.error(str(problem) or "a command lacks its arguments")


if __name__ == "__main__":
    main()
