// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The interactive-speed budget of the real window: one step of the y-zoom bar must be
// drawn and shown well inside a 60 Hz frame, and no step of a drag may miss one, also
// under a scale factor, where the plot is drawn again at the screen's own pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/plot_surface.h"
#include "render/scaled_plot.h"
#include "desktop/Unit1.h"
#include "ui/compute_command.h"
#include "desktop/plot_image.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

const int FirstYZoom = layout::ControlNamed("ScrollBar1").Range.Minimum;
const int LastYZoom = layout::ControlNamed("ScrollBar1").Range.Maximum;
constexpr double FrameMilliseconds = 1000.0 / 60.0;

// How one case differs from the window as it starts: a planet chosen, or u1 and u2 typed.
struct Case {
    const char* Name;
    const char* Planet;  // the designer name of its radio button
    const char* U1;      // with '.' for the locale's separator
    const char* U2;
};

const Case Cases[] = {
    {"DefaultPlanet", nullptr, nullptr, nullptr},
    {"Corot4b", "RadioButton1", nullptr, nullptr},
    // Nearly zero normalisation: the curve's y reaches about 5e7 and 1e12, far off the plot.
    {"U1_2_99999", nullptr, "2.99999", "0"},
    {"U1_2_9999999999", nullptr, "2.9999999999", "0"},
};

// The text a user types here: the decimal point is the locale's.
QString Typed(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

char32_t Separator()
{
    return QLocale::system().decimalPoint().toUcs4().value(0, U'.');
}

// Counts the paint events of one widget, to prove that a repaint really happened.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

private:
    int count_ = 0;
};

template <typename Control>
Control& Get(QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QLatin1String(name));
    if (control == nullptr) {
        std::terminate();
    }
    return *control;
}

// The window set up as a user would for this case: intro page away, both curve kinds
// ticked, the planet chosen or the coefficients typed.
class Window {
public:
    explicit Window(const Case& setup)
    {
        form_.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form_)) {
            std::terminate();
        }
        Get<QPushButton>(form_, "Button7").click();
        Get<QCheckBox>(form_, "CheckBox1").setChecked(true);
        Get<QCheckBox>(form_, "CheckBox2").setChecked(true);
        if (setup.Planet != nullptr) {
            Get<QRadioButton>(form_, setup.Planet).click();
        }
        if (setup.U1 != nullptr) {
            Get<QLineEdit>(form_, "Edit3").setText(Typed(setup.U1));
            Get<QLineEdit>(form_, "Edit4").setText(Typed(setup.U2));
        }
        QCoreApplication::processEvents();
    }

    // What the window's compute command reads, for running the same command without it.
    CommandFields Fields()
    {
        CommandFields fields;
        fields.U1 = Get<QLineEdit>(form_, "Edit3").text().toStdString();
        fields.U2 = Get<QLineEdit>(form_, "Edit4").text().toStdString();
        fields.Ratio = Get<QLineEdit>(form_, "Edit5").text().toStdString();
        fields.Impact = Get<QLineEdit>(form_, "Edit6").text().toStdString();
        fields.LimbDarkened = Get<QCheckBox>(form_, "CheckBox1").isChecked();
        fields.Uniform = Get<QCheckBox>(form_, "CheckBox2").isChecked();
        return fields;
    }

    ZoomScales Scales() const { return form_.Scales(); }

    // One change of the y-zoom bar and everything the event loop does for it next, the
    // repaint of the plot included. False when the plot was not painted exactly once.
    bool Change(int position)
    {
        const int before = painted_.Count();
        bar_.setValue(position);
        QCoreApplication::processEvents();
        return painted_.Count() == before + 1;
    }

    int Position() const { return bar_.value(); }

    // Whether the screen shows the core's drawing of the last curves at the plot's device
    // pixels: what was painted reached the platform, at any scale factor.
    bool Shown()
    {
        const QPoint corner = plot_.mapTo(&form_, QPoint(0, 0));
        QImage screen = form_.screen()
                            ->grabWindow(form_.winId(), corner.x(), corner.y(), plot_.width(), plot_.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
        screen.setDevicePixelRatio(1);
        const QSize pixels = PlotImage::DevicePixels(plot_.size(), plot_.devicePixelRatioF());
        ScaledPlot expected;
        expected.Draw(pixels.width(), pixels.height(), form_.Core().Curves());
        return screen == QImage(reinterpret_cast<const uchar*>(expected.Words()), expected.Width(), expected.Height(),
                                expected.Width() * 4, QImage::Format_RGB32);
    }

private:
    TForm1 form_;
    QScrollBar& bar_ = Get<QScrollBar>(form_, "ScrollBar1");
    PlotImage& plot_ = Get<PlotImage>(form_, "Image1");
    PaintCounter painted_{plot_};
};

// The drawing core alone, given the same command as the window.
class Core {
public:
    explicit Core(Window& window) : scales_(window.Scales()), fields_(window.Fields()) {}

    void Change(int position)
    {
        scales_.SetYZoom(position);
        surface_.ClearPlot();
        PlotContents drawn;
        ComputeAndDraw(surface_, scales_, fields_, Separator(), drawn);
        benchmark::DoNotOptimize(surface_.Bits());
    }

private:
    ZoomScales scales_;
    CommandFields fields_;
    PlotSurface surface_;
};

// A failing command would open an error box and wait for a click that never comes.
bool Draws(Window& window)
{
    try {
        Core(window).Change(window.Position());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Null when the window can be measured, else why not.
const char* Unfit(Window& window)
{
    if (!Draws(window)) {
        return "the command fails";
    }
    if (!window.Change(window.Position() + 1) || !window.Shown()) {
        return "a change does not reach the screen";
    }
    return nullptr;
}

double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Each iteration is one step of the bar, up or down by one between two neighbours.
void Step(benchmark::State& state, const std::function<bool(int)>& change, int from)
{
    int position = from;
    for (auto _ : state) {
        position = position == from ? from + 1 : from;
        if (!change(position)) {
            state.SkipWithError("the plot was not repainted");
            return;
        }
    }
}

// Each iteration runs the bar over all its positions: Home from the top end, where the
// last run left it, then up one by one, as a held arrow key or a slow drag does. Every
// change is timed on its own, so that one slow change cannot hide in the average.
void Drag(benchmark::State& state, const std::function<bool(int)>& change)
{
    std::vector<double> times;
    for (auto _ : state) {
        for (int position = FirstYZoom; position <= LastYZoom; ++position) {
            const auto start = std::chrono::steady_clock::now();
            const bool shown = change(position);
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            if (!shown) {
                state.SkipWithError("the plot was not repainted");
                return;
            }
        }
    }
    state.counters["median_ms"] = Median(times);
    state.counters["max_ms"] = *std::ranges::max_element(times);
    state.counters["changes"] = static_cast<double>(times.size());
    state.counters["over_frame"] =
        static_cast<double>(std::ranges::count_if(times, [](double t) { return t > FrameMilliseconds; }));
}

void WindowStep(benchmark::State& state, Case setup)
{
    Window window(setup);
    if (const char* unfit = Unfit(window)) {
        state.SkipWithError(unfit);
        return;
    }
    Step(state, [&](int position) { return window.Change(position); }, window.Position());
}

void CoreStep(benchmark::State& state, Case setup)
{
    Window window(setup);
    if (const char* unfit = Unfit(window)) {
        state.SkipWithError(unfit);
        return;
    }
    Core core(window);
    Step(state, [&](int position) { core.Change(position); return true; }, window.Position());
}

void WindowDrag(benchmark::State& state, Case setup)
{
    Window window(setup);
    if (const char* unfit = Unfit(window)) {
        state.SkipWithError(unfit);
        return;
    }
    window.Change(LastYZoom);
    Drag(state, [&](int position) { return window.Change(position); });
}

void CoreDrag(benchmark::State& state, Case setup)
{
    Window window(setup);
    if (const char* unfit = Unfit(window)) {
        state.SkipWithError(unfit);
        return;
    }
    Core core(window);
    Drag(state, [&](int position) { core.Change(position); return true; });
}

void Register()
{
    using Benchmark = void (*)(benchmark::State&, Case);
    const std::pair<const char*, Benchmark> benchmarks[] = {
        {"WindowStep", WindowStep}, {"CoreStep", CoreStep}, {"WindowDrag", WindowDrag}, {"CoreDrag", CoreDrag}};
    for (const auto& [kind, run] : benchmarks) {
        for (const Case& setup : Cases) {
            const std::string name = std::string(kind) + "/" + setup.Name;
            auto* registered = benchmark::RegisterBenchmark(name.c_str(), run, setup)->Unit(benchmark::kMillisecond);
            // Ten runs give 2810 timed changes, enough for the worst one to show.
            if (run == WindowDrag || run == CoreDrag) {
                registered->Iterations(10);
            }
        }
    }
}

}  // namespace
}  // namespace lumidip

int main(int argc, char** argv)
{
    // The window needs no screen; a run on a desktop may still choose its own platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", LUMIDIP_OFFSCREEN_PLATFORM);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Lumidip"));
    lumidip::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
