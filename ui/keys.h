// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ui/layout.h"

namespace lumidip::keys {

// The window's keyboard as data: what each key does on each kind of control. Both faces
// hand a key the table names to the core (Window::Key) and keep it from their toolkit;
// every other key stays the toolkit's, as Tab and the typing in a field do. A face also
// keeps its platform's own ways of working a control (a click, a screen reader's press)
// and routes them to the same handler.
//
// Keys by these names: "Enter" (either Return or the keypad's Enter), "Space", "Escape",
// "Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End", and SoundKey. A key
// with Alt, Control or Meta held is never the table's, but for SoundKey.
enum class KeyAction {
    None,
    Press,     // a button's click
    Toggle,    // a check box's tick
    Previous,  // the radio button before in its Tab stop, chosen as a click does; none past the first
    Next,      // the one after; none past the last
    StepDown,  // a bar by its single step
    StepUp,
    PageDown,  // a bar by its page step
    PageUp,
    ToMinimum,
    ToMaximum,
    Listen,   // the sound button's press, from whichever control has the focus
    Silence,  // the sound stops; while none plays, the key stays the toolkit's
};

// Plays and stops the plotted curves from every control that takes the focus. Control
// and Shift with Enter: no browser, desktop or screen reader of Windows, ChromeOS,
// iPadOS or Linux takes it on a page's control or a window's (doc/keyboard.md lists
// those checked), NVDA passes it on even in browse mode, and it types nothing into a
// field, as Alt with a letter would open a menu and AltGr (Control with Alt) types.
inline constexpr std::string_view SoundKey = "Ctrl+Shift+Enter";

// The modifiers held with a key.
struct Held {
    bool Alt = false;
    bool Ctrl = false;
    bool Meta = false;
    bool Shift = false;
};

// A key's name with the modifiers held, as the table writes a chord: each held modifier
// and "+" in the order Alt, Ctrl, Meta, Shift before the key's own name, so Enter with
// Control and Shift is SoundKey, "Ctrl+Shift+Enter".
std::string Chord(Held held, std::string_view key);

// The table's own name for `key` where a row or the error box names it, else empty; it
// lives as long as the program.
std::string_view NameInTable(std::string_view key);

struct KeyBinding {
    layout::ControlKind Kind;
    std::string_view Key;
    KeyAction Action;
};

// Every row, in no particular order.
std::span<const KeyBinding> Bindings();

// None where the table has no row.
KeyAction ActionOf(layout::ControlKind kind, std::string_view key);

// The keys that close the error box: its one button is its default, and Escape cancels it.
inline constexpr std::array<std::string_view, 2> ErrorBoxKeys{"Enter", "Escape"};
bool ClosesErrorBox(std::string_view key);

// Whether a key held down repeats the action: a bar's steps and the planets' arrows do,
// a press, a tick and the sound's keys happen once.
bool RepeatsWhenHeld(KeyAction action);

// "press", "toggle", "previous", "next", "stepDown", … as the enum's names.
std::string_view ActionName(KeyAction action);

// A notch of the wheel moves a bar by this many single steps, never more than a page
// step; a fraction of a notch (a touchpad's) counts once enough has come together.
inline constexpr int WheelStepsPerNotch = 3;

// Which way a wheel turns: up and down (a mouse's wheel), or sideways (a tilted wheel, a
// touchpad's swipe across).
enum class WheelAxis { Vertical, Sideways };

// Whether a turn of the wheel over a bar turns the bar. While the arrangement is taller
// than its window, the turn scrolls the arrangement, over a bar too, so that scrolling
// never halts where a bar comes under the pointer; a sideways turn is never a bar's, which
// a horizontal swipe on a touchpad would move unasked. A turn the bar does not take, the
// face hands to whatever scrolls the arrangement, as over any other control.
bool WheelTurnsBar(bool arrangementScrolls, WheelAxis axis);

// The bar's position after the action from `position`, within its range.
int PositionAfter(const layout::BarRange& range, int position, KeyAction action);

// How far `notches` of the wheel move a bar, or 0 while too few have come together;
// positive raises the value.
int WheelSteps(const layout::BarRange& range, double notches);

// The radio button that Previous or Next lands on from `radioButton`, in the order of its
// Tab stop: the same one at either end.
std::string_view RadioButtonAfter(std::string_view radioButton, KeyAction action);

}  // namespace lumidip::keys
