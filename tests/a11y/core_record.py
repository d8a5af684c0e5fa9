# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
"""What a screen reader should hear, taken from the core: the layout table and what the
window shows after a user's actions, both written by the test player
(tests/scenarios/scenario_player), so that no test writes a text of the core again."""
import json
import subprocess
from urllib.parse import quote


class Core:
    def __init__(self, player):
        self.player = player
        self.layout = json.loads(subprocess.run([player, 'layout'], check=True, capture_output=True,
                                                text=True).stdout)
        self.controls = {control['name']: control for control in self.layout['controls']}

    def shows(self, actions, separator=','):
        """What the window shows after the actions: the record of the last "show"."""
        lines = [' '.join([verb, *(quote(str(a), safe="-_.!~*'()") for a in args)])
                 for verb, *args in [*actions, ('show',)]]
        out = subprocess.run([self.player, 'play', separator], input='\n'.join(lines) + '\n', check=True,
                             capture_output=True, text=True).stdout
        return json.loads(out.splitlines()[-1])

    def name(self, control):
        """What names the control to a screen reader, as the core gives it."""
        return self.controls[control]['screenReaderName']

    def children(self, parent):
        return [c for c in self.layout['controls'] if c['parent'] == parent]

    def with_role(self, role):
        return next(c['name'] for c in self.layout['controls'] if c['role'] == role)

    def intro_page(self):
        """The panel on top of the others at start-up and after the info button."""
        return self.with_role('introPage')

    def under(self, panel):
        """The panel's controls and theirs, the panel's own name first."""
        found = [panel]
        for child in self.children(panel):
            found.extend(self.under(child['name']))
        return found

    def named_controls(self, panels):
        """The controls a screen reader names, in the panels, by kind (Labels and Rules
        are read as text, not as controls)."""
        return [self.controls[name] for panel in panels for name in self.under(panel)
                if self.controls[name]['kind'] not in ('Label', 'Rule') and self.name(name)]

    def panels_below_intro(self):
        form = next(c for c in self.layout['controls'] if c['parent'] == '')
        return [c['name'] for c in self.children(form['name']) if c['name'] != self.intro_page()]

    def tab_stops(self, shown):
        """The names Tab visits at that moment, as the core's player has them."""
        return [self.name(stop) for stop in shown['tabStops']]

    def intro_stops(self):
        """The names Tab visits on the intro page."""
        intro = set(self.under(self.intro_page()))
        return [self.name(stop[0]) for stop in self.layout['tabStops'] if stop[0] in intro]

    def plot(self):
        return self.with_role('plot')
