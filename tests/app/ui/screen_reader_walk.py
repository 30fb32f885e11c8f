#!/usr/bin/python3
"""Velmora as a screen reader meets it.

Runs the real program on its own X server (Xvfb) with the accessibility bus of the D-Bus session
this script runs in (started under dbus-run-session), types on the keyboard as a user would
(xdotool), and reads the accessibility tree and its events over AT-SPI with pyatspi, the way
Orca does. It walks the calculator, the side menu, the GSTIN search and an alert, prints for
each screen how many controls show and how many of them have no name, and checks what a blind
user needs: a name on every control, results, errors and toasts announced, values in the menu
rows, nothing under an open menu or alert, the tape read in words and in screen order.

Exit status: 0 when every check passed, 1 when one failed, 77 when a tool it needs is missing.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb import start_xvfb, stop_processes

# Conditions are awaited, never timed: a loaded two-core machine may take its time.
WAIT = 40.0

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "password text", "spin button", "slider", "menu item", "check menu item",
    "radio menu item", "page tab", "link", "list item", "table cell", "tree item",
}


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


class Checks:
    def __init__(self):
        self.failed = []
        self.passed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"  ok    {name}")
        else:
            self.failed.append(name)
            print(f"  FAIL  {name}" + (f"\n        {detail}" if detail else ""))
        return ok


class Node:
    """One object of the tree as read at one moment."""

    def __init__(self, acc, parent, depth):
        self.acc = acc
        self.parent = parent
        self.depth = depth
        self.children = []
        try:
            self.role = acc.getRoleName()
        except Exception:
            self.role = "?"
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.states = {s.value_nick for s in states.getStates()} if hasattr(states, "getStates") \
            else set()
        try:
            ext = acc.queryComponent().getExtents(0)  # screen coordinates
            self.x, self.y, self.w, self.h = ext.x, ext.y, ext.width, ext.height
        except Exception:
            self.x = self.y = self.w = self.h = 0
        self._actions = None
        self._text = None

    @property
    def showing(self):
        return "showing" in self.states

    def actions(self):
        if self._actions is None:
            self._actions = []
            try:
                action = self.acc.queryAction()
                for i in range(action.nActions):
                    self._actions.append((action.getName(i), action.getKeyBinding(i) or ""))
            except Exception:
                pass
        return self._actions

    def text(self):
        if self._text is None:
            try:
                t = self.acc.queryText()
                self._text = t.getText(0, t.characterCount)
            except Exception:
                self._text = None
        return self._text

    def ancestors(self):
        n = self.parent
        while n:
            yield n
            n = n.parent

    def describe(self):
        return f"{self.role} {self.name!r} at {self.x},{self.y} {self.w}x{self.h}"


def read_states(acc):
    states = acc.getState()
    return {s.value_nick for s in states.getStates()}


class Session:
    """The program under test on its own X server, and the AT-SPI side of it."""

    def __init__(self, program, workdir):
        self.program = program
        self.workdir = workdir
        self.events = []
        self.xvfb = None
        self.app_process = None
        self.app = None

    # ---- processes -----------------------------------------------------------------------
    def start_x(self):
        # Narrower than a laptop's 1,024, so the first window opens in the tall layout, where the
        # side menu shows every row at once and each switch can be checked as showing.
        self.xvfb, self.display = start_xvfb(1000, 1024)
        os.environ["DISPLAY"] = self.display
        # The accessibility bus and its registry are started by D-Bus on demand; they should see
        # this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + self.display],
                       check=False)

    def start_program(self):
        home = self.workdir
        bin_dir = os.path.join(home, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        # No mail program on this desktop: "Help" shows its alert.
        with open(os.path.join(bin_dir, "xdg-mime"), "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(os.path.join(bin_dir, "xdg-mime"), 0o755)
        config = os.path.join(home, "config", "velmora")
        os.makedirs(config, exist_ok=True)
        # A run after onboarding with the tips seen, in the right-handed arrangement.
        with open(os.path.join(config, "preferences.json"), "w") as f:
            json.dump({"version": 1, "values": {
                "intro": True, "isShowCase": True, "isShowCaseForTable": True,
                "DarkDefault": True, "sound": False, "mode_type": 1}}, f)
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = dict(os.environ)
        env.update({
            "PATH": bin_dir + ":" + env.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "QT_QUICK_BACKEND": "software",
            "QT_XCB_GL_INTEGRATION": "none",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LANG": "en_IN.UTF-8",
        })
        self.log = open(os.path.join(home, "velmora.log"), "w")
        self.app_process = subprocess.Popen([self.program], env=env, stdout=self.log,
                                            stderr=subprocess.STDOUT)

    def stop(self):
        stop_processes((self.app_process, self.xvfb))

    # ---- AT-SPI --------------------------------------------------------------------------
    def connect(self):
        global pyatspi, GLib
        try:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import GLib
            import pyatspi
        except (ImportError, ValueError) as error:
            skip(f"pyatspi is not installed ({error})")
        self.pyatspi = pyatspi
        self.registry = pyatspi.Registry
        self.registry.registerEventListener(
            self.on_event, "object:state-changed", "object:text-changed",
            "object:property-change:accessible-name", "focus:", "object:children-changed",
            "window:activate")

    def on_event(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name or ""
        except Exception:
            role, name = "?", ""
        any_data = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.events.append({"type": event.type, "detail1": event.detail1, "role": role,
                            "name": name, "data": any_data, "source": event.source})

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.02)

    def wait_for(self, condition, timeout=WAIT):
        end = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                value = condition()
            except Exception:
                value = None
            if value:
                return value
            if time.monotonic() >= end:
                return None
            if self.app_process.poll() is not None:
                raise RuntimeError("velmora exited with status %d" % self.app_process.returncode)
            time.sleep(0.1)

    def find_app(self):
        desktop = self.registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == "velmora":
                return app
        return None

    def wait_for_app(self):
        self.app = self.wait_for(self.find_app, timeout=90)
        if not self.app:
            raise RuntimeError("velmora never appeared on the accessibility bus")
        try:
            # Every read goes to the program: what it says now, not what a cache kept.
            from gi.repository import Atspi
            self.app.set_cache_mask(Atspi.Cache.NONE)
        except Exception:
            pass

    def walk(self, root=None):
        """Every object under the application, in tree order."""
        root = root or self.app
        nodes = []
        stack = [(root, None, 0)]
        while stack:
            acc, parent, depth = stack.pop()
            try:
                node = Node(acc, parent, depth)
            except Exception:
                continue
            if parent:
                parent.children.append(node)
            nodes.append(node)
            if depth > 80:
                continue
            try:
                count = acc.childCount
            except Exception:
                count = 0
            for i in reversed(range(count)):
                try:
                    child = acc.getChildAtIndex(i)
                except Exception:
                    child = None
                if child is not None:
                    stack.append((child, node, depth + 1))
        return nodes

    def keys(self, *names):
        """Keys as xdotool names them, typed into the focused window."""
        subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)

    def screenshot(self, directory, name):
        """The X screen as a PNG, for people to look at what was walked."""
        if directory:
            os.makedirs(directory, exist_ok=True)
            grab_png(self.display, os.path.join(directory, name + ".png"))

    def events_since(self, mark):
        return self.events[mark:]


def grab_png(display, path):
    """Writes the root window of `display` to `path` (Xlib through ctypes, no extra tools)."""
    import ctypes
    import struct
    import zlib

    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDisplayWidth.argtypes = xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.c_void_p
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        return
    try:
        width, height = xlib.XDisplayWidth(dpy, 0), xlib.XDisplayHeight(dpy, 0)
        image_p = xlib.XGetImage(dpy, xlib.XDefaultRootWindow(dpy), 0, 0, width, height,
                                 0xFFFFFFFF, 2)  # ZPixmap
        if not image_p:
            return
        image = XImage.from_address(image_p)
        if image.bits_per_pixel != 32:
            return
        raw = ctypes.string_at(image.data, image.bytes_per_line * height)
        rows = []
        for y in range(height):
            line = raw[y * image.bytes_per_line:y * image.bytes_per_line + 4 * width]
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
            out.write(chunk(b"IEND", b""))
    finally:
        xlib.XCloseDisplay(dpy)


# ---- what is read from a walk -------------------------------------------------------------
def showing_controls(nodes):
    return [n for n in nodes if n.showing and n.role in CONTROL_ROLES]


def report_counts(screen, nodes):
    controls = showing_controls(nodes)
    unnamed = [n for n in controls if not n.name.strip()]
    showing = [n for n in nodes if n.showing]
    print(f"  walk  {screen}: {len(showing)} showing objects, {len(controls)} controls, "
          f"{len(unnamed)} unnamed")
    return controls, unnamed


def walk_screen(s, c, shots, screen, label):
    """Reads the whole tree once the screen has settled, keeps a picture of it, prints its
    counts and checks that every control showing has a name."""
    s.pump(1.0)
    nodes = s.walk()
    s.screenshot(shots, "screen-reader-" + screen)
    _, unnamed = report_counts(label, nodes)
    c.check(f"{screen}: every showing control has a name", not unnamed,
            "; ".join(n.describe() for n in unnamed[:8]))
    # A reader that reads a label's text, not its name (flat review), finds its words there.
    empty = [n for n in nodes if n.showing and n.role == "label" and n.name.strip()
             and not (n.text() or "").strip()]
    c.check(f"{screen}: every showing label has its words as its text", not empty,
            "; ".join(n.describe() for n in empty[:8]))
    return nodes


def find(nodes, role=None, name=None, contains=None, showing=None):
    found = []
    for n in nodes:
        if role and n.role != role:
            continue
        if name is not None and n.name != name:
            continue
        if contains is not None and contains.lower() not in (n.name + " " + n.description).lower():
            continue
        if showing is not None and n.showing != showing:
            continue
        found.append(n)
    return found


def texts_in_tree(nodes):
    """What a reader can find: names, descriptions and label texts of showing objects."""
    out = []
    for n in nodes:
        if n.showing:
            out.append(n.name)
            out.append(n.description)
            if n.role in ("label", "heading", "static"):
                out.append(n.text() or "")
    return out


def spoken_events(events, text):
    """Events Orca presents without the focus moving: an object of role notification or alert
    that shows (or announces itself) with the text."""
    hits = []
    for e in events:
        if e["role"] in ("notification", "alert") and e["type"].startswith(
                "object:state-changed:showing") and e["detail1"] == 1:
            try:
                name = e["source"].name or ""
            except Exception:
                name = e["name"]
            if text.lower() in name.lower() or text.lower() in e["name"].lower():
                hits.append(e)
        if e["type"].startswith("object:announcement") and text in str(e["data"]):
            hits.append(e)
    return hits


def focus_moves(events):
    """The objects the keyboard went to, as a screen reader hears of it."""
    return [e for e in events if e["type"].startswith("object:state-changed:focused")
            and e["detail1"] == 1]


def do_action(node, *names):
    """Runs the first of `names` that the object offers, as a screen reader's command does."""
    action = node.acc.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            return action.doAction(offered.index(name))
    raise RuntimeError(f"{node.describe()} offers {offered}, not {names}")


def walk_menu_to(s, title, limit=40):
    """Moves the keyboard down the open menu until the row `title` has it."""
    for _ in range(limit):
        mark = len(s.events)
        s.keys("Down")
        moved = s.wait_for(lambda: focus_moves(s.events_since(mark)), timeout=3)
        if moved and moved[-1]["name"] == title:
            return True
    return False


def in_reading_order(rows):
    """Rows whose tree order is their order on screen, top to bottom."""
    ys = [r.y for r in rows]
    return all(a < b for a, b in zip(ys, ys[1:]))


def row_by_row(keys):
    """Keys whose tree order runs across each row, rows from the top down."""
    points = [(k.y, k.x) for k in keys]
    for (y0, x0), (y1, x1) in zip(points, points[1:]):
        same_row = abs(y1 - y0) <= 4
        if same_row and x1 <= x0:
            return False
        if not same_row and y1 < y0:
            return False
    return True


# ---- the screens --------------------------------------------------------------------------
def calculator(s, c, shots):
    print("calculator")
    nodes = walk_screen(s, c, shots, "calculator", "calculator")

    buttons = [n for n in nodes if n.showing and n.role == "push button"]
    names = [b.name for b in buttons]
    keypad = [b for b in buttons if b.name in {"7", "8", "9", "equals", "all clear", "clear",
                                               "plus", "minus", "times", "divide", "4", "5",
                                               "6", "1", "2", "3", "0", "point", "double zero",
                                               "change sign", "percent", "grand total"}]
    c.check("calculator: the keypad reads row by row, as Tab moves",
            len(keypad) >= 20 and row_by_row(keypad),
            " → ".join(k.name for k in keypad))
    doubled = [b for b in buttons if len(b.actions()) != len({a for a, _ in b.actions()})]
    c.check("calculator: each key lists each of its actions once", not doubled,
            "; ".join(f"{b.name}: {[a for a, _ in b.actions()]}" for b in doubled[:5]))
    expected_shortcuts = {"equals": "Enter", "7": "7", "memory plus": "Ctrl+M",
                          "all clear": "Ctrl+Backspace", "plus 18 percent": "F4",
                          "Menu": "F10", "Undo": "Ctrl+Z"}
    missing = []
    for name, shortcut in expected_shortcuts.items():
        key = next((b for b in buttons if b.name == name), None)
        told = " ".join([b for _, b in key.actions()] + [key.description]) if key else ""
        if not key or shortcut.lower() not in told.lower():
            missing.append(f"{name} (want {shortcut}, told {told!r})")
    c.check("calculator: each key tells its keyboard shortcut", not missing, "; ".join(missing))

    # 123 +18 % GST, then + 7 and Enter.
    mark = len(s.events)
    s.type_text("123")
    s.keys("F4")
    s.wait_for(lambda: find(s.walk(), role="list item", contains="145.14"))
    s.type_text("+7")
    s.keys("Return")
    heard = s.wait_for(lambda: spoken_events(s.events_since(mark), "152.14"), timeout=15)
    c.check("calculator: the result after Enter is announced", bool(heard),
            "events: " + ", ".join(sorted({f"{e['type']}/{e['role']}"
                                           for e in s.events_since(mark)})))

    nodes = s.walk()
    tape = find(nodes, role="list", name="Calculation tape")
    rows = [n for n in nodes if n.role == "list item" and tape and tape[0] in n.ancestors()
            and n.showing]
    c.check("calculator: tape rows come in screen order", len(rows) >= 6 and in_reading_order(rows),
            " | ".join(f"{r.name!r}@{r.y}" for r in rows))
    symbols = [r.name for r in rows
               if r.name != r.name.strip() or "  " in r.name or "%" in r.name
               or r.name.lstrip().startswith("=")]
    c.check("calculator: tape rows read in words", len(rows) >= 6 and not symbols,
            " | ".join(repr(n) for n in symbols))
    c.check("calculator: a tape row reads 'SGST 9 percent, 11.07'",
            any(r.name == "SGST 9 percent, 11.07" for r in rows),
            " | ".join(repr(r.name) for r in rows))

    # The tape from the keyboard: it stands last in the Tab order (Shift+Tab from typing
    # reaches it), and the arrows walk its rows, each spoken as the keyboard reaches it.
    mark = len(s.events)
    s.keys("shift+Tab")
    reached = s.wait_for(lambda: [e for e in focus_moves(s.events_since(mark))
                                  if e["role"] in ("list", "list item")], timeout=5)
    walked = []
    if reached:
        mark = len(s.events)
        s.keys("Up", "Up")
        s.wait_for(lambda: len([e for e in focus_moves(s.events_since(mark))
                                if e["role"] == "list item"]) >= 2, timeout=10)
        walked = [e["name"] for e in focus_moves(s.events_since(mark))
                  if e["role"] == "list item"]
    c.check("calculator: the tape is reached by Tab and walked row by row",
            bool(reached) and len(walked) >= 2 and walked[0] != walked[1],
            f"reached {reached and reached[-1]['name']!r}, walked {walked}")
    s.keys("Escape")

    # An error, then a toast.
    mark = len(s.events)
    s.type_text("1/0")
    s.keys("Return")
    heard = s.wait_for(lambda: spoken_events(s.events_since(mark), "Error")
                       or spoken_events(s.events_since(mark), "∞"), timeout=15)
    c.check("calculator: an error is announced", bool(heard))
    s.keys("Escape", "ctrl+BackSpace")
    mark = len(s.events)
    s.keys("ctrl+d")
    heard = s.wait_for(lambda: spoken_events(s.events_since(mark), "Decimals"), timeout=15)
    c.check("calculator: a toast is announced", bool(heard))
    # Decimals go round six choices: back to where they were.
    s.keys("ctrl+d", "ctrl+d", "ctrl+d", "ctrl+d", "ctrl+d")
    s.screenshot(shots, "screen-reader-calculator-tape")


def side_menu(s, c, shots):
    print("side menu")
    s.keys("F10")
    s.wait_for(lambda: find(s.walk(), name="Keypad Mode", showing=True))
    nodes = walk_screen(s, c, shots, "menu", "side menu")
    dialog = [n for n in nodes if n.showing and n.role in ("dialog", "panel", "layered pane")
              and any(r.name == "Keypad Mode" for r in nodes if n in r.ancestors())]
    named = [d for d in dialog if d.role == "dialog" and d.name.strip()]
    c.check("menu: the menu is a named dialog", bool(named),
            "; ".join(d.describe() for d in dialog))
    texts = texts_in_tree(nodes)
    menu = named[0] if named else None
    inside = [n for n in nodes if menu and menu in n.ancestors() and n.showing]
    c.check("menu: its title 'Velmora' is in the tree",
            any(n.name == "Velmora" and n.role in ("heading", "label") for n in inside))
    c.check("menu: its section titles are in the tree",
            any(n.name == "GENERAL" and n.role in ("heading", "label") for n in inside))
    values = {"Keypad Mode": "Right", "Decimals": "2", "Rounding": "Half-even",
              "Calculator Theme": "Blue"}
    missing = []
    for row, value in values.items():
        found = [n for n in nodes if n.showing and n.name.startswith(row)]
        if not any(value.lower() in (n.name + " " + n.description).lower() for n in found):
            missing.append(f"{row}: {[ (n.name, n.description) for n in found]}")
    c.check("menu: rows tell their current values", not missing, "; ".join(missing))
    under = [n for n in nodes if n.showing and n.role == "push button"
             and n.name in ("equals", "7", "all clear")]
    tape_rows = [n for n in nodes if n.showing and any(a.name == "Calculation tape"
                                                        for a in n.ancestors())]
    c.check("menu: nothing under the open menu is showing", not under and not tape_rows,
            f"{len(under)} keys and {len(tape_rows)} tape objects still showing")
    nested = [n for n in nodes if n.role == "check box"
              and any(a.role == "check box" and a.name == n.name for a in n.ancestors())]
    hidden_boxes = [n for n in nodes if n.role == "check box" and not n.showing]
    fillers = [n for n in nodes if n.showing and n.role in ("filler", "unknown") and
               not n.name.strip() and n.w * n.h > 0 and not n.children]
    c.check("menu: no switch inside a switch, no hidden check box, no unnamed filler",
            not nested and not hidden_boxes and not fillers,
            f"nested {[n.name for n in nested]}, hidden {len(hidden_boxes)}, "
            f"fillers {[n.describe() for n in fillers[:4]]}")

    # The keyboard walks the rows, each row spoken as it comes; a switch flips with Space and
    # says so once.
    reached = walk_menu_to(s, "Keypad sound")
    c.check("menu: the arrow keys walk the rows, each spoken as the keyboard reaches it", reached)
    sound = next((n for n in s.walk() if n.showing and n.role in ("check box", "toggle button")
                  and n.name == "Keypad sound"), None)
    if c.check("menu: the sound switch is a check box", sound is not None):
        before = "checked" in read_states(sound.acc)
        mark = len(s.events)
        if reached:
            s.keys("space")
        else:
            do_action(sound, "Toggle", "Press")
        s.wait_for(lambda: [e for e in s.events_since(mark) if "checked" in e["type"]], 10)
        s.pump(1.0)
        checked = [e for e in s.events_since(mark) if "checked" in e["type"]]
        c.check("menu: toggling a switch says 'checked' once, and it flips",
                len(checked) == 1 and ("checked" in read_states(sound.acc)) != before,
                f"{len(checked)} events: {[(e['role'], e['name']) for e in checked]}")
        if reached:
            s.keys("space")
        else:
            do_action(sound, "Toggle", "Press")
        s.pump(0.5)
    s.keys("Escape")
    s.wait_for(lambda: not find(s.walk(), name="Keypad Mode", showing=True))


def gstin_search(s, c, shots):
    print("GSTIN search")
    # From the menu: the keyboard is on its first row, "GST Search", when it opens.
    s.keys("F10")
    search = s.wait_for(lambda: [n for n in s.walk() if n.showing and n.name == "GST Search"])
    if not c.check("search: the menu has a 'GST Search' row", bool(search)):
        return
    s.pump(0.5)
    mark = len(s.events)
    s.keys("Return")
    field = s.wait_for(lambda: [n for n in s.walk() if n.role in ("text", "entry")
                                and n.name == "GSTIN" and n.showing])
    s.pump(1.5)
    focused = [e for e in s.events_since(mark) if (e["type"].startswith("focus") or (
        e["type"].startswith("object:state-changed:focused") and e["detail1"]))]
    last = focused[-1] if focused else None
    still = field and "focused" in read_states(field[0].acc)
    c.check("search: the GSTIN field has the keyboard and keeps it",
            bool(last) and last["role"] in ("text", "entry") and still,
            f"focus went to {[(e['role'], e['name']) for e in focused]}")

    nodes = walk_screen(s, c, shots, "search", "GSTIN search")
    texts = texts_in_tree(nodes)
    c.check("search: the title 'Search GSTIN' is in the tree", "Search GSTIN" in texts)
    c.check("search: the note on saved GSTINs is in the tree",
            "No saved GSTINs yet — search one above." in texts)
    button = next((n for n in nodes if n.showing and n.role == "push button"
                   and n.name == "Search"), None)
    c.check("search: the Search button is reported disabled",
            button is not None and "enabled" not in button.states
            and "sensitive" not in button.states,
            f"states {sorted(button.states) if button else None}")

    mark = len(s.events)
    s.type_text("27AAP")
    inserted = s.wait_for(lambda: [e for e in s.events_since(mark)
                                   if e["type"].startswith("object:text-changed:insert")],
                          timeout=10)
    c.check("search: typed characters come as text insertions", bool(inserted),
            "events: " + ", ".join(sorted({e["type"] for e in s.events_since(mark)})))
    mark = len(s.events)
    s.keys("BackSpace")
    deleted = s.wait_for(lambda: [e for e in s.events_since(mark)
                                  if e["type"].startswith("object:text-changed:delete")],
                         timeout=10)
    c.check("search: a deleted character comes as a text deletion", bool(deleted))
    # A whole GSTIN: its advisory line is announced.
    mark = len(s.events)
    s.keys("BackSpace", "BackSpace", "BackSpace", "BackSpace")
    s.type_text("27AAPFU0939F1ZV")
    heard = s.wait_for(lambda: spoken_events(s.events_since(mark), "Maharashtra"), timeout=15)
    c.check("search: the advisory for a whole GSTIN is announced", bool(heard))
    # Back to the calculator: a whole GSTIN may have opened its details over the search, and
    # each Escape goes back one screen.
    for _ in range(3):
        s.keys("Escape")
        if s.wait_for(lambda: find(s.walk(), role="push button", name="equals", showing=True),
                      timeout=5):
            break


def alert(s, c, shots):
    print("alert")
    s.keys("F10")
    opened = s.wait_for(lambda: find(s.walk(), name="GST Search", showing=True), timeout=10)
    if not c.check("alert: the menu opens over the calculator", bool(opened)):
        return
    s.pump(0.5)
    mark = len(s.events)
    if walk_menu_to(s, "Help"):
        mark = len(s.events)
        s.keys("Return")
    else:
        # Without a spoken way there, as a screen reader's command would press it.
        help_row = next(n for n in s.walk() if n.showing and n.name == "Help")
        mark = len(s.events)
        do_action(help_row, "Press")
    s.wait_for(lambda: find(s.walk(), contains="Mail not setup", showing=True))
    nodes = walk_screen(s, c, shots, "alert", "alert")
    box = [n for n in nodes if n.showing and n.role in ("alert", "dialog") and n.name == "Alert"]
    c.check("alert: the alert is a dialog named by its title", bool(box),
            "; ".join(n.describe() for n in nodes if n.role in ("alert", "dialog")))
    c.check("alert: its message is in the tree",
            any("Mail not setup, please set and try again." in t for t in texts_in_tree(nodes)))
    under = [n for n in nodes if n.showing and n.role == "push button"
             and n.name in ("equals", "7", "Keypad Mode", "GST Search")]
    c.check("alert: nothing under the alert is showing", not under,
            "; ".join(n.describe() for n in under[:5]))
    told = s.wait_for(lambda: spoken_events(s.events_since(mark), "Mail not setup") or [
        e for e in s.events_since(mark) if e["detail1"] and "focused" in e["type"]
        and e["role"] == "push button" and e["name"] == "OK"], timeout=10)
    c.check("alert: it is spoken as it opens (shown, or the keyboard on its button)", bool(told))
    s.keys("Return")
    s.wait_for(lambda: not find(s.walk(), contains="Mail not setup", showing=True))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--screenshots", default="")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-update-activation-environment"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        skip("no D-Bus session: run under dbus-run-session")

    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="velmora-a11y-") as workdir:
        session = Session(args.program, workdir)
        try:
            session.start_x()
            session.connect()
            session.start_program()
            session.wait_for_app()
            # The calculator is up once its keys are on the bus.
            if not session.wait_for(lambda: find(session.walk(), name="Calculation tape"),
                                    timeout=90):
                raise RuntimeError("the calculator never showed on the bus")
            session.pump(1.0)
            for screen in (calculator, side_menu, gstin_search, alert):
                try:
                    screen(session, checks, args.screenshots)
                except Exception as error:  # one broken screen must not hide the others
                    checks.check(f"{screen.__name__}: walked without an error", False,
                                 repr(error))
        except RuntimeError as error:
            checks.check("the program ran and showed on the accessibility bus", False, str(error))
        finally:
            session.stop()
            with open(os.path.join(workdir, "velmora.log")) as log:
                tail = log.read()[-3000:]
            if checks.failed and tail.strip():
                print("---- velmora's output (last lines) ----\n" + tail)
    print(f"{checks.passed} passed, {len(checks.failed)} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
