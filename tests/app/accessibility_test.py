#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""Reads the program's window through AT-SPI as a screen reader does, and works it by
keyboard alone: the names of the window, the panels and the two pictures, the intro
picture's words against its SVG, the intro page alone while it shows, every control's
role, name and state, the tab order, the plot's description as compute, the clear button, the
zoom bars and an error renew it (each change announced), the error box as an alert with
its text, Enter and Space on the buttons, Space on the check boxes, the arrows on the
planets and the bars, and the sound button's name while the curve plays. What it should hear comes from the core (tests/a11y/core_record.py),
and the checks are the page's too (tests/a11y/window_checks.py).

Runs inside an X server and a D-Bus session of its own (accessibility_test.sh).
Usage: accessibility_test.py <lumidip> <intro.svg> <scenario_player>"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'a11y'))
import pyatspi  # noqa: E402
from atspi_reader import Reader, application_named, expect, has_state, key, take_keyboard, wait_for  # noqa: E402
from core_record import Core  # noqa: E402
import intro_words  # noqa: E402
import window_checks  # noqa: E402

LUMIDIP, INTRO_SVG, PLAYER = sys.argv[1], sys.argv[2], sys.argv[3]
SVG = '{http://www.w3.org/2000/svg}'


def check_structure(reader, core, title):
    frame = reader.root.getChildAtIndex(0)
    expect(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == title,
           f'window: {frame.getRoleName()} {frame.name!r}')
    panels = [frame.getChildAtIndex(i) for i in range(frame.childCount)]
    expected = [core.name(name) for name in [*core.panels_below_intro(), core.intro_page()]]
    expect([p.name for p in panels] == expected, f'panel names {[p.name for p in panels]}, expected {expected}')
    expect(all(p.getRole() == pyatspi.ROLE_PANEL for p in panels), 'every panel has the role panel')
    expect(reader.description() == core.shows([])['description'], f'plot description at start {reader.description()!r}')


def check_intro_words(reader):
    svg = ElementTree.parse(INTRO_SVG).getroot()
    intro = reader.find(intro_words.simplified(svg.find(SVG + 'title').text), {pyatspi.ROLE_IMAGE})
    lacking = intro_words.missing(intro_words.simplified(intro.description), intro_words.pieces(INTRO_SVG))
    expect(lacking is None, f'the intro description lacks {lacking!r} (or has it out of order)')


def check_info_and_end(reader, core, process, title):
    intro = reader.find(core.name(core.intro_page()), {pyatspi.ROLE_PANEL})
    walk_to = window_checks.Walk(reader, core)
    info, start, end = (core.controls[button]['caption'] for button in ('Button5', 'Button7', 'Button2'))
    walk_to.go_to('Button5')
    key('Return')
    wait_for(f'{info} to show the intro page', lambda: has_state(intro, pyatspi.STATE_SHOWING))
    window_checks.check_intro_alone(reader, core)
    key('space')
    wait_for(f'{start} to hide it again', lambda: not has_state(intro, pyatspi.STATE_SHOWING))
    walk_to.go_to('Button2')
    key('Return')
    expect(process.wait(timeout=20) == 0, f'{end} ends the program with status 0')


def main():
    core = Core(PLAYER)
    title = core.controls[next(c['name'] for c in core.layout['controls'] if c['parent'] == '')]['caption']
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb',
                       LC_ALL='de_DE.UTF-8')
    process = subprocess.Popen([LUMIDIP], env=environment)
    try:
        reader = Reader(application_named(os.path.basename(LUMIDIP)), core.name(core.plot()))
        take_keyboard(f'^{title}$')

        check_structure(reader, core, title)
        check_intro_words(reader)
        window_checks.check_intro_alone(reader, core)
        key('Return')
        start = core.shows([])
        window_checks.check_tab_order(reader, core, start, closes=True)
        window_checks.check_controls(reader, core, start)

        walk = window_checks.Walk(reader, core)
        walk.compute_draw_zoom_clear()
        walk.planets()

        def dismiss():
            key('Return')
            # Without a window manager nothing hands the keyboard back to the main window.
            take_keyboard(f'^{title}$')
        walk.error_box(dismiss)
        walk.sound()
        window_checks.check_controls(reader, core, walk.shown())
        check_info_and_end(reader, core, process, title)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print('accessibility: names, the intro page alone, every control\'s role, name and state, descriptions, '
          'the error box and the keyboard walk passed')


if __name__ == '__main__':
    main()
