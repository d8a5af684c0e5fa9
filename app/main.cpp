// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <QApplication>

#include "desktop/Unit1.h"
#include "ui/layout.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt adds the display name to a window's title where it differs from it.
    const std::string_view caption = lumidip::layout::ControlNamed("Form1").Caption;
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // Lets Wayland docks and task bars match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIDIP_APP_ID));
    lumidip::TForm1 form;
    form.showMaximized();
    return QApplication::exec();
}
