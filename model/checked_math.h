// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cmath>

#include "model/error.h"
#include "model/wide_double.h"

namespace lumidip {

// Every named value of the model is stored as a double, but its intermediates may lie
// beyond the double range. `expr` is a generic lambda that evaluates one formula in the
// type of its argument (called with 0.0 and WideDouble(0)). The plain double result is
// kept whenever it is finite, so ordinary inputs round exactly as double arithmetic does.
// Only when a double intermediate overflowed is the formula evaluated again with the
// same rounding and an unbounded exponent, and only a result that does not fit a double
// fails: √(x² + yo²) for a huge yo, or p² × 0 for a huge p, must not. The wide type's
// width is the core's own, not the platform's `long double`, so every CPU stores the
// same bits and fails with the same message.
template <typename Expr>
double StoreDouble(Expr expr)
{
    const double fast = expr(0.0);
    if (std::isfinite(fast)) {
        return fast;
    }
    const double stored = expr(WideDouble(0)).ToDouble();
    if (std::isnan(stored)) {
        Fail(message::InvalidOperation);
    }
    if (std::isinf(stored)) {
        Fail(message::Overflow);
    }
    return stored;
}

}  // namespace lumidip
