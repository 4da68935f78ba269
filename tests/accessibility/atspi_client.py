"""A small screen reader for the tests: starts the editor, finds its accessible objects through
AT-SPI as Orca would, types keys with xdotool, and records what the focus events announce."""

import os
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class AccessibilityBus:
    """The bus that carries accessibility, started on the session bus of the test, in a process
    group of its own so that stopping it stops the bus daemon it starts too."""

    def __init__(self):
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], start_new_session=True)

    def stop(self):
        os.killpg(self.launcher.pid, signal.SIGTERM)
        self.launcher.wait()


class Editor:
    """The editor under test, with accessibility switched on."""

    def __init__(self, *args):
        self.process = subprocess.Popen(
            [os.environ["SCHEME_EDITOR"], "--library", os.environ["SCHEME_LIBRARY"], *args],
            cwd=os.environ["SCHEME_LIBRARY"])
        self.app = wait_for(lambda: find_application(self.process.pid), 20, "the editor on the bus")
        self.frame = wait_for(lambda: first(self.app, role="frame"), 20, "the main window")
        self.focus_events = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register("object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 == 1 and event.source is not None:
            try:
                self.focus_events.append((event.source.get_role_name(), event.source.get_name(),
                                          event.source.get_description()))
            except GLib.Error:
                pass

    def heard(self, name, description=None):
        """Whether a focus event announced an object of this name (and this description)."""
        return any(n == name and description in (None, d) for _, n, d in self.focus_events)

    def keys(self, *names):
        """Presses keys in the editor's window, as a user would, and lets the events arrive."""
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid),
                                 "--onlyvisible", "--name", "."],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
            pump(0.05)
        pump(0.2)

    def close(self):
        self.process.kill()
        self.process.wait()


def pump(seconds):
    """Runs the event loop for a while, so that AT-SPI events reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = condition()
        except GLib.Error:
            found = None
        if found:
            return found
        pump(0.1)
    raise AssertionError("no " + what + " within %d s" % seconds)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def all_of(node, role=None, name=None):
    return [n for n in walk(node)
            if (role is None or n.get_role_name() == role)
            and (name is None or n.get_name() == name)]


def first(node, role=None, name=None):
    found = all_of(node, role, name)
    return found[0] if found else None
