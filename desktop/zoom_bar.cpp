// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/zoom_bar.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace lumidip {

ZoomBar::ZoomBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ZoomBar::wheelEvent(QWheelEvent* event)
{
    // A notch is 120 eighths of a degree.
    const QPoint turn = event->angleDelta();
    emit Wheeled((turn.y() != 0 ? turn.y() : turn.x()) / 120.0);
    event->accept();
}

void ZoomBar::EndPress()
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&release);
}

}  // namespace lumidip
