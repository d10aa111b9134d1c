#!/usr/bin/env python3
"""Keeps a mouse and a keyboard plugged into sway's seat for as long as it runs (until it is
terminated or sway ends); scripts/with-sway.sh starts it before the command.

A seat without a pointer or keyboard device offers no such capability, so programs started
then create no wl_pointer or wl_keyboard; when a device appears later (a virtual pointer of a
test, wtype's keyboard), sway enters the focused window before the program has asked for one,
and the first events are lost. With devices present from the start every program has both,
as on a desktop with a mouse and a keyboard.

The pointer rests in the top left corner, away from the windows sway centres. The keyboard has
a US layout and types nothing. Prints "ready" when both exist.
"""

import os
import signal

import virtual_pointer
import wayland_wire as wire

US_KEYMAP = b"""xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us+inet(evdev)" };
};
"""


def plug_keyboard(connection):
    manager = connection.bind("zwp_virtual_keyboard_manager_v1", 1)
    seat = connection.bind("wl_seat", 1)
    keyboard = manager.create_virtual_keyboard(seat)
    keymap = US_KEYMAP + b"\0"
    fd = wire.memory_file(keymap, "tovrin-test-keymap")
    try:
        keyboard.keymap(wire.KEYMAP_FORMAT_XKB_V1, fd, len(keymap))
    finally:
        os.close(fd)
    connection.roundtrip()
    return keyboard


def main():
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    connection = wire.Connection()
    pointer = virtual_pointer.VirtualPointer(connection=connection)
    pointer.move(0, 0)
    plug_keyboard(connection)
    print("ready", flush=True)
    try:
        while True:
            connection.dispatch()
    except wire.WaylandError:
        pass  # sway ended


if __name__ == "__main__":
    main()
