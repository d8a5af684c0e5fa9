#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""Reads the program's window through AT-SPI as a screen reader does, and works it by
keyboard alone: the names of the window, the panels and the two pictures, the intro
picture's words against its SVG, the plot's description as compute, "Löschen", the zoom
bars and an error renew it (each change announced), the tab order, Enter and Space on
the buttons, Space on the check boxes, the arrows on the planets and the bars.

Runs inside an X server and a D-Bus session of its own (accessibility_test.sh).
Usage: accessibility_test.py <lumidip> <intro.svg>"""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

LUMIDIP, INTRO_SVG = sys.argv[1], sys.argv[2]
SVG = '{http://www.w3.org/2000/svg}'

EMPTY = 'Die Fläche ist leer.'
LIMB_DARKENED = 'die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust 0,372 %'
UNIFORM = 'die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust 0,311 %'
PANELS = ['Zeichenfläche', 'Exoplaneten', 'Zoom und Befehle', 'Parameter-Eingabe', 'Berechnung', 'Urheber',
          'Einführung']
# The tab numbers within each panel, the panels in order; the hidden intro page's button
# is no stop, and the chain closes at the checked planet.
TAB_ORDER = ['Toi 1452 b', 'Ende', 'Clipboard', 'Info', 'y-zoom', 'x-Zoom', 'Löschen', 'Limb-Coeff u1',
             'Limb-Coeff u2', 'Ratio (Rp/Rs)', 'Impact b', 'Kurve berechnen und zeichnen',
             'Helligkeitsverlust mit Randverdunkelung', 'mit Randverdunkelung', 'ohne Randverdunkelung',
             'Helligkeitsverlust ohne Randverdunkelung', 'Toi 1452 b']


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, timeout=15):
    end = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f'timed out waiting for {what}')
        time.sleep(0.02)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def simplified(text):
    return ' '.join(text.split())


def key(*keys):
    subprocess.run(['xdotool', 'key', '--delay', '30', *keys], check=True)


def type_text(text):
    subprocess.run(['xdotool', 'type', '--delay', '30', text], check=True)


def has_state(node, state):
    return node.getState().contains(state)


class Window:
    def __init__(self, application):
        self.application = application
        self.frame = application.getChildAtIndex(0)
        self.announced = []
        pyatspi.Registry.registerEventListener(self.on_description, 'object:property-change:accessible-description')

    def take_keyboard(self):
        windows = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Lumidip$'],
                                 check=True, capture_output=True, text=True, timeout=60).stdout.split()
        subprocess.run(['xdotool', 'windowfocus', '--sync', windows[0]], check=True, timeout=30)

    def on_description(self, event):
        # Qt sends the object, not the new text, as the event's value: read it afresh,
        # as a screen reader does.
        if event.source is not None and event.source.name == 'Lichtkurve':
            event.source.clearCache()
            self.announced.append(event.source.description)

    def find(self, name, role=None):
        def matches(node):
            return node is not None and node.name == name and (role is None or node.getRole() == role)
        found = pyatspi.findDescendant(self.application, matches)
        expect(found is not None, f'no accessible named {name!r}')
        return found

    def focused(self):
        node = pyatspi.findDescendant(self.application, lambda n: n is not None and has_state(n, pyatspi.STATE_FOCUSED))
        return node.name if node is not None else None

    def wait_focus(self, name):
        wait_for(f'the focus on {name!r}', lambda: self.focused() == name)

    def tab(self, backwards=False):
        """Presses Tab (or Shift+Tab) and waits for the focus to move on."""
        before = self.focused()
        key('shift+Tab' if backwards else 'Tab')
        wait_for(f'Tab to move the focus from {before!r}', lambda: self.focused() not in (None, before))
        return self.focused()

    def tab_to(self, name, backwards=False):
        for _ in range(len(TAB_ORDER) + 2):
            if self.focused() == name:
                return
            self.tab(backwards)
        raise AssertionError(f'Tab does not reach {name!r}')

    def text_of(self, name):
        text = self.find(name, pyatspi.ROLE_TEXT).queryText()
        return text.getText(0, -1)

    def bar_value(self, name):
        return self.find(name, pyatspi.ROLE_SCROLL_BAR).queryValue().currentValue

    def expect_announced(self, description, action):
        """Does the action, then waits until the plot announces this description."""
        self.announced.clear()
        action()
        wait_for(f'the plot to announce {description!r}', lambda: description in self.announced)
        plot = self.find('Lichtkurve')
        plot.clearCache()
        expect(plot.description == description, f'plot description {plot.description!r}')


def drawn(yzoom, xzoom, *curves):
    return f'Gezeichnet bei y-Zoom {yzoom} und x-Zoom {xzoom}: ' + ' und '.join(curves) + '.'


def check_structure(window):
    expect(window.frame.getRole() == pyatspi.ROLE_FRAME and window.frame.name == 'Lumidip',
           f'window: {window.frame.getRoleName()} {window.frame.name!r}')
    panels = [window.frame.getChildAtIndex(i) for i in range(window.frame.childCount)]
    expect([p.name for p in panels] == PANELS, f'panel names {[p.name for p in panels]}')
    expect(all(p.getRole() == pyatspi.ROLE_PANEL for p in panels), 'every panel has the role panel')

    plot = window.find('Lichtkurve')
    expect(plot.getRole() == pyatspi.ROLE_IMAGE, f'plot role {plot.getRoleName()}')
    expect(plot.description == EMPTY, f'plot description at start {plot.description!r}')


def check_intro(window):
    svg = ElementTree.parse(INTRO_SVG).getroot()
    intro = window.find(simplified(svg.find(SVG + 'title').text), pyatspi.ROLE_IMAGE)
    description = simplified(intro.description)
    # Every piece of text and every description of line art, in the SVG's order; the
    # one-letter sub- and superscripts are part of the words before them.
    position = 0
    for element in svg.iter():
        if element.tag not in (SVG + 'text', SVG + 'desc') or element is svg.find(SVG + 'title'):
            continue
        piece = simplified(''.join(element.itertext()))
        if len(piece) < 2:
            continue
        found = description.find(piece, position)
        expect(found >= 0, f'the intro description lacks {piece!r} (or has it out of order)')
        position = found + len(piece)


def check_keyboard_walk(window, process):
    window.wait_focus('zur Simulation')
    key('Return')
    intro = window.find('Einführung', pyatspi.ROLE_PANEL)
    wait_for('the intro page to go', lambda: not has_state(intro, pyatspi.STATE_SHOWING))
    window.wait_focus('Toi 1452 b')

    chain = [window.focused()]
    for _ in range(len(TAB_ORDER) - 1):
        chain.append(window.tab())
    expect(chain == TAB_ORDER, f'tab order {chain}')

    window.tab_to('Kurve berechnen und zeichnen')
    window.expect_announced(drawn(60, 55, LIMB_DARKENED), lambda: key('Return'))
    expect(window.text_of('Helligkeitsverlust mit Randverdunkelung') == '0,372 %', 'readout after Enter')

    window.tab_to('ohne Randverdunkelung')
    key('space')
    uniform = window.find('ohne Randverdunkelung', pyatspi.ROLE_CHECK_BOX)
    wait_for('Space to tick the check box', lambda: has_state(uniform, pyatspi.STATE_CHECKED))
    window.tab_to('Kurve berechnen und zeichnen', backwards=True)
    window.expect_announced(drawn(60, 55, LIMB_DARKENED, UNIFORM), lambda: key('space'))
    expect(window.text_of('Helligkeitsverlust ohne Randverdunkelung') == '0,311 %', 'readout after Space')

    window.tab_to('y-zoom')
    window.expect_announced(drawn(61, 55, LIMB_DARKENED, UNIFORM), lambda: key('Right'))
    expect(window.bar_value('y-zoom') == 61, 'y-zoom after Right')
    window.expect_announced(drawn(60, 55, LIMB_DARKENED, UNIFORM), lambda: key('Left'))
    window.tab_to('x-Zoom')
    window.expect_announced(drawn(60, 56, LIMB_DARKENED, UNIFORM), lambda: key('Right'))
    expect(window.bar_value('x-Zoom') == 56, 'x-Zoom after Right')

    window.tab_to('Löschen')
    window.expect_announced(EMPTY, lambda: key('space'))

    # The planets are one stop; the arrows choose among them and load the choice.
    window.tab_to('Toi 1452 b')
    key('Down')
    window.wait_focus('Toi 1468 c')
    expect(has_state(window.find('Toi 1468 c'), pyatspi.STATE_CHECKED), 'Down chooses the next planet')
    wait_for('the planet to fill u2', lambda: window.text_of('Limb-Coeff u2') == '1E-5')
    expect(window.text_of('Helligkeitsverlust mit Randverdunkelung') == '', 'a planet empties the readouts')
    key('Up')
    window.wait_focus('Toi 1452 b')
    wait_for('the default planet to come back', lambda: window.text_of('Limb-Coeff u2') == '0,1538')

    # A field that does not parse: the error box by keyboard, and the plot says what it shows.
    window.tab_to('Ratio (Rp/Rs)')
    key('ctrl+a')
    type_text('abc')
    window.tab_to('Kurve berechnen und zeichnen')
    window.announced.clear()
    key('Return')
    box = wait_for('the error box', lambda: pyatspi.findDescendant(
        window.application, lambda n: n is not None and n.name == "'abc' ist kein gültiger Gleitkommawert."))
    expect(box is not None, 'error box text')
    key('Return')
    # Without a window manager nothing hands the keyboard back to the main window.
    window.take_keyboard()
    broken = EMPTY + ' Die Kurve mit Randverdunkelung (schwarz) brach mit einem Fehler ab.'
    wait_for('the plot to announce the broken curve', lambda: broken in window.announced)
    window.wait_focus('Kurve berechnen und zeichnen')
    window.tab_to('Ratio (Rp/Rs)', backwards=True)
    key('ctrl+a')
    type_text('0,05574')

    window.tab_to('Info')
    key('Return')
    wait_for('Info to show the intro page', lambda: has_state(intro, pyatspi.STATE_SHOWING))
    window.wait_focus('zur Simulation')
    key('space')
    wait_for('zur Simulation to hide it again', lambda: not has_state(intro, pyatspi.STATE_SHOWING))

    window.tab_to('Ende')
    key('Return')
    expect(process.wait(timeout=20) == 0, 'Ende ends the program with status 0')


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb',
                       LC_ALL='de_DE.UTF-8')
    process = subprocess.Popen([LUMIDIP], env=environment)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == os.path.basename(LUMIDIP) and child.childCount > 0:
                    return child
            return None
        window = Window(wait_for('the program on the accessibility bus', application, timeout=60))
        window.take_keyboard()

        check_structure(window)
        check_intro(window)
        check_keyboard_walk(window, process)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print('accessibility: names, descriptions and the keyboard walk passed')


if __name__ == '__main__':
    main()
