// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cmath>

#include "model/error.h"

namespace lumidip {

// Every named value of the model is stored as a double, but its intermediates may be
// wider. `expr` is a generic lambda that evaluates one formula in the type of its
// argument (called with 0.0 and 0.0L). The plain double result is kept whenever it is
// finite, so ordinary inputs round exactly as double arithmetic does. Only when a double
// intermediate overflowed is the formula evaluated again in extended precision, and
// only a result that does not fit a double fails: √(x² + yo²) for a huge yo, or p² × 0
// for a huge p, must not.
template <typename Expr>
double StoreDouble(Expr expr)
{
    const double fast = expr(0.0);
    if (std::isfinite(fast)) {
        return fast;
    }
    const long double wide = expr(0.0L);
    if (std::isnan(wide)) {
        Fail(message::InvalidOperation);
    }
    const double stored = static_cast<double>(wide);
    if (std::isinf(stored)) {
        Fail(message::Overflow);
    }
    return stored;
}

}  // namespace lumidip
