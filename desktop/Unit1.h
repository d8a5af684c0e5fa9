// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QHash>
#include <QWidget>

#include <type_traits>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/arrangement.h"
#include "ui/window.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QScreen;
class QScrollArea;

namespace lumidip {

namespace layout {
struct Control;
}

class PlotImage;
class SoundOutput;

// The program's only window on the desktop: the core's Window (ui/window.h) behind Qt
// widgets built from the layout table. A widget's event moves the user's input into the
// core and calls the control's handler there; the widgets then show what the core holds.
// Every widget carries its designer name as its object name.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's state as the handlers left it.
    const Window& Core() const { return window_; }
    const ZoomScales& Scales() const { return window_.Scales(); }
    // What plays the core's sound; its signals are its only way back into the window.
    SoundOutput& Sound() const { return *sound_; }

    // Stands the panels where the core's arrangement for that available area (logical
    // px) puts them. Where the table's window fits, every widget is where the table built
    // it; elsewhere the panels scroll in the window, and the focus is kept in view. The
    // state, the focus and an open error box stay. The window calls it for its screen's
    // available area, at its start and whenever that area changes.
    void Arrange(QSize available);

protected:
    bool event(QEvent* event) override;
    // The keys of the key table (ui/keys.h) on the controls, for the core.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const layout::Control& control, QWidget* parent);
    void SetTabOrder();
    void FollowScreen();
    void StopFollowing();
    void WatchArea(QScreen& screen);
    void ApplyArrangement(const layout::Arrangement& arrangement);
    void PlaceIntroPage(bool table);
    void HoldPanelsIn(QWidget* holder);
    void FitPage(const layout::Arrangement& arrangement);
    void ScrollTo(QWidget* focused);
    void ConnectHandlers();
    template <typename Control>
    Control& Widget(std::string_view name) const;

    // Runs one of the core's handlers, carries out its answer and shows what it left.
    template <typename Handler>
    void Run(Handler handler);
    void CarryOut(Answer answer);
    void ShowState();
    void ShowCaption(std::string_view button, const QString& caption);
    void DescribePlot(const std::string& description);

    Window window_;
    bool iconSet_ = false;
    // Every control by its designer name.
    QHash<QString, QWidget*> controls_;
    PlotImage* plot_ = nullptr;
    SoundOutput* sound_ = nullptr;
    // Where the panels live: the window itself, or the scroll area's page while the
    // arrangement is not the table's.
    QWidget* panels_ = this;
    QScrollArea* scroller_ = nullptr;
    layout::Arrangement arranged_{};
    QMetaObject::Connection screenWatch_;
    QMetaObject::Connection areaWatch_;
};

template <typename Control>
Control& TForm1::Widget(std::string_view name) const
{
    auto* control = qobject_cast<Control*>(controls_.value(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    if (control == nullptr) {
        throw std::logic_error("no widget " + std::string(name) + " of that kind");
    }
    return *control;
}

}  // namespace lumidip
