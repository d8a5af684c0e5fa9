// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// TForm1 on its screen: the core's arrangement for the screen's available area, applied
// to the panels the table built.

#include "desktop/Unit1.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/plot_image.h"
#include "ui/layout.h"
#include "ui/panel_flow.h"

namespace lumidip {
namespace {

// Rounding the edges rather than the sizes keeps the gaps between neighbours the core's.
QRect Pixels(const layout::Box& box)
{
    const auto edge = [](double at) { return static_cast<int>(std::lround(at)); };
    const int left = edge(box.Left);
    const int top = edge(box.Top);
    return {left, top, edge(box.Left + box.Width) - left, edge(box.Top + box.Height) - top};
}

QRect Pixels(const layout::Rect& rect)
{
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

bool IsPanel(const layout::Control& control)
{
    return control.Parent == layout::ControlNamed("Form1").Name;
}

}  // namespace

// Qt deletes the controls once this is a TForm1 no more, and the focus and the screen
// may change on the way.
void TForm1::StopFollowing()
{
    disconnect(screenWatch_);
    disconnect(areaWatch_);
    if (scroller_ != nullptr) {
        disconnect(qApp, nullptr, scroller_, nullptr);
    }
}

void TForm1::Arrange(QSize available)
{
    layout::Arrangement arrangement = layout::ArrangementFor(available.width(), available.height());
    if (arrangement.Height > available.height()) {
        // The page scrolls, and its scroll bar takes its width from the panels.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        arrangement = layout::ArrangementFor(available.width() - bar, available.height());
    }
    if (arrangement == arranged_) {
        return;
    }
    ApplyArrangement(arrangement);
    arranged_ = std::move(arrangement);
    SetTabOrder();
    resize(scroller_ == nullptr ? QSize(static_cast<int>(std::ceil(arranged_.Width)),
                                        static_cast<int>(std::ceil(arranged_.Height)))
                                : available);
}

void TForm1::ApplyArrangement(const layout::Arrangement& arrangement)
{
    // The table's window stands in the window itself, as it was built; any other scrolls.
    const bool table = arrangement.Kind == layout::ArrangementKind::Table;
    if (!table && scroller_ == nullptr) {
        scroller_ = new QScrollArea(this);
        scroller_->setFrameShape(QFrame::NoFrame);
        // The Tab key goes along the core's stops alone; the page follows the focus.
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setGeometry(rect());
        auto* page = new QWidget;
        page->setAutoFillBackground(true);
        scroller_->setWidget(page);
        HoldPanelsIn(page);
        connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget*, QWidget* now) { ScrollTo(now); });
        scroller_->show();
    } else if (table && scroller_ != nullptr) {
        HoldPanelsIn(this);
        delete std::exchange(scroller_, nullptr);
    }

    // Outside the table, a control the pointer works is high enough to hit.
    for (const layout::Control& control : layout::Controls()) {
        const layout::Rect target = layout::TargetBox(control);
        if (target != control.Bounds) {
            Widget<QWidget>(control.Name).setGeometry(Pixels(table ? control.Bounds : target));
        }
    }
    const std::string_view plot = layout::ControlFor(layout::Purpose::Plot).Parent;
    for (const layout::PlacedPanel& placed : arrangement.Panels) {
        QRect box = Pixels(placed.Bounds);
        // The core's boxes are the smallest; a panel whose controls keep their places in
        // the table needs at least its box there to show them all.
        if (!placed.Flows && placed.Name != plot) {
            const layout::Rect inTable = layout::ControlNamed(placed.Name).Bounds;
            box.setSize(box.size().expandedTo({inTable.Width, inTable.Height}));
        }
        Widget<QWidget>(placed.Name).setGeometry(box);
        if (placed.Name == layout::ControlFor(layout::Purpose::IntroPage).Name) {
            PlaceIntroPage(table);
        }
        for (const layout::PanelFlow& flow : layout::PanelFlows()) {
            if (flow.Panel != placed.Name) {
                continue;
            }
            for (const auto& line : flow.Lines) {
                for (const std::string_view control : line) {
                    const layout::Control& row = layout::ControlNamed(control);
                    Widget<QWidget>(control).setGeometry(Pixels(table ? row.Bounds : layout::TargetBox(row)));
                }
            }
            for (const layout::FlowedControl& control : placed.Controls) {
                Widget<QWidget>(control.Name).setGeometry(Pixels(control.Bounds));
            }
        }
    }
    const layout::Rect image = layout::ControlFor(layout::Purpose::Plot).Bounds;
    const double scale = arrangement.PlotScale;
    plot_->setGeometry(Pixels(layout::Box{image.Left * scale, image.Top * scale, image.Width * scale, image.Height * scale}));
    FitPage(arrangement);
}

// Where the intro page is larger than the screen, its button stands first, at the
// picture's corner, and the picture with everything else a margin under it: the page
// opens at its top-left with the button and the picture's title in view. In the table's
// window each keeps its place there.
void TForm1::PlaceIntroPage(bool table)
{
    const layout::Control& page = layout::ControlFor(layout::Purpose::IntroPage);
    const layout::Rect picture = layout::ControlFor(layout::Purpose::IntroPicture).Bounds;
    int below = 0;
    for (const layout::Control& control : layout::Controls()) {
        if (control.Parent == page.Name && control.Kind == layout::ControlKind::Button) {
            QRect box = Pixels(control.Bounds);
            if (!table) {
                below = box.height() + layout::Margin;
                box.moveTopLeft({picture.Left, picture.Top});
            }
            Widget<QWidget>(control.Name).setGeometry(box);
        }
    }
    for (const layout::Control& control : layout::Controls()) {
        if (control.Parent == page.Name && control.Kind != layout::ControlKind::Button) {
            Widget<QWidget>(control.Name).setGeometry(Pixels(control.Bounds).translated(0, below));
        }
    }
    QWidget& intro = Widget<QWidget>(page.Name);
    intro.resize(intro.width(), std::max(intro.height(), page.Bounds.Height + below));
}

// The whole control, where QScrollArea::ensureWidgetVisible would show a field's caret
// alone, with as much room round it as Qt gives.
void TForm1::ScrollTo(QWidget* focused)
{
    constexpr int room = 50;  // QScrollArea's own margin
    if (scroller_ == nullptr || focused == nullptr || !scroller_->widget()->isAncestorOf(focused)) {
        return;
    }
    const QRect box(focused->mapTo(scroller_->widget(), QPoint(0, 0)), focused->size());
    scroller_->ensureVisible(box.center().x(), box.center().y(), box.width() / 2 + room, box.height() / 2 + room);
}

// The panels in creation order, so that each lies over the ones before it as in the
// table; each keeps whether it shows, and the focus stays where it was.
void TForm1::HoldPanelsIn(QWidget* holder)
{
    QWidget* focus = focusWidget();
    for (const layout::Control& control : layout::Controls()) {
        if (IsPanel(control)) {
            QWidget& panel = Widget<QWidget>(control.Name);
            const bool hidden = panel.isHidden();
            panel.setParent(holder);
            panel.setVisible(!hidden);
        }
    }
    panels_ = holder;
    SetTabOrder();
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

// The page holds what shows, and the focus is in view: Qt tells of a new focus only in
// the active window.
void TForm1::FitPage(const layout::Arrangement& arrangement)
{
    if (scroller_ == nullptr) {
        return;
    }
    // What the core's panels cover, or more where a panel that shows has grown.
    QSize size(static_cast<int>(std::ceil(arrangement.Width)), static_cast<int>(std::ceil(arrangement.Height)));
    for (const layout::PlacedPanel& placed : arrangement.Panels) {
        const QWidget& panel = Widget<QWidget>(placed.Name);
        if (!panel.isHidden()) {
            size = size.expandedTo({panel.geometry().right() + 1 + layout::Margin, panel.geometry().bottom() + 1 + layout::Margin});
        }
    }
    scroller_->widget()->resize(size);
    ScrollTo(focusWidget());
}

void TForm1::FollowScreen()
{
    // Once the page has its size on the screen.
    if (scroller_ != nullptr) {
        QMetaObject::invokeMethod(this, [this] { ScrollTo(focusWidget()); }, Qt::QueuedConnection);
    }
    // The native window exists from the first show on; it may move to another screen.
    if (screenWatch_) {
        return;
    }
    screenWatch_ = connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        if (screen != nullptr) {
            WatchArea(*screen);
        }
    });
    WatchArea(*windowHandle()->screen());
}

void TForm1::WatchArea(QScreen& screen)
{
    disconnect(areaWatch_);
    areaWatch_ = connect(&screen, &QScreen::availableGeometryChanged, this, [this](const QRect& area) { Arrange(area.size()); });
    Arrange(screen.availableGeometry().size());
}

}  // namespace lumidip
