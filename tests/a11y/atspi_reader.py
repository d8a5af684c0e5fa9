# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""What a screen reader hears of the window, read through AT-SPI with Debian's pyatspi, and
the keyboard it works the window with (xdotool): one reader for the desktop window and the
page in every engine. Runs under /usr/bin/python3, inside an X server and a D-Bus session
with its accessibility bus of the test's own."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

# What a toolkit calls each kind of control of the layout table. Qt's line edits are
# "text", the browsers' inputs "entry"; a group of the page may be a panel or a grouping.
ROLES = {
    'Panel': {pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING},
    'RadioButton': {pyatspi.ROLE_RADIO_BUTTON},
    'CheckBox': {pyatspi.ROLE_CHECK_BOX},
    'Edit': {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY},
    'ResultEdit': {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY},
    'Button': {pyatspi.ROLE_PUSH_BUTTON},
    'ScrollBar': {pyatspi.ROLE_SCROLL_BAR},
    'Image': {pyatspi.ROLE_IMAGE},
}


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, timeout=15):
    """Polls the predicate; one that fails to find what it reads (a node the browser is
    still building, or has just dropped while a dialog closes or the page loads, which
    AT-SPI answers with an error for the node's interface) is tried again."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value, missing = predicate(), None
        except (AssertionError, GLib.GError) as error:
            value, missing = None, error
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f'timed out waiting for {what}' + (f' ({missing})' if missing else ''))
        time.sleep(0.02)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def key(*keys):
    subprocess.run(['xdotool', 'key', '--delay', '30', *keys], check=True)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '30', text], check=True)


def has_state(node, state):
    return node.getState().contains(state)


def descendants(root):
    """Every node under root, depth first; a node that went meanwhile is left out."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        except GLib.Error:
            continue


def application_named(name, timeout=60):
    """The application of that name on the accessibility bus, once it has a window."""
    desktop = pyatspi.Registry.getDesktop(0)

    def found():
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == name and child.childCount > 0:
                return child
        return None
    return wait_for(f'{name!r} on the accessibility bus', found, timeout)


def take_keyboard(title):
    """Without a window manager nothing gives a window the keyboard: the test does."""
    windows = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', title],
                             check=True, capture_output=True, text=True, timeout=60).stdout.split()
    subprocess.run(['xdotool', 'windowfocus', '--sync', windows[-1]], check=True, timeout=30)


class Reader:
    """The window under root as a screen reader reads it: nodes by name and role, the
    focus, the texts and values, and the plot's description as it is announced."""

    def __init__(self, root, plot_name, box_role=pyatspi.ROLE_ALERT):
        self.root = root
        self.plot_name = plot_name
        # An error box: Qt's message box and the page's alertdialog are alerts.
        self.box_role = box_role
        self.announced = []
        # The names announced as changed, as a screen reader speaks a button's new caption.
        self.renamed = []
        pyatspi.Registry.registerEventListener(self.on_description, 'object:property-change:accessible-description')
        pyatspi.Registry.registerEventListener(self.on_name, 'object:property-change:accessible-name')

    def on_description(self, event):
        # Qt sends the object, not the new text, as the event's value: read it afresh,
        # as a screen reader does.
        if event.source is not None and event.source.name == self.plot_name:
            event.source.clearCache()
            self.announced.append(event.source.description)

    def on_name(self, event):
        if event.source is not None:
            event.source.clearCache()
            self.renamed.append(event.source.name)

    def find(self, name, roles=None):
        found = pyatspi.findDescendant(
            self.root, lambda n: n is not None and n.name == name and (roles is None or n.getRole() in roles))
        expect(found is not None, f'no accessible named {name!r}')
        return found

    def showing(self):
        """The nodes a screen reader's review would read now, by name, from one walk of the
        tree."""
        by_name = {}
        for node in descendants(self.root):
            if node.name and has_state(node, pyatspi.STATE_SHOWING):
                by_name.setdefault(node.name, []).append(node)
        return by_name

    def focused(self):
        node = pyatspi.findDescendant(self.root, lambda n: n is not None and has_state(n, pyatspi.STATE_FOCUSED)
                                      and n.getRole() != pyatspi.ROLE_DOCUMENT_WEB)
        return node.name if node is not None else None

    def wait_focus(self, name):
        wait_for(f'the focus on {name!r}', lambda: self.focused() == name)

    def tab(self, backwards=False):
        """Presses Tab (or Shift+Tab) and waits for the focus to move on."""
        before = self.focused()
        key('shift+Tab' if backwards else 'Tab')
        wait_for(f'Tab to move the focus from {before!r}', lambda: self.focused() not in (None, before))
        return self.focused()

    def tab_to(self, name, stops, backwards=False):
        for _ in range(stops + 2):
            if self.focused() == name:
                return
            self.tab(backwards)
        raise AssertionError(f'Tab does not reach {name!r}')

    def text_of(self, name):
        node = self.find(name, ROLES['Edit'])
        node.clearCache()
        return node.queryText().getText(0, -1)

    def bar_value(self, name):
        return self.find(name, ROLES['ScrollBar']).queryValue().currentValue

    def description(self):
        plot = self.find(self.plot_name, ROLES['Image'])
        plot.clearCache()
        return plot.description

    def expect_description(self, description, action):
        """Does the action, then waits until the plot is described so, announced or read."""
        self.announced.clear()
        action()
        wait_for(f'the plot to be described as {description!r} (it is {self.description()!r})',
                 lambda: description in self.announced or self.description() == description)
        expect(self.description() == description, f'plot description {self.description()!r}')

    def error_box(self, message):
        """The error box with this message: an alert that holds the text."""
        def box():
            for node in descendants(self.root):
                if node.getRole() == self.box_role and has_state(node, pyatspi.STATE_SHOWING) and any(
                        message in (n.name or '') + ' ' + (n.description or '') for n in descendants(node)):
                    return node
            return None
        return wait_for(f'an error box saying {message!r}', box)
