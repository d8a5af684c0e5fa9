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

#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/error_box.h"
#include "desktop/plot_image.h"
#include "desktop/zoom_bar.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

char32_t LocaleSeparator()
{
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    return separator.isEmpty() ? U'.' : static_cast<char32_t>(separator.front());
}

QString Text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

constexpr std::pair<std::string_view, void (Window::*)()> PlanetClicks[] = {
    {"RadioButton1", &Window::RadioButton1Click}, {"RadioButton2", &Window::RadioButton2Click},
    {"RadioButton3", &Window::RadioButton3Click}, {"RadioButton4", &Window::RadioButton4Click},
    {"RadioButton5", &Window::RadioButton5Click}, {"RadioButton6", &Window::RadioButton6Click},
};

constexpr std::pair<std::string_view, void (Window::*)()> ButtonClicks[] = {
    {"Button1", &Window::Button1Click},
    {"Button4", &Window::Button4Click},
    {"Button5", &Window::Button5Click},
    {"Button7", &Window::Button7Click},
};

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
        ScrollBar1->EndPress();
        ScrollBar2->EndPress();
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

void TForm1::ConnectHandlers()
{
    for (const auto& [name, click] : ButtonClicks) {
        connect(&Widget<QAbstractButton>(name), &QAbstractButton::clicked, this,
                [this, click] { Run([this, click] { (window_.*click)(); }); });
    }
    connect(&Widget<QAbstractButton>("Button6"), &QAbstractButton::clicked, this, &TForm1::Button6Click);
    connect(&Widget<QAbstractButton>("Button2"), &QAbstractButton::clicked, this, &TForm1::Button2Click);
    // valueChanged, not sliderReleased: a dragged thumb redraws at every position.
    connect(ScrollBar1, &ZoomBar::valueChanged, this,
            [this](int position) { Run([this, position] { window_.ScrollBar1Change(position); }); });
    connect(ScrollBar2, &ZoomBar::valueChanged, this,
            [this](int position) { Run([this, position] { window_.ScrollBar2Change(position); }); });
    // toggled(true) comes once a button becomes checked, by mouse or keyboard, and never
    // for a click on the button that is checked already.
    for (const auto& [name, click] : PlanetClicks) {
        connect(&Widget<QRadioButton>(name), &QRadioButton::toggled, this, [this, click](bool checked) {
            if (checked) {
                Run([this, click] { (window_.*click)(); });
            }
        });
    }
    for (const char* name : {"Edit3", "Edit4", "Edit5", "Edit6"}) {
        connect(&Widget<QLineEdit>(name), &QLineEdit::textChanged, this,
                [this, name](const QString& text) { window_.Type(name, Utf8(text)); });
    }
    for (const char* name : {"CheckBox1", "CheckBox2"}) {
        connect(&Widget<QCheckBox>(name), &QCheckBox::toggled, this,
                [this, name](bool checked) { window_.Tick(name, checked); });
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

void TForm1::ShowState()
{
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
        QLineEdit& field = Widget<QLineEdit>(name);
        const QString text = Text(window_.Text(name));
        if (field.text() != text) {
            field.setText(text);
        }
    }
    // A panel that cannot be used is hidden as well as disabled, so that a screen reader
    // hears nothing under the intro page, nor the page once it has gone. A panel comes up
    // before the focus moves into it, and goes only after the focus has moved off it: Qt
    // would hand the focus of a hidden widget to the next one.
    std::vector<QWidget*> going;
    for (const layout::Control& control : layout::Controls()) {
        if (control.Kind == layout::ControlKind::RadioButton || control.Kind == layout::ControlKind::CheckBox) {
            auto& button = Widget<QAbstractButton>(control.Name);
            const QSignalBlocker quiet(button);
            button.setChecked(window_.Checked(control.Name));
        } else if (control.Kind == layout::ControlKind::ScrollBar) {
            auto& bar = Widget<ZoomBar>(control.Name);
            const QSignalBlocker quiet(bar);
            bar.setValue(window_.Position(control.Name));
        } else if (control.Kind == layout::ControlKind::Panel) {
            QWidget& panel = Widget<QWidget>(control.Name);
            const bool usable = window_.Usable(control.Name);
            panel.setEnabled(usable);
            if (usable) {
                panel.show();
            } else {
                going.push_back(&panel);
            }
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
    if (Image1->accessibleDescription() != description) {
        Image1->setAccessibleDescription(description);
    }
}

void TForm1::Button6Click()
{
    Run([this] {
        // Qt reports no failure to take the clipboard, so there is none to tell the core.
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (window_.Button6Click()) {
        case ClipboardAction::PutPicture:
            clipboard->setImage(Image1->Picture());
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
