// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/zoom_bar.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <cstdlib>

#include "ui/keys.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

// The platform's bar with the table's parts: its arrows' width, and a thumb of one length
// whatever the page step. The style draws the thumb's border a pixel beyond its rectangle
// at either end, over the arrow's.
class ZoomBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const layout::BarParts& parts = layout::ZoomBarParts;
        switch (metric) {
        case PM_ScrollBarExtent:
            return parts.ArrowWidth;
        case PM_ScrollBarSliderMin:
            return parts.ThumbLength - 2 * parts.ThumbOverlap;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Without a page step the thumb takes the least length the style gives it.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_ScrollBar || option == nullptr) {
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
        QStyleOptionSlider fixed = *static_cast<const QStyleOptionSlider*>(option);
        fixed.pageStep = 0;
        return QProxyStyle::subControlRect(control, &fixed, part, widget);
    }
};

// The scroll area that holds the bar, if any.
QAbstractScrollArea* ScrollAreaOf(const QWidget& bar)
{
    for (QWidget* holder = bar.parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(holder)) {
            return area;
        }
    }
    return nullptr;
}

bool ScrollsUpOrDown(const QAbstractScrollArea* area)
{
    return area != nullptr && area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum();
}

}  // namespace

ZoomBar::ZoomBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* style = new ZoomBarStyle;
    style->setParent(this);
    setStyle(style);
}

// A turn the core leaves the bar goes to the scroll area that holds the panels, as one
// over any other control does. Qt hands an ignored turn on to the parents only where it
// came from the window system, so the bar hands it on itself.
void ZoomBar::wheelEvent(QWheelEvent* event)
{
    // A notch is 120 eighths of a degree; the larger delta gives the turn's axis.
    const QPoint turn = event->angleDelta();
    const keys::WheelAxis axis =
        std::abs(turn.x()) > std::abs(turn.y()) ? keys::WheelAxis::Sideways : keys::WheelAxis::Vertical;
    QAbstractScrollArea* area = ScrollAreaOf(*this);
    if (keys::WheelTurnsBar(ScrollsUpOrDown(area), axis)) {
        event->accept();
        if (turn.y() != 0) {
            emit Wheeled(turn.y() / 120.0);
        }
    } else if (area != nullptr) {
        QCoreApplication::sendEvent(area->viewport(), event);
        event->accept();
    } else {
        event->ignore();
    }
}

void ZoomBar::EndPress()
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&release);
}

}  // namespace lumidip
