#!/usr/bin/env python3
"""The first window under a real window manager: its frame, title bar included, lies whole
inside the screen, so it can be moved and closed with the mouse; on these laptop and desktop
screens it opens in the wide layout (wider than tall, about 960 x 680), centred. A window left
maximised on the last run opens maximised.

Runs the real program on its own X server (Xvfb) with openbox managing it, once for each screen
size, and reads the client's place (xwininfo), the frame's extents (_NET_FRAME_EXTENTS) and the
window's state (_NET_WM_STATE). Exit status 77 when a tool it needs is missing.
"""

import json

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb import start_xvfb, stop_processes

SCREENS = [(1366, 768), (1920, 1080)]


def output(command, display):
    return subprocess.run(command, env=dict(os.environ, DISPLAY=display), capture_output=True,
                          text=True, check=False).stdout


def client_of(window, display):
    """The client area's left, top, width and height."""
    info = output(["xwininfo", "-id", window], display)
    numbers = dict(re.findall(
        r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info))
    return tuple(int(numbers[key]) for key in
                 ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame_of(window, display):
    """The frame's left, top, right and bottom edges on the screen, or None before it has one."""
    info = output(["xwininfo", "-id", window], display)
    extents = output(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], display)
    numbers = {key: int(value) for key, value in re.findall(
        r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    if len(numbers) < 4 or not found:
        return None
    left, right, top, bottom = (int(n) for n in found.groups())
    if top == 0:
        return None  # not framed yet
    x, y = numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"]
    return (x - left, y - top, x + numbers["Width"] + right, y + numbers["Height"] + bottom)


def run(program, width, height, maximized=False):
    xvfb, display = start_xvfb(width, height)
    processes = [xvfb]
    home = tempfile.mkdtemp(prefix="velmora-wm-")
    try:
        processes.append(subprocess.Popen(["openbox", "--sm-disable"],
                                          env=dict(os.environ, DISPLAY=display),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        if maximized:
            config = os.path.join(home, "config", "velmora")
            os.makedirs(config)
            with open(os.path.join(config, "preferences.json"), "w") as f:
                json.dump({"version": 1, "values": {"windowMaximized": True}}, f)
        env = dict(os.environ, DISPLAY=display, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_STATE_HOME=os.path.join(home, "state"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software",
                   QT_XCB_GL_INTEGRATION="none")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        processes.append(app)
        # The frame is fitted once the window manager has framed the window: wait for a frame
        # that fits, and keep the last one seen to tell what went wrong.
        frame = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            windows = output(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)],
                             display).split()
            frame = frame_of(windows[0], display) if windows else None
            if frame and frame[0] >= 0 and frame[1] >= 0 and frame[2] <= width and \
                    frame[3] <= height:
                time.sleep(1)  # and it stays there
                windows = output(["xdotool", "search", "--onlyvisible", "--pid",
                                  str(app.pid)], display).split()
                frame = frame_of(windows[0], display) if windows else None
                break
            time.sleep(0.2)
        fits = bool(frame) and frame[0] >= 0 and frame[1] >= 0 and frame[2] <= width and \
            frame[3] <= height
        if maximized:
            state = output(["xprop", "-id", windows[0], "_NET_WM_STATE"], display) \
                if windows else ""
            ok = fits and "MAXIMIZED_VERT" in state and "MAXIMIZED_HORZ" in state
            print(f"{'ok  ' if ok else 'FAIL'}  {width} x {height}, left maximised: {state.strip()}")
            return ok
        client = client_of(windows[0], display) if windows else (0, 0, 0, 0)
        x, y, w, h = client
        # Wide: the tape beside the keypad. Centred: the frame's title bar moves it down a little.
        wide = w > h and 900 <= w <= 1000 and 600 <= h <= 700
        centred = abs(x + w / 2 - width / 2) <= 8 and abs(y + h / 2 - height / 2) <= 40
        ok = fits and wide and centred
        print(f"{'ok  ' if ok else 'FAIL'}  {width} x {height}: frame (left, top, right, "
              f"bottom) {frame}, client (x, y, width, height) {client}")
        return ok
    finally:
        stop_processes(reversed(processes))
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print("usage: window_manager_frame.py VELMORA_PROGRAM", file=sys.stderr)
        return 2
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop"):
        if not shutil.which(tool):
            print(f"{tool} is missing (scripts/setup-deps.sh installs it)")
            return 77
    results = [run(sys.argv[1], width, height) for width, height in SCREENS]
    results.append(run(sys.argv[1], *SCREENS[0], maximized=True))
    passed = sum(results)
    print(f"{passed} passed, {len(results) - passed} failed")
    return 0 if passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
