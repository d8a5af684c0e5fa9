// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window's record: one line of `name length:` per value, then the value's bytes and a
// line break, so that any text a user typed (line breaks, colons, any UTF-8) comes back
// byte for byte. Numbers are decimal; a double is its bit pattern, so that it comes back
// exactly, whatever locale the C library is in.

#include <charconv>
#include <cstring>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/error.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace lumidip {
namespace {

// Turns a window's state into one text and builds an equal window from it, in one strict sequence.
// The writer appends values under names; the reader consumes them front to back and checks the
// name at its present place, never searching for one. So Record() and Restored(), and the paired
// helpers for fields and scales, must list the same names in the same order, and a change to one
// side needs the same change to the other. Whatever does not fit ends in a thrown
// std::invalid_argument, and no half-filled window reaches the caller.
constexpr std::string_view Version = "lumidip-window-1";

// By memcpy: emscripten's library has no std::bit_cast.
std::uint64_t BitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

[[noreturn]] void Malformed(std::string_view what)
{
    // The copy is needed because a std::string does not concatenate with a string_view by `+`.
    throw std::invalid_argument("malformed window record at " + std::string(what));
}

class RecordWriter {
public:
    void Put(std::string_view name, std::string_view value)
    {
        text_.append(name).append(" ").append(std::to_string(value.size())).append(":");
        text_.append(value).append("\n");
    }
    // The explicit string_view matters: a bare literal would convert to bool sooner than to
    // string_view, and this overload would call itself without end.
    void Put(std::string_view name, bool value) { Put(name, std::string_view(value ? "1" : "0")); }
    void Put(std::string_view name, int value) { Put(name, std::string_view(std::to_string(value))); }
    // For example, 1.0 has the bit pattern 4607182418800017408, so an XScale of 1.0 is written as
    // `scales.XScale 19:4607182418800017408`.
    void Put(std::string_view name, double value)
    {
        Put(name, std::string_view(std::to_string(BitsOf(value))));
    }
    void Put(std::string_view name, const CommandFields& fields)
    {
        const std::string prefix(name);
        Put(prefix + ".Edit1", std::string_view(fields.LimbDarkenedLoss));
        Put(prefix + ".Edit2", std::string_view(fields.UniformLoss));
        Put(prefix + ".Edit3", std::string_view(fields.U1));
        Put(prefix + ".Edit4", std::string_view(fields.U2));
        Put(prefix + ".Edit5", std::string_view(fields.Ratio));
        Put(prefix + ".Edit6", std::string_view(fields.Impact));
        Put(prefix + ".CheckBox1", fields.LimbDarkened);
        Put(prefix + ".CheckBox2", fields.Uniform);
    }
    void Put(std::string_view name, const ZoomScales& scales)
    {
        const std::string prefix(name);
        Put(prefix + ".YPosition", scales.YPosition);
        Put(prefix + ".XScale", scales.XScale);
        Put(prefix + ".YScale", scales.YScale);
        Put(prefix + ".YFactor", scales.YFactor);
    }
    // Callable only on a writer being given up, since it moves the text out; hence the std::move
    // in Record().
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
};

// Holds a view, not a copy, so the record's text must outlive the reader and whatever Take()
// returns.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : rest_(text) {}

    // Takes the next value and moves past its line break. With `ScrollBar1 2:50` and a line break,
    // 11 characters go for the name and its space; then digits is 1 and size is 2, the value is
    // the two characters from index 2, and 1 + 2 + 2 characters are dropped.
    std::string_view Take(std::string_view name)
    {
        // The space must follow at once, so that asking for `drawn` does not accept `drawn.Edit1`.
        if (!rest_.starts_with(name) || rest_.substr(name.size(), 1) != " ") {
            Malformed(name);
        }
        rest_.remove_prefix(name.size() + 1);
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), size);
        const auto digits = static_cast<std::size_t>(end - rest_.data());
        if (error != std::errc{} || digits == 0 || rest_.size() - digits < size + 2 || rest_[digits] != ':' ||
            rest_[digits + 1 + size] != '\n') {
            Malformed(name);
        }
        const std::string_view value = rest_.substr(digits + 1, size);
        rest_.remove_prefix(digits + size + 2);
        return value;
    }
    std::string Text(std::string_view name) { return std::string(Take(name)); }
    bool Bool(std::string_view name)
    {
        const std::string_view value = Take(name);
        if (value != "0" && value != "1") {
            Malformed(name);
        }
        return value == "1";
    }
    template <typename Number>
    Number Integer(std::string_view name)
    {
        const std::string_view value = Take(name);
        Number number{};
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole value: `12x`, an empty value and one too large for the
        // type are all refused.
        if (error != std::errc{} || end != value.data() + value.size()) {
            Malformed(name);
        }
        return number;
    }
    double Double(std::string_view name) { return DoubleOf(Integer<std::uint64_t>(name)); }
    CommandFields Fields(std::string_view name)
    {
        const std::string prefix(name);
        CommandFields fields;
        fields.LimbDarkenedLoss = Text(prefix + ".Edit1");
        fields.UniformLoss = Text(prefix + ".Edit2");
        fields.U1 = Text(prefix + ".Edit3");
        fields.U2 = Text(prefix + ".Edit4");
        fields.Ratio = Text(prefix + ".Edit5");
        fields.Impact = Text(prefix + ".Edit6");
        fields.LimbDarkened = Bool(prefix + ".CheckBox1");
        fields.Uniform = Bool(prefix + ".CheckBox2");
        return fields;
    }
    ZoomScales Scales(std::string_view name)
    {
        const std::string prefix(name);
        ZoomScales scales;
        scales.YPosition = Integer<int>(prefix + ".YPosition");
        scales.XScale = Double(prefix + ".XScale");
        scales.YScale = Double(prefix + ".YScale");
        scales.YFactor = Double(prefix + ".YFactor");
        return scales;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// A control's name as the layout table holds it, which outlives the record; empty stays empty.
std::string_view ControlName(std::string_view name)
{
    return name.empty() ? std::string_view{} : layout::ControlNamed(name).Name;
}

}  // namespace

std::string Window::Record() const
{
    RecordWriter record;
    // The version is a name with an empty value, so a record of another version already fails at
    // the first Take().
    record.Put(Version, std::string_view{});
    record.Put("fields", fields_);
    // The preset is a pointer, which means nothing in another instance; its radio button's name is
    // stored and looked up again.
    record.Put("planet", planet_->RadioButton);
    record.Put("ScrollBar1", yPosition_);
    record.Put("ScrollBar2", xPosition_);
    record.Put("scales", scales_);
    record.Put("intro", introVisible_);
    record.Put("focus", focusTarget_);
    record.Put("errorBox", std::string_view(errorBox_));
    record.Put("wheelBar", wheelBar_);
    record.Put("wheelNotches", wheelNotches_);
    // Cleared by Button4, as against the white of start-up.
    record.Put("cleared", surface_.Empty());
    // This flag has to come before the twelve values it announces, as the reader decides by it
    // whether to read them.
    record.Put("drawn", drawnFrom_.has_value());
    if (drawnFrom_) {
        record.Put("drawn", drawnFrom_->Fields);
        record.Put("drawn", drawnFrom_->Scales);
    }
    return std::move(record).Text();
}

Window Window::Restored(std::string_view text, char32_t separator, PixelOrder pixelOrder)
{
    RecordReader record(text);
    if (!record.Take(Version).empty()) {
        Malformed(Version);
    }
    // Separator and pixel order come from the caller, not the record. Neither playing_ nor sound_
    // is recorded, so both stay as construction leaves them.
    Window window(separator, pixelOrder);
    window.fields_ = record.Fields("fields");
    const PlanetPreset* planet = PresetOf(record.Take("planet"));
    if (planet == nullptr) {
        Malformed("planet");
    }
    window.planet_ = planet;
    window.yPosition_ = record.Integer<int>("ScrollBar1");
    window.xPosition_ = record.Integer<int>("ScrollBar2");
    window.scales_ = record.Scales("scales");
    window.introVisible_ = record.Bool("intro");
    window.focusTarget_ = ControlName(record.Take("focus"));
    window.errorBox_ = record.Text("errorBox");
    window.wheelBar_ = ControlName(record.Take("wheelBar"));
    window.wheelNotches_ = record.Double("wheelNotches");
    if (record.Bool("cleared")) {
        window.surface_.ClearPlot();
    }
    if (record.Bool("drawn")) {
        // Braces evaluate their parts from left to right, which the reader relies on: the fields
        // come before the scales in the record. Parentheses in a call would not promise that
        // order.
        DrawInputs inputs{record.Fields("drawn"), record.Scales("drawn")};
        // Copied before the drawing, so that the next Record() has these inputs even if the
        // drawing fails, and without what it writes into the local ones.
        window.drawnFrom_ = inputs;
        // The readouts this drawing writes are the record's already, as is its error box.
        try {
            // The qualifier picks the free function; the bare name would find the member of the
            // same name.
            lumidip::ComputeAndDraw(window.surface_, inputs.Scales, inputs.Fields, separator, window.plot_);
        } catch (const Error&) {
        }
    }
    // Leftover text means the record and this sequence disagree, so it is refused too.
    if (!record.AtEnd()) {
        Malformed("its end");
    }
    return window;
}

}  // namespace lumidip
