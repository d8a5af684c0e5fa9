// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace lumidip {

QString WithFullStop(QString message)
{
    // Comparing the last UTF-16 unit is comparing the last code point: a character
    // outside the basic plane ends in a low surrogate, which sorts after "." as well.
    if (!message.isEmpty() && message.back() > u'.') {
        message += u'.';
    }
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), WithFullStop(message),
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace lumidip
