// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/Unit1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>

#include <string>
#include <vector>

#include "desktop/error_box.h"
#include "desktop/plot_image.h"
#include "desktop/zoom_bar.h"
#include "ui/handler_by_name.h"
#include "ui/layout.h"
#include "ui/number_text.h"

namespace lumidip {
namespace {

char32_t LocaleSeparator()
{
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    return separator.isEmpty() ? FallbackSeparator : static_cast<char32_t>(separator.front());
}

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Qt's radio buttons stop at either end under the arrow keys and cannot be made to wrap.
static_assert(layout::ArrowsStopAtTheEnds);

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), window_(LocaleSeparator())
{
    CreateControls();
    SetTabOrder();
    // Before the handlers are connected: setting up the widgets must not run them.
    Run([this] { window_.FormCreate(); });
    ConnectHandlers();
}

bool TForm1::event(QEvent* event)
{
    // An error box opened from a zoom bar's change takes the mouse from the bar.
    if (event->type() == QEvent::WindowBlocked) {
        for (ZoomBar* bar : findChildren<ZoomBar*>()) {
            bar->EndPress();
        }
    }
    // The icon waits for the first frame: loading Qt's SVG icon engine and drawing the
    // icon's sizes for the window manager would otherwise delay it, and no one sees the
    // icon before the window.
    if (event->type() == QEvent::Paint && !iconSet_) {
        iconSet_ = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(QIcon(QStringLiteral(":/lumidip-icon.svg"))); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// Every control reaches its handler through the core's one table (ui/handler_by_name.h),
// but for the two buttons whose answer the face carries out.
void TForm1::ConnectHandlers()
{
    connect(&Widget<QAbstractButton>("Button6"), &QAbstractButton::clicked, this, &TForm1::Button6Click);
    connect(&Widget<QAbstractButton>("Button2"), &QAbstractButton::clicked, this, &TForm1::Button2Click);
    for (const layout::Control& control : layout::Controls()) {
        const std::string_view name = control.Name;
        switch (control.Kind) {
        case layout::ControlKind::Button:
            if (name != "Button6" && name != "Button2") {
                connect(&Widget<QAbstractButton>(name), &QAbstractButton::clicked, this,
                        [this, name] { Run([this, name] { Click(window_, name); }); });
            }
            break;
        case layout::ControlKind::RadioButton:
            // toggled(true) comes once a button becomes checked, by mouse or keyboard, and
            // never for a click on the button that is checked already.
            connect(&Widget<QRadioButton>(name), &QRadioButton::toggled, this, [this, name](bool checked) {
                if (checked) {
                    Run([this, name] { Click(window_, name); });
                }
            });
            break;
        case layout::ControlKind::ScrollBar:
            // valueChanged, not sliderReleased: a dragged thumb redraws at every position.
            connect(&Widget<ZoomBar>(name), &ZoomBar::valueChanged, this,
                    [this, name](int position) { Run([this, name, position] { Change(window_, name, position); }); });
            break;
        case layout::ControlKind::Edit:
            connect(&Widget<QLineEdit>(name), &QLineEdit::textChanged, this,
                    [this, name](const QString& text) { Guarded(this, [&] { window_.Type(name, Utf8(text)); }); });
            break;
        case layout::ControlKind::CheckBox:
            connect(&Widget<QCheckBox>(name), &QCheckBox::toggled, this,
                    [this, name](bool checked) { Guarded(this, [&] { window_.Tick(name, checked); }); });
            break;
        default:
            break;
        }
    }
}

template <typename Handler>
void TForm1::Run(Handler handler)
{
    Guarded(this, [&] {
        handler();
        ShowState();
    });
}

// Written with the widgets' signals blocked: a text, a check or a position the core
// wrote must not come back to it as the user's.
void TForm1::ShowState()
{
    // A panel that cannot be used is hidden as well as disabled, so that a screen reader
    // hears nothing under the intro page, nor the page once it has gone. A panel comes up
    // before the focus moves into it, and goes only after the focus has moved off it: Qt
    // would hand the focus of a hidden widget to the next one.
    std::vector<QWidget*> going;
    for (const layout::Control& control : layout::Controls()) {
        switch (control.Kind) {
        case layout::ControlKind::Edit:
        case layout::ControlKind::ResultEdit: {
            QLineEdit& field = Widget<QLineEdit>(control.Name);
            const QString text = Text(window_.Text(control.Name));
            if (field.text() != text) {
                const QSignalBlocker quiet(field);
                field.setText(text);
            }
            break;
        }
        case layout::ControlKind::RadioButton:
        case layout::ControlKind::CheckBox: {
            auto& button = Widget<QAbstractButton>(control.Name);
            const QSignalBlocker quiet(button);
            button.setChecked(window_.Checked(control.Name));
            break;
        }
        case layout::ControlKind::ScrollBar: {
            auto& bar = Widget<ZoomBar>(control.Name);
            const QSignalBlocker quiet(bar);
            bar.setValue(window_.Position(control.Name));
            break;
        }
        case layout::ControlKind::Panel: {
            QWidget& panel = Widget<QWidget>(control.Name);
            const bool usable = window_.Usable(control.Name);
            panel.setEnabled(usable);
            if (usable) {
                panel.show();
            } else {
                going.push_back(&panel);
            }
            break;
        }
        default:
            break;
        }
    }
    if (!window_.FocusTarget().empty()) {
        Widget<QWidget>(window_.FocusTarget()).setFocus(Qt::TabFocusReason);
    }
    for (QWidget* panel : going) {
        panel->hide();
    }
    DescribePlot();
    if (!window_.ErrorBoxText().empty()) {
        ShowErrorBox(this, window_.ErrorBoxText());
    }
}

void TForm1::DescribePlot()
{
    // Qt tells screen readers of the change, so a listener hears the new picture.
    const QString description = Text(window_.PlotDescription());
    if (plot_->accessibleDescription() != description) {
        plot_->setAccessibleDescription(description);
    }
}

void TForm1::Button6Click()
{
    Run([this] {
        // Qt reports no failure to take the clipboard, so there is none to tell the core.
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (window_.Button6Click()) {
        case ClipboardAction::PutPicture:
            clipboard->setImage(plot_->Picture());
            break;
        case ClipboardAction::Empty:
            clipboard->clear();
            break;
        case ClipboardAction::None:
            break;
        }
    });
}

void TForm1::Button2Click()
{
    Run([this] {
        if (window_.Button2Click() == WindowAction::Close) {
            close();
        }
    });
}

}  // namespace lumidip
