// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QScrollBar>

namespace lumidip {

// A horizontal zoom bar. Unlike a stock horizontal QScrollBar it takes the keyboard focus;
// its keys and its wheel are the core's (ui/keys.h), through the window, and its arrows'
// and its thumb's sizes the layout table's (layout::ZoomBarParts). The mouse on its
// arrows, its groove and its thumb stays Qt's, the repeat of a held arrow included: its
// delay and interval are the style's (QStyle::SH_ScrollBar_…), the platform's convention.
class ZoomBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ZoomBar(QWidget* parent);

    // Ends a press on an arrow, the trough or the thumb as if the button went up. A modal
    // box takes the mouse, so the bar would never see the release and its arrow would
    // go on repeating behind the box.
    void EndPress();

signals:
    // The wheel turned the bar by this many notches, forward positive: a turn the core
    // gives the bar (keys::WheelTurnsBar).
    void Wheeled(double notches);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace lumidip
