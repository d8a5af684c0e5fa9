// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/error_box.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QtGlobal>

#include "desktop/key_names.h"
#include "desktop/qt_text.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/texts.h"

namespace lumidip {
namespace {

// The key table's keys that close the box, on the box and on its button, which would
// take Enter first.
class BoxKeys : public QObject {
public:
    explicit BoxKeys(QMessageBox& box) : QObject(&box), box_(box)
    {
        box.installEventFilter(this);
        box.button(QMessageBox::Ok)->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && keys::ClosesErrorBox(KeyName(*static_cast<QKeyEvent*>(event)))) {
            box_.done(QMessageBox::Ok);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox& box_;
};

}  // namespace

void ShowErrorBox(QWidget* parent, std::string_view text)
{
    // The window's caption, as the program's start gives it to Qt for every window.
    const std::string_view caption = layout::ControlNamed("Form1").Caption;
    QMessageBox box(QMessageBox::Critical, Text(caption),
                    Text(text), QMessageBox::Ok, parent);
    // Qt would guess rich text from a message that holds markup.
    box.setTextFormat(Qt::PlainText);
    new BoxKeys(box);
    box.exec();
}

void ShowFaceFault(QWidget* parent, const std::exception& fault)
{
    qWarning("lumidip: %s", fault.what());
    ShowErrorBox(parent, WithFullStop(texts::FaceFault));
}

}  // namespace lumidip
