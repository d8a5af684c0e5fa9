// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QHash>
#include <QWidget>

#include <type_traits>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/window.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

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

protected:
    bool event(QEvent* event) override;
    // The keys of the key table (ui/keys.h) on the controls, for the core.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const layout::Control& control, QWidget* parent);
    void SetTabOrder();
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
