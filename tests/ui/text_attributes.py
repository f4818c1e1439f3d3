#!/usr/bin/python3
# Reads what a screen reader reads of the program's input box over AT-SPI: the text attributes at
# each offset given, one line each as "OFFSET START END NAME=VALUE...", names sorted.
#   text_attributes.py APPLICATION BOX-NAME OFFSET...
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(accessible, name, depth=0):
    if accessible is None or depth > 12:
        return None
    if accessible.get_name() == name and accessible.get_text_iface() is not None:
        return accessible
    for i in range(accessible.get_child_count()):
        found = find(accessible.get_child_at_index(i), name, depth + 1)
        if found is not None:
            return found
    return None


application, box_name, offsets = sys.argv[1], sys.argv[2], sys.argv[3:]
# The registry starts with the first question, and the program joins it only then: a while to wait.
box = None
for attempt in range(100):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == application:
            box = find(app, box_name)
    if box is not None:
        break
    time.sleep(0.1)
if box is None:
    sys.exit(f"no text named {box_name} in {application}")
for offset in offsets:
    attributes = Atspi.Text.get_text_attributes(box, int(offset))
    values, start, end = attributes if isinstance(attributes, tuple) else (attributes, -1, -1)
    if hasattr(attributes, "start_offset"):
        start, end = attributes.start_offset, attributes.end_offset
    shown = " ".join(f"{name}={values[name]}" for name in sorted(values))
    print(f"{offset} {start} {end} {shown}".rstrip())
