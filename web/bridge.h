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
// changes nothing; lumidip_fault() then says why. The program's own errors are no fault:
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
// Button1, Button4, Button5, Button7 and the radio buttons (ui/handler_by_name.h).
int lumidip_click(const char* control, std::uint32_t size);
int lumidip_change(const char* scrollBar, std::uint32_t size, int position);
// The lumidip::ClipboardAction, the lumidip::WindowAction.
int lumidip_button6_click();
int lumidip_button2_click();
int lumidip_clipboard_refused();

// What the page shows after a handler, as one JSON object: every field's text, every
// check box's and radio button's check, every bar's position, whether each panel can be
// used, the intro page's visibility, the control to focus (or ""), the error box's
// message (or "") and the plot's description, e.g.
//   {"texts":{"Edit1":"0,372 %",…},"checked":{"RadioButton2":true,…},
//    "positions":{"ScrollBar1":60,…},"usable":{"Panel1":true,…},
//    "introVisible":false,"focus":"","errorBox":"","description":"Gezeichnet bei …"}
const LumidipText* lumidip_shown();
// Read by JavaScript as five 32-bit words: the whole picture, row-major, bytes red, green,
// blue, alpha (nullptr while the plot area is empty, which shows white), and the
// rectangle of it that changed since the last lumidip_plot().
struct LumidipPlot {
    const std::uint32_t* Pixels;
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
};
// What changed on the canvas, or nullptr when nothing did (or on a fault).
const LumidipPlot* lumidip_plot();

// Why the last call failed, or empty.
const LumidipText* lumidip_fault();

}  // extern "C"
