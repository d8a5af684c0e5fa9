// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Eight bytes as a double and one for the decimal separator: both field formats against
// the exact oracle of the ordinary tests.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "tests/ui/number_text_oracle.h"
#include "ui/number_text.h"

namespace lumidip::fuzzing {
namespace {

void Compare(const char* format, double v, const std::string& text, const std::string& expected)
{
    if (text != expected) {
        Violated(std::string(format) + "(" + HexText(v) + ") = \"" + text + "\", oracle \"" + expected + "\"");
    }
}

}  // namespace
}  // namespace lumidip::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumidip;
    using namespace lumidip::fuzzing;
    double v = 0;
    if (size < sizeof v + 1) {
        return 0;
    }
    std::memcpy(&v, data, sizeof v);
    if (!std::isfinite(v)) {
        return 0;
    }
    const DecimalSeparator separator = ChooseSeparator(data[sizeof v]);
    Compare("FormatGeneral", v, FormatGeneral(v, separator.Code), OracleGeneral(v, separator.Utf8));
    Compare("FormatReadout", v, FormatReadout(v, separator.Code), OracleReadout(v, separator.Utf8));
    return 0;
}
