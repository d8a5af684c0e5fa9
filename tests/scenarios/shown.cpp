// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/scenarios/shown.h"

#include <algorithm>
#include <cstdint>

#include "ui/json.h"
#include "ui/snapshot.h"

namespace lumidip::scenarios {
namespace {

using layout::ControlKind;

// Packs three bytes at a time into a 24-bit group and writes it as four digits of six bits, the
// highest first. Empty input gives an empty string; the single byte 0x4D gives "TQ==".
std::string Base64(const std::string& bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Through unsigned char, because where char is signed a byte from 0x80 up would extend
            // its sign over the rest of the group. A byte past the end counts as zero, so a short
            // last group keeps the same shifts.
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes fill n + 1 digits: for n = 1, k = 0 and 1 write digits and k = 2 and 3 write
            // '='. The shift goes 18, 12, 6, 0.
            encoded += k <= n ? Digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return encoded;
}

// x and y as 16-bit little endian, then red, green, blue, for each pixel that is not white.
template <typename PixelAt>
std::string NonWhitePixels(int width, int height, PixelAt pixelAt)
{
    std::string bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = pixelAt(x, y);
            if (pixel != White) {
                // Seven bytes a pixel; x = 300 becomes 0x2C, 0x01. A braced list carries its
                // length, so zero bytes are kept, where a C string would end at the first one.
                bytes += {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
                          static_cast<char>(y >> 8), static_cast<char>(pixel.Red), static_cast<char>(pixel.Green),
                          static_cast<char>(pixel.Blue)};
            }
        }
    }
    return bytes;
}

std::string NonWhitePixels(PlotSurface& surface)
{
    // An empty plot gives no bytes, without a single pixel being read.
    if (surface.Empty()) {
        return {};
    }
    return NonWhitePixels(PlotSurface::Width, PlotSurface::Height,
                          [&surface](int x, int y) { return surface.Pixel(x, y); });
}

std::string Quoted(const std::vector<std::string>& texts)
{
    std::string json = "[";
    for (const std::string& text : texts) {
        // The bracket alone has size 1, so anything longer already holds an element and needs the
        // comma, even if that element is an empty text.
        json += (json.size() > 1 ? "," : "") + JsonQuoted(text);
    }
    return json + "]";
}

}  // namespace

std::string PicturePixels(const ScaledPlot& picture, PixelOrder order)
{
    const std::uint32_t* words = picture.Words();
    const std::int32_t width = picture.Width();
    return Base64(NonWhitePixels(width, picture.Height(), [=](int x, int y) {
        // The words lie row by row with no gap: at width 100, the pixel at x = 5, y = 2 is word
        // 205. The product is taken in std::size_t, so that a large picture does not overflow int.
        return UnpackWord(order, words[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(x)]);
    }));
}

std::string_view RoleOf(ControlKind kind)
{
    // Without a default the compiler can warn when a new kind has no role here; a value outside
    // the enumeration gets an empty role.
    switch (kind) {
    case ControlKind::Form: return "window";
    case ControlKind::Panel: return "grouping";
    case ControlKind::Label: return "label";
    case ControlKind::RadioButton: return "radio button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::Edit:
    case ControlKind::ResultEdit: return "text";
    case ControlKind::Button: return "push button";
    case ControlKind::ScrollBar: return "scroll bar";
    case ControlKind::Image: return "graphic";
    case ControlKind::Rule: return "separator";
    }
    return {};
}

// What the faces show, from the core's one description of it; the player adds what it
// follows itself, the focus and the error boxes the user closed.
Shown ShownNow(WindowPlayer& player, std::string label)
{
    const Window& window = player.Form();
    // One snapshot serves the texts, checks, positions and names below, so they all belong to the
    // same moment.
    const Snapshot snapshot = SnapshotOf(window);
    Shown shown;
    shown.Label = std::move(label);
    shown.Planet = player.Planet();
    shown.IntroVisible = !snapshot.Of(layout::ControlFor(layout::Purpose::IntroPage).Name).Hidden;
    shown.Empty = window.Surface().Empty();
    shown.SoundPlaying = snapshot.SoundPlaying;
    shown.Description = snapshot.Description;
    shown.Messages = player.Messages();
    shown.Focus = player.Focus();
    // Only after the copy into shown.Messages; cleared earlier, the messages would be lost.
    player.ForgetMessages();
    for (const ControlShown& control : snapshot.Controls) {
        const std::string name(control.Name);
        if (control.Text) {
            shown.Texts[name] = *control.Text;
        }
        // Asks whether the control has a checked state, not whether it is checked: an unchecked
        // box still gets its entry, with false.
        if (control.Checked) {
            shown.Checks[name] = *control.Checked;
        }
        if (control.Position) {
            shown.Positions[name] = *control.Position;
        }
        if (control.Usable) {
            // The name starts out absent and stays so if neither branch below finds one; ShownJson
            // then writes null.
            Heard heard{name, std::string(RoleOf(control.Kind)), std::nullopt};
            const layout::Control& row = layout::ControlNamed(name);
            // The caption counts only where the table gives no accessible name. In every other
            // case the table's screen reader name is asked for, and an empty one leaves the name
            // absent.
            if (layout::AccessibleName(row).empty() && control.Caption) {
                heard.Name = *control.Caption;
            } else if (std::string heardName = layout::ScreenReaderName(row); !heardName.empty()) {
                heard.Name = std::move(heardName);
            }
            shown.Accessible.push_back(std::move(heard));
        }
    }
    for (const std::string_view stop : player.TabStops()) {
        shown.TabStops.emplace_back(stop);
    }
    return shown;
}

// The maps are walked in the sorted order of their keys, so equal states give equal text. The
// pixels are read from the surface during this call, not from shown, so call it before the window
// changes again.
std::string ShownJson(const Shown& shown, PlotSurface& surface)
{
    std::string json = "{\"label\":" + JsonQuoted(shown.Label);
    for (const auto& [edit, text] : shown.Texts) {
        // Control names are written as keys without escaping, so they must hold no quote or
        // backslash and must differ from the fixed keys; the text itself is quoted.
        json += ",\"" + edit + "\":" + JsonQuoted(text);
    }
    for (const auto& [control, checked] : shown.Checks) {
        json += ",\"" + control + "\":" + (checked ? "true" : "false");
    }
    for (const auto& [bar, position] : shown.Positions) {
        json += ",\"" + bar + "\":" + std::to_string(position);
    }
    json += ",\"planet\":" + JsonQuoted(shown.Planet) + ",\"intro\":" + (shown.IntroVisible ? "true" : "false") +
            ",\"empty\":" + (shown.Empty ? "true" : "false") +
            ",\"soundPlaying\":" + (shown.SoundPlaying ? "true" : "false") + ",\"pixels\":\"" + Base64(NonWhitePixels(surface)) +
            "\",\"description\":" + JsonQuoted(shown.Description) + ",\"messages\":" + Quoted(shown.Messages) +
            ",\"focus\":" + JsonQuoted(shown.Focus) + ",\"tabStops\":" + Quoted(shown.TabStops) + ",\"accessible\":[";
    // Empty before the first element and a comma from then on, so an empty list gives "[]".
    const char* comma = "";
    for (const Heard& heard : shown.Accessible) {
        json += comma;
        json += "{\"control\":" + JsonQuoted(heard.Control) + ",\"role\":" + JsonQuoted(heard.Role) +
                ",\"name\":" + (heard.Name ? JsonQuoted(*heard.Name) : "null") + "}";
        comma = ",";
    }
    return json + "]}";
}

}  // namespace lumidip::scenarios
