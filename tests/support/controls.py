"""Prints the controls that a window of a program shows, as the accessibility bus sees them.

    controls.py TITLE

One JSON object a line, in the order of the window's tree: role, name, text, the box on the screen and the states
that a test asks about. Every top-level window whose name is TITLE is read, the newest last; without one nothing is
printed.
"""

import json
import sys

import pyatspi

STATES = {
    "enabled": pyatspi.STATE_ENABLED,
    "checked": pyatspi.STATE_CHECKED,
    "focused": pyatspi.STATE_FOCUSED,
    "selected": pyatspi.STATE_SELECTED,
}


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def box_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return [0, 0, 0, 0]
    return [box.x, box.y, box.width, box.height]


def describe(node):
    states = node.getState()
    control = {
        "role": node.getRoleName(),
        "name": node.name or "",
        "text": text_of(node),
        "box": box_of(node),
    }
    control.update({name: states.contains(state) for name, state in STATES.items()})
    return control


def walk(node, depth=0):
    # Qt's trees are shallow; the bound keeps a cycle in a broken tree from hanging the test. A window without a frame
    # does not say that it is showing, though its controls do.
    if depth > 60 or (depth > 0 and not node.getState().contains(pyatspi.STATE_SHOWING)):
        return
    print(json.dumps(describe(node)))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    title = sys.argv[1]
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == title:
                walk(window)


main()
