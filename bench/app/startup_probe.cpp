// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Starts like the program itself and reports, once the first frame of its window has
// been painted, how long that took since the driver spawned the process.
// Usage: startup_probe window|empty|text, with LUMIDIP_SPAWNED_NS set by startup_bench.
#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "desktop/Unit1.h"

namespace {

std::chrono::steady_clock::time_point SpawnTime(const char* nanoseconds)
{
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::strtoll(nanoseconds, nullptr, 10)));
}

// Sees every event of the application. The first paint starts the first frame; the
// queued call runs once that frame has been painted and handed to the platform.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::chrono::steady_clock::time_point spawned) : spawned_(spawned) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!painted_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
            painted_ = true;
            QMetaObject::invokeMethod(this, [this] { Report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - spawned_;
        std::printf("%.3f\n", elapsed.count());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    std::chrono::steady_clock::time_point spawned_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    const char* spawned = std::getenv("LUMIDIP_SPAWNED_NS");
    const bool lumidip = argc == 2 && std::strcmp(argv[1], "window") == 0;
    const bool empty = argc == 2 && std::strcmp(argv[1], "empty") == 0;
    const bool text = argc == 2 && std::strcmp(argv[1], "text") == 0;
    if (spawned == nullptr || !(lumidip || empty || text)) {
        std::fputs("usage: LUMIDIP_SPAWNED_NS=<steady clock> startup_probe window|empty|text\n", stderr);
        return 2;
    }
    FirstFrame firstFrame(SpawnTime(spawned));

    // As app/main.cpp does, or the same with an empty window as the floor, or with a
    // window that shows one word: the first text loads Qt's font database.
    QApplication application(argc, argv);
    application.installEventFilter(&firstFrame);
    QApplication::setApplicationDisplayName(QStringLiteral("Lumidip"));
    std::unique_ptr<QWidget> window;
    if (lumidip) {
        window = std::make_unique<lumidip::TForm1>();
    } else {
        window = std::make_unique<QWidget>();
        if (text) {
            new QLabel(QStringLiteral("Lumidip"), window.get());
        }
    }
    window->showMaximized();
    return QApplication::exec();
}
