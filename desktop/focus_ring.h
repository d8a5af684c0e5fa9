// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QPointer>
#include <QWidget>

namespace lumidip {

// The table's two-tone ring (layout::FocusRingLines) round whichever control of the
// window has the focus: a dark line next to it, a light one outside that. It lies over the
// control's neighbours in its panel, lets the pointer through, and follows the control
// when an arrangement moves it. Qt's own focus marks stay inside the controls; the error
// box, a window of its own, keeps Qt's.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QWidget& window_;
    QPointer<QWidget> around_;
};

}  // namespace lumidip
