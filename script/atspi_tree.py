#!/usr/bin/python3
# Prints the AT-SPI accessible tree of the running applications named on the
# command line: role, name, description, value or text, and the states that matter.
import sys
import pyatspi

WANTED = {pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED,
          pyatspi.STATE_SENSITIVE, pyatspi.STATE_IS_DEFAULT, pyatspi.STATE_SHOWING}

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

desktop = pyatspi.Registry.getDesktop(0)
for app in desktop:
    if app is not None and app.name in sys.argv[1:]:
        walk(app, 0)
