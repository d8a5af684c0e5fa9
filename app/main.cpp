// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <QApplication>

#include "desktop/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The caption of the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Lumidip"));
    // Lets Wayland docks and task bars match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIDIP_APP_ID));
    lumidip::TForm1 form;
    form.showMaximized();
    return QApplication::exec();
}
