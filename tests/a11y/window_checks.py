# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""The checks a screen reader's user makes of the window, the same for the desktop window
and the page in every engine: the intro page alone while it shows, every control's role,
name and state, the Tab order, and a walk by keyboard that computes, zooms, clears,
chooses planets, meets the error box and plays the curve, with the plot's description
after each step.
What each should hear is what the core's window shows for the same actions."""
import pyatspi

from atspi_reader import ROLES, expect, has_state, key, type_text, wait_for


def check_intro_alone(reader, core):
    """While the intro page shows, nothing under it is heard, and its button has the focus."""
    intro_button = core.intro_stops()[0]
    reader.wait_focus(intro_button)
    showing = reader.showing()
    heard = [(control['name'], core.name(control['name'])) for control in core.named_controls(core.panels_below_intro())
             if [node for node in showing.get(core.name(control['name']), []) if node.getRole() in ROLES[control['kind']]]]
    expect(heard == [], f'under the intro page a screen reader hears {heard}')


def check_controls(reader, core, shown):
    """Every control below the intro page: its role, name and state as the core shows them."""
    showing = reader.showing()
    for control in core.named_controls(core.panels_below_intro()):
        name, kind = core.name(control['name']), control['kind']
        nodes = [node for node in showing.get(name, []) if node.getRole() in ROLES[kind]]
        expect(len(nodes) == 1, f'{control["name"]}: {len(nodes)} showing nodes named {name!r} with a role of {kind}')
        node = nodes[0]
        node.clearCache()
        # Chromium calls a read-only field focusable but not sensitive.
        expect(has_state(node, pyatspi.STATE_SENSITIVE) or has_state(node, pyatspi.STATE_FOCUSABLE)
               or kind in ('Panel', 'Image'), f'{name!r} is not usable: {node.getState().getStates()}')
        if kind in ('RadioButton', 'CheckBox'):
            checked = shown['planet'] == control['name'] if kind == 'RadioButton' else shown[control['name']]
            expect(has_state(node, pyatspi.STATE_CHECKED) == checked, f'{name!r} checked is not {checked}')
        elif kind in ('Edit', 'ResultEdit'):
            # Qt calls a read-only field editable and read-only.
            writable = has_state(node, pyatspi.STATE_EDITABLE) and not has_state(node, pyatspi.STATE_READ_ONLY)
            expect(writable == (kind == 'Edit'), f'{name!r} takes typing: {writable}')
            text = node.queryText().getText(0, -1)
            expect(text == shown[control['name']], f'{name!r} reads {text!r}, not {shown[control["name"]]!r}')
        elif kind == 'ScrollBar':
            value = node.queryValue()
            expect((value.minimumValue, value.maximumValue, value.currentValue) ==
                   (control['range']['minimum'], control['range']['maximum'], shown[control['name']]),
                   f'{name!r} value {value.minimumValue} … {value.currentValue} … {value.maximumValue}')
        elif kind == 'Image':
            expect(node.description == shown['description'], f'{name!r} described as {node.description!r}')


def check_tab_order(reader, core, shown, closes):
    """Tab visits the stops in the table's order; where the face keeps the focus in the
    window, the chain closes at the first stop again."""
    stops = core.tab_stops(shown)
    reader.wait_focus(stops[0])
    chain = [reader.focused()]
    for _ in range(len(stops) - (0 if closes else 1)):
        chain.append(reader.tab())
    expected = stops + stops[:1] if closes else stops
    expect(chain == expected, f'tab order {chain}, expected {expected}')


class Walk:
    """Works the window by keyboard, as the core's player does the same actions, and
    compares what is heard with what the core shows after each."""

    def __init__(self, reader, core, separator=','):
        self.reader = reader
        self.core = core
        self.separator = separator
        self.actions = []
        self.stops = core.tab_stops(self.shown())

    def shown(self):
        return self.core.shows(self.actions, self.separator)

    def go_to(self, control):
        """Tabs to the control the short way, never around the end of the chain."""
        name = self.core.name(control)
        here = self.reader.focused()
        if here == name:
            return
        stops = self.core.tab_stops(self.shown())
        backwards = here in stops and name in stops and stops.index(name) < stops.index(here)
        self.reader.tab_to(name, len(stops), backwards)

    def then(self, control, keys, *actions):
        """Presses the keys on the control; the core plays the actions. The plot's
        description and the fields must then be the core's."""
        self.go_to(control)
        self.actions.extend(actions)
        shown = self.shown()
        self.reader.expect_description(shown['description'], lambda: key(*keys))
        for edit in ('Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6'):
            name = self.core.name(edit)
            wait_for(f'{name!r} to read {shown[edit]!r}', lambda: self.reader.text_of(name) == shown[edit])
        return shown

    def heard_name(self, control):
        """The control's name as the core's window gives it now."""
        return next(heard['name'] for heard in self.shown()['accessible'] if heard['control'] == control)

    def sound(self):
        """The sound button on a drawn plot: while the sound plays it is named as the core
        names it then, and the change is announced; Escape stops the sound, and the name
        returns. Needs a sound output that plays."""
        button = self.core.with_role('sound')
        self.then('Button1', ['Return'], ('compute',))
        self.go_to(button)
        silent = self.heard_name(button)
        self.actions.append(('sound', 'play'))
        playing = self.heard_name(button)
        expect(playing != silent, f'the core names the sound button {playing!r} while it plays')
        self.reader.renamed.clear()
        key('space')
        wait_for(f'the sound button to be named {playing!r}', lambda: self.reader.focused() == playing)
        wait_for(f'the new name {playing!r} to be announced', lambda: playing in self.reader.renamed)
        self.actions.append(('key', 'Escape'))
        key('Escape')
        expect(self.heard_name(button) == silent, f'the core names the stopped button {self.heard_name(button)!r}')
        wait_for(f'Escape to name the sound button {silent!r} again', lambda: self.reader.focused() == silent)

    def type_into(self, edit, text):
        self.go_to(edit)
        key('ctrl+a')
        type_text(text)
        self.actions.append(('field', edit, text))
        wait_for(f'{edit} to take {text!r}', lambda: self.reader.text_of(self.core.name(edit)) == text)

    def compute_draw_zoom_clear(self):
        compute = 'Button1'
        self.then(compute, ['Return'], ('compute',))
        self.go_to('CheckBox2')
        key('space')
        box = self.reader.find(self.core.name('CheckBox2'), ROLES['CheckBox'])
        wait_for('Space to tick the check box', lambda: box.clearCache() or has_state(box, pyatspi.STATE_CHECKED))
        self.actions.append(('check', 'CheckBox2', '1'))
        self.then(compute, ['space'], ('compute',))
        for bar in ('ScrollBar1', 'ScrollBar2'):
            for arrow in ('Right', 'Left'):
                shown = self.then(bar, [arrow], ('focus', bar), ('key', arrow))
                expect(self.reader.bar_value(self.core.name(bar)) == shown[bar], f'{bar} after {arrow}')
        self.then('Button4', ['space'], ('clear',))

    def planets(self):
        """The arrows choose among the planets and load the choice."""
        first = self.shown()['planet']
        self.go_to(first)
        following = self.then(first, ['Down'], ('focus', first), ('key', 'Down'))['planet']
        expect(following != first, 'Down chooses another planet')
        self.reader.wait_focus(self.core.name(following))
        node = self.reader.find(self.core.name(following), ROLES['RadioButton'])
        expect(has_state(node, pyatspi.STATE_CHECKED), 'Down chooses the next planet')
        self.then(following, ['Up'], ('key', 'Up'))
        self.reader.wait_focus(self.core.name(first))

    def error_box(self, dismiss):
        """A field that does not parse: the error box by keyboard, heard as an alert with
        the core's message; afterwards the plot says what it shows."""
        ratio = 'Edit5'
        before = self.shown()[ratio]
        self.type_into(ratio, 'abc')
        self.go_to('Button1')
        self.actions.append(('compute',))
        shown = self.shown()
        expect(len(shown['messages']) == 1, f'the core shows {shown["messages"]}')
        self.reader.announced.clear()
        key('Return')
        self.reader.error_box(shown['messages'][0])
        dismiss()
        wait_for(f'the plot to be described as {shown["description"]!r}',
                 lambda: shown['description'] in self.reader.announced
                 or self.reader.description() == shown['description'])
        self.reader.wait_focus(self.core.name('Button1'))
        self.type_into(ratio, before)
