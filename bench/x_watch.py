#!/usr/bin/env python3
"""Small X helpers for bench/measure_desktop.sh, on libX11 through ctypes (no extra packages).

  x_watch.py first-frame CMD...     starts CMD (in its program's folder, output discarded), waits
                                    until a drawn window shows on the root and prints the
                                    milliseconds from the start to it, then CMD's process id
  x_watch.py focus-root             gives the keyboard focus to the root window, away from every
                                    program's window
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage = None
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def colours_on_root(display, root, x, y, width, height, step):
    """Distinct colours in a sample of every step-th pixel of a part of the root window."""
    ptr = x11.XGetImage(display, root, x, y, width, height, 0xFFFFFFFF, 2)
    if not ptr:
        return 0
    image = XImage.from_address(ptr)
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    sample = {data[i:i + 3] for i in range(0, len(data) - 3, 4 * step)}
    # XDestroyImage is a macro: free the pixels and the structure by hand.
    x11.XFree(image.data)
    x11.XFree(ptr)
    return len(sample)


def first_frame(command):
    # The clock starts at the program's start, after this watcher is itself ready: an interpreter
    # that starts beside the program would add its own start-up to the figure.
    display = x11.XOpenDisplay(None)
    root = x11.XDefaultRootWindow(display)
    t0 = time.monotonic_ns()
    program = subprocess.Popen(command, cwd=os.path.dirname(command[0]) or ".",
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        # An empty root or a freshly mapped blank window has one or two colours; a drawn frame many,
        # across the screen or in the bottom-right corner, where a game's first frame may be only
        # its small loading indicator (the window sits at the top left of a screen of its size).
        if colours_on_root(display, root, 0, 0, 1024, 768, 37) > 8 or \
                colours_on_root(display, root, 1024 - 96, 768 - 96, 96, 96, 1) > 8:
            print((time.monotonic_ns() - t0) // 1_000_000, program.pid)
            return 0
        time.sleep(0.002)
    print("timeout", program.pid)
    return 1


def focus_root():
    display = x11.XOpenDisplay(None)
    x11.XSetInputFocus(display, x11.XDefaultRootWindow(display), 2, 0)  # RevertToParent, CurrentTime
    x11.XSync(display, 0)
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "first-frame":
        sys.exit(first_frame(sys.argv[2:]))
    sys.exit({"focus-root": focus_root}[sys.argv[1]]())
