// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>

// The web page's window: one lumidip::Window (ui/window.h) behind C functions that
// web/core_bridge.js calls. Names are the controls' designer names and texts any UTF-8,
// both as bytes with their length, which the page writes into lumidip_arguments().
//
// A call the window refuses as the face's fault (a misnamed control, a bar position out
// of range, any call before lumidip_form_create) returns LUMIDIP_FAULT or nullptr and
// changes nothing; lumidip_fault() then says why, and is empty after every call that
// succeeded, which is how the page tells the two apart. The program's own errors are no fault:
// they end up in the error box that lumidip_shown() tells, as the window decides.

inline constexpr int LUMIDIP_FAULT = -1;

extern "C" {

// Read by JavaScript as two 32-bit words: where the bytes are and how many.
struct LumidipText {
    const char* Data;
    std::uint32_t Size;
};

// Room for `size` bytes of arguments, valid until the next call of this.
char* lumidip_arguments(std::uint32_t size);

// A new window for the decimal separator (a Unicode code point, or 0 where the locale
// names none: the core's lumidip::FallbackSeparator), then its FormCreate.
int lumidip_form_create(std::uint32_t separator);

// The user's input and the handlers, 0 when done.
int lumidip_type(const char* edit, std::uint32_t editSize, const char* text, std::uint32_t textSize);
int lumidip_tick(const char* checkBox, std::uint32_t size, bool checked);
int lumidip_change(const char* scrollBar, std::uint32_t size, int position);
int lumidip_wheel(const char* scrollBar, std::uint32_t size, double notches);
int lumidip_clipboard_refused();
// A button's or a radio button's click (Window::Click), and a key of the key table
// on a control (lumidip::Window::Key): the lumidip::Answer as its number, which the
// layout table's JSON names ("answers").
int lumidip_click(const char* control, std::uint32_t size);
int lumidip_key(const char* control, std::uint32_t controlSize, const char* key, std::uint32_t keySize,
                bool repeated);
// 1 when the page keeps the key from the browser for lumidip_key, 0 when the browser keeps
// it (lumidip::Window::TakesKey: Escape only while the sound plays).
int lumidip_takes_key(const char* control, std::uint32_t controlSize, const char* key, std::uint32_t keySize);
// The page's sound came to its end by itself, or its audio would not play.
int lumidip_sound_ended();
int lumidip_sound_refused();

// What the page shows after a handler: the window's snapshot as JSON (ui/snapshot.h).
const LumidipText* lumidip_shown();
// Read by JavaScript as five 32-bit words: the whole picture of width × height pixels as
// lumidip_plot was asked for it, row-major, bytes red, green, blue, alpha (nullptr while
// the plot area is empty, which shows white), and the rectangle of it that changed since
// the last lumidip_plot().
struct LumidipPlot {
    const std::uint32_t* Pixels;
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
};
// Read by JavaScript as four 32-bit words: the samples of the last "playSound" answer
// (lumidip::Window::Sound()), 16-bit signed mono, how many, their rate per second
// (lumidip::SoundRate), and the same samples as Web Audio takes them, floats of
// sample / 32768 (exact: a 16-bit sample over a power of two); valid until the next call
// into the window.
struct LumidipSound {
    const std::int16_t* Samples;
    std::uint32_t Count;
    std::int32_t Rate;
    const float* Floats;
};
const LumidipSound* lumidip_sound();

// The plot at width × height device pixels and what changed on the canvas, or nullptr when
// nothing did (or on a fault). At 750 × 500 the picture is the window's PlotSurface, the
// clipboard's, and the rectangle what its last commands drew over; at any other size it is
// the last command's curves drawn again at that size (lumidip::ScaledPlot), and the
// rectangle the whole picture, after a command drew and whenever the size differs from
// the last call's. The pixels stay valid until the next call into the window; a call may
// grow the memory, so the page takes its view of them after each.
const LumidipPlot* lumidip_plot(std::int32_t width, std::int32_t height);

// The clipboard's picture, whatever size the page shows: the window's PlotSurface whole,
// 750 × 500 at (0, 0) (Pixels nullptr while the plot area is empty), or nullptr on a fault.
const LumidipPlot* lumidip_clipboard_picture();

// Why the last call failed, or empty.
const LumidipText* lumidip_fault();

// The window's record (lumidip::Window::Record()), which the page keeps after every
// command, and the window it was taken of put in place of this instance's, for the page's
// decimal separator as lumidip_form_create takes it: how the page carries its window over
// to a fresh instance when a trap has left this one in an unknown state.
const LumidipText* lumidip_record();
int lumidip_restore(std::uint32_t separator, const char* record, std::uint32_t size);

}  // extern "C"
