// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window on a real X server whose screen is smaller than the table's window, as
// small_screen_test.sh starts it (1366 × 768 at QT_SCALE_FACTOR=2): the window stays on
// the screen, the Tab key reaches every stop, each one lies on the screen once focused,
// and after a compute the screen shows the core's pixels. Taken from the X server, not
// from Qt's own picture of the window.

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Unit1.h"
#include "desktop/plot_image.h"
#include "render/scaled_plot.h"
#include "tests/scenarios/window_player.h"
#include "ui/layout.h"

namespace {

// The core's drawing of the window's last curves at a size in device pixels.
QImage CorePicture(const lumidip::Window& window, QSize pixels)
{
    lumidip::ScaledPlot plot;
    plot.Draw(pixels.width(), pixels.height(), window.Curves());
    return QImage(reinterpret_cast<const uchar*>(plot.Words()), plot.Width(), plot.Height(), plot.Width() * 4,
                  QImage::Format_RGB32)
        .copy();
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<lumidip::TForm1> form;

    QWidget& Get(std::string_view name)
    {
        auto* control = form->findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (control == nullptr) {
            qFatal("no control %s", std::string(name).c_str());
        }
        return *control;
    }

    QRect OnScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

    // What the screen's own pixels show of the window now: the X server's root window,
    // kept as <prefix>-<what>.png where SMALL_SCREEN_SHOTS names a prefix.
    QImage ScreenShot(const char* what)
    {
        QCoreApplication::processEvents();
        QTest::qWait(200);
        const QImage shot = form->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QString prefix = qEnvironmentVariable("SMALL_SCREEN_SHOTS");
        if (!prefix.isEmpty()) {
            shot.save(prefix + u'-' + QLatin1String(what) + QStringLiteral(".png"));
        }
        return shot;
    }

private slots:
    void initTestCase()
    {
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        const lumidip::layout::Rect table = lumidip::layout::ControlNamed("Form1").Bounds;
        QVERIFY2(area.width() < table.Width || area.height() < table.Height,
                 "the screen holds the table's window: run under small_screen_test.sh");
    }

    // As the program starts it.
    void init()
    {
        form = std::make_unique<lumidip::TForm1>();
        form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void theWindowStaysOnTheScreen()
    {
        QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
        QVERIFY(form->findChild<QScrollArea*>() != nullptr);
    }

    // From the intro page's button, then along every stop of the simulation and back to
    // the first; each focused control whole on the screen and inside the scrolled page.
    void tabReachesEveryStopOnTheScreen()
    {
        const QRect screen = form->screen()->geometry();
        const auto shows = [&](const QWidget& control) {
            const auto* scroller = form->findChild<QScrollArea*>();
            const QRect view(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
            return screen.contains(OnScreen(control)) && view.contains(OnScreen(control));
        };
        lumidip::scenarios::WindowPlayer core(U',');
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core.Focus());
        QVERIFY2(shows(*QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
        ScreenShot("intro");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // the intro page's button
        ScreenShot("simulation");
        core.Play({"start", {}});

        const std::vector<std::string_view> stops = core.TabStops();
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core.Focus());
        std::vector<std::string> walked;
        while (walked.size() <= stops.size()) {
            QWidget* focused = QApplication::focusWidget();
            walked.push_back(focused->objectName().toStdString());
            QVERIFY2(shows(*focused), qPrintable(focused->objectName()));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // Round once: where it began, every stop once between.
        QCOMPARE(walked.front(), walked.back());
        walked.pop_back();
        const auto first = std::find(stops.begin(), stops.end(), walked.front());
        QVERIFY(first != stops.end());
        std::vector<std::string> expected(first, stops.end());
        expected.insert(expected.end(), stops.begin(), first);
        QCOMPARE(walked, expected);
    }

    // On opening and after "Info", wherever the page was scrolled, the intro page shows from
    // its top-left corner: the picture's left edge and its title's line, with the focused
    // button, inside what the scroll area shows.
    void theIntroOpensAtItsTopLeft()
    {
        auto* scroller = form->findChild<QScrollArea*>();
        const QWidget& picture = Get(lumidip::layout::ControlFor(lumidip::layout::Purpose::IntroPicture).Name);
        const QWidget& page = Get(lumidip::layout::ControlFor(lumidip::layout::Purpose::IntroPage).Name);
        const auto opensAtItsStart = [&](const char* when) {
            QCoreApplication::processEvents();
            const QRect view(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
            // The title's line, as high as the picture's heading is drawn: its first 60 px.
            const QRect start(OnScreen(picture).topLeft(), QSize(view.width() / 2, 60));
            QVERIFY2(page.isVisible(), when);
            QCOMPARE(scroller->horizontalScrollBar()->value(), 0);
            QVERIFY2(view.contains(start), when);
            QVERIFY2(view.contains(OnScreen(*QApplication::focusWidget())), when);
        };
        opensAtItsStart("on opening");
        ScreenShot("intro-start");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        QWidget& info = Get("Button5");
        info.setFocus();
        QTest::keyClick(&info, Qt::Key_Space);
        opensAtItsStart("after Info");
        ScreenShot("intro-after-info");
    }

    // The compute button by its key, then the page scrolled to the plot as
    // the user's wheel or bar would: where it shows, the screen holds the core's drawing
    // at the plot's size in device pixels.
    void aComputeShowsTheCoresPixels()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const std::string compute(lumidip::layout::ControlNamed("Button1").Name);
        Get(compute).setFocus();
        QTest::keyClick(&Get(compute), Qt::Key_Return);
        lumidip::scenarios::WindowPlayer core(U',');
        core.Play({"start", {}});
        core.Play({"compute", {}});

        auto* scroller = form->findChild<QScrollArea*>();
        scroller->verticalScrollBar()->setValue(0);
        scroller->horizontalScrollBar()->setValue(0);
        const QImage shot = ScreenShot("compute");
        const qreal ratio = form->devicePixelRatio();
        const QWidget& plot = Get(lumidip::layout::ControlFor(lumidip::layout::Purpose::Plot).Name);
        const QImage expected = CorePicture(core.Form(), lumidip::PlotImage::DevicePixels(plot.size(), ratio));
        const QRect view(scroller->viewport()->mapToGlobal(QPoint(0, 0)), scroller->viewport()->size());
        const QRect shown = OnScreen(plot).intersected(view).intersected(form->screen()->geometry());
        QVERIFY(shown.height() > plot.height() / 2);
        const QPoint origin = OnScreen(plot).topLeft() * ratio;
        const QRect inDevice(shown.topLeft() * ratio, shown.size() * ratio);
        long differing = 0;
        long drawn = 0;
        for (int y = inDevice.top(); y <= inDevice.bottom(); ++y) {
            for (int x = inDevice.left(); x <= inDevice.right(); ++x) {
                const QRgb want = expected.pixel(x - origin.x(), y - origin.y());
                differing += shot.pixel(x, y) != want ? 1 : 0;
                drawn += want != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        QVERIFY2(drawn > 1000, "the curve lies outside what the screen shows");
        QCOMPARE(differing, 0L);
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
