#!/usr/bin/python3
"""A screen reader's keyboard hook that answers late: it listens to every key
through the accessibility registry, synchronously, as screen readers do, and
takes DELAY seconds over each one, longer than a program waits for the
answer. It also listens to focus changes, which makes the program's toolkit
hand its keys to the registry. Prints "listening" once ready, then "key"
for every key event it is given.
usage: late_key_listener.py DELAY"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

delay = float(sys.argv[1])


def on_key(event, data=None):
    print("key", flush=True)
    time.sleep(delay)
    return False


keys = Atspi.DeviceListener.new(on_key, None)
kinds = (1 << Atspi.EventType.KEY_PRESSED_EVENT) | (1 << Atspi.EventType.KEY_RELEASED_EVENT)
# Every combination of Shift, Caps Lock, Ctrl and Alt.
for modifiers in range(16):
    Atspi.register_keystroke_listener(keys, None, modifiers, kinds, Atspi.KeyListenerSyncType.SYNCHRONOUS)
focus = Atspi.EventListener.new(lambda event: None)
focus.register("object:state-changed:focused")
print("listening", flush=True)
GLib.MainLoop().run()
