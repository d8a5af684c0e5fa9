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
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "desktop/error_box.h"
#include "desktop/key_names.h"
#include "desktop/plot_image.h"
#include "desktop/qt_text.h"
#include "desktop/sound_output.h"
#include "desktop/zoom_bar.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/number_text.h"
#include "ui/snapshot.h"

namespace lumidip {
namespace {

char32_t LocaleSeparator()
{
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    return separator.isEmpty() ? FallbackSeparator : static_cast<char32_t>(separator.front());
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), window_(LocaleSeparator()), sound_(new SoundOutput(this))
{
    // Queued: the output reports from inside a handler's answer too, and the core must
    // hear of it as a handler of its own, after the one running has shown its state.
    connect(
        sound_, &SoundOutput::Ended, this,
        [this] {
            if (sound_ != nullptr) {
                Run([this] { window_.SoundEnded(); });
            }
        },
        Qt::QueuedConnection);
    connect(
        sound_, &SoundOutput::Refused, this,
        [this] {
            if (sound_ != nullptr) {
                Run([this] { window_.SoundRefused(); });
            }
        },
        Qt::QueuedConnection);
    CreateControls();
    SetTabOrder();
    // Before the handlers are connected: setting up the widgets must not run them.
    Run([this] { window_.FormCreate(); });
    ConnectHandlers();
    Arrange(screen()->availableGeometry().size());
}

// Qt's audio sink turns the event loop as it closes: it must go while every widget is
// still whole, not among the children a QWidget deletes, which would receive events half
// destroyed. A report of the output's that arrives meanwhile finds no output and is dropped.
TForm1::~TForm1()
{
    StopFollowing();
    delete std::exchange(sound_, nullptr);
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
    if (event->type() == QEvent::Show) {
        FollowScreen();
    }
    if (event->type() == QEvent::Resize && scroller_ != nullptr) {
        scroller_->setGeometry(rect());
        ScrollTo(focusWidget());
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const std::string_view key = KeyName(*press);
    const layout::Control& control = layout::ControlNamed(Utf8(watched->objectName()));
    if (key.empty() || !window_.TakesKey(control.Name, key)) {
        return QWidget::eventFilter(watched, event);
    }
    Run([this, &control, key, press] { return window_.Key(control.Name, key, press->isAutoRepeat()); });
    return true;
}

// Every control reaches its handler by its name through the core's Window::Click and
// Window::Change, and every key of the key table through the core's Window::Key. Qt's own ways of working
// a control stay: a click, a screen reader's press, a drag of a bar's thumb and a held
// arrow of a bar, whose repeat keeps Qt's timing (the style's).
void TForm1::ConnectHandlers()
{
    for (const layout::Control& control : layout::Controls()) {
        const std::string_view name = control.Name;
        switch (control.Kind) {
        case layout::ControlKind::Button:
            connect(&Widget<QAbstractButton>(name), &QAbstractButton::clicked, this,
                    [this, name] { Run([this, name] { return window_.Click(name); }); });
            break;
        case layout::ControlKind::RadioButton:
            // toggled(true) comes once a button becomes checked, by mouse or screen reader,
            // and never for a click on the button that is checked already.
            connect(&Widget<QRadioButton>(name), &QRadioButton::toggled, this, [this, name](bool checked) {
                if (checked) {
                    Run([this, name] { return window_.Click(name); });
                }
            });
            break;
        case layout::ControlKind::ScrollBar:
            // valueChanged, not sliderReleased: a dragged thumb redraws at every position.
            connect(&Widget<ZoomBar>(name), &ZoomBar::valueChanged, this,
                    [this, name](int position) { Run([this, name, position] { window_.Change(name, position); }); });
            connect(&Widget<ZoomBar>(name), &ZoomBar::Wheeled, this,
                    [this, name](double notches) { Run([this, name, notches] { window_.Wheel(name, notches); }); });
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
        const bool keyed = std::any_of(keys::Bindings().begin(), keys::Bindings().end(),
                                       [&control](const keys::KeyBinding& binding) { return binding.Kind == control.Kind; });
        if (keyed) {
            Widget<QWidget>(name).installEventFilter(this);
        }
    }
}

// The window shows the handler's snapshot before the answer is carried out (ui/answer.h).
template <typename Handler>
void TForm1::Run(Handler handler)
{
    Guarded(this, [&] {
        if constexpr (std::is_void_v<decltype(handler())>) {
            handler();
            ShowState();
        } else {
            const Answer answer = handler();
            ShowState();
            CarryOut(answer);
        }
    });
}

void TForm1::CarryOut(Answer answer)
{
    // Qt reports no failure to take the clipboard, so there is none to tell the core.
    switch (answer) {
    case Answer::Close:
        close();
        break;
    case Answer::PutPicture:
        QGuiApplication::clipboard()->setImage(plot_->Picture());
        break;
    case Answer::EmptyClipboard:
        QGuiApplication::clipboard()->clear();
        break;
    case Answer::PlaySound:
        sound_->Play(window_.Sound());
        break;
    case Answer::None:
        break;
    }
}

// The core's snapshot, written with the widgets' signals blocked: a text, a check or a
// position the core wrote must not come back to it as the user's.
void TForm1::ShowState()
{
    const Snapshot snapshot = SnapshotOf(window_);
    // Qt disables and hides a widget's children with it, so the window's own children
    // carry what can be used and what is hidden. One that cannot be used is hidden as
    // well, Qt's way of keeping a screen reader from what lies under the intro page, and
    // from the page once it has gone. A panel comes up before the focus moves into it,
    // and goes only after the focus has moved off it: Qt would hand the focus of a hidden
    // widget to the next one.
    std::vector<QWidget*> going;
    for (const ControlShown& control : snapshot.Controls) {
        if (control.Text) {
            QLineEdit& field = Widget<QLineEdit>(control.Name);
            const QString text = Text(*control.Text);
            if (field.text() != text) {
                const QSignalBlocker quiet(field);
                field.setText(text);
            }
        }
        if (control.Checked) {
            auto& button = Widget<QAbstractButton>(control.Name);
            const QSignalBlocker quiet(button);
            button.setChecked(*control.Checked);
        }
        if (control.Position) {
            auto& bar = Widget<ZoomBar>(control.Name);
            const QSignalBlocker quiet(bar);
            bar.setValue(*control.Position);
        }
        if (control.Caption) {
            ShowCaption(control.Name, Text(*control.Caption));
        }
        QWidget& widget = Widget<QWidget>(control.Name);
        if (widget.parentWidget() == panels_) {
            widget.setEnabled(control.Usable);
            if (control.Usable && !control.Hidden) {
                widget.show();
            } else {
                going.push_back(&widget);
            }
        }
    }
    if (!snapshot.Focus.empty()) {
        Widget<QWidget>(snapshot.Focus).setFocus(Qt::TabFocusReason);
    }
    for (QWidget* panel : going) {
        panel->hide();
    }
    FitPage(arranged_);
    DescribePlot(snapshot.Description);
    // The one way the sound stops here, whatever stopped it in the core: the sound button,
    // Escape, a new picture or an error box.
    if (!snapshot.SoundPlaying) {
        sound_->Stop();
    }
    if (!snapshot.ErrorBox.empty()) {
        ShowErrorBox(this, snapshot.ErrorBox);
    }
}

// A button's caption is its screen-reader name, unless the table gives it one of its own;
// Qt tells screen readers of the new name.
void TForm1::ShowCaption(std::string_view button, const QString& caption)
{
    auto& widget = Widget<QAbstractButton>(button);
    if (widget.text() == caption) {
        return;
    }
    widget.setText(caption);
    if (layout::AccessibleName(layout::ControlNamed(button)).empty()) {
        widget.setAccessibleName(caption);
    }
}

void TForm1::DescribePlot(const std::string& description)
{
    // Qt tells screen readers of the change, so a listener hears the new picture.
    const QString text = Text(description);
    if (plot_->accessibleDescription() != text) {
        plot_->setAccessibleDescription(text);
    }
}

}  // namespace lumidip
