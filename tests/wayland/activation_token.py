#!/usr/bin/env python3
"""Asks sway for an xdg_activation_v1 token as a program that starts another one does (a
launcher, a terminal): it maps a small window of its own, has the virtual pointer click it
(sway then gives it the keyboard focus, and the click's wl_pointer.button event carries a seat
serial), and asks for a token bound to that serial, its seat and its surface. It prints the
token on a line of its own.

The window stays, focused, until standard input ends (or --hold runs out), so a test sees
whether a program activating with the token takes the focus from it.

Usage: activation_token.py [--title T] [--no-serial] [--exit] [--activate-self]
  --no-serial      a token bound to no seat event (sway 1.7 still accepts it)
  --exit           leave at once after printing the token (the token outlives its client)
  --activate-self  activate its own window with the token, after a program took the focus
                   (for trying the compositor alone); reads a line from stdin first
Needs WAYLAND_DISPLAY and SWAYSOCK (scripts/with-sway.sh).
"""

import argparse
import os
import select
import sys

import sway_tools
import virtual_pointer
import wayland_wire as wire

WIDTH, HEIGHT = 240, 160
TIMEOUT = 10.0


class TokenClient:
    def __init__(self, title, app_id="tovrin-test-token-client"):
        self.connection = wire.Connection()
        c = self.connection
        self.compositor = c.bind("wl_compositor", 4)
        self.shm = c.bind("wl_shm", 1)
        self.wm_base = c.bind("xdg_wm_base", 1)
        self.wm_base.on("ping", lambda serial: self.wm_base.pong(serial))
        self.seat = c.bind("wl_seat", 5)
        self.activation = c.bind("xdg_activation_v1", 1)
        self.pointer = None
        self.button_serial = None
        self.pointer_entered = False
        self.seat.on("capabilities", self._on_capabilities)

        self.surface = self.compositor.create_surface()
        xdg_surface = self.wm_base.get_xdg_surface(self.surface)
        self.toplevel = xdg_surface.get_toplevel()
        self.toplevel.set_title(title)
        self.toplevel.set_app_id(app_id)
        configured = []
        xdg_surface.on("configure", lambda serial: self._on_configure(xdg_surface, serial,
                                                                      configured))
        self.closed = False
        self.toplevel.on("close", lambda: setattr(self, "closed", True))
        self.surface.commit()
        c.wait_for(lambda: configured, TIMEOUT, "sway did not configure the window")
        self.surface.attach(wire.shm_buffer(c, self.shm, WIDTH, HEIGHT, 0x3060A0), 0, 0)
        self.surface.damage(0, 0, WIDTH, HEIGHT)
        self.surface.commit()
        # Mapped: sway configures again and shows the window once that is acknowledged.
        c.wait_for(lambda: len(configured) > 1, TIMEOUT, "sway did not show the window")
        c.roundtrip()

    def _on_configure(self, xdg_surface, serial, configured):
        xdg_surface.ack_configure(serial)
        # sway shows a change only when a commit follows the acknowledgement (or after its
        # transaction timeout, 200 ms, during which the pointer finds no window here).
        if configured:
            self.surface.commit()
        configured.append(serial)

    def _on_capabilities(self, capabilities):
        if capabilities & wire.SEAT_CAPABILITY_POINTER and self.pointer is None:
            self.pointer = self.seat.get_pointer()
            self.pointer.on("enter", lambda *_: setattr(self, "pointer_entered", True))
            self.pointer.on("button", self._on_button)
        elif not capabilities & wire.SEAT_CAPABILITY_POINTER and self.pointer is not None:
            self.pointer.release()
            self.pointer = None

    def _on_button(self, serial, _time, _button, state):
        if state == virtual_pointer.PRESSED:
            self.button_serial = serial

    def click_own_window(self, pointer):
        """Clicks the middle of this window with the virtual pointer and waits for the press
        to arrive here."""
        node = sway_tools.wait_window(pid=os.getpid())
        # The seat has a pointer only while a pointer device exists: take ours first, or the
        # click goes to nobody here.
        self.connection.wait_for(lambda: self.pointer is not None, TIMEOUT,
                                 "the seat offers no pointer")
        self.connection.roundtrip()
        x, y, width, height = sway_tools.content_rect(node)
        pointer.move(x + width / 2, y + height / 2)
        pointer.click()
        self.connection.wait_for(lambda: self.button_serial is not None, TIMEOUT,
                                 "the click did not reach the token client's window")
        sway_tools.wait_until(lambda: (sway_tools.window_by_id(node["id"]) or {}).get("focused"),
                              TIMEOUT, "the token client's window to get the focus")
        return node

    def request_token(self, with_serial=True):
        token = self.activation.get_activation_token()
        if with_serial:
            token.set_serial(self.button_serial, self.seat)
        token.set_surface(self.surface)
        answer = []
        token.on("done", answer.append)
        token.commit()
        self.connection.wait_for(lambda: answer, TIMEOUT, "sway gave no activation token")
        token.destroy()
        return answer[0]

    def activate_self(self, token):
        self.activation.activate(token, self.surface)
        self.connection.roundtrip()

    def serve_until_input_ends(self):
        """Answers the compositor (pings) until standard input ends or sway closes the window."""
        while not self.closed:
            ready, _, _ = select.select([sys.stdin, self.connection.socket], [], [])
            if self.connection.socket in ready:
                self.connection.dispatch(0)
            if sys.stdin in ready and not sys.stdin.readline():
                return


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--title", default="activation token client")
    parser.add_argument("--no-serial", action="store_true")
    parser.add_argument("--exit", action="store_true")
    parser.add_argument("--activate-self", action="store_true")
    options = parser.parse_args()

    client = TokenClient(options.title)
    with virtual_pointer.VirtualPointer() as pointer:
        client.click_own_window(pointer)
        token = client.request_token(with_serial=not options.no_serial)
        print(token, flush=True)
        if options.activate_self:
            sys.stdin.readline()
            client.activate_self(token)
            print("activated", flush=True)
        if not options.exit:
            client.serve_until_input_ends()
    client.connection.close()


if __name__ == "__main__":
    main()
