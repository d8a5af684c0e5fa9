// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QScrollBar>

namespace lumidip {

// A horizontal zoom bar. Unlike a stock horizontal QScrollBar it takes the keyboard focus
// and Right raises its value, as Left lowers it.
class ZoomBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ZoomBar(QWidget* parent);

    // Ends a press on an arrow, the trough or the thumb as if the button went up. A modal
    // box takes the mouse, so the bar would never see the release and its arrow would
    // go on repeating behind the box.
    void EndPress();
};

}  // namespace lumidip
