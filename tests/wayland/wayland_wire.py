"""A small Wayland client in the wire format, for test tools that need a protocol no command
line tool of the distribution speaks (a virtual pointer, an activation token on our own
surface). Python's standard library only: a Unix socket, file descriptors passed alongside.

Only the requests and events the tools use are declared below; events of other opcodes are
skipped by their size, which the wire format carries in every message header.
"""

import array
import mmap
import os
import select
import socket
import struct
import time

# Argument codes: i int, u uint, f fixed (24.8), s string, o object (None for null),
# n new typed object, N new object of an interface named in the call, a array, h fd.
REQUESTS = {
    "wl_display": [("sync", "n", "wl_callback"), ("get_registry", "n", "wl_registry")],
    "wl_registry": [("bind", "uN", None)],
    "wl_compositor": [("create_surface", "n", "wl_surface")],
    "wl_shm": [("create_pool", "nhi", "wl_shm_pool")],
    "wl_shm_pool": [("create_buffer", "niiiiu", "wl_buffer"), ("destroy", "", None)],
    "wl_buffer": [("destroy", "", None)],
    "wl_surface": [
        ("destroy", "", None), ("attach", "oii", None), ("damage", "iiii", None),
        ("frame", "n", "wl_callback"), ("set_opaque_region", "o", None),
        ("set_input_region", "o", None), ("commit", "", None),
    ],
    "wl_seat": [("get_pointer", "n", "wl_pointer"), ("get_keyboard", "n", "wl_keyboard")],
    "wl_pointer": [("set_cursor", "uoii", None), ("release", "", None)],
    "wl_keyboard": [("release", "", None)],
    "wl_output": [("release", "", None)],
    "xdg_wm_base": [
        ("destroy", "", None), ("create_positioner", "n", "xdg_positioner"),
        ("get_xdg_surface", "no", "xdg_surface"), ("pong", "u", None),
    ],
    "xdg_surface": [
        ("destroy", "", None), ("get_toplevel", "n", "xdg_toplevel"),
        ("get_popup", "noo", "xdg_popup"), ("set_window_geometry", "iiii", None),
        ("ack_configure", "u", None),
    ],
    "xdg_toplevel": [
        ("destroy", "", None), ("set_parent", "o", None), ("set_title", "s", None),
        ("set_app_id", "s", None),
    ],
    "xdg_activation_v1": [
        ("destroy", "", None), ("get_activation_token", "n", "xdg_activation_token_v1"),
        ("activate", "so", None),
    ],
    "xdg_activation_token_v1": [
        ("set_serial", "uo", None), ("set_app_id", "s", None), ("set_surface", "o", None),
        ("commit", "", None), ("destroy", "", None),
    ],
    "zwlr_virtual_pointer_manager_v1": [
        ("create_virtual_pointer", "on", "zwlr_virtual_pointer_v1"), ("destroy", "", None),
        ("create_virtual_pointer_with_output", "oon", "zwlr_virtual_pointer_v1"),
    ],
    "zwlr_virtual_pointer_v1": [
        ("motion", "uff", None), ("motion_absolute", "uuuuu", None), ("button", "uuu", None),
        ("axis", "uuf", None), ("frame", "", None), ("axis_source", "u", None),
        ("axis_stop", "uu", None), ("axis_discrete", "uufi", None), ("destroy", "", None),
    ],
    "zwp_virtual_keyboard_manager_v1": [
        ("create_virtual_keyboard", "on", "zwp_virtual_keyboard_v1"),
    ],
    "zwp_virtual_keyboard_v1": [
        ("keymap", "uhu", None), ("key", "uuu", None), ("modifiers", "uuuu", None),
        ("destroy", "", None),
    ],
}

EVENTS = {
    "wl_display": [("error", "ous"), ("delete_id", "u")],
    "wl_registry": [("global", "usu"), ("global_remove", "u")],
    "wl_callback": [("done", "u")],
    "wl_shm": [("format", "u")],
    "wl_buffer": [("release", "")],
    "wl_surface": [("enter", "o"), ("leave", "o")],
    "wl_seat": [("capabilities", "u"), ("name", "s")],
    "wl_pointer": [
        ("enter", "uoff"), ("leave", "uo"), ("motion", "uff"), ("button", "uuuu"),
        ("axis", "uuf"), ("frame", ""), ("axis_source", "u"), ("axis_stop", "uu"),
        ("axis_discrete", "ui"),
    ],
    "wl_keyboard": [
        ("keymap", "uhu"), ("enter", "uoa"), ("leave", "uo"), ("key", "uuuu"),
        ("modifiers", "uuuuu"), ("repeat_info", "ii"),
    ],
    "wl_output": [
        ("geometry", "iiiiissi"), ("mode", "uiii"), ("done", ""), ("scale", "i"),
        ("name", "s"), ("description", "s"),
    ],
    "xdg_wm_base": [("ping", "u")],
    "xdg_surface": [("configure", "u")],
    "xdg_toplevel": [("configure", "iia"), ("close", ""), ("configure_bounds", "ii"),
                     ("wm_capabilities", "a")],
    "xdg_activation_token_v1": [("done", "s")],
}

SEAT_CAPABILITY_POINTER = 1
SEAT_CAPABILITY_KEYBOARD = 2
SHM_FORMAT_XRGB8888 = 1
KEYMAP_FORMAT_XKB_V1 = 1


class WaylandError(RuntimeError):
    pass


def display_socket_path():
    """The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, absolute or relative
    to XDG_RUNTIME_DIR."""
    display = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
    if display.startswith("/"):
        return display
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if not runtime:
        raise WaylandError("XDG_RUNTIME_DIR is not set")
    return os.path.join(runtime, display)


class Proxy:
    """A client-side object: requests are sent by name, events go to handlers added with on()."""

    def __init__(self, connection, object_id, interface, version=1):
        self.connection = connection
        self.id = object_id
        self.interface = interface
        self.version = version
        self.handlers = {}

    def on(self, event, handler):
        self.handlers[event] = handler
        return self

    def __getattr__(self, name):
        if all(entry[0] != name for entry in REQUESTS.get(self.interface, [])):
            raise AttributeError(f"{self.interface} has no request {name}")
        return lambda *args: self.connection.request(self, name, *args)

    def __repr__(self):
        return f"{self.interface}@{self.id}"


class Connection:
    def __init__(self, path=None):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path or display_socket_path())
        self.objects = {}
        self.next_id = 1
        self.incoming = b""
        self.incoming_fds = []
        self.display = self._new_proxy("wl_display")
        self.display.on("error", self._on_error)
        self.display.on("delete_id", lambda object_id: self.objects.pop(object_id, None))
        self.globals = {}  # interface -> [(name, version)]
        self.registry = self.display.get_registry()
        self.registry.on("global", self._on_global)
        self.roundtrip()

    def close(self):
        self.socket.close()

    def _on_error(self, obj, code, message):
        raise WaylandError(f"protocol error on {obj}: {code} {message}")

    def _on_global(self, name, interface, version):
        self.globals.setdefault(interface, []).append((name, version))

    def _new_proxy(self, interface, version=1):
        proxy = Proxy(self, self.next_id, interface, version)
        self.objects[self.next_id] = proxy
        self.next_id += 1
        return proxy

    def bind(self, interface, version):
        """Binds the first global of an interface at the lower of its and our version."""
        if interface not in self.globals:
            raise WaylandError(f"the compositor offers no {interface}")
        name, offered = self.globals[interface][0]
        return self.registry.bind(name, (interface, min(version, offered)))

    def request(self, proxy, name, *args):
        table = REQUESTS[proxy.interface]
        opcode = next(i for i, entry in enumerate(table) if entry[0] == name)
        _, signature, new_interface = table[opcode]
        payload, fds, created = b"", [], None
        values = iter(args)
        for code in signature:
            if code == "n":
                created = self._new_proxy(new_interface, proxy.version)
                payload += struct.pack("<I", created.id)
            elif code == "N":
                interface, version = next(values)
                created = self._new_proxy(interface, version)
                payload += _pack_string(interface) + struct.pack("<II", version, created.id)
            elif code == "h":
                fds.append(next(values))
            else:
                payload += _pack(code, next(values))
        header = struct.pack("<II", proxy.id, ((8 + len(payload)) << 16) | opcode)
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self.socket.sendmsg([header + payload], ancillary)
        return created

    def dispatch(self, timeout=None):
        """Reads what the compositor sent (waiting up to timeout seconds for something) and
        calls the handlers. Returns False when nothing came in time."""
        ready, _, _ = select.select([self.socket], [], [], timeout)
        if not ready:
            return False
        data, ancillary, _, _ = self.socket.recvmsg(65536, socket.CMSG_SPACE(28 * 4))
        if not data:
            raise WaylandError("the compositor closed the connection")
        for level, kind, payload in ancillary:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds = array.array("i")
                fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
                self.incoming_fds.extend(fds)
        self.incoming += data
        while len(self.incoming) >= 8:
            object_id, word = struct.unpack_from("<II", self.incoming)
            size, opcode = word >> 16, word & 0xFFFF
            if len(self.incoming) < size:
                break
            body, self.incoming = self.incoming[8:size], self.incoming[size:]
            self._deliver(object_id, opcode, body)
        return True

    def _deliver(self, object_id, opcode, body):
        proxy = self.objects.get(object_id)
        table = EVENTS.get(proxy.interface, []) if proxy else []
        if opcode >= len(table):
            return
        name, signature = table[opcode]
        args, offset = [], 0
        for code in signature:
            if code == "h":
                args.append(self.incoming_fds.pop(0))
                continue
            value, offset = _unpack(code, body, offset)
            args.append(self.objects.get(value, value) if code == "o" else value)
        handler = proxy.handlers.get(name)
        if handler:
            handler(*args)
        elif "h" in signature:
            for code, value in zip(signature, args):
                if code == "h":
                    os.close(value)

    def roundtrip(self, timeout=10.0):
        """Waits until the compositor has handled every request sent so far."""
        done = []
        self.display.sync().on("done", lambda _: done.append(True))
        self.wait_for(lambda: done, timeout, "the compositor did not answer a sync")

    def wait_for(self, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while not condition():
            left = deadline - time.monotonic()
            if left <= 0:
                raise WaylandError(what)
            self.dispatch(left)


def _pack_string(text):
    raw = text.encode() + b"\0"
    return struct.pack("<I", len(raw)) + raw + b"\0" * (-len(raw) % 4)


def _pack(code, value):
    if code == "i":
        return struct.pack("<i", value)
    if code == "u":
        return struct.pack("<I", value)
    if code == "f":
        return struct.pack("<i", round(value * 256))
    if code == "s":
        return _pack_string(value)
    if code == "o":
        return struct.pack("<I", value.id if value is not None else 0)
    if code == "a":
        return struct.pack("<I", len(value)) + value + b"\0" * (-len(value) % 4)
    raise ValueError(code)


def _unpack(code, body, offset):
    if code == "i":
        return struct.unpack_from("<i", body, offset)[0], offset + 4
    if code in "uo":
        return struct.unpack_from("<I", body, offset)[0], offset + 4
    if code == "f":
        return struct.unpack_from("<i", body, offset)[0] / 256.0, offset + 4
    if code in "sa":
        length = struct.unpack_from("<I", body, offset)[0]
        raw = body[offset + 4: offset + 4 + length]
        offset += 4 + length + (-length % 4)
        if code == "s":
            return (raw[:-1].decode(errors="replace") if length else None), offset
        return raw, offset
    raise ValueError(code)


def shm_buffer(connection, shm, width, height, rgb):
    """A wl_buffer of one colour (0xRRGGBB), in an anonymous shared memory file."""
    stride = width * 4
    size = stride * height
    fd = os.memfd_create("tovrin-test-buffer", os.MFD_CLOEXEC)
    try:
        os.ftruncate(fd, size)
        with mmap.mmap(fd, size) as memory:
            memory.write(struct.pack("<I", rgb) * (width * height))
        pool = shm.create_pool(fd, size)
    finally:
        os.close(fd)
    buffer = pool.create_buffer(0, width, height, stride, SHM_FORMAT_XRGB8888)
    pool.destroy()
    return buffer


def memory_file(data, name="tovrin-test-data"):
    """An anonymous file holding data, to pass by its descriptor (close it after sending)."""
    fd = os.memfd_create(name, os.MFD_CLOEXEC)
    os.write(fd, data)
    os.lseek(fd, 0, os.SEEK_SET)
    return fd


def monotonic_ms():
    """Event times as input devices give them: milliseconds of a monotonic clock, 32 bits."""
    return int(time.monotonic() * 1000) & 0xFFFFFFFF
