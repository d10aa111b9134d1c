"""The desktop's own tools as tests on sway use them (scripts/with-sway.sh provides the
desktop): windows, their places and the focus from `swaymsg -t get_tree`, closing as a close
box does (`swaymsg '[con_id=N] kill'`), keys from wtype, pixels from grim, the pointer from
virtual_pointer.py. Python's standard library and Debian's sway, grim and wtype only.

Rectangles are (x, y, width, height) in layout pixels, the logical pixels of sway's output
layout; at an output scale of 2 a layout pixel is two pixels of the output.
"""

import json
import pathlib
import re
import subprocess
import sys
import time

DEFAULT_TIMEOUT = 10.0


class SwayError(RuntimeError):
    pass


def swaymsg(*arguments):
    """Runs swaymsg with raw JSON output and returns what it answered, parsed."""
    result = subprocess.run(["swaymsg", "--raw", *arguments], capture_output=True, text=True,
                            timeout=30)
    if result.returncode != 0 and not result.stdout:
        raise SwayError(f"swaymsg {' '.join(arguments)}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def command(text):
    """Runs a sway command ("[con_id=5] kill", "output HEADLESS-1 scale 2") and fails when
    sway refuses it."""
    for answer in swaymsg(text):
        if not answer.get("success"):
            raise SwayError(f"sway refused {text!r}: {answer.get('error')}")


def tree():
    return swaymsg("-t", "get_tree")


def outputs():
    return [o for o in swaymsg("-t", "get_outputs") if o.get("active")]


def output(name="HEADLESS-1"):
    return next(o for o in outputs() if o["name"] == name)


def layout_extent():
    """The box of all active outputs in layout pixels: what absolute pointer positions span."""
    rects = [_rect(o["rect"]) for o in outputs()]
    if not rects:
        raise SwayError("sway has no active output")
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    return (left, top, right - left, bottom - top)


def set_scale(scale, name="HEADLESS-1", timeout=DEFAULT_TIMEOUT):
    """Sets an output's scale as display settings do, and waits until sway reports it."""
    command(f"output {name} scale {scale}")
    wait_until(lambda: abs(output(name)["scale"] - scale) < 1e-6, timeout,
               f"{name} did not reach scale {scale}")


def _rect(r):
    return (r["x"], r["y"], r["width"], r["height"])


def _nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from _nodes(child)


def windows(root=None):
    """Every application window (tiled or floating) in the tree."""
    return [n for n in _nodes(root or tree()) if n.get("type") in ("con", "floating_con")
            and (n.get("pid") or n.get("app_id") is not None or n.get("shell"))]


def find_windows(title=None, app_id=None, pid=None, root=None):
    """The windows whose title is `title` (a string, or a compiled regular expression that
    must match the whole title), whose app id is `app_id` and whose process is `pid`."""
    def matches(node):
        if title is not None:
            name = node.get("name") or ""
            if isinstance(title, re.Pattern):
                if not title.fullmatch(name):
                    return False
            elif name != title:
                return False
        if app_id is not None and node.get("app_id") != app_id:
            return False
        return pid is None or node.get("pid") == pid
    return [n for n in windows(root) if matches(n)]


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="a condition"):
    """Polls a condition every 50 ms until it gives something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.05)


def wait_window(timeout=DEFAULT_TIMEOUT, settle=0.2, **criteria):
    """The first window matching find_windows' criteria, once it is mapped and its place has
    held for `settle` seconds. (A new window first shows in the tree without the title bar
    and border sway gives it a moment later, when the program has asked for server-side
    decorations.)"""
    deadline = time.monotonic() + timeout
    found = wait_until(lambda: find_windows(**criteria), timeout, f"a window {criteria}")[0]
    steady_since = time.monotonic()
    while time.monotonic() - steady_since < settle:
        if time.monotonic() > deadline:
            raise TimeoutError(f"the window {criteria} kept moving")
        time.sleep(0.05)
        now = window_by_id(found["id"])
        if now is None:
            raise SwayError(f"the window {criteria} went away")
        if _geometry(now) != _geometry(found):
            found, steady_since = now, time.monotonic()
    return found


def _geometry(node):
    return (node["border"], node["current_border_width"], _rect(node["rect"]),
            _rect(node["window_rect"]), _rect(node["deco_rect"]))


def wait_gone(con_id, timeout=DEFAULT_TIMEOUT):
    wait_until(lambda: window_by_id(con_id) is None, timeout, f"window {con_id} to close")


def window_by_id(con_id, root=None):
    return next((n for n in windows(root) if n["id"] == con_id), None)


def focused(root=None):
    """The window that has the keyboard focus, or None."""
    return next((n for n in windows(root) if n.get("focused")), None)


def content_rect(node):
    """The window's client area in layout pixels: the container less sway's title bar and
    border (window_rect is relative to the container)."""
    outer, inner = node["rect"], node["window_rect"]
    return (outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"])


def outer_rect(node):
    """The window with sway's decorations: title bar (deco_rect) and border."""
    outer, deco = node["rect"], node["deco_rect"]
    return (outer["x"], outer["y"] - deco["height"], outer["width"],
            outer["height"] + deco["height"])


def kill(con_id):
    """Asks the window to close, as its close box does (xdg_toplevel.close)."""
    command(f"[con_id={con_id}] kill")


def focus(con_id):
    command(f"[con_id={con_id}] focus")


def type_text(text):
    """Types text on a virtual keyboard into the focused window."""
    subprocess.run(["wtype", "--", text], check=True, timeout=30)


def press_keys(*keys, modifiers=()):
    """Presses and releases named keys (xkb names: Return, Escape, Tab, F4...), with
    modifiers (shift, ctrl, alt, logo) held around them."""
    arguments = []
    for modifier in modifiers:
        arguments += ["-M", modifier]
    for key in keys:
        arguments += ["-k", key]
    for modifier in reversed(modifiers):
        arguments += ["-m", modifier]
    subprocess.run(["wtype", *arguments], check=True, timeout=30)


class Image:
    """Pixels grim took, in rows of RGB bytes."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def crop(self, x, y, width, height):
        rows = [self.rgb[((y + row) * self.width + x) * 3:((y + row) * self.width + x + width) * 3]
                for row in range(height)]
        return Image(width, height, b"".join(rows))

    def difference(self, other):
        """(pixels that differ, largest difference of a channel) against a same-sized image."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError("images of different sizes")
        differing, largest = 0, 0
        for offset in range(0, len(self.rgb), 3):
            channel = max(abs(a - b) for a, b in
                          zip(self.rgb[offset:offset + 3], other.rgb[offset:offset + 3]))
            if channel:
                differing += 1
                largest = max(largest, channel)
        return differing, largest

    def finer_than(self, factor):
        """The share of factor x factor blocks that are not of one colour. A picture a program
        painted at a device pixel ratio of 1 and the compositor enlarged by 2 has none; one
        painted at the output's ratio of 2 has some wherever it has slanted or curved edges."""
        mixed = blocks = 0
        for top in range(0, self.height - factor + 1, factor):
            for left in range(0, self.width - factor + 1, factor):
                first = self.pixel(left, top)
                blocks += 1
                if any(self.pixel(left + dx, top + dy) != first
                       for dy in range(factor) for dx in range(factor)):
                    mixed += 1
        return mixed / blocks if blocks else 0.0

    def save_ppm(self, path):
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb)


def parse_ppm(data):
    """A binary PPM (P6, 8 bits) as grim writes it."""
    fields, offset = [], 0
    while len(fields) < 4:
        match = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(data, offset)
        fields.append(match.group(2))
        offset = match.end()
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    offset += 1  # the single white space after the header
    return Image(width, height, data[offset:offset + width * height * 3])


def grab(rect=None, scale=None, path=None):
    """The screen's pixels in a rectangle of layout pixels (the whole layout by default), at
    the output's scale unless `scale` is given. Saved as PNG to `path` when given."""
    geometry = []
    if rect is not None:
        x, y, width, height = rect
        geometry = ["-g", f"{x},{y} {width}x{height}"]
        if width <= 0 or height <= 0:
            raise ValueError(f"empty rectangle {rect}")
    scaling = ["-s", str(scale)] if scale is not None else []
    if path:
        subprocess.run(["grim", "-t", "png", *scaling, *geometry, path], check=True, timeout=30)
    result = subprocess.run(["grim", "-t", "ppm", *scaling, *geometry, "-"], check=True,
                            capture_output=True, timeout=30)
    return parse_ppm(result.stdout)


def pointer(extent=None):
    """A virtual pointer on sway's seat (see virtual_pointer.py); close it when done, or use it
    in a with statement."""
    import virtual_pointer
    return virtual_pointer.VirtualPointer(extent)


def run_launcher_test(launcher, log, body, failures=(TimeoutError, SwayError)):
    """Runs BODY against a started launcher, stops the launcher, shows its log on a failure and
    ends the test script with PASS (0) or FAIL (1)."""
    passed = False
    try:
        body()
        passed = True
    except failures as problem:
        print(f"FAIL: {problem}", file=sys.stderr)
    finally:
        if launcher.poll() is None:
            launcher.kill()
            launcher.wait()
        log.close()
        if not passed:
            print(pathlib.Path(log.name).read_text(errors="replace"), file=sys.stderr)
    print("PASS" if passed else "FAIL")
    sys.exit(0 if passed else 1)
