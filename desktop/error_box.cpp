// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "model/error.h"

namespace lumidip {

void ShowErrorBox(QWidget* parent, std::string_view message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromStdString(WithFullStop(message)), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace lumidip
