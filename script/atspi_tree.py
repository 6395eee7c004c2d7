#!/usr/bin/python3
# Prints the AT-SPI accessible tree of a running application: role, name, description,
# value or text, and the states that matter.
# Usage: atspi_tree.py APPLICATION [xdotool key names...]
# Waits until the application shows a window, presses the keys (if any) with xdotool,
# then prints the tree; fails if the application never appears.
import subprocess
import sys
import time

import pyatspi

WANTED = {pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED,
          pyatspi.STATE_SENSITIVE, pyatspi.STATE_IS_DEFAULT, pyatspi.STATE_SHOWING}
WAIT_SECONDS = 30


def line(node, depth):
    states = node.getState().getStates()
    flags = [pyatspi.stateToString(s) for s in states if s in WANTED]
    extra = ''
    try:
        v = node.queryValue()
        extra += ' value=%g [%g..%g]' % (v.currentValue, v.minimumValue, v.maximumValue)
    except NotImplementedError:
        pass
    try:
        t = node.queryText()
        text = t.getText(0, -1)
        if text:
            extra += ' text=%r' % text[:60]
    except NotImplementedError:
        pass
    desc = (' desc=%r' % node.description) if node.description else ''
    print('%s%s %r%s%s {%s}' % ('  ' * depth, node.getRoleName(), node.name, desc, extra, ','.join(flags)))


def walk(node, depth):
    line(node, depth)
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def find_showing(name):
    """The application called name once one of its windows shows, else None."""
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                for window in app:
                    if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                        return app
    except Exception:  # the registry may not answer yet while it starts
        pass
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit('usage: atspi_tree.py APPLICATION [xdotool key names...]')
    name, keys = sys.argv[1], sys.argv[2:]
    deadline = time.monotonic() + WAIT_SECONDS
    app = find_showing(name)
    while app is None and time.monotonic() < deadline:
        time.sleep(0.2)
        app = find_showing(name)
    if app is None:
        sys.exit('%s did not show a window on the accessibility bus within %d s' % (name, WAIT_SECONDS))
    if keys:
        subprocess.run(['xdotool', 'key', '--delay', '50'] + keys, check=True)
        time.sleep(1)
    walk(app, 0)


main()
