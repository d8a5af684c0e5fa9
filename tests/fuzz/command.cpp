// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// One compute-and-draw command. The input is split at '\n' into the texts of the u1, u2,
// ratio and impact fields and a control part: its first byte holds the two check boxes
// (bits 0 and 1), the preset's factor 0.1 (bit 2) and the decimal separator (bits 3 and
// up); the next two bytes give the y-zoom position, the one after the x-zoom position.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/error.h"
#include "model/transit.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/compute_command.h"
#include "ui/number_text.h"

namespace lumidip::fuzzing {
namespace {

constexpr std::string_view OldLimbDarkenedLoss = "old 1";
constexpr std::string_view OldUniformLoss = "old 2";

std::string_view NextPiece(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view piece = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return piece;
}

std::uint8_t ControlByte(std::string_view control, std::size_t i)
{
    return i < control.size() ? static_cast<std::uint8_t>(control[i]) : 0;
}

// The message of the first field the command reads that does not parse.
std::optional<std::string> ParseFailure(const CommandFields& fields, char32_t separator)
{
    const std::string* const limbDarkened[] = {&fields.U1, &fields.U2, &fields.Ratio, &fields.Impact};
    const std::string* const uniform[] = {&fields.Ratio, &fields.Impact};
    const auto first = [&](const auto& texts) -> std::optional<std::string> {
        for (const std::string* text : texts) {
            try {
                ParseNumber(*text, separator);
            } catch (const Error& error) {
                return error.what();
            }
        }
        return std::nullopt;
    };
    // The uniform branch reads only fields the limb-darkened branch has read before it.
    if (fields.LimbDarkened) {
        return first(limbDarkened);
    }
    return fields.Uniform ? first(uniform) : std::nullopt;
}

bool IsArithmeticError(std::string_view error)
{
    return error == message::ZeroDivide || error == message::InvalidOperation || error == message::Overflow;
}

// A written readout: a number in the field's own format, then " %".
bool IsReadout(std::string_view text, char32_t separator)
{
    if (!text.ends_with(" %")) {
        return false;
    }
    text.remove_suffix(2);
    try {
        ParseNumber(text, separator);
    } catch (const Error&) {
        return false;
    }
    return true;
}

std::string Describe(const CommandFields& fields)
{
    return "fields '" + fields.U1 + "' '" + fields.U2 + "' '" + fields.Ratio + "' '" + fields.Impact + "', boxes " +
           (fields.LimbDarkened ? "1" : "0") + (fields.Uniform ? "1" : "0");
}

}  // namespace
}  // namespace lumidip::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumidip;
    using namespace lumidip::fuzzing;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    CommandFields fields;
    fields.U1 = NextPiece(rest);
    fields.U2 = NextPiece(rest);
    fields.Ratio = NextPiece(rest);
    fields.Impact = NextPiece(rest);
    const std::string_view control = rest;
    const std::uint8_t flags = ControlByte(control, 0);
    fields.LimbDarkened = (flags & 1) != 0;
    fields.Uniform = (flags & 2) != 0;
    fields.LimbDarkenedLoss = OldLimbDarkenedLoss;
    fields.UniformLoss = OldUniformLoss;
    const char32_t separator = ChooseSeparator(static_cast<std::uint8_t>(flags >> 3)).Code;

    // As the window does it: the preset's factor, then both bars within their ranges.
    ZoomScales scales;
    scales.SetYFactor((flags & 4) != 0 ? 0.1 : 1.0);
    scales.SetYZoom(20 + (ControlByte(control, 1) | ControlByte(control, 2) << 8) % 281);
    scales.SetXZoom(20 + ControlByte(control, 3) % 71);

    const std::optional<std::string> parseFailure = ParseFailure(fields, separator);
    // The command clears the plot first, so the picture of the run before does not matter,
    // and keeping the surface saves making one per run.
    static PlotSurface surface;
    std::string error;
    PlotContents drawn;
    try {
        ComputeAndDraw(surface, scales, fields, separator, drawn);
    } catch (const Error& e) {
        error = e.what();
    }

    const bool limbDarkenedWritten = fields.LimbDarkenedLoss != OldLimbDarkenedLoss;
    const bool uniformWritten = fields.UniformLoss != OldUniformLoss;
    // What the plot's description tells of the command is what the readouts, the error and
    // the picture show.
    const bool limbDarkenedBroke = fields.LimbDarkened && !limbDarkenedWritten;
    const std::optional<CurveKind> broken =
        error.empty() ? std::nullopt : std::optional(limbDarkenedBroke ? CurveKind::LimbDarkened : CurveKind::Uniform);
    if (drawn.LimbDarkenedLoss != (limbDarkenedWritten ? std::optional(fields.LimbDarkenedLoss) : std::nullopt) ||
        drawn.UniformLoss != (uniformWritten ? std::optional(fields.UniformLoss) : std::nullopt) ||
        drawn.Broken != broken || drawn.Empty != surface.Empty()) {
        Violated(Describe(fields) + ": the plot's contents disagree with the readouts, the error or the picture");
    }
    if (parseFailure) {
        if (error != *parseFailure) {
            Violated(Describe(fields) + ": \"" + error + "\", expected the parse failure \"" + *parseFailure + "\"");
        }
        if (!surface.Empty() || limbDarkenedWritten || uniformWritten) {
            Violated(Describe(fields) + ": a parse failure drew or wrote a readout");
        }
        return 0;
    }
    if (!error.empty() && !IsArithmeticError(error)) {
        Violated(Describe(fields) + ": unexpected error \"" + error + "\"");
    }
    if (!fields.LimbDarkened && !fields.Uniform && !surface.Empty()) {
        Violated(Describe(fields) + ": neither box is ticked, yet the plot holds a picture");
    }
    // A failure leaves the failing branch and every later one unwritten, so only the
    // limb-darkened readout can be new, and only when the uniform branch failed after it.
    const bool limbDarkenedCompleted = fields.LimbDarkened && (error.empty() || fields.Uniform);
    const bool uniformCompleted = fields.Uniform && error.empty();
    if (limbDarkenedWritten ? !(limbDarkenedCompleted && IsReadout(fields.LimbDarkenedLoss, separator))
                            : fields.LimbDarkened && error.empty()) {
        Violated(Describe(fields) + ": limb-darkened readout \"" + fields.LimbDarkenedLoss + "\" after \"" + error +
                 "\"");
    }
    if (uniformWritten != uniformCompleted || (uniformWritten && !IsReadout(fields.UniformLoss, separator))) {
        Violated(Describe(fields) + ": uniform readout \"" + fields.UniformLoss + "\" after \"" + error + "\"");
    }
    return 0;
}
