#!/usr/bin/env python3
"""Prints the mouse pointer that the X server shows now, as one line: its
size, its hot spot and a digest of its pixels, so that two pointers can be
told apart: "32x32+10+10 <sha1>". Reads the picture through the XFIXES
extension of the display that DISPLAY names (libXfixes, Debian's
libxfixes3)."""
import ctypes
import ctypes.util
import hashlib
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_short),
        ("y", ctypes.c_short),
        ("width", ctypes.c_ushort),
        ("height", ctypes.c_ushort),
        ("xhot", ctypes.c_ushort),
        ("yhot", ctypes.c_ushort),
        ("cursor_serial", ctypes.c_ulong),
        ("pixels", ctypes.POINTER(ctypes.c_ulong)),
        ("atom", ctypes.c_ulong),
        ("name", ctypes.c_char_p),
    ]


def library(name, package):
    path = ctypes.util.find_library(name)
    if not path:
        sys.exit(f"cursor_image.py: no lib{name}: install the Debian package {package}")
    return ctypes.CDLL(path)


def main():
    x11 = library("X11", "libx11-6")
    xfixes = library("Xfixes", "libxfixes3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cursor_image.py: cannot open the display")
    image = xfixes.XFixesGetCursorImage(display)
    if not image:
        sys.exit("cursor_image.py: the X server gave no pointer picture")
    c = image.contents
    # Each pixel is an ARGB value in a long; only its low 32 bits count.
    pixels = b"".join((c.pixels[i] & 0xFFFFFFFF).to_bytes(4, "little") for i in range(c.width * c.height))
    print(f"{c.width}x{c.height}+{c.xhot}+{c.yhot} {hashlib.sha1(pixels).hexdigest()}")


if __name__ == "__main__":
    main()
