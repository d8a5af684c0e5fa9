// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>

namespace lumidip {

// The three number texts of the fields. The decimal separator is a parameter (the window
// passes its locale's), one character written and read as UTF-8; nothing here looks at
// the C library's locale.

// The separator of a face whose locale names none: the German one, as the texts are.
inline constexpr char32_t FallbackSeparator = U',';

// The general format of the parameter fields: 15 significant digits, trailing zeros
// removed, fixed notation for decimal exponents −3 … 15, scientific otherwise.
// With ',' as separator:
//   0        → "0"          0.05574 → "0,05574"     0.0001 → "0,0001"
//   0.00001  → "1E-5"       1.5e20  → "1,5E20"      -2.5   → "-2,5"
std::string FormatGeneral(double v, char32_t separator);

// The brightness-loss format: rounded half away from zero on the exact decimal value to
// three decimals and at most 8 significant digits, then " %". With ',' as separator:
//   0.3720289 → "0,372 %"        0.0625     → "0,063 %"      -0.0004 → "0,000 %"
//   123456.789 → "123456,790 %"  12345678.9 → "12345679,000 %"
//   123456789 → "1,2345679E8 %"  -9900      → "-9900,000 %"
std::string FormatReadout(double v, char32_t separator);

// Reads a parameter field, correctly rounded. Blanks (spaces only) around the number are
// ignored; "+"/"-", digits with at most one separator, an optional exponent. With ',':
//   "0,5", "5E-1", "+0,5", ",5" → 0.5     "5," → 5     "," → 0     "5E" → 5
// Throws Error "'%s' ist kein gültiger Gleitkommawert" (with the text as typed) for
// anything else ("0.5", "", "  ", "1E5000", a tab), and "Gleitkommaüberlauf" for a value
// read beyond the double range ("1E400").
double ParseNumber(std::string_view text, char32_t separator);

}  // namespace lumidip
