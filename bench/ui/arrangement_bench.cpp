// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <benchmark/benchmark.h>

#include "ui/arrangement.h"

namespace lumidip::layout {
namespace {

// What the desktop pays for one change of arrangement: the viewport's new size in,
// every panel's box out.
void ArrangementForOneSize(benchmark::State& state, double width, double height)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArrangementFor(width, height));
    }
}
BENCHMARK_CAPTURE(ArrangementForOneSize, Table, 1920, 947);
BENCHMARK_CAPTURE(ArrangementForOneSize, PanelsBeside, 1366, 657);
BENCHMARK_CAPTURE(ArrangementForOneSize, OneColumnFlowed, 320, 256);

// The whole list, as the page's build prints it once.
void AllArrangements(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Arrangements());
    }
}
BENCHMARK(AllArrangements);

}  // namespace
}  // namespace lumidip::layout
