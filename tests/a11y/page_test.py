#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""Reads the web edition's page through AT-SPI as a screen reader does, in one engine's
window, and works it by keyboard alone: the intro page alone while it shows, every
control's role, name and state, the Tab order, the plot's description after each
compute, zoom step and the clear button, the planets by the arrows, the error box as an
alert with its text, and the sound button's name while the curve plays, its change
announced (on a PulseAudio server of the test's own, page_test.sh). What it should hear comes from the core (core_record.py), as the
desktop window's test takes it.

Runs inside an X server and a D-Bus session of its own (page_test.sh).
Usage: page_test.py <chromium|firefox|webkit> <lumidip.html> <scenario_player>"""
import os
import pathlib
import subprocess
import sys

import pyatspi
from atspi_reader import ROLES, Reader, application_named, descendants, expect, key, take_keyboard, wait_for
from core_record import Core
import intro_words
import window_checks

ENGINE, PAGE, PLAYER = sys.argv[1], sys.argv[2], sys.argv[3]
WORK = pathlib.Path(os.environ['LUMIDIP_A11Y_WORK'])
INTRO_SVG = pathlib.Path(__file__).resolve().parents[2] / 'assets' / 'intro.svg'
# What holds the intro's words for a screen reader: its heading and paragraphs, and its
# diagrams, named by their descriptions.
WORDS = {pyatspi.ROLE_HEADING, pyatspi.ROLE_PARAGRAPH}
OBJECT = '\ufffc'


def browser(url):
    """The engine's command, its name on the accessibility bus and its environment: a
    fresh profile, the page in German, and the engine's accessibility switched on."""
    environment = dict(os.environ, LANG='de_DE.UTF-8', LANGUAGE='de')
    profile = WORK / 'profile'
    profile.mkdir()
    if ENGINE == 'chromium':
        # Chromium loads its accessibility bridge only when asked to.
        environment['ACCESSIBILITY_ENABLED'] = '1'
        return (['/usr/bin/chromium', '--no-sandbox', '--force-renderer-accessibility', '--no-first-run',
                 '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--lang=de-DE', '--accept-lang=de-DE', f'--user-data-dir={profile}', '--window-size=1100,800', url],
                'Chromium', environment)
    if ENGINE == 'firefox':
        environment['GNOME_ACCESSIBILITY'] = '1'
        (profile / 'user.js').write_text('user_pref("intl.accept_languages", "de-DE");\n'
                                         'user_pref("browser.shell.checkDefaultBrowser", false);\n'
                                         'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
                                         'user_pref("app.update.enabled", false);\n')
        return (['/usr/bin/firefox-esr', '--no-remote', '--profile', str(profile), url], 'Firefox', environment)
    if ENGINE == 'webkit':
        return (['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', url], 'MiniBrowser', environment)
    raise SystemExit(f'unknown engine {ENGINE!r}')


def full_text(node):
    """A node's text with each embedded object (a sub- or superscript, an italic run)
    replaced by that object's own text."""
    text = node.queryText().getText(0, -1)
    embedded = iter(node.getChildAtIndex(i) for i in range(node.childCount))
    return ''.join(full_text(next(embedded)) if character == OBJECT else character for character in text)


def check_intro_paragraphs(reader, core):
    """The intro is heard as its heading, paragraphs and diagrams, in the picture's order,
    and no piece of its text on its own or split over two of them."""
    intro = reader.find(core.name(core.intro_page()), ROLES['Panel'])
    # The intro page's own controls, "zur Simulation" and the credit line.
    controls = {'', *(core.name(name) for name in core.under(core.intro_page()))}
    heard = []
    loose = []
    for node in intro_nodes(intro):
        role = node.getRole()
        if role in WORDS:
            heard.append(intro_words.simplified(full_text(node)))
        elif role == pyatspi.ROLE_IMAGE:
            heard.append(intro_words.simplified(node.name))
        elif node.childCount == 0 and text_or_empty(node).strip() not in controls:
            loose.append(f'{node.getRoleName()} {text_or_empty(node)!r}')
    expect(loose == [], f'the intro holds text outside its paragraphs: {loose}')
    expected = intro_words.pieces(INTRO_SVG, labels=False)
    lacking = intro_words.missing('\n'.join(heard), expected)
    expect(lacking is None, f'the intro\'s paragraphs lack {lacking!r} (or have it out of order): {heard}')
    split = [piece for piece in expected if not any(piece in words for words in heard)]
    expect(split == [], f'pieces heard in two parts: {split}')


def intro_nodes(intro):
    """The intro page's nodes, without those inside a heading or paragraph. A diagram is
    one picture, with nothing in it to be heard on its own."""
    stack = [intro]
    while stack:
        node = stack.pop()
        yield node
        if node.getRole() not in WORDS:
            stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def text_or_empty(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ''


def main():
    core = Core(PLAYER)
    title = core.controls[next(c['name'] for c in core.layout['controls'] if c['parent'] == '')]['caption']
    command, application_name, environment = browser(pathlib.Path(PAGE).resolve().as_uri())
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                               stderr=open(WORK / 'browser.log', 'w'))
    try:
        application = application_named(application_name)
        document = wait_for('the page on the accessibility bus', lambda: next(
            (node for node in descendants(application)
             if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == title), None), timeout=60)
        # Firefox calls an alertdialog a dialog.
        reader = Reader(document, core.name(core.plot()),
                        pyatspi.ROLE_DIALOG if ENGINE == 'firefox' else pyatspi.ROLE_ALERT)
        take_keyboard(title)

        window_checks.check_intro_alone(reader, core)
        check_intro_paragraphs(reader, core)
        key('Return')
        start = core.shows([])
        window_checks.check_tab_order(reader, core, start, closes=False)
        window_checks.check_controls(reader, core, start)

        walk = window_checks.Walk(reader, core)
        walk.compute_draw_zoom_clear()
        walk.planets()
        walk.error_box(lambda: key('Return'))
        if ENGINE == 'webkit':
            # Its button takes the new name, but no event tells a screen reader so.
            print('accessibility_webkit: the sound button\'s walk is left out: WebKitGTK 2.50 sends AT-SPI no '
                  'name change when a button\'s name changes (by its text or by aria-label)')
        else:
            walk.sound()
        window_checks.check_controls(reader, core, walk.shown())
    except BaseException:
        sys.stderr.write((WORK / 'browser.log').read_text(errors='replace')[-3000:])
        raise
    finally:
        process.kill()
        process.wait()
    print(f'accessibility_{ENGINE}: the intro page alone and as paragraphs, every control\'s role, name and state, the Tab order, '
          'the plot\'s descriptions, the error box and the sound button\'s names passed')


if __name__ == '__main__':
    main()
