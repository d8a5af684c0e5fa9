// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/layout.h"

namespace lumidip {
namespace {

// Keeps a two-tone frame round the focused control of one window. A focus change picks the
// control, whose events the ring then filters, so a move, resize, show, hide or new parent places
// the ring again. Placing and painting share one measure, two lines of RingLine on each side.
QColor RingColour(Rgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

constexpr int RingLine = layout::FocusRingLines.Width;

}  // namespace

FocusRing::FocusRing(QWidget& window) : QWidget(&window), window_(window)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focused)
{
    if (around_ != nullptr) {
        around_->removeEventFilter(this);
    }
    // The window itself counts as no control, and isAncestorOf() is false across window borders,
    // so focus in a dialog hides the ring.
    around_ = focused != nullptr && focused != &window_ && window_.isAncestorOf(focused) ? focused : nullptr;
    if (around_ == nullptr) {
        hide();
        return;
    }
    around_->installEventFilter(this);
    Place();
}

// Round the control, in its parent, over its neighbours.
void FocusRing::Place()
{
    if (around_ == nullptr || around_->parentWidget() == nullptr || !around_->isVisible()) {
        hide();
        return;
    }
    if (parentWidget() != around_->parentWidget()) {
        // setParent() hides a widget, so show() has to come after it.
        setParent(around_->parentWidget());
    }
    // With a RingLine of 2, a 100 × 20 control at (10, 10) gets a 108 × 28 ring at (6, 6).
    setGeometry(around_->geometry().adjusted(-2 * RingLine, -2 * RingLine, 2 * RingLine, 2 * RingLine));
    raise();
    show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == around_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect middle = outer.adjusted(RingLine, RingLine, -RingLine, -RingLine);
    const QRect inner = middle.adjusted(RingLine, RingLine, -RingLine, -RingLine);
    // Each fill is clipped to its own band, which leaves the inner rectangle unpainted and the
    // control visible.
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(middle)));
    painter.fillRect(outer, RingColour(layout::FocusRingLines.Light));
    painter.setClipRegion(QRegion(middle).subtracted(QRegion(inner)));
    painter.fillRect(middle, RingColour(layout::FocusRingLines.Dark));
}

}  // namespace lumidip
