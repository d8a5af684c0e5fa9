// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace lumidip {

void ShowErrorBox(QWidget* parent, std::string_view text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, parent);
    // Qt would guess rich text from a message that holds markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace lumidip
