// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/error_box.h"

#include <QMessageBox>
#include <QtGlobal>

#include "ui/layout.h"

namespace lumidip {

void ShowErrorBox(QWidget* parent, std::string_view text)
{
    // The window's caption, as the program's start gives it to Qt for every window.
    const std::string_view caption = layout::ControlNamed("Form1").Caption;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::Ok, parent);
    // Qt would guess rich text from a message that holds markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowFaceFault(QWidget* parent, const std::exception& fault)
{
    qWarning("lumidip: %s", fault.what());
    ShowErrorBox(parent, WithFullStop(message::FaceFault));
}

}  // namespace lumidip
