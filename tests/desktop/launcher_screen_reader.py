"""The built launcher read through the accessibility bus (AT-SPI) as a screen reader reads it.

Runs inside a D-Bus session of its own (launcher_screen_reader.sh starts one): starts the
accessibility bus, the launcher with its accessibility bridge always on, finds the launcher's
main window on the bus, reads its 23 push buttons and the mail banner, presses "关于" through
its press action and reads the About window that opens. Then starts it again under an English
locale with a broken design file of the user's and reads the warning box: Qt's own button
says "确定". Prints what it read, as a screen reader would speak it. Exits 77 when the
accessibility bus cannot be started.
Usage: launcher_screen_reader.py PROGRAM
"""
import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache folder beside the sources
from desktop_tools import visible_windows_of, wait_for

SKIP = 77
MAIN_TITLE = "Tovrin综合应用  测试版"
ABOUT_TITLE = "关于"
BANNER_TIP = "Tovrin邮箱：tovrin@example.com"
PRODUCT_TEXT = "Tovrin综合应用程序"
BOX_TITLE = "应用"
OK_TEXT = "确定"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def session_call(destination, path, method, *arguments):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=" + destination, path,
         method, *arguments],
        capture_output=True, text=True, timeout=10, check=False)
    return reply.stdout.strip() if reply.returncode == 0 else ""


def accessibility_bus_address():
    """The bus address once the launcher we started owns its name ('' until then): asking
    earlier would have D-Bus start a second one."""
    owned = session_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
    if "true" not in owned:
        return ""
    return session_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


def registry_running(address):
    reply = subprocess.run(
        ["gdbus", "call", "--address", address, "--dest", "org.freedesktop.DBus",
         "--object-path", "/org/freedesktop/DBus", "--method",
         "org.freedesktop.DBus.NameHasOwner", "org.a11y.atspi.Registry"],
        capture_output=True, text=True, timeout=10, check=False)
    return "true" in reply.stdout


def start_accessibility_bus():
    """The bus launcher with its bus daemon, and the registry on that bus: our children, each
    leading a process group of its own."""
    # Without DISPLAY the launcher leaves the X server's root window alone, so nothing of
    # this private bus remains for the next program on the desktop.
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    processes = [bus]
    address = wait_for(accessibility_bus_address, 10.0)
    if address:
        env["AT_SPI_BUS_ADDRESS"] = address
        processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi2-registryd"], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True))
    if not address or not wait_for(lambda: registry_running(address), 10.0):
        stop_accessibility_bus(processes)
        print("SKIP: the accessibility bus did not start", file=sys.stderr)
        sys.exit(SKIP)
    return processes, address


def stop_accessibility_bus(processes):
    for process in reversed(processes):
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        process.wait()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def of_role(root, role_name):
    return [n for n in walk(root) if n.getRoleName() == role_name]


def window_named(pyatspi, pid, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                if window is not None and window.name == title:
                    return window
        except Exception:  # an application leaving the bus while it is read
            continue
    return None


def about_window_shown(pid):
    return bool(visible_windows_of(pid, ABOUT_TITLE))


def speak(node, depth=0):
    """One line per node, as a reader announces it: role, name and description."""
    text = "  " * depth + node.getRoleName() + " '" + node.name + "'"
    if node.description:
        text += " — " + node.description
    print(text)


def speak_tree(node, depth=0):
    speak(node, depth)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            speak_tree(child, depth + 1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click"):
            print("pressing '%s' (action '%s')" % (node.name, name))
            action.doAction(i)
            return
    fail("'%s' offers no press action, only %s" % (node.name, names))


def main():
    program = sys.argv[1]
    bus_processes, address = start_accessibility_bus()
    # The launcher finds the bus through the session as any program does (Qt 6.4's bridge
    # stays off when AT_SPI_BUS_ADDRESS is set); the reader is told the address.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    try:
        import pyatspi  # pylint: disable=import-outside-toplevel
        run_launcher(program, env, lambda pid: check(pyatspi, pid))
        run_launcher(program, broken_design_env(env),
                     lambda pid: check_box_buttons(pyatspi, pid))
    finally:
        stop_accessibility_bus(bus_processes)
    print("PASS")


def run_launcher(program, env, check_it):
    launcher = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL)
    try:
        check_it(launcher.pid)
    finally:
        launcher.kill()
        launcher.wait()


def broken_design_env(env):
    """An English locale, the boxes on the desktop (not on standard error) and a main window
    design of the user's that cannot be read, which the launcher reports in a box at start."""
    folder = os.path.join(env["XDG_CONFIG_HOME"], "tovrin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "form1.json"), "w", encoding="utf-8") as design:
        design.write("{ not json")
    broken = {k: v for k, v in env.items() if k not in ("TOVRIN_UNATTENDED", "LANGUAGE")}
    broken.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return broken


def check_box_buttons(pyatspi, pid):
    box = wait_for(lambda: window_named(pyatspi, pid, BOX_TITLE), 20.0)
    if box is None:
        fail("the design problem's box is not on the accessibility bus")
    speak_tree(box)
    names = [b.name for b in of_role(box, "push button")]
    if names != [OK_TEXT]:
        fail("the box's buttons read %s, not ['%s']" % (names, OK_TEXT))


def check(pyatspi, pid):
    main_window = wait_for(lambda: window_named(pyatspi, pid, MAIN_TITLE), 20.0)
    if main_window is None:
        fail("the main window is not on the accessibility bus")
    print("read through AT-SPI:")
    speak(main_window)
    if main_window.getRoleName() != "frame":
        fail("the main window is read as a %s, not a frame" % main_window.getRoleName())

    buttons = of_role(main_window, "push button")
    for button in buttons:
        speak(button, 1)
    if len(buttons) != 23:
        fail("%d push buttons instead of 23" % len(buttons))
    names = [b.name for b in buttons]
    if len(set(names)) != 23 or any(n.startswith("CandyButton") or not n for n in names):
        fail("the buttons are not named by their captions: %s" % names)
    mail = [b for b in buttons if b.name == "163邮箱"]
    if len(mail) != 1 or mail[0].description != "163邮箱":
        fail("no push button '163邮箱' described by its tool tip")
    for button in buttons:
        if not button.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail("'%s' is not focusable" % button.name)

    images = of_role(main_window, "image")
    for image in images:
        speak(image, 1)
    if [i.name for i in images] != [BANNER_TIP]:
        fail("the banner is not read with its tool tip")

    about_button = [b for b in buttons if b.name == ABOUT_TITLE]
    if len(about_button) != 1:
        fail("no push button '关于'")
    press(about_button[0])
    about = wait_for(lambda: window_named(pyatspi, pid, ABOUT_TITLE), 20.0)
    if about is None:
        fail("pressing '关于' opened no About window on the accessibility bus")
    if not wait_for(lambda: about_window_shown(pid), 20.0):
        fail("pressing '关于' showed no About window on the desktop")

    speak_tree(about)
    if about.getRoleName() != "frame":
        fail("the About window is read as a %s, not a frame" % about.getRoleName())
    groupings = [n for n in walk(about) if n.getRoleName() in ("panel", "grouping")]
    if ABOUT_TITLE not in [g.name for g in groupings]:
        fail("the About window's frame is not read with its caption")
    labels = [n.name for n in of_role(about, "label")]
    if PRODUCT_TEXT not in labels or len([t for t in labels if t]) != 2:
        fail("the About window's texts are not read: %s" % labels)


if __name__ == "__main__":
    main()
